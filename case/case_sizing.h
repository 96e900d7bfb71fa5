// The sizing of a calculated case: the surface, tube length and wall
// temperature of every section along the outcome's diagram, with the
// properties of the case's property set.
#pragma once

#include <optional>
#include <vector>

#include "case/case_failure.h"
#include "case/case_outcome.h"
#include "sizing/geometry.h"
#include "sizing/section_sizing.h"

namespace orvanta {

struct CaseSizing {
    std::optional<Sizing> sizing;        // none after a failure
    std::optional<CaseFailure> failure;  // the balance's own stop keeps its kind
};

// From an outcome: its stop, the stop that kept it from drawing the diagram,
// or the sizing.
CaseSizing SizeOutcome(const CaseOutcome& outcome, const Geometry& geometry);

// start: a case as the calculator reads it (options and inputs).
CaseSizing SizeCase(const SgCase& start, const Geometry& geometry);

// The local values at every point of an outcome's diagram, section by section
// in the diagram's order, from the same inputs and properties as SizeOutcome;
// none, with the failure, where the geometry is refused or the sizing stops.
// The outcome has a diagram.
struct DiagramSizing {
    std::vector<std::vector<LocalSizing>> sections;
    std::optional<CaseFailure> failure;
};
DiagramSizing SizeAlongDiagram(const CaseOutcome& outcome, const Geometry& geometry);

// What a caller wants of the sizing: the surfaces, the local values at the
// diagram's points, or both.
struct SizingWanted {
    bool surfaces = true, along = true;
};

// Both from one model per section, built once. The outcome's own stop, or the
// stop that kept it from drawing the diagram, goes to both; the local values
// are found only with a sizing found, where the surfaces are wanted too (a
// stop of theirs is then the local values' stop), and keep their own failure
// apart from the sizing's. The same bits as SizeOutcome and SizeAlongDiagram.
struct SizedOutcome {
    CaseSizing sizing;
    DiagramSizing along;
};
SizedOutcome SizeOutcomeAlong(const CaseOutcome& outcome, const Geometry& geometry,
                              SizingWanted wanted = {});

// What the sizing of an outcome with a diagram starts from.
SizingInputs OutcomeSizingInputs(const CaseOutcome& outcome, const Geometry& geometry);
SizingProperties CaseSizingProperties(const SgCase& calculated);

// A failure of the sizing as data: SizingError's kind by its name
// ("geometry", "crossing", "correlation"), the others as FailureOf gives them.
CaseFailure SizingFailureOf(const Error& e);

}  // namespace orvanta
