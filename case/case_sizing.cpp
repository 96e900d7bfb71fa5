#include "case/case_sizing.h"

#include "sizing/property_states.h"
#include "sizing/sizing_error.h"

namespace orvanta {

CaseFailure SizingFailureOf(const Error& e) {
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

CaseSizing SizeOutcome(const CaseOutcome& outcome, const Geometry& geometry) {
    if (outcome.failure) return {std::nullopt, outcome.failure};
    if (!outcome.diagram) return {std::nullopt, outcome.diagramFailure};
    try {
        return {SizeSections(OutcomeSizingInputs(outcome, geometry), *outcome.diagram,
                             CaseSizingProperties(outcome.calculated)),
                std::nullopt};
    } catch (const Error& e) {
        return {std::nullopt, SizingFailureOf(e)};
    }
}

DiagramSizing SizeAlongDiagram(const CaseOutcome& outcome, const Geometry& geometry) {
    DiagramSizing out;
    try {
        CheckGeometry(geometry);
        const SizingInputs in = OutcomeSizingInputs(outcome, geometry);
        const SizingProperties properties = CaseSizingProperties(outcome.calculated);
        for (const DiagramSection& s : outcome.diagram->sections)
            out.sections.push_back(SizingAlong(in, s, properties));
    } catch (const Error& e) {
        out.sections.clear();
        out.failure = SizingFailureOf(e);
    }
    return out;
}

CaseSizing SizeCase(const SgCase& start, const Geometry& geometry) {
    return SizeOutcome(Evaluate(start), geometry);
}

}  // namespace orvanta
