// The drawing of a case made from the bytes, as the window and the report
// draw it: the options from the first bytes, the inputs as raw doubles and Kz
// as a raw integer (so that subnormals, huge and negative values come up),
// calculated; then the diagram laid out at a size from the bytes and painted,
// and the whole report, sizing page included, painted onto a PDF in memory.
// Every coordinate of the layout is finite, and the drawing ends.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "app/diagram/diagram_plot.h"
#include "app/diagram/diagram_scene.h"
#include "app/report/report.h"
#include "app/window/design_scale.h"
#include "case/case_outcome.h"
#include "case/case_schema.h"
#include "case/case_sizing.h"
#include "fuzz/fuzz_support.h"

using namespace orvanta;

namespace {

using fuzz::Bytes;
using fuzz::Pick;

void CheckPoint(const QPointF& p, const char* what) {
    fuzz::CheckFinite(p.x(), what);
    fuzz::CheckFinite(p.y(), what);
}

void CheckScene(const DiagramScene& s) {
    for (const SceneFill& f : s.fills)
        for (const QPointF& p : f.area) CheckPoint(p, "a fill's corner");
    for (const SceneStroke& line : s.strokes)
        for (const QPointF& p : line.points) CheckPoint(p, "a line's point");
    for (const SceneDot& d : s.dots) CheckPoint(d.at, "a dot");
    for (const SceneText& t : s.texts) {
        CheckPoint(t.box.topLeft(), "a text's box");
        CheckPoint(t.box.bottomRight(), "a text's box");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    std::uint8_t options[6];
    if (!bytes.Take(options, sizeof options)) return 0;

    SgCase start;
    start.CoolantCode = Pick(options[0], OptionFieldOf(CaseOption::Coolant).letters);
    start.EvaporatorKind = Pick(options[1], OptionFieldOf(CaseOption::EvaporatorKind).letters);
    start.SectionSet = Pick(options[2], OptionFieldOf(CaseOption::SectionSet).values);
    start.ReheaterPlacement = Pick(options[3], OptionFieldOf(CaseOption::ReheaterPlacement).values);
    start.SuperheaterPlacement =
        Pick(options[4], OptionFieldOf(CaseOption::SuperheaterPlacement).values);
    const SectionFlags flags = FlagsOfSectionSet(start.SectionSet);
    start.SuperheaterFlag = flags.SuperheaterFlag;
    start.ReheaterFlag = flags.ReheaterFlag;
    // From a widget too small for a plot to a large one. The bytes read as
    // the diagram target's, so that its inputs serve here too.
    const QSizeF area(40 + options[5] * 8, 30 + options[5] * 5);
    for (const InputField& field : kInputFields) {
        const bool taken = field.real != nullptr
                               ? bytes.Take(&(start.*field.real), sizeof(double))
                               : bytes.Take(&(start.*field.integer), sizeof(std::int32_t));
        if (!taken) return 0;
    }

    CaseOutcome o;
    if (!fuzz::Attempt("Evaluate", [&] { o = Evaluate(start); }) || o.failure) return 0;
    const std::optional<ReportDiagram> diagram = ReportDiagramOf(o);
    if (diagram) {
        const SceneFonts fonts = DiagramFonts(DesignScale(1));
        CheckScene(LayOutDiagram(diagram->diagram, diagram->bands, area, fonts, "."));
    }

    ReportContent report;
    report.sg = o.calculated;
    report.written = o.written;
    report.decimalSeparator = ".";
    report.warnings = OutcomeWarnings(o);
    report.diagram = diagram;
    fuzz::Attempt("the sizing", [&] {
        report.sizing =
            ReportSizingOf(o.calculated, SizeOutcome(o, DefaultGeometry()), std::nullopt);
    });
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(ReportPageLayout());
    PaintReport(report, writer);
    return 0;
}
