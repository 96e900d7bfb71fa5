/*
 * Turns a start case into one CaseOutcome. Calculate copies the case, reads its inputs, writes the
 * fixed options and runs the balance, and keeps any Error as the outcome's failure. Evaluate then
 * adds the input warnings, the sections once the balance's profile went through, a hint on a stop,
 * and the diagram; an Error while building the sections or the diagram goes to diagramFailure, not
 * failure. OutcomeWarnings merges these lists in a fixed order.
 */
#include "case/case_outcome.h"

#include "case/calculate_command.h"
#include "case/case_balance.h"
#include "case/case_warnings.h"
#include "case/stop_hint.h"

namespace orvanta {

namespace {

// Reads the inputs and runs the balance once; `run` holds all it wrote.
CaseOutcome Calculate(const SgCase& start, BalanceResults& run) {
    CaseOutcome o;
    o.calculated = start;
    // written is set before the try, so it names the case's results even when a step below throws.
    o.written = ResultsWritten(start.EvaporatorKind, start.SectionSet);
    try {
        CaseFieldInputs inputs(start);
        ReadCaseInputs(o.calculated, inputs);
        WriteFixedOptions(o.calculated, start.SuperheaterPlacement);
        RunBalanceOn(o.calculated, run);
    } catch (const Error& e) {
        o.failure = FailureOf(e);
    }
    return o;
}

}  // namespace

CaseOutcome EvaluateBalance(const SgCase& start) {
    BalanceResults run;
    return Calculate(start, run);
}

CaseOutcome Evaluate(const SgCase& start, int points) {
    BalanceResults run;
    CaseOutcome o = Calculate(start, run);
    o.inputWarnings = InputWarnings(o.calculated);
    try {
        // Sections are built even after a stop, so the hint below can use them; an Error here
        // leaves sections empty, and the diagram is then skipped.
        if (run.profiled) o.sections = BalanceSections(BalanceCaseOf(o.calculated), run);
    } catch (const Error& e) {
        o.diagramFailure = FailureOf(e);
    }
    if (o.failure) o.hint = StopHint(o.calculated, *o.failure, o.sections);
    if (o.sections.empty()) return o;
    try {
        o.diagram = BuildDiagram(OutcomeDiagramInputs(o), points);
    } catch (const Error& e) {
        o.diagramFailure = FailureOf(e);
        return o;
    }
    // On a stop the crossings are not looked for; OutcomeWarnings would leave them out anyway.
    if (!o.failure) o.crossingWarnings = CrossingWarnings(*o.diagram);
    return o;
}

DiagramInputs OutcomeDiagramInputs(const CaseOutcome& o) {
    return {o.calculated.CoolantCode, o.calculated.pTN, o.calculated.XppB, o.sections};
}

std::vector<std::string> OutcomeWarnings(const CaseOutcome& o) {
    std::vector<std::string> warnings = o.inputWarnings;
    // On a stop only the input warnings are listed, without the crossings or the diagram's
    // failure.
    if (o.failure) return warnings;
    warnings.insert(warnings.end(), o.crossingWarnings.begin(), o.crossingWarnings.end());
    if (o.diagramFailure)
        warnings.push_back(std::string("the temperature–heat diagram cannot be drawn: ") +
                           o.diagramFailure->message);
    return warnings;
}

}  // namespace orvanta
