// orvanta-calc solve: the value of one input or geometry key at which a result
// or a sizing number takes a target.
#include <iostream>
#include <memory>
#include <optional>

#include "case/case_file.h"
#include "case/case_schema.h"
#include "case/solve.h"
#include "case/study_input.h"
#include "case/study_target.h"
#include "cli/arguments.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/commands.h"
#include "common/format.h"
#include "common/user_text.h"

namespace orvanta::cli {
namespace {

constexpr const char* kUsage =
    "orvanta-calc solve FILE.json|--default [--set FIELD=VALUE]... --vary FIELD=LO:HI "
    "--target RESULT=VALUE [--format text|json]";

struct SolveOptions : CaseOptions {
    std::string vary, target;
};

SolveRequest ParseRequest(const SolveOptions& o) {
    const auto equals = o.vary.find('=');
    const auto colon = o.vary.find(':', equals == std::string::npos ? 0 : equals);
    if (equals == std::string::npos || colon == std::string::npos)
        throw CaseError("--vary " + UserText(o.vary) + ": expected FIELD=LO:HI");
    const std::string field = o.vary.substr(0, equals);
    const std::optional<StudyInput> vary = FindStudyInput(field);
    if (!vary || vary->wholeNumbers())
        throw CaseError("--vary: \"" + UserText(field) + "\" is not a real input of the case");
    const double lo = ArgumentNumber(o.vary.substr(equals + 1, colon - equals - 1), "--vary: LO");
    const double hi = ArgumentNumber(o.vary.substr(colon + 1), "--vary: HI");

    const auto targetEquals = o.target.find('=');
    if (targetEquals == std::string::npos)
        throw CaseError("--target " + UserText(o.target) + ": expected RESULT=VALUE");
    const std::string result = o.target.substr(0, targetEquals);
    const std::optional<StudyTarget> target = FindStudyTarget(result);
    if (!target)
        throw CaseError("--target: \"" + UserText(result) + "\" is not a result of the case");
    const double value = ArgumentNumber(o.target.substr(targetEquals + 1), "--target: VALUE");
    return {*vary, lo, hi, *target, value};
}

// The sizing numbers after the result column, "size.total.area = 1234.5 m2".
std::string SizedText(const SgCase& solved, const Sizing& sizing) {
    std::string text;
    for (const SizingTarget& t : SizedTargets(solved)) {
        const StudyTarget target(t);
        if (const std::optional<double> v = target.valueIn(solved, &sizing))
            text += target.name() + " = " + FormatShortest(*v) + " " + target.unit() + "\n";
    }
    return text;
}

int RunSolve(const SolveOptions& o) {
    const CaseSettings settings = LoadCaseSettings(o);
    const SgCase start = FinishCase(settings);
    const SolveRequest request = ParseRequest(o);  // Solve checks it against the case
    const bool json = o.format == "json";
    try {
        const SolveResult s = Solve(start, request, settings.geometry);
        const ResultsMask written = ResultsWritten(start.EvaporatorKind, start.SectionSet);
        if (json) {
            nlohmann::ordered_json document;
            document["solution"] = {{request.vary.name(), s.x}};
            document["results"] = ResultsJson(s.solved, written);
            if (s.sizing) document["sizing"] = SizedJson(s.solved, *s.sizing, SizedTargets(start));
            document["evaluations"] = s.evaluations;
            std::cout << JsonText(document, 2) << '\n';
        } else {
            std::cout << request.vary.name() << " = " << FormatShortest(s.x) << " ("
                      << s.evaluations << " evaluations)\n"
                      << ResultsText(s.solved) << (s.sizing ? SizedText(s.solved, *s.sizing) : "");
        }
        return kDone;
    } catch (const SolveError& e) {
        if (json) {
            std::cout << JsonText({{"error", {{"kind", e.kind()}, {"message", e.what()}}}}, 2)
                      << '\n';
        } else {
            std::cerr << "error: " << e.what() << '\n';
        }
        return kCalculationFailed;
    }
}

}  // namespace

void AddSolveCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<SolveOptions>();
    CLI::App* command =
        app.add_subcommand("solve", "Goal seek: the input value at which a result hits a target");
    SetUsage(*command, kUsage);
    AddCaseSourceOptions(*command, *options);
    command
        ->add_option("--vary", options->vary,
                     "FIELD=LO:HI, a real input or geometry.SECTION.KEY and its bracket")
        ->required();
    command
        ->add_option("--target", options->target,
                     "RESULT=VALUE, loads in kW, or size.total.KEY / size.SECTION.KEY=VALUE")
        ->required();
    command->add_option("--format", options->format, "text or json")
        ->check(CLI::IsMember({"text", "json"}))
        ->default_val("text");
    command->callback([options, &exitCode] {
        exitCode = RunWithUsage([&] { return RunSolve(*options); }, kUsage);
    });
}

}  // namespace orvanta::cli
