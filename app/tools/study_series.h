// A study's rows as the lines of its chart: one result against the varied
// input, in the case's unit, broken where a step failed or was not sized.
#pragma once

#include <QList>
#include <QPointF>
#include <vector>

#include "case/case_schema.h"
#include "case/study.h"
#include "case/study_target.h"

namespace orvanta {

// The runs of steps with a value in row order; a failed step ends a run and
// leaves no point.
std::vector<QList<QPointF>> SeriesSegments(const std::vector<StudyRow>& rows,
                                           const StudyTarget& result);

}  // namespace orvanta
