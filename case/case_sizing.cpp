/*
 * Sizes the heating surfaces and the values along the diagram from a CaseOutcome and a tube
 * geometry. SizeOutcomeAlong is the common path: it stops at a balance or diagram failure and
 * builds one SizingModel shared by both parts wanted. A failure before the model is built is
 * copied into both results. The other entry points want one part, or evaluate the case first.
 */
#include "case/case_sizing.h"

#include "sizing/property_states.h"
#include "sizing/sizing_error.h"

namespace orvanta {

CaseFailure SizingFailureOf(const Error& e) {
    // A SizingError keeps its kind name and code; any other Error goes through the general
    // FailureOf.
    if (const auto* s = dynamic_cast<const SizingError*>(&e))
        return {s->kindName(), e.what(), s->code()};
    return FailureOf(e);
}

SizingInputs OutcomeSizingInputs(const CaseOutcome& outcome, const Geometry& geometry) {
    return {OutcomeDiagramInputs(outcome), geometry};
}

SizingProperties CaseSizingProperties(const SgCase& calculated) {
    return PropertiesOf(calculated.CoolantCode, calculated.pTN, calculated.PropertySet);
}

SizedOutcome SizeOutcomeAlong(const CaseOutcome& outcome, const Geometry& geometry,
                              SizingWanted wanted) {
    SizedOutcome out;
    if (outcome.failure) {
        // A stop in the balance is the failure of both parts, and no model is built.
        out.sizing.failure = out.along.failure = outcome.failure;
        return out;
    }
    if (!outcome.diagram) {
        // Without a diagram, the diagram's failure stands for both parts.
        out.sizing.failure = out.along.failure = outcome.diagramFailure;
        return out;
    }
    std::optional<SizingModel> model;
    const SizingInputs in = OutcomeSizingInputs(outcome, geometry);
    const SizingProperties properties = CaseSizingProperties(outcome.calculated);
    if (wanted.surfaces) {
        try {
            // Built at most once, so asking for both parts builds the model here and reuses it
            // below.
            model.emplace(in, *outcome.diagram, properties);
            out.sizing.sizing = model->Surfaces();
        } catch (const Error& e) {
            out.sizing.failure = SizingFailureOf(e);
        }
        // The local values go with a sizing that was found.
        if (out.sizing.failure) {
            out.along.failure = out.sizing.failure;
            return out;
        }
    }
    if (wanted.along) {
        try {
            // The model is missing here only when surfaces were not wanted.
            if (!model) model.emplace(in, *outcome.diagram, properties);
            out.along.sections = model->Along();
        } catch (const Error& e) {
            out.along.failure = SizingFailureOf(e);
        }
    }
    return out;
}

CaseSizing SizeOutcome(const CaseOutcome& outcome, const Geometry& geometry) {
    return SizeOutcomeAlong(outcome, geometry, {true, false}).sizing;
}

DiagramSizing SizeAlongDiagram(const CaseOutcome& outcome, const Geometry& geometry) {
    return SizeOutcomeAlong(outcome, geometry, {false, true}).along;
}

CaseSizing SizeCase(const SgCase& start, const Geometry& geometry) {
    return SizeOutcome(Evaluate(start), geometry);
}

}  // namespace orvanta
