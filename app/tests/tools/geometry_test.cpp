// Tools ▸ Tube geometry…: the table of every section's keys, whole as it
// opens, each value refused as the sizing refuses it and every refusal shown
// and marked, OK into the window's case, Reset to defaults and Cancel.
#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScrollBar>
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
    // Each refused value: a line naming its section and its row's caption as
    // the table shows them, with the core's reason; its cell marked, OK
    // refused with the cell made current; a comma reads as the decimal mark.
    void refusals_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");  // as the core is given it
        QTest::addColumn<QString>("named");
        const int ev = static_cast<int>(SectionKind::Evaporator);
        const int rh = static_cast<int>(SectionKind::Reheater);
        QTest::newRow("no tubes") << ev << "tubes"
                                  << "0" << 0.0 << "evaporator, number of tubes = 0: ";
        QTest::newRow("half a tube") << ev << "tubes"
                                     << "900,5" << 900.5 << "evaporator, number of tubes = 900,5: ";
        QTest::newRow("no bore") << rh << "wall"
                                 << "12.5" << 12.5 << "reheater, wall thickness, mm = 12.5: ";
        QTest::newRow("tubes touching") << ev << "pitch"
                                        << "1" << 1.0 << "evaporator, relative pitch s/d_o = 1: ";
        QTest::newRow("dryout past 1") << rh << "dryout_quality"
                                       << "1.2" << 1.2 << "reheater, dryout quality x_dr = 1.2: ";
        QTest::newRow("negative fouling")
            << ev << "fouling_coolant"
            << "-1e-5" << -1e-5
            << "evaporator, fouling resistance on the coolant side, m2 K/W = -1e-5: ";
        QTest::newRow("no wall conductivity")
            << ev << "lambda_wall"
            << "0" << 0.0 << "evaporator, wall conductivity, W/(m K) = 0: ";
    }

    void refusals() {
        QFETCH(int, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, named);
        GeometryDialog dialog(DefaultGeometry(), QStringLiteral("."));
        QVERIFY(dialog.refusal().isEmpty());
        const int row = RowOf(key.toUtf8().constData());
        dialog.table().item(row, section)->setText(text);
        const QString core =
            CoreRefusal(static_cast<SectionKind>(section), key.toUtf8().constData(), value);
        QVERIFY(!core.isEmpty());
        QVERIFY2(dialog.refusal().startsWith(named), qPrintable(dialog.refusal()));
        const QString reason = dialog.refusal().mid(named.size());
        QVERIFY(!reason.isEmpty());
        QVERIFY2(core.endsWith(": " + reason), qPrintable(core));
        QVERIFY(!dialog.refusal().contains("geometry."));  // no internal key
        QVERIFY(dialog.cellRefused(row, section));
        dialog.accept();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(dialog.table().currentRow(), row);
        QCOMPARE(dialog.table().currentColumn(), section);
    }

    // A cell that is no number names its section and caption.
    void notANumber() {
        GeometryDialog dialog(DefaultGeometry(), QStringLiteral("."));
        dialog.table().item(RowOf("d_out"), 0)->setText("16 mm");
        QCOMPARE(dialog.refusal(),
                 QString("economizer, tube outer diameter d_o, mm: \"16 mm\" is not a number"));
        QVERIFY(dialog.cellRefused(RowOf("d_out"), 0));
        dialog.accept();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(dialog.table().currentRow(), RowOf("d_out"));
    }

    // Every refused cell at once: a line each, in the table's order, every
    // one of them marked and no other; mended, a cell loses its line and mark.
    void everyRefusalShownAndMarked() {
        GeometryDialog dialog(DefaultGeometry(), QStringLiteral("."));
        QTableWidget& t = dialog.table();
        const int ev = static_cast<int>(SectionKind::Evaporator);
        const int rh = static_cast<int>(SectionKind::Reheater);
        const QList<std::pair<int, int>> bad = {
            {RowOf("pitch"), ev}, {RowOf("tubes"), ev}, {RowOf("d_out"), rh}};
        t.item(RowOf("tubes"), ev)->setText("0");
        t.item(RowOf("pitch"), ev)->setText("0,5");
        t.item(RowOf("d_out"), rh)->setText("abc");
        const QStringList lines = dialog.refusal().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("evaporator, relative pitch"));
        QVERIFY(lines[1].startsWith("evaporator, number of tubes"));
        QVERIFY(lines[2].startsWith("reheater, tube outer diameter"));
        const QColor unmarked = t.item(0, 0)->background().color();
        for (int row = 0; row < t.rowCount(); ++row)
            for (int c = 0; c < t.columnCount(); ++c) {
                const bool refused = bad.contains({row, c});
                QCOMPARE(dialog.cellRefused(row, c), refused);
                QCOMPARE(t.item(row, c)->background().color() != unmarked, refused);
            }
        dialog.accept();
        QCOMPARE(dialog.table().currentRow(), RowOf("pitch"));
        QCOMPARE(dialog.table().currentColumn(), ev);

        t.item(RowOf("pitch"), ev)->setText("1,4");
        QCOMPARE(dialog.refusal().split('\n').size(), 2);
        QVERIFY(!dialog.cellRefused(RowOf("pitch"), ev));
        QCOMPARE(t.item(RowOf("pitch"), ev)->background().color(), unmarked);
    }

    // A dryout quality only where water boils: the economizer's and the
    // superheater's cells greyed and read as they were given.
    void dryoutWhereWaterBoils() {
        Geometry given = DefaultGeometry();
        given[SectionKind::Economizer].dryout_quality = 0.5;
        GeometryDialog dialog(given, QStringLiteral("."));
        const int row = RowOf("dryout_quality");
        for (int c = 0; c < kSectionKindCount; ++c) {
            const auto section = static_cast<SectionKind>(c);
            const bool boils =
                section == SectionKind::Evaporator || section == SectionKind::Reheater;
            const Qt::ItemFlags flags = dialog.table().item(row, c)->flags();
            QCOMPARE(flags.testFlag(Qt::ItemIsEditable), boils);
            QCOMPARE(flags.testFlag(Qt::ItemIsEnabled), boils);
            QCOMPARE(dialog.table().item(row, c)->text() == QString::fromUtf8("—"), !boils);
        }
        dialog.table().item(RowOf("tubes"), 0)->setText("901");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.geometry()[SectionKind::Economizer].dryout_quality, 0.5);
        QCOMPARE(dialog.geometry()[SectionKind::Economizer].tubes, 901.0);
    }

    // Values in plain decimals, as a designer writes them, in the system's mark.
    void plainDecimals() {
        for (const QString mark : {".", ","}) {
            GeometryDialog dialog(DefaultGeometry(), mark);
            QCOMPARE(dialog.table().item(RowOf("fouling_water"), 0)->text(), "0" + mark + "00001");
            QCOMPARE(dialog.table().item(RowOf("pitch"), 0)->text(), "1" + mark + "5");
            for (int row = 0; row < kGeometryKeyCount; ++row)
                for (int c = 0; c < kSectionKindCount; ++c)
                    QVERIFY(
                        !dialog.table().item(row, c)->text().contains('e', Qt::CaseInsensitive));
            QVERIFY(dialog.refusal().isEmpty());  // and they read back
        }
    }

    // As it opens, every row's caption and every value lie in view, with no
    // scroll bar.
    void opensWithTheWholeTable() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.show();
        GeometryDialog* dialog = OpenDialog(w);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QTableWidget& t = dialog->table();
        QVERIFY(!t.horizontalScrollBar()->isVisible());
        QVERIFY(!t.verticalScrollBar()->isVisible());
        QVERIFY(t.verticalHeader()->width() >= t.verticalHeader()->sizeHint().width());
        const QFontMetrics metrics(t.font());
        for (int row = 0; row < t.rowCount(); ++row)
            for (int c = 0; c < t.columnCount(); ++c) {
                const QRect cell = t.visualItemRect(t.item(row, c));
                QVERIFY(t.viewport()->rect().contains(cell));
                QVERIFY(cell.width() > metrics.horizontalAdvance(t.item(row, c)->text()));
            }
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
