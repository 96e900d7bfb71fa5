// orvanta-calc diagram: the temperature–heat diagram of a case, its points and
// the smallest gap along every section.
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/case_sizing.h"
#include "cli/arguments.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/commands.h"
#include "common/format.h"

namespace orvanta::cli {
namespace {

constexpr const char* kUsage =
    "orvanta-calc diagram FILE.json|--default [--set FIELD=VALUE]... [--points N] "
    "[--sizing] [--format json|csv]";

// The case options plus the points per section and whether local sizing is added.
struct DiagramOptions : CaseOptions {
    int points = kDefaultDiagramPoints;
    bool sizing = false;
};

// The local values of point i of section k, where the sizing went through.
const LocalSizing* LocalAt(const DiagramSizing* z, std::size_t k, std::size_t i) {
    // Null when there is no sizing, when sizing produced no sections, or when the point has no
    // local values. The caller then adds nothing to JSON or empty cells to CSV.
    if (z == nullptr || z->sections.empty() || i >= z->sections[k].size()) return nullptr;
    return &z->sections[k][i];
}

nlohmann::ordered_json OrNull(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json SectionJson(const DiagramSection& s, const DiagramSizing* z, std::size_t k) {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        const DiagramPoint& p = s.points[i];
        // Each point is the array [q, t_coolant, t_water], extended by U, alpha_coolant,
        // alpha_water and q_outer when sized.
        nlohmann::ordered_json point = {p.q, p.tCoolant, p.tWater};
        if (const LocalSizing* l = LocalAt(z, k, i))
            for (const double v : {l->U, l->alphaCoolant, l->alphaWater, l->qOuter})
                point.push_back(v);
        points.push_back(point);
    }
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
std::string DiagramJson(const Diagram& d, const std::optional<CaseFailure>& headsStop,
                        const DiagramSizing* z) {
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < d.sections.size(); ++k)
        sections.push_back(SectionJson(d.sections[k], z, k));
    nlohmann::ordered_json document;
    document["sections"] = sections;
    document["pinch"] =
        d.pinchSection
            ? nlohmann::ordered_json{{"section", SectionName(*d.pinchSection)}, {"dt", d.pinch}}
            : nlohmann::ordered_json(nullptr);
    document["crossed"] = d.crossed;
    document["balance_error"] =
        headsStop ? FailureJson(*headsStop) : nlohmann::ordered_json(nullptr);
    // The sizing_error key appears only with --sizing, and is null when the sizing went through.
    if (z != nullptr)
        document["sizing_error"] =
            z->failure ? FailureJson(*z->failure) : nlohmann::ordered_json(nullptr);
    return JsonText(document, 2) + "\n";
}

std::string DiagramCsv(const Diagram& d, const DiagramSizing* z) {
    std::string text = "section,q,t_coolant,t_water";
    text += z != nullptr ? ",U,alpha_coolant,alpha_water,q_outer\n" : "\n";
    for (std::size_t k = 0; k < d.sections.size(); ++k) {
        const DiagramSection& s = d.sections[k];
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const DiagramPoint& p = s.points[i];
            text += SectionName(s.kind);
            text += ',' + FormatShortest(p.q) + ',' + FormatShortest(p.tCoolant) + ',' +
                    FormatShortest(p.tWater);
            if (const LocalSizing* l = LocalAt(z, k, i)) {
                for (const double v : {l->U, l->alphaCoolant, l->alphaWater, l->qOuter})
                    text += ',' + FormatShortest(v);
            } else if (z != nullptr) {
                // Four empty cells keep the row aligned with the sizing header when this point has
                // no local values.
                text += ",,,,";
            }
            text += '\n';
        }
    }
    return text;
}

int RunDiagram(const DiagramOptions& o) {
    // The settings are kept, not only the finished case, because the sizing needs their geometry.
    const CaseSettings settings = LoadCaseSettings(o);
    const CaseOutcome outcome = Evaluate(FinishCase(settings), o.points);
    if (!outcome.diagram) {
        // A stop while drawing, else the stop before the profile.
        const CaseFailure& failure =
            outcome.diagramFailure ? *outcome.diagramFailure : *outcome.failure;
        // JSON reports the stop on stdout as {"error": …}; CSV writes it to stderr, since its
        // stdout holds only rows.
        if (o.format == "json") {
            std::cout << JsonText({{"error", FailureJson(failure)}}, 2) << '\n';
        } else {
            std::cerr << "error: " << failure.message << '\n';
        }
        return kCalculationFailed;
    }
    // The local sizing along lines the balance finished; after a stop in the
    // heads there is none.
    std::optional<DiagramSizing> sizing;
    if (o.sizing) {
        // With a balance stop, the sizing is not run and records that stop instead.
        sizing.emplace();
        if (outcome.failure)
            sizing->failure = outcome.failure;
        else
            sizing = SizeAlongDiagram(outcome, settings.geometry.value_or(DefaultGeometry()));
    }
    const DiagramSizing* z = sizing ? &*sizing : nullptr;
    if (o.format == "json") {
        std::cout << DiagramJson(*outcome.diagram, outcome.failure, z);
    } else {
        std::cout << DiagramCsv(*outcome.diagram, z);
        // CSV cannot carry a stop, so a partial result's reason goes to stderr while the rows
        // still print.
        if (outcome.failure)
            std::cerr << "the balance stopped: " << outcome.failure->message << '\n';
        // When the balance stopped, the sizing failure is that same stop, already reported above.
        if (z != nullptr && z->failure && !outcome.failure)
            std::cerr << "the sizing stopped: " << z->failure->message << '\n';
    }
    // A drawn diagram returns kDone even after a stop in the heads or the sizing; only a missing
    // diagram gives kCalculationFailed.
    return kDone;
}

}  // namespace

void AddDiagramCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<DiagramOptions>();
    CLI::App* command = app.add_subcommand(
        "diagram", "Temperature-heat diagram of one case: points and the smallest gap per section");
    SetUsage(*command, kUsage);
    AddCaseSourceOptions(*command, *options);
    // CLI11 refuses a value outside 2 to kMaxDiagramPoints before the callback runs.
    command->add_option("--points", options->points, "points per section, at least (2 to 100000)")
        ->check(CLI::Range(2, kMaxDiagramPoints))
        ->default_val(kDefaultDiagramPoints);
    command->add_flag("--sizing", options->sizing,
                      "add the local U, alpha_coolant, alpha_water (W/(m2 K)) and outer heat "
                      "flux (W/m2) to every point, by the case's geometry");
    command->add_option("--format", options->format, "json or csv")
        ->check(CLI::IsMember({"json", "csv"}))
        ->default_val("json");
    command->callback([options, &exitCode] {
        // A CaseError from loading the case ends with the diagram usage and exit code 2.
        exitCode = RunWithUsage([&] { return RunDiagram(*options); }, kUsage);
    });
}

}  // namespace orvanta::cli
