// Case files in the window: saving and opening, the refused files, the
// modified mark and the questions before the case is set aside.
#include "case/case_file.h"

#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>
#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/commands/case_file_actions.h"
#include "app/tests/dialog_answers.h"
#include "app/tests/window_test_support.h"
#include "case/option_choices.h"

namespace orvanta::testing {
namespace {

const QString kSeedTitle = QString::fromUtf8("Моделирующая программа  \"Orvanta\"");

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Inputs that the general format's fifteen digits do not all hold: a value
// one step above a round number, a third, a sum that is not its decimal, a
// small number in the exponent form.
std::array<double, kCaseInputCount> AwkwardInputs() {
    return {std::nextafter(100.0, 200.0), 14, 15,  525.0 + 1.0 / 3, 320, 0.1 + 0.2, 490, 80, 260,
            std::nextafter(490.0, 0.0),   2,  0.4, 1e-5 / 3,        6};
}

nlohmann::json ReadJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return nlohmann::json::parse(f.readAll().toStdString(), nullptr, false);
}

QStringList InputTexts(const Tfm_LR1& w) {
    QStringList texts;
    for (const InputControl& f : kInputControls) texts << Field(w, f.name)->text();
    return texts;
}

}  // namespace

class CaseFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const char* name) const { return dir_->filePath(name); }

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Every scheme the window offers, saved and opened in a fresh window: the
    // same options, and every input to the bit, as the file holds them.
    void roundTrip_data() {
        QTest::addColumn<QStringList>("clicks");  // button names, or "group:item"
        QTest::addColumn<QLocale>("locale");
        const QLocale c(QLocale::C);
        const QLocale comma(QLocale::German, QLocale::Germany);
        QTest::newRow("E + Ev, once-through") << QStringList{"RB_E_I"} << c;
        QTest::newRow("E + Ev, natural") << QStringList{"RB_E_I", "RBut_E"} << c;
        QTest::newRow("E + Ev + PS, natural in series") << QStringList{"RBut_E", "RG_WklPE:0"} << c;
        QTest::newRow("E + Ev + PS, natural in parallel")
            << QStringList{"RBut_E", "RG_WklPE:1"} << comma;
        QTest::newRow("E + Ev + PS, once-through") << QStringList{} << comma;
        // The window lets the reheater's set go with natural circulation; the
        // calculation refuses it, the file keeps it.
        QTest::newRow("E + Ev + PS + SS, natural") << QStringList{"RB_E_PP", "RBut_E"} << c;
        for (int i = 0; i < static_cast<int>(kReheaterChoices.size()); ++i)
            QTest::addRow("reheater %s", kReheaterChoices[i].caption)
                << QStringList{"RB_E_PP", QStringLiteral("RG_WklPP:%1").arg(i)} << c;
        for (int i = 0; i < static_cast<int>(kCoolantChoices.size()); ++i)
            QTest::addRow("coolant %s", kCoolantChoices[i].caption)
                << QStringList{QStringLiteral("RG_TN:%1").arg(i)} << (i % 2 ? comma : c);
    }

    void roundTrip() {
        QFETCH(QStringList, clicks);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ClickAll(w, clicks);
        const auto values = AwkwardInputs();
        for (std::size_t i = 0; i < values.size(); ++i)
            Field(w, kInputControls[i].name)
                ->setText(QString::number(values[i], 'g', 17));  // a full stop reads anywhere
        const SgCase saved = w.shownCase();
        const QString file = path("case.json");
        QVERIFY(w.caseFile().saveTo(file));
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));

        const nlohmann::json json = ReadJson(file);
        QCOMPARE(json.value("FormatVersion", 0), 1);
        for (std::size_t i = 0; i < kInputFields.size(); ++i) {
            const InputField& f = kInputFields[i];
            if (f.real != nullptr)
                QVERIFY2(SameBits(json.at(f.name).get<double>(), values[i]), f.name);
            else
                QCOMPARE(json.at(f.name).get<int>(), static_cast<int>(values[i]));
        }

        ReportedErrors errors2;
        Tfm_LR1 opened(errors2.reporter());
        opened.caseFile().openFile(file);
        const SgCase read = opened.shownCase();
        for (const OptionField& f : kOptionFields) {
            if (f.letter != nullptr)
                QCOMPARE(read.*f.letter, saved.*f.letter);
            else
                QCOMPARE(read.*f.integer, saved.*f.integer);
        }
        for (std::size_t i = 0; i < kInputFields.size(); ++i) {
            const InputField& f = kInputFields[i];
            if (f.real != nullptr)
                QVERIFY2(SameBits(read.*f.real, values[i]), f.name);
            else
                QCOMPARE(read.*f.integer, saved.*f.integer);
        }
        // The texts carry the locale's mark, and the controls are those of the saved window.
        const QString mark = locale.decimalPoint();
        QVERIFY(Field(opened, "LB_Ppp")->text().contains(mark));
        for (const char* name : {"RB_E_I", "RB_E_PE", "RB_E_PP", "RBut_E", "RBut_P"})
            QCOMPARE(Button(opened, name)->isChecked(), Button(w, name)->isChecked());
        for (const char* name : {"RG_TN", "RG_WklPP"})
            QCOMPARE(Group(opened, name)->itemIndex(), Group(w, name)->itemIndex());
        for (const char* name : {"LB_pTN", "LB_Dpp", "LB_Kz", "LB_Tpar"})
            QCOMPARE(Field(opened, name)->isEnabled(), Field(w, name)->isEnabled());
        QCOMPARE(opened.caseFile().fileName(), QFileInfo(file).absoluteFilePath());
        QVERIFY(!opened.caseFile().isModified());
    }

    // Opening calculates as "Calk" does; the file then holds the results.
    void openingCalculates() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        const QString file = path("start.json");
        QVERIFY(w.caseFile().saveTo(file));
        QVERIFY(!ReadJson(file).contains("results"));  // before a calculation

        Tfm_LR1 opened(errors.reporter());
        QCOMPARE(opened.caseFile().openFile(file), CaseFileActions::Opened::Calculated);
        QCOMPARE(ResultTexts(opened), ExpectedTexts(CoreRun(w.sgCase()), {"LbEd_Tz", "LbEd_TtnPPe",
                                                                          "Lbed_Gpp", "LbEd_Qpp"}));
        QVERIFY(opened.caseFile().saveTo(file));
        const nlohmann::json results = ReadJson(file).at("results");
        QVERIFY(SameBits(results.at("Gtn").get<double>(), CoreRun(w.sgCase()).Gtn));
        QVERIFY(!ReadJson(file).contains("geometry"));  // none given, none written
        QVERIFY(errors.texts.isEmpty());
    }

    // A file's tube geometry survives Open, an edit and Save to the bit, even
    // a value the sizing would refuse; the keys it leaves out are saved at
    // their defaults. New drops it.
    void geometryKept() {
        const QString file = path("geometry.json");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(R"({"D": 150, "geometry": {"evaporator": {"tubes": 900,
                "pitch": 1.4500000000000002}, "reheater": {"dryout_quality": 0.8},
                "economizer": {"wall": 30}}})");
        }
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        QCOMPARE(w.caseFile().openFile(file), CaseFileActions::Opened::Calculated);
        Field(w, "LB_D")->setText("151");
        const QString saved = path("saved.json");
        QVERIFY(w.caseFile().saveTo(saved));
        const nlohmann::json json = ReadJson(saved);
        QCOMPARE(json.at("D").get<double>(), 151.0);
        const nlohmann::json& g = json.at("geometry");
        QCOMPARE(g.at("evaporator").at("tubes").get<double>(), 900.0);
        QVERIFY(SameBits(g.at("evaporator").at("pitch").get<double>(), 1.4500000000000002));
        QCOMPARE(g.at("reheater").at("dryout_quality").get<double>(), 0.8);
        QCOMPARE(g.at("economizer").at("wall").get<double>(), 30.0);
        const Geometry defaults = DefaultGeometry();
        QCOMPARE(g.at("evaporator").at("d_out").get<double>(),
                 defaults[SectionKind::Evaporator].d_out);
        QCOMPARE(g.at("superheater"),
                 nlohmann::json::parse(GeometryJson(defaults).at("superheater").dump()));

        answers.prompts = {QMessageBox::Discard};
        QVERIFY(w.caseFile().newCase());
        QVERIFY(w.caseFile().saveTo(saved));
        QVERIFY(!ReadJson(saved).contains("geometry"));
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
    }

    // A file the case cannot take: one box naming the file, the key and the
    // reason, and the window as it was.
    void refusedFiles_data() {
        QTest::addColumn<QByteArray>("content");  // empty: the file is not there
        QTest::addColumn<QString>("named");       // besides the file
        QTest::newRow("not JSON") << QByteArray("{\"D\": 1,") << "";
        QTest::newRow("wrong type") << QByteArray("{\"D\": \"abc\"}") << "D";
        QTest::newRow("option out of range") << QByteArray("{\"SectionSet\": 3}") << "SectionSet";
        QTest::newRow("unknown coolant") << QByteArray("{\"CoolantCode\": \"X\"}") << "CoolantCode";
        QTest::newRow("flag against the set")
            << QByteArray("{\"SectionSet\": 1, \"SuperheaterFlag\": \"Y\"}") << "SuperheaterFlag";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "";
        QTest::newRow("unreadable") << QByteArray() << "cannot be read";
    }

    void refusedFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, named);
        const QString file = path("bad.json");
        if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Field(w, "LB_D")->setText("123");
        ClickCalk(w);
        const QStringList inputs = InputTexts(w), results = ResultTexts(w);
        const SgCase before = w.sgCase();
        const QString title = w.windowTitle();
        QCOMPARE(w.caseFile().openFile(file), CaseFileActions::Opened::Refused);
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY2(errors.texts.front().contains(file), qPrintable(errors.texts.front()));
        QVERIFY2(errors.texts.front().contains(named), qPrintable(errors.texts.front()));
        QCOMPARE(InputTexts(w), inputs);
        QCOMPARE(ResultTexts(w), results);
        QCOMPARE(w.sgCase().SectionSet, before.SectionSet);
        QCOMPARE(w.sgCase().CoolantCode, before.CoolantCode);
        QCOMPARE(w.windowTitle(), title);
        QVERIFY(w.caseFile().fileName().isEmpty());
        QVERIFY(!w.resultsStale());
    }

    // A field that does not convert: Save reports it as "Calk" would, writes nothing.
    void saveWithABadField() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Field(w, "LB_Tpw")->setText("abc");
        const QString file = path("never.json");
        QVERIFY(!w.caseFile().saveTo(file));
        QCOMPARE(
            errors.texts,
            QStringList{QString::fromUtf8("Tпв, С: 'abc' is not a valid floating point value.")});
        QVERIFY(!QFile::exists(file));
    }

    // The title names the file and marks changes; a change asks before New,
    // Open and Close, and each answer does what it says.
    void modifiedMarkAndQuestions() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        QCOMPARE(w.windowTitle(), kSeedTitle);
        QVERIFY(!w.isWindowModified());
        w.findChild<QAction*>("actionNew")->trigger();  // nothing to lose: no question
        QVERIFY(answers.questions.isEmpty());

        Field(w, "LB_D")->setText("150");
        QVERIFY(w.caseFile().isModified());
        QVERIFY(w.isWindowModified());
        QCOMPARE(w.windowTitle(), "Untitled[*] — " + kSeedTitle);

        answers.prompts = {QMessageBox::Cancel};
        w.findChild<QAction*>("actionNew")->trigger();
        QCOMPARE(answers.questions.size(), 1);
        QCOMPARE(Field(w, "LB_D")->text(), QString("150"));

        answers.prompts = {QMessageBox::Save};
        const QString file = path("saved.json");
        answers.files = {file};
        w.findChild<QAction*>("actionNew")->trigger();
        QCOMPARE(ReadJson(file).at("D").get<double>(), 150.0);
        QCOMPARE(Field(w, "LB_D")->text(), QString("100"));  // the start case
        QCOMPARE(w.windowTitle(), kSeedTitle);

        answers.files = {file};
        w.findChild<QAction*>("actionOpen")->trigger();
        QCOMPARE(Field(w, "LB_D")->text(), QString("150"));
        QCOMPARE(w.windowTitle(), "saved.json[*] — " + kSeedTitle);
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.caseFile().recentFiles().front(), QFileInfo(file).absoluteFilePath());

        Button(w, "RB_E_I")->click();  // an option is a change too
        QVERIFY(w.isWindowModified());
        answers.prompts = {QMessageBox::Discard};
        answers.files = {};  // the open dialog cancelled after the answer
        w.findChild<QAction*>("actionOpen")->trigger();
        QVERIFY(Button(w, "RB_E_I")->isChecked());

        w.show();
        answers.prompts = {QMessageBox::Cancel};
        w.findChild<QPushButton*>("BitBtn1")->click();
        QVERIFY(w.isVisible());
        answers.prompts = {QMessageBox::Discard};
        w.findChild<QPushButton*>("BitBtn1")->click();
        QVERIFY(!w.isVisible());
        QVERIFY(ReadJson(file).at("SectionSet") == 2);  // the discarded change never written
        QVERIFY(errors.texts.isEmpty());
    }

    // New is the window as it starts, whatever was chosen before.
    void newIsTheStart() {
        ReportedErrors errors;
        Tfm_LR1 fresh(errors.reporter()), w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        Group(w, "RG_TN")->setItemIndex(0);
        Button(w, "RBut_E")->click();
        Group(w, "RG_WklPE")->setItemIndex(1);
        Field(w, "LB_pRT")->setText("6");
        ClickCalk(w);
        answers.prompts = {QMessageBox::Discard};
        w.findChild<QAction*>("actionNew")->trigger();
        QCOMPARE(InputTexts(w), InputTexts(fresh));
        QCOMPARE(ResultTexts(w), ResultTexts(fresh));
        for (const OptionField& f : kOptionFields)
            if (f.letter != nullptr) QCOMPARE(w.sgCase().*f.letter, fresh.sgCase().*f.letter);
        QCOMPARE(w.sgCase().SectionSet, fresh.sgCase().SectionSet);
        QCOMPARE(w.sgCase().ReheaterPlacement, fresh.sgCase().ReheaterPlacement);
        for (const char* name : {"RG_TN", "RG_WklPP", "RG_WklPE"}) {
            QCOMPARE(Group(w, name)->itemIndex(), Group(fresh, name)->itemIndex());
            QCOMPARE(Group(w, name)->isEnabled(), Group(fresh, name)->isEnabled());
        }
        for (const InputControl& f : kInputControls)
            QCOMPARE(Field(w, f.name)->isEnabled(), Field(fresh, f.name)->isEnabled());
        QVERIFY(!w.resultsStale());
        QVERIFY(!w.currentResults());
        QVERIFY(errors.texts.isEmpty());
    }

    // A case file dropped on the window opens, after the question about changes.
    void droppedFile() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        Field(w, "LB_D")->setText("77");
        const QString file = path("dropped.json");
        QVERIFY(w.caseFile().saveTo(file));
        w.findChild<QAction*>("actionNew")->trigger();
        Field(w, "LB_D")->setText("88");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        answers.prompts = {QMessageBox::Discard};
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &drop);
        QCOMPARE(answers.questions.size(), 1);
        QCOMPARE(Field(w, "LB_D")->text(), QString("77"));
        QCOMPARE(w.caseFile().fileName(), QFileInfo(file).absoluteFilePath());
        QVERIFY(errors.texts.isEmpty());
    }

    // Save goes to the file opened; Save As asks; a cancelled dialog writes nothing.
    void saveAndSaveAs() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        w.findChild<QAction*>("actionSave")->trigger();  // no name yet: asks, cancelled
        QVERIFY(w.caseFile().fileName().isEmpty());
        const QString first = path("first.json"), second = path("second.json");
        answers.files = {first};
        w.findChild<QAction*>("actionSave")->trigger();
        QVERIFY(QFile::exists(first));
        Field(w, "LB_D")->setText("90");
        w.findChild<QAction*>("actionSave")->trigger();
        QCOMPARE(ReadJson(first).at("D").get<double>(), 90.0);
        answers.files = {second};
        w.findChild<QAction*>("actionSaveAs")->trigger();
        QCOMPARE(w.caseFile().fileName(), QFileInfo(second).absoluteFilePath());
        QCOMPARE(w.caseFile().recentFiles().mid(0, 2),
                 QStringList(
                     {QFileInfo(second).absoluteFilePath(), QFileInfo(first).absoluteFilePath()}));

        // The recent files' menu opens one of them.
        QCoreApplication::processEvents();
        const QList<QAction*> recent = w.findChild<QMenu*>("RecentMenu")->actions();
        QVERIFY(recent.size() >= 2 && recent.size() <= 5);
        QVERIFY(recent[1]->text().endsWith("first.json"));
        recent[1]->trigger();
        QCOMPARE(w.caseFile().fileName(), QFileInfo(first).absoluteFilePath());
        QCOMPARE(Field(w, "LB_D")->text(), QString("90"));
        QCoreApplication::processEvents();
        QVERIFY(
            w.findChild<QMenu*>("RecentMenu")->actions().front()->text().endsWith("first.json"));
        QVERIFY(errors.texts.isEmpty());
    }

    // Open starts in the folder of the last file saved or opened, in a window
    // opened later too: the recent files keep it.
    void openStartsInTheLastFolder() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        QTemporaryDir other;
        QVERIFY(w.caseFile().saveTo(QDir(other.path()).filePath("kept.json")));
        w.findChild<QAction*>("actionOpen")->trigger();  // cancelled
        QCOMPARE(answers.openedIn, QStringList{QDir(other.path()).absolutePath()});

        QVERIFY(w.caseFile().saveTo(path("here.json")));
        Tfm_LR1 later(errors.reporter());
        DialogAnswers laterAnswers;
        laterAnswers.install(later);
        later.findChild<QAction*>("actionOpen")->trigger();
        QCOMPARE(laterAnswers.openedIn, QStringList{QDir(dir_->path()).absolutePath()});
        QVERIFY(errors.texts.isEmpty());
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::CaseFileTest)
#include "case_file_test.moc"
