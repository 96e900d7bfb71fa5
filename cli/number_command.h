// Running a calculation on numbers given as arguments, or on lines of input.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orvanta::cli {

// Computes the output line from the parsed numbers; throws on failure.
using NumberCommand = std::function<std::string(const std::vector<double>&)>;

// With `count` numbers as arguments: prints the line, or `error: MESSAGE` on
// stderr (exit code 1). With the single argument "-": reads one set of numbers
// per line of standard input and prints one line per input line, the value or
// `error: MESSAGE`, and exits 0. Wrong arguments print the usage (exit code 2).
int RunNumberCommand(const std::vector<std::string>& arguments, std::size_t count,
                     const NumberCommand& command, const std::string& usage);

}  // namespace orvanta::cli
