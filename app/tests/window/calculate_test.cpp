// The calculate command behind "Calk".
#include <QMessageBox>
#include <QtTest>

#include "app/tests/window_test_support.h"
#include "app/window/error_report.h"
#include "balance/balance.h"
#include "water/water.h"

namespace orvanta::testing {
namespace {

// The inputs in the order the command reads them, and where each real goes.
const std::pair<const char*, double SgCase::*> kReadingOrder[] = {
    {"LB_D", &SgCase::D},       {"LB_pRT", &SgCase::pRT},   {"LB_pTN", &SgCase::pTN},
    {"LB_TtnB", &SgCase::TtnB}, {"LB_TtnE", &SgCase::TtnE}, {"LB_Tpw", &SgCase::Tpw},
    {"LB_Tpar", &SgCase::Tpar}, {"LB_Dpp", &SgCase::Dpp},   {"LB_TppB", &SgCase::TppB},
    {"LB_TppE", &SgCase::TppE}, {"LB_XppB", &SgCase::XppB}, {"LB_Ppp", &SgCase::Ppp},
    {"LB_Apr", &SgCase::Apr},   {"LB_Kz", nullptr}};

// Their captions as an error box names them.
const char* const kCaptionsRead[] = {"D, кг/с", "Pп, МПа",  "P1, МПа",   "T'1, С",    "T''1, С",
                                     "Tпв, С",  "Tп, С",    "Dпп, кг/с", "Tпп.вх, С", "Tпп.вых, С",
                                     "Xпп.вх",  "Pпп, МПа", "Aпр, %",    "Kц"};

struct Shown {
    const char* name;
    double SgCase::*value;
    double divisor;  // loads are held in kW and shown in MW
};

const Shown kShown[] = {{"LbEd_Gtn", &SgCase::Gtn, 1},         {"LbEd_Gek", &SgCase::Gek, 1},
                        {"LbEd_Gis", &SgCase::Gis, 1},         {"Lbed_Gpp", &SgCase::Gpp, 1},
                        {"LbEd_Gpe", &SgCase::Gpe, 1},         {"LbEd_Qpg", &SgCase::Qpg, 1000},
                        {"LbEd_Qek", &SgCase::Qek, 1000},      {"LbEd_Qis", &SgCase::Qis, 1000},
                        {"LbEd_Qpp", &SgCase::Qpp, 1000},      {"LbEd_Qpe", &SgCase::Qpe, 1000},
                        {"lbEd_dtminIs", &SgCase::dtminIs, 1}, {"LbEd_Tz", &SgCase::Tz, 1},
                        {"LbEd_TtnIsE", &SgCase::TtnIsE, 1},   {"LbEd_TtnPeE", &SgCase::TtnPeE, 1},
                        {"LbEd_TtnPPe", &SgCase::TtnPPe, 1},   {"Lb_Ts", &SgCase::Ts, 1}};

}  // namespace

class CalculateTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void initialInputsShowTheCoreResults() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        const SgCase expected = CoreRun(w.sgCase());
        ClickCalk(w);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        // Once-through with a superheater: no circulation water, no reheater.
        QCOMPARE(ResultTexts(w),
                 ExpectedTexts(expected, {"LbEd_Tz", "LbEd_TtnPPe", "Lbed_Gpp", "LbEd_Qpp"}));
        QCOMPARE(w.sgCase().Ts, TS_P(14));
        QCOMPARE(w.sgCase().FlowEk, 'P');
        QCOMPARE(w.sgCase().FlowPp, 'P');
        QCOMPARE(w.sgCase().SuperheaterPlacement, 1);
        QVERIFY(expected.Gtn > 0);
    }

    // Both marks read the same under either system separator, and the results
    // are written with the system's.
    // One press runs the balance once: its results, its diagram, its heads,
    // a stop's hint and the warnings all come from that run.
    void oneCalkRunsTheBalanceOnce_data() {
        QTest::addColumn<double>("TtnE");
        QTest::newRow("results") << 320.0;
        QTest::newRow("a stop in the heads") << 200.0;
        QTest::newRow("a stop before the profile") << 525.0;
    }
    void oneCalkRunsTheBalanceOnce() {
        QFETCH(double, TtnE);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        NumberInputs inputs;
        SetInput(w, inputs, CaseInput::TtnE, TtnE);
        static int runs;
        runs = 0;
        SetBalanceRunHook([] { ++runs; });
        ClickCalk(w);
        SetBalanceRunHook(nullptr);
        QCOMPARE(runs, 1);
    }

    void decimalMarks_data() {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("text");
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        const QLocale comma(QLocale::German, QLocale::Germany);
        QTest::newRow("0,4 with a point") << point << "0,4";
        QTest::newRow("0.4 with a point") << point << "0.4";
        QTest::newRow("0,4 with a comma") << comma << "0,4";
        QTest::newRow("0.4 with a comma") << comma << "0.4";
    }

    void decimalMarks() {
        QFETCH(QLocale, system);
        QFETCH(QString, text);
        QLocale::setDefault(system);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RB_E_PP")->click();  // the reheater pressure counts
        Field(w, "LB_Ppp")->setText(text);
        Field(w, "LB_Apr")->setText(text);
        const SgCase expected = CoreRun(w.sgCase());
        ClickCalk(w);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        QCOMPARE(w.sgCase().Ppp, 0.4);
        QCOMPARE(w.sgCase().Apr, 0.4);
        QCOMPARE(ResultTexts(w), ExpectedTexts(expected, {"LbEd_Tz"}));
        QVERIFY(Field(w, "LbEd_Qpg")->text().contains(system.decimalPoint()));
    }

    // A text that does not convert stops the command before the core runs:
    // the first failing field in reading order, disabled or not, is named by
    // its caption before the reader's message.
    void conversionErrors_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty D") << "LB_D"
                                 << ""
                                 << "D, кг/с: the field is empty; enter a number.";
        QTest::newRow("blank Kz") << "LB_Kz"
                                  << "  "
                                  << "Kц: the field is empty; enter a number.";
        QTest::newRow("6,0 in disabled Kz") << "LB_Kz"
                                            << "6,0"
                                            << "Kц: '6,0' is not a valid integer value.";
        QTest::newRow("bad text in disabled Dpp") << "LB_Dpp"
                                                  << "80 kg"
                                                  << "Dпп, кг/с: '80 kg' is not a valid floating "
                                                     "point value.";
        QTest::newRow("two marks in Tpw") << "LB_Tpw"
                                          << "1.000,5"
                                          << "Tпв, С: '1,000,5' is not a valid floating point "
                                             "value.";
    }

    void conversionErrors() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ClickCalk(w);
        const QStringList before = ResultTexts(w);
        QVERIFY(!before.front().isEmpty());

        Field(w, "LB_D")->setText("123");
        Field(w, field.toUtf8().constData())->setText(text);
        ClickCalk(w);
        QCOMPARE(errors.texts, QStringList{message});
        QCOMPARE(ResultTexts(w), before);
        if (field != "LB_D") QCOMPARE(w.sgCase().D, 123.0);  // read before the failure
    }

    // With this field and every later one bad, this one is named: the fields
    // before it were read and stored, Ts right after the steam pressure.
    void readingOrder_data() {
        QTest::addColumn<int>("first");
        for (int i = 0; i < kCaseInputCount; ++i) QTest::newRow(kReadingOrder[i].first) << i;
    }

    void readingOrder() {
        QFETCH(int, first);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        for (int i = first; i < kCaseInputCount; ++i)
            Field(w, kReadingOrder[i].first)->setText(QStringLiteral("bad%1").arg(i));
        ClickCalk(w);
        const QString kind = first == kCaseInputCount - 1 ? "integer" : "floating point";
        QCOMPARE(errors.texts, QStringList{QStringLiteral("%1: 'bad%2' is not a valid %3 value.")
                                               .arg(QString::fromUtf8(kCaptionsRead[first]))
                                               .arg(first)
                                               .arg(kind)});
        const NumberInputs initial;
        for (int i = 0; i < first; ++i)
            QCOMPARE(w.sgCase().*kReadingOrder[i].second, initial.values[i]);
        QCOMPARE(w.sgCase().Ts, first > 1 ? TS_P(14) : 0.0);
        QCOMPARE(ResultTexts(w), QStringList(kResultControls.size(), QString()));
    }

    // Each result field shows its own case field, the loads in MW. The runs
    // give the flows different values: the placements split them differently.
    void resultFields() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RB_E_PP")->click();
        Field(w, "LB_TppE")->setText("350");  // the heads hold for every placement below
        const std::function<void()> runs[] = {
            [&] { Group(w, "RG_WklPP")->setItemIndex(0); },
            [&] { Group(w, "RG_WklPP")->setItemIndex(1); },
            [&] { Group(w, "RG_WklPP")->setItemIndex(2); },
            [&] {  // for Tz, at a steam pressure natural circulation takes
                Field(w, "LB_pRT")->setText("6");
                Button(w, "RB_E_PE")->click();
                Button(w, "RBut_E")->click();
            }};
        QStringList shown;
        for (const auto& choose : runs) {
            choose();
            ClickCalk(w);
            QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
            for (const Shown& f : kShown) {
                const QString text = Field(w, f.name)->text();
                if (text.isEmpty()) continue;
                QCOMPARE(text, QString::fromStdString(FormatDigits(w.sgCase().*f.value / f.divisor,
                                                                   kStartDigits, ",")));
                if (!shown.contains(f.name)) shown << f.name;
            }
        }
        QCOMPARE(shown.size(), static_cast<qsizetype>(std::size(kShown)));
    }

    // The saturation temperature fails right after the steam pressure is read:
    // a bad coolant pressure later on is never reached.
    void failingSaturationTemperature() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Field(w, "LB_pRT")->setText("-1");
        Field(w, "LB_pTN")->setText("bad");
        ClickCalk(w);
        QCOMPARE(errors.texts,
                 QStringList{"Invalid floating point operation.\nlook at Pп, МПа = -1: "
                             "a pressure must be above 0"});
        QCOMPARE(ResultTexts(w), QStringList(kResultControls.size(), QString()));
        QCOMPARE(w.sgCase().pRT, -1.0);
        QCOMPARE(w.sgCase().pTN, 0.0);
    }

    // A result the path does not compute is shown empty, though the case keeps
    // the value an earlier calculation left.
    void uncomputedResultsAreEmpty() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RB_E_PP")->click();
        ClickCalk(w);
        QVERIFY(!Field(w, "LbEd_TtnPPe")->text().isEmpty());
        const double reheaterOutlet = w.sgCase().TtnPPe;

        Button(w, "RB_E_I")->click();
        SgCase expected = CoreRun(w.sgCase());
        ClickCalk(w);
        // Of sections the scheme lacks, blank too: not the path's zeros.
        QCOMPARE(ResultTexts(w),
                 ExpectedTexts(expected, {"LbEd_Tz", "LbEd_TtnPeE", "LbEd_TtnPPe", "LbEd_Gpe",
                                          "LbEd_Qpe", "Lbed_Gpp", "LbEd_Qpp"}));
        QCOMPARE(w.sgCase().TtnPPe, reheaterOutlet);
        QCOMPARE(w.sgCase().Qpp, 0.0);

        // Natural circulation needs a lower steam pressure than the start's.
        NumberInputs inputs;
        SetInput(w, inputs, CaseInput::pRT, 6);
        Button(w, "RBut_E")->click();
        expected = CoreRun(w.sgCase(), inputs);
        ClickCalk(w);
        QCOMPARE(ResultTexts(w), ExpectedTexts(expected, {"Lbed_Gpp", "LbEd_Qpp", "LbEd_TtnPeE",
                                                          "LbEd_TtnPPe", "LbEd_Gpe", "LbEd_Qpe"}));
        QVERIFY(!Field(w, "LbEd_Tz")->text().isEmpty());
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
    }

    // The superheater placement group reaches the natural-circulation case.
    void superheaterPlacement_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("placement");
        QTest::newRow("none selected") << -1 << 1;
        QTest::newRow("ПЕ -> И -> Э") << 0 << 1;
        QTest::newRow("ПЕ II ( И + Э)") << 1 << 11;
    }

    void superheaterPlacement() {
        QFETCH(int, item);
        QFETCH(int, placement);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RBut_E")->click();
        QVERIFY(Group(w, "RG_WklPE")->isEnabled());
        Group(w, "RG_WklPE")->setItemIndex(item);
        NumberInputs inputs;
        SetInput(w, inputs, CaseInput::pRT, 6);
        const SgCase expected = CoreRun(w.sgCase(), inputs, placement);
        ClickCalk(w);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        QCOMPARE(w.sgCase().SuperheaterPlacement, placement);
        QCOMPARE(ResultTexts(w), ExpectedTexts(expected, {"Lbed_Gpp", "LbEd_Qpp", "LbEd_TtnPPe"}));
    }

    // The window allows ЕЦ with the reheater set; the heat balance refuses it.
    void naturalCirculationWithReheater() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RB_E_PP")->click();
        Button(w, "RBut_E")->click();
        ClickCalk(w);
        QCOMPARE(errors.texts, QStringList{QString::fromUtf8(
                                   "CALC_SG: the natural-circulation evaporator (ЕЦ) has no "
                                   "scheme with a reheater (\"E + Ev + PS + SS\")")});
        QCOMPARE(ResultTexts(w), QStringList(kResultControls.size(), QString()));
    }

    // The standard box: error icon, OK alone, the application's title.
    void errorBox() {
        QCoreApplication::setApplicationName("Orvanta");
        QWidget parent;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer::singleShot(0, [&] {
            auto* box = parent.findChild<QMessageBox*>();
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->accept();
        });
        MessageBoxReporter (&parent)("Floating point overflow.");
        QCOMPARE(title, QString("Orvanta"));
        QCOMPARE(text, QString("Floating point overflow."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("digit") << "halt at 12"
                               << "halt at 12.";
        QTest::newRow("Cyrillic letter")
            << QString::fromUtf8("ошибка в ПП") << QString::fromUtf8("ошибка в ПП.");
        QTest::newRow("astral letter") << QString::fromUtf8("in 𝑥") << QString::fromUtf8("in 𝑥.");
        // A number sign that is not a digit takes no stop.
        QTest::newRow("superscript two")
            << QString::fromUtf8("area in m²") << QString::fromUtf8("area in m²");
        QTest::newRow("vulgar fraction")
            << QString::fromUtf8("share ½") << QString::fromUtf8("share ½");
        QTest::newRow("full stop") << "Stopped."
                                   << "Stopped.";
        QTest::newRow("quotation mark") << "Cannot open \"x\""
                                        << "Cannot open \"x\"";
        QTest::newRow("blank") << "value = "
                               << "value = ";
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message), text);
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::CalculateTest)
#include "calculate_test.moc"
