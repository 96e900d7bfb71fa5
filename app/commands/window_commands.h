// The menu commands that take the case out of the window: the clipboard,
// the exports, the report and printing. Each reports its own failure.
#pragma once

#include <QString>

#include "app/report/report.h"

namespace orvanta {

class Tfm_LR1;

// The case and its results as a tab-separated table.
bool CopyResults(Tfm_LR1& window);
// CSV, or JSON for a name ending in .json.
bool ExportResults(Tfm_LR1& window, const QString& path);
bool ExportResultsAs(Tfm_LR1& window);
// What the report of the window shows: the case as the fields show it, or with
// current results the case they belong to; throws as "Calk" does when an
// input does not convert.
ReportContent WindowReport(Tfm_LR1& window);
bool WriteReport(Tfm_LR1& window, const QString& path);
bool WriteReportAs(Tfm_LR1& window);
void PrintWithDialog(Tfm_LR1& window);

}  // namespace orvanta
