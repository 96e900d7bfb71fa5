// The inputs and results the two design dialogs offer for a case, and the
// texts of their combo items, from the case schema.
#pragma once

#include <QComboBox>
#include <QString>
#include <vector>

#include "balance/results_written.h"
#include "case/case_schema.h"
#include "case/sg_case.h"
#include "common/number_text.h"

namespace orvanta {

// The inputs the case takes, reals only or with Kz.
std::vector<CaseInput> OfferedInputs(const SgCase& sg, bool withInteger);

// The results a calculation on the case writes, in the schema's order.
std::vector<CaseResult> WrittenResults(const SgCase& sg);

// "Tpw — feedwater temperature, °C (Tпв, С)", the caption in the window's
// language.
QString InputItemText(const InputField& field);
// "Qpg — heat load of the steam generator, kW (Qsg, МВт)": in the case's unit, as the
// calculator, its CSV and the solver's messages give it.
QString ResultItemText(const ResultField& field);

// Items carrying the enum value as their data; their texts follow View ▸ Language.
void AddInputItems(QComboBox& combo, const std::vector<CaseInput>& inputs);
void AddResultItems(QComboBox& combo, const std::vector<CaseResult>& results);

// A number as the window shows its results, with the system's decimal mark.
QString ShownNumber(double value, int digits = kFullDigits);

// The system's decimal mark, for ParseInputNumber.
std::string DecimalMark();

}  // namespace orvanta
