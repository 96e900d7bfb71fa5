// The study's chart and table, drawn from its rows.
#pragma once

#include <QChart>
#include <QTableWidget>
#include <vector>

#include "case/case_schema.h"
#include "case/study.h"

namespace orvanta {

// One line a result against the input, in a colour of its own, broken where a
// step failed; one value axis a unit, alternating left and right.
void ShowStudyChart(QChart& chart, const InputField& vary, const std::vector<StudyRow>& rows,
                    const std::vector<const ResultField*>& followed);

// The value, the followed results and the error of each step, as the window
// formats numbers, in this many digits.
void ShowStudyTable(QTableWidget& table, const InputField& vary, const std::vector<StudyRow>& rows,
                    const std::vector<const ResultField*>& followed, int digits);

// "Tpw, °C", or the name alone for a plain number.
QString FieldTitle(const char* name, const char* unit);

}  // namespace orvanta
