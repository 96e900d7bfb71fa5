// The scheme picture: the reheater placement's and the files it comes from,
// and the other schemes drawn.
#include <QtTest>
#include <memory>

#include "app/tests/window_test_support.h"
#include "case/option_choices.h"

namespace orvanta::testing {

// Each test runs in a fresh temporary folder. cleanup goes back to the repository root before that
// folder is removed.
class PicturesTest : public QObject {
    Q_OBJECT

    QString repositoryRoot_;
    // Created anew in init and dropped in cleanup, after the working folder has been restored.
    std::unique_ptr<QTemporaryDir> scratch_;

    // Another working folder, holding FILE/ with the given files of the repository.
    void workIn(const QStringList& pictures) {
        // A failed QVERIFY returns only from this helper, so its callers must check
        // QTest::currentTestFailed.
        QVERIFY(scratch_->isValid());
        QVERIFY(QDir(scratch_->path()).mkpath("FILE"));
        // QFile::copy returns false when the target already exists, so each name should appear
        // once.
        for (const QString& name : pictures)
            QVERIFY(
                QFile::copy(repositoryRoot_ + "/FILE/" + name, scratch_->filePath("FILE/" + name)));
        // Relative "FILE/..." paths resolve against this folder from now on, both in the window
        // and in the test's own QImage loads.
        QVERIFY(QDir::setCurrent(scratch_->path()));
    }

    // Reads the working folder at call time, so it must be called while the folder whose FILE/ is
    // missing is current.
    static QString CannotOpen(const char* picture) {
        return QStringLiteral("Cannot open file \"%1/FILE/%2\". No such file or directory.")
            .arg(QDir::currentPath(), picture);
    }

private slots:
    // The runner must start in the repository root, where FILE/ holds the pictures.
    void initTestCase() { repositoryRoot_ = QDir::currentPath(); }
    void init() { scratch_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        QDir::setCurrent(repositoryRoot_);
        scratch_.reset();
    }

    void placementPictures_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("placement");
        QTest::addColumn<QString>("picture");
        const char* const pictures[] = {"ppIIpe.jpg", "ppIIi.jpg",   "ppIIe.jpg",
                                        "ppIIei.jpg", "pp-pe-i.jpg", "pe-pp-i.jpg"};
        // Row i selects item i and expects code 11 + i. For example, item 3 expects 14 and
        // ppIIei.jpg.
        for (int i = 0; i < 6; ++i) QTest::newRow(pictures[i]) << i << 11 + i << pictures[i];
    }

    void placementPictures() {
        QFETCH(int, item);
        QFETCH(int, placement);
        QFETCH(QString, picture);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RB_E_PP")->click();
        RadioGroup* group = Group(w, "RG_WklPP");
        // Clicks the neighbouring item first (item 5 goes to item 0), so the click on the row's
        // item changes the selection and its handler runs.
        group->button((item + 1) % group->count())->click();
        group->button(item)->click();
        QCOMPARE(w.sgCase().ReheaterPlacement, placement);
        const QImage expected("FILE/" + picture);
        // Every placement picture is expected to be 536 × 750, the size the drawn schemes also
        // have.
        QCOMPARE(expected.size(), QSize(536, 750));
        QCOMPARE(w.findChild<SchemeView*>("Image1")->image(), expected);
        QVERIFY(errors.texts.isEmpty());
    }

    // Every other scheme is drawn, whatever placement picture was shown last:
    // its sections' boxes, the drum of natural circulation, and the
    // superheater beside the other two when the coolant passes them in parallel.
    void drawnSchemes_data() {
        QTest::addColumn<QString>("evaporator");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("superheaterItem");
        QTest::addColumn<bool>("superheater");
        QTest::addColumn<bool>("drum");
        QTest::addColumn<bool>("beside");
        QTest::newRow("E + Ev, once-through") << "RBut_P"
                                              << "RB_E_I" << -1 << false << false << false;
        QTest::newRow("E + Ev, natural") << "RBut_E"
                                         << "RB_E_I" << -1 << false << true << false;
        QTest::newRow("E + Ev + PS, once-through") << "RBut_P"
                                                   << "RB_E_PE" << -1 << true << false << false;
        QTest::newRow("E + Ev + PS, natural, series") << "RBut_E"
                                                      << "RB_E_PE" << 0 << true << true << false;
        QTest::newRow("E + Ev + PS, natural, parallel") << "RBut_E"
                                                        << "RB_E_PE" << 1 << true << true << true;
    }

    void drawnSchemes() {
        QFETCH(QString, evaporator);
        QFETCH(QString, set);
        QFETCH(int, superheaterItem);
        QFETCH(bool, superheater);
        QFETCH(bool, drum);
        QFETCH(bool, beside);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RB_E_PP")->click();
        Group(w, "RG_WklPP")->button(2)->click();
        // A placement picture is shown first, so the drawn scheme that follows must replace it.
        QCOMPARE(w.findChild<SchemeView*>("Image1")->image(), QImage("FILE/ppIIe.jpg"));

        Button(w, qPrintable(set))->click();
        Button(w, qPrintable(evaporator))->click();
        // A value of -1 leaves the superheater group unclicked.
        if (superheaterItem >= 0) Group(w, "RG_WklPE")->button(superheaterItem)->click();
        QVERIFY(errors.texts.isEmpty());
        const QImage shown = w.findChild<SchemeView*>("Image1")->image();
        QCOMPARE(shown.size(), QSize(536, 750));
        // The picture shown must match none of the placement files.
        for (const ReheaterChoice& c : kReheaterChoices)
            QVERIFY2(shown != QImage("FILE/" + QString(c.picture)), c.picture);

        // The boxes' fills: economizer, evaporator, superheater, reheater, drum.
        const QRgb fills[] = {qRgb(208, 228, 255), qRgb(255, 246, 190), qRgb(255, 224, 196),
                              qRgb(214, 240, 214), qRgb(236, 236, 236)};
        // Counts the pixels of each fill, comparing RGB without alpha. It also tracks the
        // rightmost superheater pixel.
        std::array<int, 5> count{};
        int superheaterRight = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                for (std::size_t i = 0; i < count.size(); ++i)
                    if ((shown.pixel(x, y) & RGB_MASK) == (fills[i] & RGB_MASK)) {
                        ++count[i];
                        if (i == 2) superheaterRight = std::max(superheaterRight, x);
                    }
        // More than 1000 pixels count as a box, and more than 100 as the drum. The reheater's fill
        // must not appear at all.
        QVERIFY(count[0] > 1000);
        QVERIFY(count[1] > 1000);
        QCOMPARE(count[2] > 1000, superheater);
        QCOMPARE(count[3], 0);
        QCOMPARE(count[4] > 100, drum);
        // Beside: wholly left of the evaporator and economizer's column.
        if (superheater) QCOMPARE(superheaterRight < 536 / 2 - 40, beside);
    }

    // Without FILE/ the start reports the first picture once and still makes
    // every other choice and sets the initial texts; each later choice reports
    // its own file and still changes the placement.
    void missingFolder() {
        QVERIFY(scratch_->isValid());
        QVERIFY(QDir::setCurrent(scratch_->path()));
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Construction reports exactly one error, for the first placement picture.
        QCOMPARE(errors.texts, QStringList{CannotOpen("ppIIpe.jpg")});
        QCOMPARE(w.sgCase().ReheaterPlacement, 11);
        QCOMPARE(w.sgCase().EvaporatorKind, 'P');
        QCOMPARE(w.sgCase().CoolantCode, 'N');
        QVERIFY(!Field(w, "LB_pTN")->isEnabled());
        QCOMPARE(Field(w, "LB_Kz")->text(), QString("6"));
        // The start's scheme is drawn: it needs no file.
        QVERIFY(!w.findChild<SchemeView*>("Image1")->image().isNull());
        Button(w, "RB_E_PP")->click();
        QVERIFY(w.findChild<SchemeView*>("Image1")->image().isNull());

        // Starts at 1 because item 0 is already checked, and a click on it would run no handler.
        for (int i = 1; i < static_cast<int>(kReheaterChoices.size()); ++i) {
            errors.texts.clear();
            Group(w, "RG_WklPP")->button(i)->click();
            // Each click reports its own picture's file, naming it under the current folder.
            QCOMPARE(errors.texts, QStringList{CannotOpen(kReheaterChoices[i].picture)});
            QCOMPARE(w.sgCase().ReheaterPlacement, kReheaterChoices[i].placement);
        }
    }

    // Without FILE/ in the working folder the pictures beside the program serve.
    void besideTheProgram() {
        const QDir beside(QCoreApplication::applicationDirPath() + "/FILE");
        // Skips rather than touching a FILE/ it did not create, since the guard below removes the
        // folder recursively.
        if (beside.exists()) QSKIP("FILE/ is beside the test program already");
        QVERIFY(QDir().mkpath(beside.path()));
        // The guard removes the folder on every exit, including the early returns of a failed
        // QVERIFY.
        const auto removeBeside = qScopeGuard([&] { QDir(beside).removeRecursively(); });
        for (const ReheaterChoice& c : kReheaterChoices)
            QVERIFY(
                QFile::copy(repositoryRoot_ + "/FILE/" + c.picture, beside.filePath(c.picture)));
        QVERIFY(QDir::setCurrent(scratch_->path()));
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // The joined errors become the failure message.
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        Button(w, "RB_E_PP")->click();
        QCOMPARE(w.findChild<SchemeView*>("Image1")->image(),
                 QImage(beside.filePath("ppIIpe.jpg")));
        QVERIFY(!w.findChild<SchemeView*>("Image1")->image().isNull());
    }

    void undecodablePicture_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not an image") << QByteArray("no picture here\n");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Encodes a 20 × 20 image as PNG in memory, so the file holds a valid image that is not a
        // JPEG.
        QImage(20, 20, QImage::Format_RGB32).save(&buffer, "png");
        QTest::newRow("PNG named .jpg") << png;
    }

    // A file that opens but is no JPEG: the reader's error, the picture stays.
    void undecodablePicture() {
        QFETCH(QByteArray, content);
        QStringList all;
        for (const ReheaterChoice& c : kReheaterChoices) all << c.picture;
        workIn(all);
        // Stops here if workIn failed, since its QVERIFY returned only from workIn.
        if (QTest::currentTestFailed()) return;
        // Overwrites the picture of item 1, code 12.
        QFile bad("FILE/ppIIi.jpg");
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(content);
        bad.close();

        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RB_E_PP")->click();
        const QImage first = w.findChild<SchemeView*>("Image1")->image();
        QCOMPARE(first, QImage("FILE/ppIIpe.jpg"));
        Group(w, "RG_WklPP")->button(1)->click();
        // Exactly one error is expected, and it is not the missing-file text, because the file
        // opens.
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY(!errors.texts.front().isEmpty());
        QVERIFY(!errors.texts.front().startsWith("Cannot open file"));
        // The placement changes even though its picture could not be read.
        QCOMPARE(w.sgCase().ReheaterPlacement, 12);
        QCOMPARE(w.findChild<SchemeView*>("Image1")->image(), first);

        // Item 2's file is intact, so it loads with no new error and replaces the kept picture.
        Group(w, "RG_WklPP")->button(2)->click();
        QCOMPARE(errors.texts.size(), 1);
        QCOMPARE(w.findChild<SchemeView*>("Image1")->image(), QImage("FILE/ppIIe.jpg"));
    }
};

}  // namespace orvanta::testing

// Supplies main, which runs every private slot of PicturesTest.
QTEST_MAIN(orvanta::testing::PicturesTest)
#include "pictures_test.moc"
