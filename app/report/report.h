// The report of a case: an A4 document with the options, the inputs and the
// results in the window's number format, the section heads, the warnings, the
// scheme picture and the temperature–heat diagram.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QTextDocument>
#include <optional>
#include <string>
#include <vector>

#include "balance/results_written.h"
#include "case/sg_case.h"
#include "common/number_text.h"

namespace orvanta {

// What a report shows. The window gathers it from what it shows, a case file
// on its own from the file (case_file_report.h).
struct ReportContent {
    SgCase sg;                           // with results, the case they belong to
    std::optional<ResultsMask> written;  // none: no results belong to the inputs
    int digits = kFullDigits;            // significant digits of the results
    QString decimalSeparator;
    QString caseFile;                   // empty for a case never saved
    QImage scheme;                      // null: left out
    QImage diagram;                     // null: left out
    std::vector<std::string> warnings;  // listed under the results
};

// The size the diagram is drawn at for a report.
inline const QSize kReportDiagramSize(900, 600);

// Without results it says so in place of them.
void BuildReport(const ReportContent& report, QTextDocument& doc);

// A4 upright, 15 mm margins.
QPageLayout ReportPageLayout();

// Written whole or not at all (WriteWhole); empty on success, else
// "PATH: cannot be written: REASON".
QString WriteReportPdf(const ReportContent& report, const QString& path,
                       const QPageLayout& layout = ReportPageLayout());

void PrintReport(const ReportContent& report, QPrinter& printer);

}  // namespace orvanta
