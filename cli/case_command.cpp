// orvanta-calc case: the heat balance of one case, as "Calk" computes it.
#include <iostream>
#include <memory>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "cli/arguments.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/commands.h"

namespace orvanta::cli {
namespace {

constexpr const char* kUsage =
    "orvanta-calc case FILE.json|--default [--set FIELD=VALUE]... [--format text|json]";

int RunCase(const CaseOptions& o) {
    const CaseOutcome outcome = Evaluate(LoadCase(o));
    const std::vector<std::string> warnings = OutcomeWarnings(outcome);
    const std::optional<CaseFailure>& failure = outcome.failure;
    if (o.format == "json") {
        nlohmann::ordered_json document;
        if (failure) {
            document["error"] = FailureJson(*failure);
            if (outcome.hint) document["error"]["hint"] = *outcome.hint;
        } else {
            document["results"] = ResultsJson(outcome.calculated, outcome.written);
        }
        document["warnings"] = warnings;
        std::cout << JsonText(document, 2) << '\n';
    } else if (failure) {
        std::cerr << "error: " << failure->message << '\n';
        if (outcome.hint) std::cerr << "hint: " << *outcome.hint << '\n';
        for (const std::string& warning : warnings) std::cerr << "warning: " << warning << '\n';
    } else {
        std::cout << ResultsText(outcome.calculated);
        for (const std::string& warning : warnings) std::cout << "warning: " << warning << '\n';
    }
    return failure ? kCalculationFailed : kDone;
}

}  // namespace

void AddCaseCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<CaseOptions>();
    CLI::App* command = app.add_subcommand("case", "Heat balance of one case (CALC_SG)");
    SetUsage(*command, kUsage);
    AddCaseSourceOptions(*command, *options);
    command->add_option("--format", options->format, "text (the window's results) or json")
        ->check(CLI::IsMember({"text", "json"}))
        ->default_val("text");
    command->callback([options, &exitCode] {
        exitCode = RunWithUsage([&] { return RunCase(*options); }, kUsage);
    });
}

}  // namespace orvanta::cli
