// The report of a case: A4 pages with the options in force for its scheme,
// the inputs and the results in the window's number format, the section
// heads and the warnings, then a page with the scheme picture and the
// temperature–heat diagram, each under its heading, then the sizing's page
// (sizing_page.h).
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTextDocument>
#include <optional>
#include <string>
#include <vector>

#include "app/report/sizing_page.h"
#include "app/window/window_state.h"
#include "balance/results_written.h"
#include "case/case_outcome.h"
#include "case/sg_case.h"
#include "common/number_text.h"
#include "diagram/diagram.h"
#include "diagram/diagram_bands.h"

namespace orvanta {

// The diagram a report draws, along its coolant path.
struct ReportDiagram {
    Diagram diagram;
    std::vector<DiagramBand> bands;
};

// None where the calculation stopped before its profile.
std::optional<ReportDiagram> ReportDiagramOf(const CaseOutcome& outcome);

// What a report shows. The window gathers it from what it shows, a case file
// on its own from the file (case_file_report.h).
struct ReportContent {
    SgCase sg;                           // with results, the case they belong to
    std::optional<ResultsMask> written;  // none: no results belong to the inputs
    int digits = kStartDigits;           // significant digits of the results
    QString decimalSeparator;
    QString caseFile;                      // empty for a case never saved
    QImage scheme;                         // null: left out
    std::optional<ReportDiagram> diagram;  // none: left out
    std::vector<std::string> warnings;     // listed under the results
    std::optional<ReportSizing> sizing;    // none: no sizing page
};

// The size, in the diagram's design pixels, the diagram is laid out at for a
// report before it is fitted to the page.
inline const QSize kReportDiagramSize(900, 600);

// The pages of numbers: the header, the options, the inputs, the results and
// heads, the warnings. Without results it says so in place of them.
void BuildReport(const ReportContent& report, QTextDocument& doc);

// The diagram with its legend, fitted into area: lines and text on any device.
void PaintReportDiagram(QPainter& p, const ReportDiagram& diagram, const QRectF& area,
                        const QString& decimalPoint);

// Every page of the report onto the device.
void PaintReport(const ReportContent& report, QPagedPaintDevice& device);

// A4 upright, 15 mm margins.
QPageLayout ReportPageLayout();

// Written whole or not at all (WriteWhole); empty on success, else
// "PATH: cannot be written: REASON".
QString WriteReportPdf(const ReportContent& report, const QString& path,
                       const QPageLayout& layout = ReportPageLayout());

void PrintReport(const ReportContent& report, QPrinter& printer);

}  // namespace orvanta
