/*
 * Lays out the diagram's sections along one heat axis in MW by walking the coolant path backward
 * from its cold end. Each loaded section gets a band starting where the previous one ended. Also
 * maps section kinds to the short names used on buttons.
 */
#include "diagram/diagram_bands.h"

namespace orvanta {
namespace {

// Section loads are in kW and the axis is in MW.
constexpr double kWInMW = 1000;

}  // namespace

std::vector<DiagramBand> LayOutBands(const Diagram& diagram,
                                     const std::vector<CoolantStage>& path) {
    std::vector<DiagramBand> bands;
    double q = 0;
    // Stages, branches and the kinds within each chain are all walked in reverse, so the axis
    // starts at the coolant's cold end.
    for (std::size_t stage = path.size(); stage-- > 0;) {
        const CoolantStage& branches = path[stage];
        for (std::size_t branch = branches.size(); branch-- > 0;) {
            const CoolantBranch& chain = branches[branch];
            for (auto kind = chain.rbegin(); kind != chain.rend(); ++kind) {
                // Every section of the matching kind gets its own band. A section with no points,
                // which is one with zero load, is skipped and does not move q forward.
                for (std::size_t i = 0; i < diagram.sections.size(); ++i) {
                    const DiagramSection& s = diagram.sections[i];
                    if (s.kind != *kind || s.points.empty()) continue;
                    const double width = s.load / kWInMW;
                    bands.push_back({i, q, q + width, stage, branch});
                    q += width;
                }
            }
        }
    }
    return bands;
}

const char* ShortSectionName(SectionKind kind) {
    switch (kind) {
        case SectionKind::Economizer:
            return "E";
        case SectionKind::Evaporator:
            return "Ev";
        case SectionKind::Superheater:
            return "PS";
        case SectionKind::Reheater:
            return "SS";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

}  // namespace orvanta
