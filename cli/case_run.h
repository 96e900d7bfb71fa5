// What the case, sweep and diagram commands share: the case they start from
// (a file or the start case, then each --set), one calculation with its
// failure as data, and the usage error that ends a command with exit code 2.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

#include "balance/results_written.h"
#include "case/case_file.h"
#include "case/sg_case.h"

namespace orvanta::cli {

inline constexpr int kDone = 0, kCalculationFailed = 1, kUsageError = 2;

struct CaseOptions {
    std::string file;
    bool useDefault = false;
    std::vector<std::string> sets;
    std::string format;
};

// The file's case (or the start case with --default), each --set applied.
// CaseError for a case it cannot take, naming the key.
SgCase LoadCase(const CaseOptions& options);

// The same before FinishCase, with the tube geometry the file or a --set gave.
CaseSettings LoadCaseSettings(const CaseOptions& options);

// The case file argument, --default and --set of a command, and the help
// text that lists every case key, its meaning, window caption and unit.
void AddCaseSourceOptions(CLI::App& command, CaseOptions& options);

// Runs the command; a CaseError prints its message and the usage: exit 2.
int RunWithUsage(const std::function<int()>& run, const char* usage);

}  // namespace orvanta::cli
