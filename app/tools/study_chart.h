// The study's chart and table, drawn from its rows.
#pragma once

#include <QChart>
#include <QTableWidget>
#include <string>
#include <vector>

#include "case/study.h"
#include "case/study_input.h"
#include "case/study_target.h"

namespace orvanta {

// One line a result against the input, in a colour of its own, broken where a
// step failed; one value axis a unit, alternating left and right.
void ShowStudyChart(QChart& chart, const StudyInput& vary, const std::vector<StudyRow>& rows,
                    const std::vector<StudyTarget>& followed);

// The value, the followed results and the error of each step, as the window
// formats numbers, in this many digits.
void ShowStudyTable(QTableWidget& table, const StudyInput& vary, const std::vector<StudyRow>& rows,
                    const std::vector<StudyTarget>& followed, int digits);

// "Tpw, °C", or the name alone for a plain number.
QString FieldTitle(const std::string& name, const char* unit);

}  // namespace orvanta
