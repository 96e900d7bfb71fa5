// orvanta-calc sweep: one case per step of an input.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "case/case_file.h"
#include "case/case_schema.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/commands.h"
#include "common/format.h"
#include "common/input_number.h"

namespace orvanta::cli {
namespace {

constexpr const char* kUsage =
    "orvanta-calc sweep FILE.json|--default --vary FIELD=START:STOP:STEP "
    "[--set FIELD=VALUE]... [--format csv|json]";
constexpr double kMaxSweepSteps = 1e7;

struct SweepOptions : CaseOptions {
    std::string vary;
};

struct Sweep {
    const InputField* field;
    double start, step;
    long long count;
};

double SweepNumber(const std::string& text, const char* what) {
    try {
        return ParseInputNumber(text, ".");
    } catch (const InputConversionError&) {
        throw CaseError(std::string("--vary: ") + what + " \"" + text + "\" is not a number");
    }
}

Sweep ParseSweep(const std::string& vary) {
    const auto equals = vary.find('=');
    const auto colon1 = vary.find(':', equals == std::string::npos ? 0 : equals);
    const auto colon2 = colon1 == std::string::npos ? colon1 : vary.find(':', colon1 + 1);
    if (equals == std::string::npos || colon2 == std::string::npos)
        throw CaseError("--vary " + vary + ": expected FIELD=START:STOP:STEP");
    Sweep s{};
    const std::string name = vary.substr(0, equals);
    s.field = FindInputField(name);
    if (s.field == nullptr)
        throw CaseError("--vary: \"" + name + "\" is not a numeric input of the case");
    s.start = SweepNumber(vary.substr(equals + 1, colon1 - equals - 1), "START");
    const double stop = SweepNumber(vary.substr(colon1 + 1, colon2 - colon1 - 1), "STOP");
    s.step = SweepNumber(vary.substr(colon2 + 1), "STEP");
    if (s.step == 0) throw CaseError("--vary: STEP is zero");
    const double span = (stop - s.start) / s.step;
    if (!(span >= 0)) throw CaseError("--vary: STEP does not lead from START to STOP");
    if (span >= kMaxSweepSteps) throw CaseError("--vary: more than 10000000 steps");
    // A stop that the steps reach within rounding is included.
    s.count = static_cast<long long>(std::floor(span + 1e-9)) + 1;
    if (s.field->integer != nullptr) {
        const double last = s.start + static_cast<double>(s.count - 1) * s.step;
        const auto fits = [](double x) {
            return x == std::floor(x) && x >= std::numeric_limits<std::int32_t>::min() &&
                   x <= std::numeric_limits<std::int32_t>::max();
        };
        if (!fits(s.start) || !fits(s.step) || !fits(last))
            throw CaseError("--vary: " + name + " takes whole numbers only");
    }
    return s;
}

nlohmann::ordered_json StepValue(const Sweep& sweep, double value) {
    if (sweep.field->integer != nullptr) return static_cast<std::int32_t>(value);
    return value;
}

int RunSweep(const SweepOptions& o) {
    const SgCase base = LoadCase(o);
    const Sweep sweep = ParseSweep(o.vary);
    const ResultsMask written = ResultsWritten(base.EvaporatorKind, base.SectionSet);
    const bool json = o.format == "json";

    BufferedOutput out;
    std::string& text = out.text();
    std::size_t resultColumns = 0;
    if (json) {
        text += "{\n  \"vary\": " + JsonText(sweep.field->name, -1) + ",\n  \"steps\": [";
    } else {
        text += sweep.field->name;
        AppendResultNamesCsv(text, written);
        text += ",error\n";
        for (const ResultField& field : kResultFields) resultColumns += IsWritten(field, written);
    }
    SgCase start = base, sg;
    for (long long i = 0; i < sweep.count; ++i) {
        const double value = sweep.start + static_cast<double>(i) * sweep.step;
        SetInput(start, *sweep.field, value);
        const std::optional<CaseFailure> failure = Calculate(start, sg);
        if (json) {
            nlohmann::ordered_json step;
            step[sweep.field->name] = StepValue(sweep, value);
            if (failure) {
                step["error"] = FailureJson(*failure);
            } else {
                step["results"] = ResultsJson(sg, written);
            }
            text += i == 0 ? "\n    " : ",\n    ";
            text += JsonText(step, -1);
        } else {
            text += FormatShortest(value);
            if (failure) {
                text.append(resultColumns, ',');
                text += ',' + CsvCell(failure->message);
            } else {
                AppendResultsCsv(text, sg, written);
                text += ',';
            }
            text += '\n';
        }
        out.FlushWhenFull();
    }
    if (json) text += "\n  ]\n}\n";
    return kDone;
}

}  // namespace

void AddSweepCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<SweepOptions>();
    CLI::App* command = app.add_subcommand("sweep", "One case per step of an input");
    AddCaseSourceOptions(*command, *options);
    command->add_option("--vary", options->vary, "FIELD=START:STOP:STEP")->required();
    command->add_option("--format", options->format, "csv or json")
        ->check(CLI::IsMember({"csv", "json"}))
        ->default_val("csv");
    command->callback([options, &exitCode] {
        exitCode = RunWithUsage([&] { return RunSweep(*options); }, kUsage);
    });
}

}  // namespace orvanta::cli
