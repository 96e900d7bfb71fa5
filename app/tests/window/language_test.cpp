// View ▸ Language: English everywhere the window shows text, the default
// language exactly as before, the choice kept in the settings.
#include "app/i18n/language.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "app/commands/window_commands.h"
#include "app/report/report.h"
#include "app/tests/window_test_support.h"
#include "app/window/window_state.h"
#include "case/option_choices.h"
#include "tools/draw_schemes/scheme_labels.h"

namespace orvanta::testing {
namespace {

// Matches any single character of the Unicode Cyrillic block, U+0400 to U+04FF, so a text counts
// as Russian if it holds even one such letter among English words.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The one item that names the default language in itself.
const QString kLanguageItem = QStringLiteral("actionLanguageSpecified");

// Switches language the way a user does, by triggering the View menu action, so the window's own
// handler runs; any value other than English triggers the default-language action.
void Choose(Tfm_LR1& w, Language language) {
    w.findChild<QAction*>(language == Language::English ? "actionLanguageEnglish"
                                                        : "actionLanguageSpecified")
        ->trigger();
}

// Collects every column head, every row head and each cell's display and tooltip text, each led by
// the view's label; a model with no rows still gives its column heads, and an empty cell adds only
// the label.
void AddItemTexts(const QAbstractItemModel& model, const QString& where, QStringList& texts) {
    for (int c = 0; c < model.columnCount(); ++c)
        texts << where + " column " + model.headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < model.rowCount(); ++r) {
        texts << where + " row " + model.headerData(r, Qt::Vertical).toString();
        for (int c = 0; c < model.columnCount(); ++c)
            for (int role : {Qt::DisplayRole, Qt::ToolTipRole})
                texts << where + " cell " + model.data(model.index(r, c), role).toString();
    }
}

// Every text the window shows or holds for a tooltip or a menu, each led by
// the object it belongs to.
QStringList VisibleTexts(const Tfm_LR1& w) {
    // Each later entry is led by objectName and class name, so a failing comparison prints the
    // widget that holds the text.
    QStringList texts{"title " + w.windowTitle()};
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        const QString where = c->objectName() + " (" + c->metaObject()->className() + ")";
        // The tooltip is recorded for every widget, empty or not, so a tooltip that appears after
        // a switch also shows up in comparisons.
        texts << where + " tip " + c->toolTip();
        if (auto* l = qobject_cast<const QLabel*>(c)) texts << where + " " + l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(c)) texts << where + " " + b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(c)) texts << where + " " + g->title();
        if (auto* m = qobject_cast<const QMenu*>(c)) texts << where + " " + m->title();
        if (auto* e = qobject_cast<const QLineEdit*>(c))
            texts << where + " " + e->text() + " " + e->placeholderText();
        // Combo items add their per-item tooltip role too, which no widget-level property would
        // reveal.
        if (auto* box = qobject_cast<const QComboBox*>(c))
            for (int i = 0; i < box->count(); ++i)
                texts << where + " item " + box->itemText(i) + " " +
                             box->itemData(i, Qt::ToolTipRole).toString();
        // Tables and lists add their header and cell texts; a view without a model is skipped, so
        // AddItemTexts never gets a null model.
        if (auto* view = qobject_cast<const QAbstractItemView*>(c); view && view->model())
            AddItemTexts(*view->model(), where, texts);
    }
    // Menu entries are QActions, not widgets, so they need their own pass; the default-language
    // item is left out because it names that language in its own script and would always fail the
    // Cyrillic check.
    for (const QAction* a : w.findChildren<QAction*>())
        if (a->objectName() != kLanguageItem)
            texts << a->objectName() + " action " + a->text() + " " + a->toolTip() + " " +
                         a->statusTip();
    return texts;
}

// Keeps only the texts holding a Cyrillic character, with their leading object names, so comparing
// against an empty list fails with the offending texts listed.
QStringList WithCyrillic(const QStringList& texts) {
    QStringList found;
    for (const QString& t : texts)
        if (t.contains(kCyrillic)) found << t;
    return found;
}

// Reads the caption shown beside a field, through the test-support Field lookup and the field's
// label.
QString Caption(const Tfm_LR1& w, const char* field) {
    return Field(w, field)->label()->text();
}

// Where each field's edit box lies: a caption of another length moves the caption only.
QList<QRect> EditBoxes(const Tfm_LR1& w) {
    // Each edit box's top-left in window coordinates plus its size; comparing these lists across a
    // language switch shows whether a longer or shorter caption moved any box.
    QList<QRect> boxes;
    for (const LabeledEdit* f : w.findChildren<LabeledEdit*>())
        boxes << QRect(f->edit()->mapTo(&w, QPoint(0, 0)), f->edit()->size());
    return boxes;
}

// The texts the scheme pictures draw, each of scheme_labels.h.
const char* const kSchemeLabels[] = {
    schemes::labels::kReheaterPlacement,
    schemes::labels::kSuperheaterPlacement,
    schemes::labels::kOnceThrough,
    schemes::labels::kNaturalCirculation,
    schemes::labels::kSetEconomizerEvaporator,
    schemes::labels::kSetWithSuperheater,
    schemes::labels::kReheaterTag,
    schemes::labels::kReheaterName,
    schemes::labels::kSuperheaterTag,
    schemes::labels::kSuperheaterName,
    schemes::labels::kEvaporatorTag,
    schemes::labels::kEvaporatorName,
    schemes::labels::kEconomizerTag,
    schemes::labels::kEconomizerName,
    schemes::labels::kDrumTag,
    schemes::labels::kCoolantIn,
    schemes::labels::kCoolantOut,
    schemes::labels::kReheaterFlow,
    schemes::labels::kBesideReheaterFlow,
    schemes::labels::kSuperheaterFlow,
    schemes::labels::kBesideSuperheaterFlow,
    schemes::labels::kReheatIn,
    schemes::labels::kReheatOut,
    schemes::labels::kFeedwater,
    schemes::labels::kFeedwaterName,
    schemes::labels::kLiveSteam,
    schemes::labels::kLiveSteamName,
    schemes::labels::kSaturatedSteam,
    schemes::labels::kSaturatedSteamName,
    schemes::labels::kToSuperheater,
    schemes::labels::kFromEvaporator,
    schemes::labels::kCoolant,
    schemes::labels::kWaterSteam,
    schemes::labels::kReheatSteam,
    schemes::labels::kDrum,
};

}  // namespace

// Each test builds its own window; the settings live in a temporary directory, so the language
// choice written here never reaches the user's stored settings.
class LanguageTest : public QObject {
    Q_OBJECT
    QTemporaryDir settings_;

private slots:
    // Fails the whole run if the settings cannot be redirected, before any test can write a
    // language choice.
    void initTestCase() { QVERIFY(KeepSettingsIn(settings_)); }
    // Runs after every test function, so a switch to English, by menu or by UseLanguage, never
    // carries into the next test; the tests below assume they start in the default language.
    void cleanup() { UseLanguage(Language::Specified); }

    void englishCaptionsAtOnce() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // A fresh window starts with the default-language item checked, which depends on cleanup
        // having reset the language.
        QVERIFY(w.findChild<QAction*>("actionLanguageSpecified")->isChecked());
        Choose(w, Language::English);
        QVERIFY(w.findChild<QAction*>("actionLanguageEnglish")->isChecked());
        QCOMPARE(w.windowTitle(), QString("Simulation program  \"Orvanta\""));
        // Field object names with their exact English captions, trailing "= " or space included.
        const std::pair<const char*, const char*> captions[] = {
            {"LB_D", "D, kg/s = "},   {"LB_TtnB", "T'1, °C = "}, {"LB_TppB", "Tss.in, °C = "},
            {"LB_XppB", "Xss.in = "}, {"LbEd_Qpg", "Qsg, MW "},  {"Lb_Ts", "Ts, °C "},
        };
        for (const auto& [field, caption] : captions) QCOMPARE(Caption(w, field), QString(caption));
        QCOMPARE(w.findChild<QLabel*>("Label1")->text(), QString("Inputs"));
        QCOMPARE(w.findChild<QGroupBox*>("GB_IS")->title(), QString("Evaporator type"));
        QCOMPARE(Button(w, "RBut_P")->text(), QString("once-through"));
        const QStringList coolants = {
            "water",       "sodium (Na)", "potassium (K)",    "lead (Pb)",
            "helium (He)", "CO2",         "Pb–Bi (44.5% Pb)", "Na–K (44% Na)"};
        // Coolant buttons are compared by index, so the English list must follow the group's
        // button order.
        for (int i = 0; i < coolants.size(); ++i)
            QCOMPARE(Group(w, "RG_TN")->button(i)->text(), coolants[i]);
        QCOMPARE(Group(w, "RG_WklPP")->button(0)->text(), QString("(SS  II  PS) -> Ev -> E"));
        // Switching must not report any error through the window's reporter.
        QVERIFY(errors.texts.isEmpty());
    }

    // Every text of the English window, menus, tooltips, items and tables
    // included, after a calculation with warned inputs.
    void noRussianLeftInEnglish() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Shown and exposed, so visibility-dependent state is real before texts are gathered.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Field(w, "LB_TtnE")->setText("600");  // above T'1: a warned input
        // Calculating before the switch means the result tables and the warning tooltip already
        // exist and must be retranslated in place.
        ClickCalk(w);
        Choose(w, Language::English);
        QCOMPARE(WithCyrillic(VisibleTexts(w)), QStringList());
        // The warning names the field by its English caption.
        QVERIFY(Field(w, "LB_TtnE")->edit()->toolTip().contains("T''1"));
        // For each of the three sets, every option of every radio group is clicked and the whole
        // window rechecked, since a choice can bring in texts the first check never saw.
        for (const char* sets : {"RB_E_I", "RB_E_PE", "RB_E_PP"}) {
            Button(w, sets)->click();
            for (RadioGroup* g : w.findChildren<RadioGroup*>())
                for (int i = 0; i < g->count(); ++i) {
                    g->button(i)->click();
                    QCOMPARE(WithCyrillic(VisibleTexts(w)), QStringList());
                }
        }
    }

    // Every caption and item the case schema gives, and every label of the
    // scheme pictures, has its English.
    void everySchemaTextTranslated() {
        // Switches the global language without any window, so translate() below consults the
        // English translations.
        UseLanguage(Language::English);
        QStringList russian;
        // A source text with no translation comes back from translate() unchanged, so an
        // untranslated Russian caption is caught by its Cyrillic.
        const auto check = [&](const char* context, const char* text) {
            const QString english = QCoreApplication::translate(context, text);
            if (english.contains(kCyrillic))
                russian << QString(context) + ": " + QString::fromUtf8(text);
        };
        // Input, result and coolant captions are looked up under kSchemaContext, reheater and
        // superheater choices and picture labels under kSchemeContext; a wrong context misses the
        // translation.
        for (const InputField& f : kInputFields) check(kSchemaContext, f.caption);
        // Result fields without a caption have nothing to translate and are skipped.
        for (const ResultField& f : kResultFields)
            if (f.caption != nullptr) check(kSchemaContext, f.caption);
        for (const CoolantChoice& c : kCoolantChoices) check(kSchemaContext, c.caption);
        for (const ReheaterChoice& c : kReheaterChoices) check(kSchemeContext, c.caption);
        for (const SuperheaterChoice& c : kSuperheaterChoices) check(kSchemeContext, c.caption);
        for (const char* label : kSchemeLabels) check(kSchemeContext, label);
        QCOMPARE(russian, QStringList());
        // Temperatures with the degree sign.
        const QString degrees = QString::fromUtf8("°C");
        // Every field whose unit is °C must keep the degree sign in its English caption; QVERIFY2
        // names the field on failure.
        for (const InputField& f : kInputFields)
            if (QString::fromUtf8(f.unit) == degrees)
                QVERIFY2(SchemaText(f.caption).contains(degrees), f.name);
        for (const ResultField& f : kResultFields)
            if (f.caption != nullptr && QString::fromUtf8(f.unit) == degrees)
                QVERIFY2(SchemaText(f.caption).contains(degrees), f.name);
    }

    // Back in the default language the window is exactly what it was, the
    // edit boxes where they were in either language.
    void backToTheDefaultExactly() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ClickCalk(w);
        // Taken after a calculation, so the result tables are part of what the round trip must
        // restore.
        const QStringList before = VisibleTexts(w);
        const QList<QRect> boxes = EditBoxes(w);
        const QImage scheme = w.schemeImage();
        Choose(w, Language::English);
        QCOMPARE(EditBoxes(w), boxes);
        // Guards against a switch that changes nothing, which would make the equality after
        // switching back pass trivially.
        QVERIFY(VisibleTexts(w) != before);
        Choose(w, Language::Specified);
        // Every text, every edit box and the scheme picture must match the snapshot exactly after
        // the round trip.
        QCOMPARE(VisibleTexts(w), before);
        QCOMPARE(EditBoxes(w), boxes);
        QCOMPARE(w.schemeImage(), scheme);
        QVERIFY(errors.texts.isEmpty());
    }

    // The reheater's placements: their picture files in the default language,
    // drawn in English, where the files' Russian labels would stand.
    void placementsDrawnInEnglish() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RB_E_PP")->click();
        Group(w, "RG_WklPP")->button(3)->click();
        // In the default language the picture is the case's picture file as it stands.
        const QImage file = w.schemeImage();
        QCOMPARE(file, CaseSchemePicture(w.sgCase()));
        Choose(w, Language::English);
        // English must draw something other than the file, equal to DrawnPlacement for this
        // choice; CaseSchemePicture then returns that drawing too, so it follows the language.
        QVERIFY(w.schemeImage() != file);
        QCOMPARE(w.schemeImage(), DrawnPlacement(kReheaterChoices[3].placement));
        QCOMPARE(CaseSchemePicture(w.sgCase()), w.schemeImage());
        // A new placement chosen while in English is redrawn for that choice rather than keeping
        // the previous drawing.
        Group(w, "RG_WklPP")->button(4)->click();
        QCOMPARE(w.schemeImage(), DrawnPlacement(kReheaterChoices[4].placement));
        QVERIFY(errors.texts.isEmpty());
    }

    // The program's Russian messages keep their text, an English line under
    // them; its English ones stay as they are.
    void messagesWithAnEnglishLine_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("english");
        // An empty English column means the message already reads in English and must come back
        // unchanged.
        const auto row = [](const char* name, const char* message, const char* english) {
            QTest::newRow(name) << QString::fromUtf8(message) << QString::fromUtf8(english);
        };
        row("reheater outlet", " НЕВЕРНО ЗАДАНА tPPe", "tPPe is wrong.");
        row("numbers kept", " Авост в CWNA. Аргумент вне диапазона допустимых значений ,t=850.000",
            "Stop in CWNA: the temperature is outside the permitted range, t = 850.000.");
        row("routine kept", "Вы попали на линию насыщения (h_pt)",
            "The state is on the saturation line (h_pt)");
        row("field caption", "D, кг/с: 'abc' is not a valid floating point value",
            "D, kg/s: 'abc' is not a valid floating point value.");
        row("English already", "CALC_SG: stop", "");
    }
    void messagesWithAnEnglishLine() {
        QFETCH(QString, message);
        QFETCH(QString, english);
        // The default-language text is taken before switching; in English the box shows that same
        // text, a newline, then the English line, as in the "reheater outlet" row.
        const QString specified = ErrorBoxText(message);
        UseLanguage(Language::English);
        QCOMPARE(ErrorBoxText(message), english.isEmpty() ? specified : specified + '\n' + english);
    }

    // A stop's hint names the inputs by the captions the English window shows.
    void hintsWithEnglishCaptions() {
        const QString hint = QString::fromUtf8(
            "Pп, МПа = 14; Tпв, С = 210; Tп, С = 490; Ts(Pпп) = 143.6 °C; Xпп.вх > 1; D, кг/с = "
            "100");
        // In the default language the hint comes back unchanged.
        QCOMPARE(WithShownCaptions(hint), hint);
        UseLanguage(Language::English);
        // Only the captions change, to those of the English window, some gaining the degree sign;
        // the numbers and the "Ts(Pss) = 143.6 °C" part are kept.
        QCOMPARE(
            WithShownCaptions(hint),
            QString::fromUtf8("Pst, MPa = 14; Tfw, °C = 210; Tst, °C = 490; Ts(Pss) = 143.6 °C; "
                              "Xss.in > 1; D, kg/s = 100"));
    }

    void calkStopInEnglish() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Choose(w, Language::English);
        Group(w, "RG_TN")->button(3)->click();  // lead, taken from 300 °C
        // 250 lies below the range lead is taken from, so the calculation stops with exactly one
        // reported error.
        Field(w, "LB_TtnE")->setText("250");
        ClickCalk(w);
        QCOMPARE(errors.texts.size(), 1);
        const QStringList lines = errors.texts[0].split('\n');
        // Fewer than two lines means no English line was added; the full text is printed on
        // failure.
        QVERIFY2(lines.size() >= 2, qPrintable(errors.texts[0]));
        QVERIFY(lines[0].startsWith(QString::fromUtf8(" Авост в CWPB.")));
        QVERIFY(lines[1].startsWith("Stop in CWPB: the temperature is outside"));
        // The first line stays Russian; every later line, the English line and the hint, must be
        // free of Cyrillic.
        for (qsizetype i = 1; i < lines.size(); ++i)  // the English line and the hint
            QVERIFY2(!lines[i].contains(kCyrillic), qPrintable(lines[i]));
    }

    // The study's and goal seek's items name the inputs by their captions,
    // which follow the language while the dialogs stay open.
    void dialogsFollow() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Both dialogs stay open across the switches; items gathers every combo item of every
        // QDialog under the window.
        w.openStudy();
        w.openGoalSeek();
        const auto items = [&w] {
            QStringList texts;
            for (const QDialog* d : w.findChildren<QDialog*>())
                for (const QComboBox* box : d->findChildren<QComboBox*>())
                    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
            return texts;
        };
        const QStringList specified = items();
        // Each item pairs a fixed description with the field's shown caption in brackets; only the
        // bracketed caption follows the language.
        QVERIFY(specified.contains(QString::fromUtf8("Tpw — feedwater temperature, °C (Tпв, С)")));
        Choose(w, Language::English);
        QVERIFY(items().contains(QString::fromUtf8("Tpw — feedwater temperature, °C (Tfw, °C)")));
        QCOMPARE(WithCyrillic(items()), QStringList());
        Choose(w, Language::Specified);
        // Switching back restores the items exactly, order included.
        QCOMPARE(items(), specified);
        QVERIFY(errors.texts.isEmpty());
    }

    // The report of the English window: its tables in English, the placement drawn.
    void reportInEnglish() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Choose(w, Language::English);
        // The reheater set is chosen before calculating, so the report carries a placement
        // picture.
        Button(w, "RB_E_PP")->click();
        ClickCalk(w);
        // The report content comes from the window and is rendered into a QTextDocument, whose
        // plain text is checked for Cyrillic and for sample English captions and options.
        const ReportContent report = WindowReport(w);
        QTextDocument doc;
        BuildReport(report, doc);
        const QString text = doc.toPlainText();
        QVERIFY2(!text.contains(kCyrillic), qPrintable(text));
        for (const char* shown : {"Evaporator type", "once-through", "Reheater placement",
                                  "PS) -> Ev -> E", "sodium (Na)", "Tss.in, °C", "Qss, MW"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        // The report's picture is the drawing of the first reheater choice, the one in force after
        // choosing the set.
        QCOMPARE(report.scheme, DrawnPlacement(kReheaterChoices[0].placement));
        QVERIFY(errors.texts.isEmpty());
    }

    void keptInTheSettings() {
        // Cleared, so the state read below can only come from this test's window.
        QSettings().clear();
        ReportedErrors errors;
        {
            Tfm_LR1 w(errors.reporter());
            Choose(w, Language::English);
            QVERIFY(w.close());
        }
        QCOMPARE(ReadWindowState().language, Language::English);
        // Resets the global language, so only restoring the saved state can bring English back.
        UseLanguage(Language::Specified);
        Tfm_LR1 next(errors.reporter());
        // Restoring the state must set the global language and also the new window's menu check
        // and captions.
        next.restoreWindowState(ReadWindowState());
        QCOMPARE(CurrentLanguage(), Language::English);
        QVERIFY(next.findChild<QAction*>("actionLanguageEnglish")->isChecked());
        QCOMPARE(Caption(next, "LB_D"), QString("D, kg/s = "));
        QVERIFY(errors.texts.isEmpty());
    }
};

}  // namespace orvanta::testing

// QTEST_MAIN supplies main, creating the application and running each private slot; the moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(orvanta::testing::LanguageTest)
#include "language_test.moc"
