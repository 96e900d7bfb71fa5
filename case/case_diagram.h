// The temperature–heat diagram of a case, and the warnings it gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "case/case_failure.h"
#include "case/sg_case.h"
#include "diagram/diagram.h"

namespace orvanta {

struct CaseDiagram {
    Diagram diagram;
    // The stop of the temperature heads, which come after the profile: the
    // diagram is drawn all the same, so that the user sees where lines cross.
    std::optional<CaseFailure> balanceError;
};

// The diagram of a case whose inputs are read (Ts included) and whose fixed
// options are written: the balance's loads, flow and profile, then the heads.
// A stop before the profile propagates: there is no diagram then.
CaseDiagram DrawCaseDiagram(const SgCase& sg, int points = kDefaultDiagramPoints);

// The crossings inside a section that the end checks let pass, each naming
// the section, the gap and where it lies; none after a stop in the heads,
// which says it.
std::vector<std::string> CrossingWarnings(const Diagram& d);
std::vector<std::string> CrossingWarnings(const CaseDiagram& d);

}  // namespace orvanta
