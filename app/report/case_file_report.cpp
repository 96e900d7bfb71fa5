#include "app/report/case_file_report.h"

#include <QFileInfo>
#include <QLocale>

#include "app/window/error_report.h"
#include "app/window/scheme_view.h"
#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/case_sizing.h"

namespace orvanta {

CaseFileReport ReportOfCaseFile(const QString& path) {
    CaseFileReport r;
    SgCase& sg = r.content.sg;
    std::optional<Geometry> geometry;
    try {
        CaseFileContents contents = ReadCaseFileContents(path.toStdString());
        sg = contents.sg;
        geometry = std::move(contents.geometry);
    } catch (const CaseError& e) {
        r.error = ErrorBoxText(QString::fromUtf8(e.what()));
        return r;
    }
    r.outcome = CaseFileReport::Outcome::CalculationFailed;
    const CaseOutcome outcome = Evaluate(sg);
    if (outcome.failure) {
        r.error = CalkStopText(*outcome.failure, outcome.hint);
        return r;
    }
    sg = outcome.calculated;
    r.content.written = outcome.written;
    r.content.warnings = OutcomeWarnings(outcome);
    r.outcome = CaseFileReport::Outcome::Calculated;
    r.content.decimalSeparator = QLocale().decimalPoint();
    r.content.caseFile = QFileInfo(path).absoluteFilePath();
    r.content.scheme = CaseSchemePicture(sg);
    r.content.diagram = ReportDiagramOf(outcome);
    r.content.sizing =
        ReportSizingOf(sg, SizeOutcome(outcome, geometry.value_or(DefaultGeometry())), geometry);
    return r;
}

}  // namespace orvanta
