#include "cli/number_command.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "common/errors.h"
#include "common/format.h"
#include "common/input_number.h"

namespace orvanta::cli {

namespace {

// A message on one line: its line breaks become blanks.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

bool ParseNumbers(const std::vector<std::string>& words, std::vector<double>& numbers,
                  std::string& problem) {
    numbers.clear();
    for (const std::string& word : words) {
        try {
            numbers.push_back(ParseInputNumber(word, "."));
        } catch (const InputConversionError&) {
            problem = "not a number: '" + word + "'";
            return false;
        }
    }
    return true;
}

// The command's line, or the error text; true if it succeeded.
bool Evaluate(const NumberCommand& command, const std::vector<double>& numbers, std::string& out) {
    try {
        out = command(numbers);
        return true;
    } catch (const Error& e) {
        out = e.what();
    }
    return false;
}

int RunBatch(std::size_t count, const NumberCommand& command) {
    std::string line;
    std::vector<double> numbers;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string w; words >> w;) fields.push_back(w);
        std::string out;
        if (fields.size() != count) {
            out = "expected " + FormatShortest(static_cast<double>(count)) +
                  (count == 1 ? " number" : " numbers");
        } else if (ParseNumbers(fields, numbers, out) && Evaluate(command, numbers, out)) {
            std::cout << out << '\n';
            continue;
        }
        std::cout << "error: " << OneLine(out) << '\n';
    }
    return 0;
}

}  // namespace

int RunNumberCommand(const std::vector<std::string>& arguments, std::size_t count,
                     const NumberCommand& command, const std::string& usage) {
    if (arguments.size() == 1 && arguments[0] == "-") return RunBatch(count, command);
    std::vector<double> numbers;
    std::string out;
    if (arguments.size() != count || !ParseNumbers(arguments, numbers, out)) {
        if (!out.empty()) std::cerr << "error: " << out << '\n';
        std::cerr << "usage: " << usage << '\n';
        return 2;
    }
    if (!Evaluate(command, numbers, out)) {
        std::cerr << "error: " << OneLine(out) << '\n';
        return 1;
    }
    std::cout << out << '\n';
    return 0;
}

}  // namespace orvanta::cli
