/*
 * Turns a study's rows into chart segments for one result: each row with a value adds a point at
 * the varied input's value, and a row without one closes the current segment.
 */
#include "app/tools/study_series.h"

namespace orvanta {

std::vector<QList<QPointF>> SeriesSegments(const std::vector<StudyRow>& rows,
                                           const StudyTarget& result) {
    std::vector<QList<QPointF>> segments;
    // Whether the previous row gave a point; values at rows 1 and 2, none at 3 and one at 4 give
    // two segments of two points and one point.
    bool open = false;
    for (const StudyRow& row : rows) {
        const std::optional<double> value = StudyRowValue(row, result);
        if (!value) {
            open = false;
            continue;
        }
        if (!open) segments.emplace_back();
        open = true;
        segments.back().append({row.value, *value});
    }
    return segments;
}

}  // namespace orvanta
