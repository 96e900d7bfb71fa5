/*
 * Carries the window's case out of the window: copying results to the clipboard, exporting CSV or
 * JSON, writing a PDF report and printing. Commands that need results check
 * window.currentResults() first. Each failure is shown through the window's reporter and the
 * command returns false. Files are written through WriteWhole. The report's content is gathered by
 * WindowReport from the window's case, results, outcome, sizing, diagram and display settings.
 */
#include "app/commands/window_commands.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>

#include "app/commands/case_file_actions.h"
#include "app/report/report.h"
#include "app/report/results_export.h"
#include "app/report/write_whole.h"
#include "app/window/U_LR1.h"
#include "case/case_outcome.h"

namespace orvanta {
namespace {

constexpr const char* kNoResults = "There are no results for the inputs shown; press Calk first.";

// Shows the no-results message itself, so callers only return false on null.
const ResultsMask* Results(Tfm_LR1& window) {
    const ResultsMask* written = window.currentResults();
    if (written == nullptr) window.reporter()(QString::fromUtf8(kNoResults));
    return written;
}

// Beside the case file, named after it.
QString Suggested(Tfm_LR1& window, const char* suffix) {
    const QString file = window.caseFile().fileName();
    // For example, /cases/run.v2.json gives /cases/run.v2.pdf, since completeBaseName removes only
    // the last suffix.
    if (file.isEmpty()) return QStringLiteral("case.") + suffix;
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + u'.' + suffix);
}

// Always returns false, so a caller can write "error.isEmpty() || Failed(...)".
bool Failed(Tfm_LR1& window, const QString& error) {
    window.reporter()(ErrorBoxText(error));
    return false;
}

}  // namespace

ReportContent WindowReport(Tfm_LR1& window) {
    ReportContent report;
    // shownCase is read first even when results replace it, so an input that does not convert
    // throws in both cases.
    report.sg = window.shownCase();
    if (const ResultsMask* written = window.currentResults()) {
        // With results, the report uses the case they were calculated for, and its outcome and
        // sizing. Both pointers are dereferenced, so they must be set whenever currentResults is.
        report.sg = window.sgCase();
        report.written = *written;
        report.warnings = OutcomeWarnings(*window.currentOutcome());
        report.sizing = ReportSizingOf(report.sg, *window.currentSizing(), window.geometry());
    }
    report.digits = window.digits();
    report.decimalSeparator = window.decimalSeparator();
    report.caseFile = window.caseFile().fileName();
    report.scheme = window.schemeImage();
    if (const std::optional<CaseOutcome> shown = window.diagramOutcome())
        report.diagram = ReportDiagramOf(*shown);
    return report;
}

bool CopyResults(Tfm_LR1& window) {
    const ResultsMask* written = Results(window);
    if (written == nullptr) return false;
    QGuiApplication::clipboard()->setText(
        ResultsTable(window.sgCase(), *written, window.decimalSeparator()));
    return true;
}

bool ExportResults(Tfm_LR1& window, const QString& path) {
    const ResultsMask* written = Results(window);
    if (written == nullptr) return false;
    // The suffix test ignores case; any other name, including one with no suffix, gets CSV.
    const bool json = path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive);
    const QString text =
        json ? ResultsJsonText(window.sgCase(), *written) : ResultsCsv(window.sgCase(), *written);
    const QString error = WriteWhole(path, text.toUtf8());
    return error.isEmpty() || Failed(window, error);
}

bool ExportResultsAs(Tfm_LR1& window) {
    // Checks for results before the dialog, so no name is asked for in vain. ExportResults checks
    // again.
    if (Results(window) == nullptr) return false;
    const QString path =
        window.dialogs().saveFile(QStringLiteral("Export results"), Suggested(window, "csv"),
                                  QStringLiteral("CSV (*.csv);;JSON (*.json)"));
    return !path.isEmpty() && ExportResults(window, path);
}

namespace {

// Building the report may throw, and WriteReportPdf returns its own error text. Both are shown and
// give false.
bool WriteReportFile(Tfm_LR1& window, const QString& path, const QPageLayout& layout) {
    QString error;
    try {
        error = WriteReportPdf(WindowReport(window), path, layout);
    } catch (const std::exception& e) {
        window.reporter()(ErrorBoxText(QString::fromUtf8(e.what())));
        return false;
    }
    return error.isEmpty() || Failed(window, error);
}

}  // namespace

bool WriteReport(Tfm_LR1& window, const QString& path) {
    return WriteReportFile(window, path, ReportPageLayout());
}

bool WriteReportAs(Tfm_LR1& window) {
    const QString path = window.dialogs().saveFile(
        QStringLiteral("Report"), Suggested(window, "pdf"), QStringLiteral("PDF (*.pdf)"));
    return !path.isEmpty() && WriteReport(window, path);
}

void PrintWithDialog(Tfm_LR1& window) {
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled printer dialog prints nothing.
    if (!window.dialogs().choosePrinter(printer)) return;
    // Printed to a file: the file goes through the one writer, whole or not at all.
    if (!printer.outputFileName().isEmpty()) {
        WriteReportFile(window, printer.outputFileName(), printer.pageLayout());
        return;
    }
    try {
        // An error from building or printing the report is shown, and the print is abandoned.
        PrintReport(WindowReport(window), printer);
    } catch (const std::exception& e) {
        window.reporter()(ErrorBoxText(QString::fromUtf8(e.what())));
    }
}

}  // namespace orvanta
