// Tools ▸ Tube geometry…: the table of every section's keys, each value
// refused as the sizing refuses it, OK into the window's case, Reset to
// defaults and Cancel.
#include <QAction>
#include <QDialogButtonBox>
#include <QtTest>

#include "app/commands/case_file_actions.h"
#include "app/diagram/surfaces_table.h"
#include "app/tests/window_test_support.h"
#include "app/tools/geometry_dialog.h"
#include "case/case_sizing.h"
#include "sizing/sizing_error.h"

namespace orvanta::testing {
namespace {

int RowOf(const char* key) {
    for (int row = 0; row < kGeometryKeyCount; ++row)
        if (std::string_view(kGeometryKeys[row].key) == key) return row;
    return -1;
}

GeometryDialog* OpenDialog(Tfm_LR1& w) {
    // A dialog closed before is gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.findChild<QAction*>("actionTubeGeometry")->trigger();
    return w.findChild<GeometryDialog*>("GeometryDialog");
}

// The core's own refusal of the defaults with one value changed.
QString CoreRefusal(SectionKind section, const char* key, double value) {
    Geometry g = DefaultGeometry();
    g[section].*kGeometryKeys[RowOf(key)].member = value;
    try {
        CheckSectionGeometry(section, g[section]);
    } catch (const SizingError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

class GeometryDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each refused value: the core's message, OK refused with the cell made
    // current; a comma reads as the decimal mark as in the fields.
    void refusals_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");  // as the core is given it
        const int ev = static_cast<int>(SectionKind::Evaporator);
        const int rh = static_cast<int>(SectionKind::Reheater);
        QTest::newRow("no tubes") << ev << "tubes"
                                  << "0" << 0.0;
        QTest::newRow("half a tube") << ev << "tubes"
                                     << "900,5" << 900.5;
        QTest::newRow("no bore") << rh << "wall"
                                 << "12.5" << 12.5;
        QTest::newRow("tubes touching") << ev << "pitch"
                                        << "1" << 1.0;
        QTest::newRow("dryout past 1") << rh << "dryout_quality"
                                       << "1.2" << 1.2;
        QTest::newRow("negative fouling") << ev << "fouling_coolant"
                                          << "-1e-5" << -1e-5;
        QTest::newRow("no wall conductivity") << ev << "lambda_wall"
                                              << "0" << 0.0;
    }

    void refusals() {
        QFETCH(int, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(double, value);
        GeometryDialog dialog(DefaultGeometry(), QStringLiteral("."));
        QVERIFY(dialog.refusal().isEmpty());
        const int row = RowOf(key.toUtf8().constData());
        dialog.table().item(row, section)->setText(text);
        const QString expected =
            CoreRefusal(static_cast<SectionKind>(section), key.toUtf8().constData(), value);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(dialog.refusal(), expected);
        dialog.accept();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(dialog.table().currentRow(), row);
        QCOMPARE(dialog.table().currentColumn(), section);
    }

    // A cell that is no number names its key as the calculator's --set does.
    void notANumber() {
        GeometryDialog dialog(DefaultGeometry(), QStringLiteral("."));
        dialog.table().item(RowOf("d_out"), 0)->setText("16 mm");
        QCOMPARE(dialog.refusal(), QString("geometry.economizer.d_out: \"16 mm\" is not a number"));
        dialog.accept();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(dialog.table().currentRow(), RowOf("d_out"));
    }

    // OK writes the geometry into the window's case: modified, the sizing
    // stale until Calk sizes with it.
    void okIntoTheCase() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ClickCalk(w);
        GeometryDialog* dialog = OpenDialog(w);
        QVERIFY(dialog != nullptr);
        const int ev = static_cast<int>(SectionKind::Evaporator);
        dialog->table().item(RowOf("tubes"), ev)->setText("1200");
        dialog->accept();
        QVERIFY(w.geometry().has_value());
        QCOMPARE((*w.geometry())[SectionKind::Evaporator].tubes, 1200.0);
        QCOMPARE((*w.geometry())[SectionKind::Economizer].tubes,
                 DefaultGeometry()[SectionKind::Economizer].tubes);
        QVERIFY(w.caseFile().isModified());
        QVERIFY(w.resultsStale());
        const auto* surfaces = w.findChild<SurfacesTable*>("SurfacesTable");
        QVERIFY(surfaces->stale());

        ClickCalk(w);
        Geometry more = DefaultGeometry();
        more[SectionKind::Evaporator].tubes = 1200;
        const CaseSizing core = SizeOutcome(*w.currentOutcome(), more);
        QVERIFY(core.sizing);
        QCOMPARE(w.currentSizing()->sizing->totalArea, core.sizing->totalArea);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
    }

    // Reset to defaults fills every cell with the start case's geometry;
    // Cancel, and OK on an unchanged table, leave the case as it was.
    void resetAndCancel() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        GeometryDialog* dialog = OpenDialog(w);
        QTableWidget& t = dialog->table();
        QStringList defaults;
        for (int row = 0; row < t.rowCount(); ++row)
            for (int c = 0; c < t.columnCount(); ++c) defaults << t.item(row, c)->text();
        QCOMPARE(t.item(RowOf("d_out"), 0)->text(),
                 QString::number(DefaultGeometry()[SectionKind::Economizer].d_out));
        t.item(RowOf("tubes"), 1)->setText("0");
        t.item(RowOf("pitch"), 2)->setText("2");
        dialog->findChild<QPushButton*>("GeometryReset")->click();
        QStringList reset;
        for (int row = 0; row < t.rowCount(); ++row)
            for (int c = 0; c < t.columnCount(); ++c) reset << t.item(row, c)->text();
        QCOMPARE(reset, defaults);
        QVERIFY(dialog->refusal().isEmpty());
        t.item(RowOf("pitch"), 2)->setText("2");
        dialog->reject();
        QVERIFY(!w.geometry().has_value());
        QVERIFY(!w.caseFile().isModified());

        dialog = OpenDialog(w);
        dialog->accept();
        QVERIFY(!w.geometry().has_value());
        QVERIFY(!w.caseFile().isModified());
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::GeometryDialogTest)
#include "geometry_test.moc"
