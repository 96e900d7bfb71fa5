// orvanta-calc diagram: the temperature–heat diagram of a case, its points and
// the smallest gap along every section.
#include <iostream>
#include <memory>
#include <optional>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "cli/arguments.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/commands.h"
#include "common/format.h"

namespace orvanta::cli {
namespace {

constexpr const char* kUsage =
    "orvanta-calc diagram FILE.json|--default [--set FIELD=VALUE]... [--points N] "
    "[--format json|csv]";

struct DiagramOptions : CaseOptions {
    int points = kDefaultDiagramPoints;
};

nlohmann::ordered_json OrNull(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json SectionJson(const DiagramSection& s) {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const DiagramPoint& p : s.points) points.push_back({p.q, p.tCoolant, p.tWater});
    return {{"section", SectionName(s.kind)},
            {"load", s.load},
            {"coolant_flow", s.coolantFlow},
            {"coolant_in", s.coolantIn},
            {"coolant_out", s.coolantOut},
            {"water_in", s.waterIn},
            {"water_out", s.waterOut},
            {"dt_min", OrNull(s.dtMin)},
            {"dt_min_at", s.dtMin ? nlohmann::ordered_json(s.dtMinAt) : nullptr},
            {"points", points}};
}

// A diagram drawn after a stop in the heads carries that stop.
std::string DiagramJson(const Diagram& d, const std::optional<CaseFailure>& headsStop) {
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (const DiagramSection& s : d.sections) sections.push_back(SectionJson(s));
    nlohmann::ordered_json document;
    document["sections"] = sections;
    document["pinch"] =
        d.pinchSection
            ? nlohmann::ordered_json{{"section", SectionName(*d.pinchSection)}, {"dt", d.pinch}}
            : nlohmann::ordered_json(nullptr);
    document["crossed"] = d.crossed;
    document["balance_error"] =
        headsStop ? FailureJson(*headsStop) : nlohmann::ordered_json(nullptr);
    return JsonText(document, 2) + "\n";
}

std::string DiagramCsv(const Diagram& d) {
    std::string text = "section,q,t_coolant,t_water\n";
    for (const DiagramSection& s : d.sections) {
        for (const DiagramPoint& p : s.points) {
            text += SectionName(s.kind);
            text += ',' + FormatShortest(p.q) + ',' + FormatShortest(p.tCoolant) + ',' +
                    FormatShortest(p.tWater) + '\n';
        }
    }
    return text;
}

int RunDiagram(const DiagramOptions& o) {
    const CaseOutcome outcome = Evaluate(LoadCase(o), o.points);
    if (!outcome.diagram) {
        // A stop while drawing, else the stop before the profile.
        const CaseFailure& failure =
            outcome.diagramFailure ? *outcome.diagramFailure : *outcome.failure;
        if (o.format == "json") {
            std::cout << JsonText({{"error", FailureJson(failure)}}, 2) << '\n';
        } else {
            std::cerr << "error: " << failure.message << '\n';
        }
        return kCalculationFailed;
    }
    if (o.format == "json") {
        std::cout << DiagramJson(*outcome.diagram, outcome.failure);
    } else {
        std::cout << DiagramCsv(*outcome.diagram);
        if (outcome.failure)
            std::cerr << "the balance stopped: " << outcome.failure->message << '\n';
    }
    return kDone;
}

}  // namespace

void AddDiagramCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<DiagramOptions>();
    CLI::App* command = app.add_subcommand(
        "diagram", "Temperature-heat diagram of one case: points and the smallest gap per section");
    SetUsage(*command, kUsage);
    AddCaseSourceOptions(*command, *options);
    command->add_option("--points", options->points, "points per section, at least (2 to 100000)")
        ->check(CLI::Range(2, kMaxDiagramPoints))
        ->default_val(kDefaultDiagramPoints);
    command->add_option("--format", options->format, "json or csv")
        ->check(CLI::IsMember({"json", "csv"}))
        ->default_val("json");
    command->callback([options, &exitCode] {
        exitCode = RunWithUsage([&] { return RunDiagram(*options); }, kUsage);
    });
}

}  // namespace orvanta::cli
