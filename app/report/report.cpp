#include "app/report/report.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QUrl>

#include "app/report/write_whole.h"
#include "case/case_rows.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

const QUrl kSchemeUrl(QStringLiteral("orvanta:scheme.png"));
const QUrl kDiagramUrl(QStringLiteral("orvanta:diagram.png"));
// Document pixels: the diagram about the text's width on A4, the scheme
// small enough for both to share the second page.
constexpr int kDiagramWidth = 640;
constexpr int kSchemeWidth = 280;

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Table(const QString& rows) {
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + rows +
           QStringLiteral("</table>");
}

QString Row(const QStringList& cells) {
    QString row = QStringLiteral("<tr>");
    for (const QString& c : cells) row += QStringLiteral("<td>") + c + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

bool IsHead(const CaseRow& row) {
    for (const char* head : {"dtEk", "dtIs", "dtPe", "dtPp"})
        if (row.name == head) return true;
    return false;
}

}  // namespace

void BuildReport(const ReportContent& report, QTextDocument& doc) {
    const SgCase& sg = report.sg;
    const ResultsMask* written = report.written ? &*report.written : nullptr;
    const std::string separator = report.decimalSeparator.toStdString();
    const auto number = [&](double x) { return FormatDigits(x, report.digits, separator); };

    const QString& file = report.caseFile;
    QString html = QStringLiteral("<h1>Orvanta: steam generator heat balance</h1><p>");
    html += QStringLiteral("Date: ") +
            QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat).toHtmlEscaped() +
            QStringLiteral("<br>Case file: ") +
            (file.isEmpty() ? QStringLiteral("not saved")
                            : QFileInfo(file).fileName().toHtmlEscaped()) +
            QStringLiteral("</p>");

    QString options, inputs, results, heads;
    for (const CaseRow& row : CaseRows(sg, written)) {
        const QStringList cells{Escaped(row.caption), Escaped(RowValue(row, number)),
                                Escaped(row.unit)};
        if (row.kind == CaseRow::Option)
            options += Row({cells[0], cells[1]});
        else if (row.kind == CaseRow::Input)
            inputs += Row(cells);
        else if (IsHead(row))
            heads += Row({Escaped(row.name), cells[1], cells[2]});
        else
            results += Row(cells);
    }
    // The numbers on the first page: the case on the left, what it gives on the right.
    QString left = QStringLiteral("<h2>Options</h2>") + Table(options) +
                   QStringLiteral("<h2>Inputs</h2>") + Table(inputs);
    QString right = QStringLiteral("<h2>Results</h2>");
    if (written == nullptr) {
        right += QStringLiteral(
            "<p>No results belong to these inputs: the calculation did not "
            "run through.</p>");
    } else {
        right += Table(results);
        right += QStringLiteral("<h2>Section heads</h2>") + Table(heads);
        right += QStringLiteral("<h2>Warnings</h2>");
        const std::vector<std::string>& warnings = report.warnings;
        if (warnings.empty()) {
            right += QStringLiteral("<p>None.</p>");
        } else {
            right += QStringLiteral("<ul>");
            for (const std::string& w : warnings)
                right += QStringLiteral("<li>") + Escaped(w) + QStringLiteral("</li>");
            right += QStringLiteral("</ul>");
        }
    }
    html += QStringLiteral("<table width=\"100%\" cellpadding=\"6\"><tr><td valign=\"top\">") +
            left + QStringLiteral("</td><td valign=\"top\">") + right +
            QStringLiteral("</td></tr></table>");

    html += QStringLiteral("<div style=\"page-break-before: always\"></div>");
    const QImage& scheme = report.scheme;
    if (!scheme.isNull()) {
        doc.addResource(QTextDocument::ImageResource, kSchemeUrl, scheme);
        html += QStringLiteral("<h2>Scheme</h2><p><img src=\"%1\" width=\"%2\"></p>")
                    .arg(kSchemeUrl.toString())
                    .arg(kSchemeWidth);
    }
    const QImage& diagram = report.diagram;
    if (!diagram.isNull()) {
        doc.addResource(QTextDocument::ImageResource, kDiagramUrl, diagram);
        html += QStringLiteral(
                    "<h2>Temperature–heat diagram</h2><p><img src=\"%1\" "
                    "width=\"%2\"></p>")
                    .arg(kDiagramUrl.toString())
                    .arg(kDiagramWidth);
    }
    doc.setHtml(html);
}

QPageLayout ReportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QString WriteReportPdf(const ReportContent& report, const QString& path,
                       const QPageLayout& layout) {
    QTextDocument doc;
    BuildReport(report, doc);
    // The whole document in memory first: the file is written once, complete.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(layout);
        pdf.setTitle(QStringLiteral("Orvanta report"));
        pdf.setCreator(QStringLiteral("Orvanta"));
        doc.print(&pdf);
    }
    return WriteWhole(path, buffer.data());
}

void PrintReport(const ReportContent& report, QPrinter& printer) {
    QTextDocument doc;
    BuildReport(report, doc);
    doc.print(&printer);
}

}  // namespace orvanta
