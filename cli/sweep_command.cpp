// orvanta-calc sweep: one case per step of an input or a geometry key, sized
// when the study sizes.
#include <cstdint>
#include <memory>

#include "case/case_file.h"
#include "case/case_schema.h"
#include "case/study.h"
#include "cli/arguments.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/commands.h"

namespace orvanta::cli {
namespace {

constexpr const char* kUsage =
    "orvanta-calc sweep FILE.json|--default --vary FIELD=START:STOP:STEP "
    "[--set FIELD=VALUE]... [--format csv|json]";
struct SweepOptions : CaseOptions {
    std::string vary;
};

nlohmann::ordered_json StepValue(const SweepRange& sweep, double value) {
    if (sweep.input.wholeNumbers()) return static_cast<std::int32_t>(value);
    return value;
}

nlohmann::ordered_json StepJson(const SweepRange& sweep, const StudyRow& row,
                                const StudyColumns& columns) {
    nlohmann::ordered_json step;
    step[sweep.input.name()] = StepValue(sweep, row.value);
    if (row.failure) {
        step["error"] = FailureJson(*row.failure);
        return step;
    }
    step["results"] = ResultsJson(row.result, columns.written);
    if (row.sizing) step["sizing"] = SizedJson(row.result, *row.sizing, columns.sized);
    if (row.sizingFailure) step["sizing_error"] = FailureJson(*row.sizingFailure);
    return step;
}

int RunSweep(const SweepOptions& o) {
    const CaseSettings settings = LoadCaseSettings(o);
    const StudyBase base(FinishCase(settings), settings.geometry);
    const SweepRange sweep = ParseSweepRange(o.vary);
    CheckStudyInput(base.sg, sweep.input);
    const StudyColumns columns =
        StudyColumnsOf(base.sg, StudySizing(base, sweep.input).has_value());
    const bool json = o.format == "json";

    BufferedOutput out;
    std::string& text = out.text();
    if (json) {
        text += "{\n  \"vary\": " + JsonText(sweep.input.name(), -1) + ",\n  \"steps\": [";
    } else {
        text += StudyCsvHeader(sweep.input, columns);
    }
    for (long long i = 0; i < sweep.count; ++i) {
        const StudyRow row = StudyStep(base, sweep.input, sweep.At(i));
        if (json) {
            text += i == 0 ? "\n    " : ",\n    ";
            text += JsonText(StepJson(sweep, row, columns), -1);
        } else {
            AppendStudyCsvRow(text, row, columns);
        }
        out.FlushWhenFull();
    }
    if (json) text += "\n  ]\n}\n";
    out.Flush();
    return kDone;
}

}  // namespace

void AddSweepCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<SweepOptions>();
    CLI::App* command =
        app.add_subcommand("sweep", "One case per step of an input or a geometry key");
    SetUsage(*command, kUsage);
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
