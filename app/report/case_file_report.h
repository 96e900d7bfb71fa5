// The report of a case file on its own, with no window, as
// `orvanta CASE --report OUT.pdf` writes it: the case read as Open reads it
// and calculated as "Calk" calculates it, the results in full digits with the
// system's decimal mark, the scheme picture of its reheater placement, its
// diagram and its sizing with the file's tube geometry (the defaults when it
// has none).
#pragma once

#include <QString>

#include "app/report/report.h"

namespace orvanta {

struct CaseFileReport {
    enum class Outcome { Calculated, CalculationFailed, Refused };
    Outcome outcome = Outcome::Refused;
    ReportContent content;  // the whole report when calculated
    QString error;          // otherwise the text of the error box
};

// A scheme picture that cannot be read leaves the report without it.
CaseFileReport ReportOfCaseFile(const QString& path);

}  // namespace orvanta
