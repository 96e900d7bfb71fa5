// One press of "Calk" as one value: the case calculated, its sections and
// diagram, its warnings, and on a stop the stop with its hint. Every front end
// reads a calculation from here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balance/results_written.h"
#include "balance/section.h"
#include "case/case_failure.h"
#include "case/sg_case.h"
#include "diagram/diagram.h"

namespace orvanta {

struct CaseOutcome {
    // The case with its inputs read (Ts formed), the fixed options written and
    // what the balance wrote, up to a stop.
    SgCase calculated;
    ResultsMask written;  // the results the case's path writes
    // The stop, from the inputs or any step of the balance.
    std::optional<CaseFailure> failure;
    std::optional<std::string> hint;  // what to look at, under the stop
    // Once the balance's profile went through, the heads' stop included.
    Sections sections;
    std::optional<Diagram> diagram;
    // A water or coolant stop met while the sections or the diagram were made.
    std::optional<CaseFailure> diagramFailure;
    std::vector<std::string> inputWarnings;     // the inputs past their limits
    std::vector<std::string> crossingWarnings;  // crossings inside sections, with no stop
};

// The balance alone, as a study step and goal seek need it: calculated,
// written and failure; no sections, hint, diagram or warnings.
CaseOutcome EvaluateBalance(const SgCase& start);

// Everything, the diagram at least `points` points a section. `start` holds the
// case's options and inputs; the balance runs once.
CaseOutcome Evaluate(const SgCase& start, int points = kDefaultDiagramPoints);

// What the outcome's diagram is drawn from: its case's coolant and its sections.
DiagramInputs OutcomeDiagramInputs(const CaseOutcome& outcome);

// The warnings of a calculation as the calculator and the report list them: the
// inputs', then, without a stop, the crossings or why no diagram was drawn.
std::vector<std::string> OutcomeWarnings(const CaseOutcome& outcome);

}  // namespace orvanta
