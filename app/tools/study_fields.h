// The inputs and results the two design dialogs offer for a case, and the
// texts of their combo items, from the case schema, the geometry keys and
// the sizing numbers.
#pragma once

#include <QComboBox>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "balance/results_written.h"
#include "case/case_schema.h"
#include "case/sg_case.h"
#include "case/study_input.h"
#include "case/study_target.h"
#include "common/number_text.h"

namespace orvanta {

// The inputs the case takes, reals only or with Kz, then the geometry keys of
// its sections (without the number of tubes where reals only).
std::vector<StudyInput> OfferedInputs(const SgCase& sg, bool withInteger);

// The flow or load of a section the scheme lacks, which the path writes as
// zeros: results of nothing, shown blank and offered nowhere.
bool OfLackingSection(const SgCase& sg, CaseResult result);

// The results a calculation on the case writes, in the schema's order, but
// those of a section it lacks.
std::vector<CaseResult> WrittenResults(const SgCase& sg);

// Those results, then the sizing numbers of the case's scheme.
std::vector<StudyTarget> OfferedTargets(const SgCase& sg);

// "Tpw — feedwater temperature, °C (Tпв, С)", the caption in the window's
// language; a geometry key's "geometry.evaporator.pitch — evaporator relative
// pitch s/d_o".
QString InputItemText(const StudyInput& input);
// "Qpg — heat load of the steam generator, kW (Qsg, МВт)": in the case's unit, as the
// calculator, its CSV and the solver's messages give it; "size.total.area — total
// heat-transfer surface, m2".
QString ResultItemText(const StudyTarget& target);

// A chart axis' name for the input or result: the window's caption without
// its unit ("Tпв", "Qsg"), in the window's language; a geometry key or a
// sizing number by its meaning ("evaporator relative pitch s/d_o").
QString AxisName(const StudyInput& input);
QString AxisName(const StudyTarget& target);

// Items carrying, as their data, an input's or a result's CaseInput or
// CaseResult as an int, a geometry key's or a sizing number's name; their
// texts follow View ▸ Language.
void AddInputItems(QComboBox& combo, const std::vector<StudyInput>& inputs);
void AddResultItems(QComboBox& combo, const std::vector<StudyTarget>& results);
QVariant ItemData(const StudyInput& input);
QVariant ItemData(const StudyTarget& target);
// What an item's data names; none for another.
std::optional<StudyInput> InputOfItem(const QVariant& data);
std::optional<StudyTarget> TargetOfItem(const QVariant& data);
// The items again, for another case, without a signal: an item of no value
// ("—") stays, the chosen one stays chosen where it is still offered, else
// the first item is.
void ReplaceInputItems(QComboBox& combo, const std::vector<StudyInput>& inputs);
void ReplaceResultItems(QComboBox& combo, const std::vector<StudyTarget>& results);

// A number as the window shows its results, with the system's decimal mark.
QString ShownNumber(double value, int digits = kFullDigits);

// The system's decimal mark, for ParseInputNumber.
std::string DecimalMark();

}  // namespace orvanta
