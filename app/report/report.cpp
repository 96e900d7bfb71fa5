#include "app/report/report.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>

#include "app/diagram/diagram_plot.h"
#include "app/diagram/diagram_scene.h"
#include "app/diagram/diagram_view.h"
#include "app/i18n/language.h"
#include "app/report/report_html.h"
#include "app/report/sizing_page.h"
#include "app/report/write_whole.h"
#include "app/window/design_scale.h"
#include "balance/options.h"
#include "case/case_rows.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

// The pictures' page in document pixels: a heading's line, the room between
// the two, and the headings' font, the size of the document's <h2>.
constexpr double kHeadingLine = 30, kPicturesGap = 18;
constexpr int kHeadingPixels = 19;
const char* const kSchemeHeading = "Scheme";
const char* const kDiagramHeading = "Temperature–heat diagram";

bool IsHead(const CaseRow& row) {
    for (const char* head : {"dtEk", "dtIs", "dtPe", "dtPp"})
        if (row.name == head) return true;
    return false;
}

// The placements count only where the scheme has them to choose: the
// reheater's with the reheater, the superheater's with natural circulation.
bool InForce(const CaseRow& row, const SgCase& sg) {
    if (row.name == OptionFieldOf(CaseOption::ReheaterPlacement).name)
        return sg.SectionSet == kSetWithReheater;
    if (row.name == OptionFieldOf(CaseOption::SuperheaterPlacement).name)
        return sg.SectionSet == kSetWithSuperheater && sg.EvaporatorKind == kNaturalCirculation;
    return true;
}

// The document's pixels: the screen's, as the text is laid out in them.
double DocumentDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96;
}

void Heading(QPainter& p, const char* text, const QRectF& line) {
    QFont font = p.font();
    font.setPixelSize(kHeadingPixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(text));
}

// The scheme and the diagram on one page, each under its heading: the diagram
// the page's width, the scheme in the height left above it.
void PaintPictures(QPainter& p, const ReportContent& report, const QSizeF& page) {
    double top = 0;
    const QImage& scheme = report.scheme;
    const double diagramHeight =
        report.diagram ? page.width() * kReportDiagramSize.height() / kReportDiagramSize.width()
                       : 0;
    if (!scheme.isNull()) {
        Heading(p, kSchemeHeading, QRectF(0, top, page.width(), kHeadingLine));
        top += kHeadingLine;
        double room = page.height() - top;
        if (report.diagram) room -= kPicturesGap + kHeadingLine + diagramHeight;
        const QSizeF size =
            QSizeF(scheme.size()).scaled(QSizeF(page.width(), room), Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF(0, top), size), scheme);
        top += size.height() + kPicturesGap;
    }
    if (report.diagram) {
        Heading(p, kDiagramHeading, QRectF(0, top, page.width(), kHeadingLine));
        top += kHeadingLine;
        PaintReportDiagram(p, *report.diagram, QRectF(0, top, page.width(), diagramHeight),
                           report.decimalSeparator);
    }
}

// The document's pages one after the other, from the device's present page.
void PaintDocument(QPainter& p, QPagedPaintDevice& device, QTextDocument& doc, const QSizeF& page) {
    doc.setPageSize(page);
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0) device.newPage();
        p.save();
        p.translate(0, -i * page.height());
        doc.drawContents(&p, QRectF(QPointF(0, i * page.height()), page));
        p.restore();
    }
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
    for (const CaseRow& row : RowsInLanguage(CaseRows(sg, written))) {
        if (!InForce(row, sg)) continue;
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
        right += QStringLiteral("<h2>Warnings</h2>") + ItemList(report.warnings);
    }
    html += QStringLiteral("<table width=\"100%\" cellpadding=\"6\"><tr><td valign=\"top\">") +
            left + QStringLiteral("</td><td valign=\"top\">") + right +
            QStringLiteral("</td></tr></table>");
    doc.setHtml(html);
}

std::optional<ReportDiagram> ReportDiagramOf(const CaseOutcome& outcome) {
    if (!outcome.diagram) return std::nullopt;
    return ReportDiagram{*outcome.diagram, OutcomeBands(outcome)};
}

void PaintReportDiagram(QPainter& p, const ReportDiagram& d, const QRectF& area,
                        const QString& decimalPoint) {
    // Laid out at one design size, so that every page and zoom gets the same drawing.
    const SceneFonts fonts = DiagramFonts(DesignScale(1));
    const QSizeF size(kReportDiagramSize);
    const DiagramScene scene = LayOutDiagram(d.diagram, d.bands, size, fonts, decimalPoint);
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    p.save();
    p.translate(area.topLeft());
    p.scale(scale, scale);
    PaintScene(p, scene, fonts);
    p.restore();
}

void PaintReport(const ReportContent& report, QPagedPaintDevice& device) {
    QPainter p(&device);
    // Document pixels onto the device, as QTextDocument::print scales them.
    const double scale = device.logicalDpiX() / DocumentDpi();
    p.scale(scale, scale);
    const QSizeF page = QSizeF(device.width(), device.height()) / scale;

    QTextDocument doc;
    BuildReport(report, doc);
    PaintDocument(p, device, doc, page);
    if (!report.scheme.isNull() || report.diagram) {
        device.newPage();
        PaintPictures(p, report, page);
    }
    if (!report.sizing) return;
    QTextDocument sizing;
    BuildSizingPage(*report.sizing, report.digits, report.decimalSeparator, sizing);
    device.newPage();
    PaintDocument(p, device, sizing, page);
}

QPageLayout ReportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QString WriteReportPdf(const ReportContent& report, const QString& path,
                       const QPageLayout& layout) {
    // The whole document in memory first: the file is written once, complete.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(layout);
        pdf.setTitle(QStringLiteral("Orvanta report"));
        pdf.setCreator(QStringLiteral("Orvanta"));
        PaintReport(report, pdf);
    }
    return WriteWhole(path, buffer.data());
}

void PrintReport(const ReportContent& report, QPrinter& printer) {
    PaintReport(report, printer);
}

}  // namespace orvanta
