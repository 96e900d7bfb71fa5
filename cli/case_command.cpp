// orvanta-calc case and sweep: whole heat-balance cases, as the window's
// calculate command runs them.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/case/calculate_command.h"
#include "balance/results_written.h"
#include "cli/case_file.h"
#include "cli/case_results.h"
#include "cli/commands.h"
#include "common/errors.h"
#include "common/format.h"

namespace orvanta::cli {
namespace {

constexpr int kDone = 0, kCalculationFailed = 1, kUsageError = 2;
constexpr double kMaxSweepSteps = 1e7;

// The case's own inputs, handed to the command field by field.
class CaseInputs final : public CaseInputSource {
public:
    explicit CaseInputs(const SgCase& sg) : sg_(sg) {}
    double ReadReal(CaseInput field) override { return sg_.*RealInputField(field); }
    std::int32_t ReadInteger(CaseInput) override { return sg_.Kz; }

private:
    const SgCase& sg_;
};

struct Failure {
    const char* kind;  // "calc" or "arith"
    std::string message;
};

// One press of "Calk" on a fresh case: results start at zero.
std::optional<Failure> Calculate(const SgCase& start, SgCase& sg) {
    sg = start;
    CaseInputs inputs(start);
    try {
        RunCalculateCommand(sg, inputs, start.SuperheaterPlacement);
    } catch (const CalculationError& e) {
        return Failure{"calc", e.what()};
    } catch (const ArithmeticFault& e) {
        return Failure{"arith", e.what()};
    } catch (const InputConversionError& e) {
        return Failure{"calc", e.what()};
    }
    return std::nullopt;
}

std::string ErrorJson(const Failure& f, const std::string& indent) {
    return indent + "\"error\": {\"kind\": " + JsonString(f.kind) +
           ", \"message\": " + JsonString(f.message) + "}";
}

struct CaseOptions {
    std::string file;
    bool useDefault = false;
    std::vector<std::string> sets;
    std::string format;
    std::string vary;
};

SgCase LoadCase(const CaseOptions& o) {
    if (o.file.empty() == !o.useDefault)
        throw CaseUsageError("expected a case file or --default, one of the two");
    CaseSettings settings = WindowStartCase();
    if (!o.file.empty()) ApplyCaseFile(o.file, settings);
    for (const std::string& assignment : o.sets) ApplySetting(assignment, settings);
    return FinishCase(settings);
}

int RunCase(const CaseOptions& o) {
    const SgCase start = LoadCase(o);
    const ResultsMask written = ResultsWritten(start.EvaporatorKind, start.SectionSet);
    SgCase sg;
    const std::optional<Failure> failure = Calculate(start, sg);
    if (o.format == "json") {
        if (failure) {
            std::cout << "{\n" << ErrorJson(*failure, "  ") << "\n}\n";
        } else {
            std::cout << "{\n  \"results\": {\n    " << ResultsJsonMembers(sg, written, ",\n    ")
                      << "\n  }\n}\n";
        }
    } else if (failure) {
        std::cerr << "error: " << failure->message << '\n';
    } else {
        std::cout << ResultsText(sg);
    }
    return failure ? kCalculationFailed : kDone;
}

struct Sweep {
    std::string field;
    double start, step;
    long long count;
};

double SweepNumber(const std::string& text, const std::string& what) {
    double value = 0;
    if (!ParseDouble(text, value))
        throw CaseUsageError("--vary: " + what + " \"" + text + "\" is not a number");
    return value;
}

Sweep ParseSweep(const std::string& vary) {
    const auto equals = vary.find('=');
    const auto colon1 = vary.find(':', equals == std::string::npos ? 0 : equals);
    const auto colon2 = colon1 == std::string::npos ? colon1 : vary.find(':', colon1 + 1);
    if (equals == std::string::npos || colon2 == std::string::npos)
        throw CaseUsageError("--vary " + vary + ": expected FIELD=START:STOP:STEP");
    Sweep s;
    s.field = vary.substr(0, equals);
    if (!IsNumericInput(s.field))
        throw CaseUsageError("--vary: \"" + s.field + "\" is not a numeric input of the case");
    s.start = SweepNumber(vary.substr(equals + 1, colon1 - equals - 1), "START");
    const double stop = SweepNumber(vary.substr(colon1 + 1, colon2 - colon1 - 1), "STOP");
    s.step = SweepNumber(vary.substr(colon2 + 1), "STEP");
    if (s.step == 0) throw CaseUsageError("--vary: STEP is zero");
    const double span = (stop - s.start) / s.step;
    if (!(span >= 0)) throw CaseUsageError("--vary: STEP does not lead from START to STOP");
    if (span >= kMaxSweepSteps) throw CaseUsageError("--vary: more than 10000000 steps");
    // A stop that the steps reach within rounding is included.
    s.count = static_cast<long long>(std::floor(span + 1e-9)) + 1;
    if (IsIntegerInput(s.field)) {
        const double last = s.start + static_cast<double>(s.count - 1) * s.step;
        const auto fits = [](double x) {
            return x == std::floor(x) && x >= std::numeric_limits<std::int32_t>::min() &&
                   x <= std::numeric_limits<std::int32_t>::max();
        };
        if (!fits(s.start) || !fits(s.step) || !fits(last))
            throw CaseUsageError("--vary: " + s.field + " takes whole numbers only");
    }
    return s;
}

// Output in large writes: a sweep can have many thousands of lines.
class Output {
public:
    ~Output() { Flush(); }
    std::string& buffer() { return buffer_; }
    void MaybeFlush() {
        if (buffer_.size() > (1 << 16)) Flush();
    }
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        buffer_.clear();
    }

private:
    std::string buffer_;
};

int RunSweep(const CaseOptions& o) {
    const SgCase base = LoadCase(o);
    const Sweep sweep = ParseSweep(o.vary);
    const ResultsMask written = ResultsWritten(base.EvaporatorKind, base.SectionSet);
    const bool json = o.format == "json";

    Output out;
    std::string& text = out.buffer();
    if (json) {
        text += "{\n  \"vary\": " + JsonString(sweep.field) + ",\n  \"steps\": [";
    } else {
        text += CsvCell(sweep.field);
        for (const std::string& name : WrittenResultNames(written)) text += ',' + name;
        text += ",error\n";
    }
    const std::size_t resultColumns = WrittenResultNames(written).size();
    SgCase start = base, sg;
    for (long long i = 0; i < sweep.count; ++i) {
        const double value = sweep.start + static_cast<double>(i) * sweep.step;
        SetNumericInput(start, sweep.field, value);
        const std::optional<Failure> failure = Calculate(start, sg);
        const std::string valueText = FormatShortest(value);
        if (json) {
            text += i == 0 ? "\n" : ",\n";
            text += "    {" + JsonString(sweep.field) + ": " + valueText + ", ";
            if (failure) {
                text += ErrorJson(*failure, "") + "}";
            } else {
                text += "\"results\": {" + ResultsJsonMembers(sg, written, ", ") + "}}";
            }
        } else {
            text += valueText;
            if (failure) {
                text.append(resultColumns, ',');
                text += ',' + CsvCell(failure->message);
            } else {
                AppendResultsCsv(text, sg, written);
                text += ',';
            }
            text += '\n';
        }
        out.MaybeFlush();
    }
    if (json) text += "\n  ]\n}\n";
    return kDone;
}

void AddCaseOptions(CLI::App* command, CaseOptions& o) {
    command->add_option("file", o.file, "case file: a JSON object of SgCase options and inputs");
    command->add_flag("--default", o.useDefault, "the window's start case");
    command->add_option("--set", o.sets, "FIELD=VALUE, after the file; may be repeated")
        ->allow_extra_args(false);
}

template <typename Run>
void Guard(const Run& run, const char* usage, int& exitCode) {
    try {
        exitCode = run();
    } catch (const CaseUsageError& e) {
        std::cerr << "error: " << e.what() << "\nusage: " << usage << '\n';
        exitCode = kUsageError;
    }
}

}  // namespace

void AddCaseCommands(CLI::App& app, int& exitCode) {
    auto caseOptions = std::make_shared<CaseOptions>();
    CLI::App* one = app.add_subcommand("case", "Heat balance of one case (CALC_SG)");
    AddCaseOptions(one, *caseOptions);
    one->add_option("--format", caseOptions->format, "text (the window's results) or json")
        ->check(CLI::IsMember({"text", "json"}))
        ->default_val("text");
    one->callback([caseOptions, &exitCode] {
        Guard([&] { return RunCase(*caseOptions); },
              "orvanta-calc case FILE.json|--default [--set FIELD=VALUE]... [--format text|json]",
              exitCode);
    });

    auto sweepOptions = std::make_shared<CaseOptions>();
    CLI::App* sweep = app.add_subcommand("sweep", "One case per step of an input");
    AddCaseOptions(sweep, *sweepOptions);
    sweep->add_option("--vary", sweepOptions->vary, "FIELD=START:STOP:STEP")->required();
    sweep->add_option("--format", sweepOptions->format, "csv or json")
        ->check(CLI::IsMember({"csv", "json"}))
        ->default_val("csv");
    sweep->callback([sweepOptions, &exitCode] {
        Guard([&] { return RunSweep(*sweepOptions); },
              "orvanta-calc sweep FILE.json|--default --vary FIELD=START:STOP:STEP "
              "[--set FIELD=VALUE]... [--format csv|json]",
              exitCode);
    });
}

}  // namespace orvanta::cli
