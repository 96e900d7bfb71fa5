/*
 * Draws a case's temperature–heat diagram from a balance run on a copy, keeping the diagram when
 * the run stops only after profiling. Sections whose minimum head is zero or below become
 * warnings.
 */
#include "case/case_diagram.h"

#include "case/case_balance.h"
#include "common/number_text.h"

namespace orvanta {

CaseDiagram DrawCaseDiagram(const SgCase& c, int points) {
    SgCase r = c;  // the results the steps write go to a copy
    BalanceResults run;
    CaseDiagram d;
    try {
        RunBalanceOn(r, run);
    } catch (const Error& e) {
        // A stop before run.profiled is set leaves no sections to draw, so it propagates
        // unchanged.
        if (!run.profiled) throw;
        d.balanceError = FailureOf(e);
    }
    const BalanceCase b = BalanceCaseOf(r);
    d.diagram = BuildDiagram({b.coolant, b.pTN, b.XppB, BalanceSections(b, run)}, points);
    return d;
}

std::vector<std::string> CrossingWarnings(const CaseDiagram& d) {
    if (d.balanceError) return {};
    return CrossingWarnings(d.diagram);
}

std::vector<std::string> CrossingWarnings(const Diagram& d) {
    std::vector<std::string> warnings;
    for (const DiagramSection& s : d.sections) {
        // A section with no minimum head, or a positive one, has no crossing; a head of exactly
        // zero is still reported.
        if (!s.dtMin || *s.dtMin > 0) continue;
        warnings.push_back(std::string(SectionName(s.kind)) +
                           ": the coolant and water lines cross inside the section; the coolant "
                           "is " +
                           FormatDecimals3(-*s.dtMin) + " °C colder than the water at " +
                           FormatDecimals3(s.dtMinAt) + " of the section's load");
    }
    return warnings;
}

}  // namespace orvanta
