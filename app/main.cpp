// Starts the window toolkit, shows the main window and runs until it closes;
// with --report, writes the report of a case file without showing anything.
//
//   orvanta [CASE.json]
//   orvanta CASE.json --report OUT.pdf
#include <QApplication>
#include <iostream>

#include "app/commands/case_file_actions.h"
#include "app/report/case_file_report.h"
#include "app/window/U_LR1.h"
#include "common/user_text.h"

namespace {

// Without a display Qt aborts with a page about platform plugins; say it in one line.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

struct Arguments {
    QString caseFile;
    QString report;   // with --report
    QString problem;  // why the arguments cannot be used, empty when they can
};

Arguments Parse(int argc, char** argv) {
    Arguments a;
    bool reportGiven = false;
    for (int i = 1; i < argc && a.problem.isEmpty(); ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--report")) {
            if (reportGiven)
                a.problem = QStringLiteral("--report is given more than once");
            else if (i + 1 >= argc || argv[i + 1][0] == '\0')
                a.problem = QStringLiteral("--report: expected the name of the PDF file");
            else if (argv[i + 1][0] == '-')
                // Another option where the name should be: the name was left out.
                a.problem = QStringLiteral(
                                "--report: expected the name of the PDF file, not "
                                "'%1' (./%1 names a file so called)")
                                .arg(QString::fromStdString(orvanta::UserText(argv[i + 1])));
            else
                a.report = QString::fromLocal8Bit(argv[++i]);
            reportGiven = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            a.problem = QStringLiteral("unknown option '%1'")
                            .arg(QString::fromStdString(orvanta::UserText(arg.toStdString())));
        } else if (a.caseFile.isEmpty()) {
            a.caseFile = arg;
        } else {
            a.problem = QStringLiteral("unexpected argument '%1'")
                            .arg(QString::fromStdString(orvanta::UserText(arg.toStdString())));
        }
    }
    if (a.problem.isEmpty() && reportGiven && a.caseFile.isEmpty())
        a.problem = QStringLiteral("--report needs the case file to report");
    return a;
}

void NameApplication() {
    QApplication::setApplicationName("Orvanta");   // the title of the error box
    QApplication::setOrganizationName("Orvanta");  // where the recent files are kept
}

// 0 written, 1 the calculation stopped, 2 the case file could not be used.
int WriteReport(const Arguments& a, int argc, char** argv) {
    // No display is needed for a file; the diagram is still drawn by a widget.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NameApplication();
    using Outcome = orvanta::CaseFileReport::Outcome;
    const orvanta::CaseFileReport report = orvanta::ReportOfCaseFile(a.caseFile);
    if (report.outcome != Outcome::Calculated) {
        std::cerr << "orvanta: " << report.error.toStdString() << "\n";
        return report.outcome == Outcome::CalculationFailed ? 1 : 2;
    }
    const QString error = orvanta::WriteReportPdf(report.content, a.report);
    if (!error.isEmpty()) {
        std::cerr << "orvanta: " << error.toStdString() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments a = Parse(argc, argv);
    if (!a.problem.isEmpty()) {
        std::cerr << "error: " << a.problem.toStdString()
                  << "\nusage: orvanta [CASE.json] [--report OUT.pdf]\n";
        return 2;
    }
    if (!a.report.isEmpty()) return WriteReport(a, argc, argv);
    if (!HasDisplay()) {
        std::cerr << "orvanta: no display (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "run it under a virtual one: xvfb-run -a "
                  << argv[0] << "\n";
        return 1;
    }
    QApplication app(argc, argv);
    NameApplication();
    orvanta::Tfm_LR1 fm_LR1;
    fm_LR1.restoreWindowState(orvanta::ReadWindowState());
    fm_LR1.show();
    if (!a.caseFile.isEmpty()) fm_LR1.caseFile().openFile(a.caseFile);
    return app.exec();
}
