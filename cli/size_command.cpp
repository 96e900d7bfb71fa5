// orvanta-calc size: the heat-transfer surface, tube length and wall
// temperature of every section of one case.
#include <iostream>
#include <memory>

#include "case/case_file.h"
#include "case/case_sizing.h"
#include "cli/arguments.h"
#include "cli/case_output.h"
#include "cli/case_run.h"
#include "cli/commands.h"
#include "common/number_text.h"

namespace orvanta::cli {
namespace {

constexpr const char* kUsage =
    "orvanta-calc size FILE.json|--default [--set FIELD=VALUE]... [--format text|json]";

nlohmann::ordered_json Pair(const std::array<double, 2>& v) {
    return nlohmann::ordered_json::array({v[0], v[1]});
}

nlohmann::ordered_json SectionJson(const SectionSizing& s) {
    return {{"section", SectionName(s.kind)},
            {"area", s.area},
            {"length", s.length},
            {"U_mean", s.U_mean},
            {"alpha_coolant", Pair(s.alphaCoolant)},
            {"alpha_water", Pair(s.alphaWater)},
            {"q_max", s.qMax},
            {"q_max_at", s.qMaxAt},
            {"t_wall_max", s.tWallMax},
            {"t_wall_max_at", s.tWallMaxAt},
            {"coolant_velocity", Pair(s.coolantVelocity)},
            {"water_mass_flux", Pair(s.waterMassFlux)},
            {"water_velocity", Pair(s.waterVelocity)},
            {"Re_coolant", Pair(s.ReCoolant)},
            {"Pe_coolant", Pair(s.PeCoolant)},
            {"Re_water", Pair(s.ReWater)},
            {"dryout_at",
             s.dryoutAt ? nlohmann::ordered_json(*s.dryoutAt) : nlohmann::ordered_json(nullptr)}};
}

std::string SizingJson(const Sizing& z) {
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (const SectionSizing& s : z.sections) sections.push_back(SectionJson(s));
    nlohmann::ordered_json document;
    document["sections"] = sections;
    document["total"] = {{"area", z.totalArea}, {"tube_mass", z.tubeMass}};
    document["warnings"] = z.warnings;
    return JsonText(document, 2) + "\n";
}

// Six significant digits: a sizing's numbers are estimates, not bits.
std::string Six(double x) {
    return FormatDigits(x, 6, ".");
}

std::string Range(const std::array<double, 2>& v, const char* unit) {
    return Six(v[0]) + " … " + Six(v[1]) + (*unit != '\0' ? std::string(" ") + unit : "");
}

std::string SizingText(const Sizing& z) {
    std::string text;
    for (const SectionSizing& s : z.sections) {
        text += std::string(SectionName(s.kind)) + ": area " + Six(s.area) + " m2, length " +
                Six(s.length) + " m, U_mean " + Six(s.U_mean) + " W/(m2 K)\n";
        if (s.area == 0) continue;
        text += "  alpha coolant " + Range(s.alphaCoolant, "W/(m2 K)") + ", water " +
                Range(s.alphaWater, "W/(m2 K)") + "\n";
        text += "  q_max " + Six(s.qMax) + " W/m2 at " + Six(s.qMaxAt) + ", t_wall_max " +
                Six(s.tWallMax) + " °C at " + Six(s.tWallMaxAt) + "\n";
        text += "  coolant " + Range(s.coolantVelocity, "m/s") + ", water " +
                Six(s.waterMassFlux[0]) + " kg/(m2 s), " + Range(s.waterVelocity, "m/s") + "\n";
        text += "  Re coolant " + Range(s.ReCoolant, "") + ", Pe coolant " +
                Range(s.PeCoolant, "") + ", Re water " + Range(s.ReWater, "") + ", " +
                (s.dryoutAt ? "dryout at " + Six(*s.dryoutAt) : std::string("no dryout")) + "\n";
    }
    text += "total: area " + Six(z.totalArea) + " m2, tube mass " + Six(z.tubeMass) + " kg\n";
    for (const std::string& w : z.warnings) text += "warning: " + w + "\n";
    return text;
}

int RunSize(const CaseOptions& o) {
    const CaseSettings settings = LoadCaseSettings(o);
    const CaseSizing result =
        SizeCase(FinishCase(settings), settings.geometry.value_or(DefaultGeometry()));
    if (!result.failure && !result.sizing) throw CaseError("no diagram to size");
    const bool json = o.format == "json";
    if (result.failure) {
        if (json) {
            std::cout << JsonText({{"error", FailureJson(*result.failure)}}, 2) << '\n';
        } else {
            std::cerr << "error: " << result.failure->message << '\n';
        }
        return kCalculationFailed;
    }
    std::cout << (json ? SizingJson(*result.sizing) : SizingText(*result.sizing));
    return kDone;
}

}  // namespace

void AddSizeCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<CaseOptions>();
    CLI::App* command = app.add_subcommand(
        "size",
        "Thermal sizing of one case: surface, tube length and wall temperature per section");
    SetUsage(*command, kUsage);
    AddCaseSourceOptions(*command, *options);
    command->add_option("--format", options->format, "text or json")
        ->check(CLI::IsMember({"text", "json"}))
        ->default_val("text");
    command->callback([options, &exitCode] {
        exitCode = RunWithUsage([&] { return RunSize(*options); }, kUsage);
    });
}

}  // namespace orvanta::cli
