// A soak of the window: ten thousand random user actions — option clicks,
// ordinary and hostile texts in every input, "Calk" — with the error reporter
// injected. Nothing may crash; every error is a message; after each "Calk"
// the results are either all the window's case shows, or all as before.
#include <QtTest>
#include <random>

#include "app/tests/window_test_support.h"
#include "case/case_schema.h"
#include "case/start_case.h"

namespace orvanta::testing {
namespace {

constexpr int kActions = 10000;

// Texts a user might type, and texts no one should.
const char* const kTexts[] = {
    "100",  "14",    "0,4", "0.4",     "-5",       "1e3",    "2,5E-1", "525",
    "320",  "6",     "$10", "",        " ",        "abc",    "1,2,3",  "1e400",
    "-0",   "inf",   "nan", "0x1F",    "99999999", "1e-300", "\t7",    "12 ",
    "22,1", "16,53", "350", "800,001", "-273,15",  "0",      "+",      ",",
};

const char* const kButtons[] = {"RB_E_I", "RB_E_PE", "RB_E_PP", "RBut_E", "RBut_P"};
const char* const kGroups[] = {"RG_TN", "RG_WklPP", "RG_WklPE"};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomActions() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        std::mt19937 random(20261216);
        const auto pick = [&random](int n) {
            return static_cast<int>(random() % static_cast<unsigned>(n));
        };
        const std::string separator = QLocale().decimalPoint().toStdString();
        int calculations = 0, failures = 0;
        for (int action = 0; action < kActions; ++action) {
            if (action % 40 == 0) {
                // Back to a case that runs through now and then, so that both
                // outcomes of "Calk" keep coming.
                for (const InputControl& f : kInputControls)
                    Field(w, f.name)->setText(
                        QString::fromUtf8(kStartTexts[static_cast<std::size_t>(f.input)]));
                Button(w, "RB_E_PE")->click();
                Button(w, "RBut_P")->click();
            }
            switch (pick(4)) {
                case 0: {
                    QRadioButton* b = Button(w, kButtons[pick(std::size(kButtons))]);
                    if (b->isEnabled()) b->click();
                    break;
                }
                case 1: {
                    RadioGroup* g = Group(w, kGroups[pick(std::size(kGroups))]);
                    if (g->isEnabled()) g->button(pick(g->count()))->click();
                    break;
                }
                case 2: {
                    // One time in four a text from the list, else the field's
                    // start text again, so that whole cases run through as well.
                    const InputControl& f = kInputControls[pick(kCaseInputCount)];
                    const char* text = pick(3) == 0 ? kStartTexts[static_cast<std::size_t>(f.input)]
                                                    : kTexts[pick(std::size(kTexts))];
                    Field(w, f.name)->setText(QString::fromUtf8(text));
                    break;
                }
                default: {
                    const QStringList before = ResultTexts(w);
                    const qsizetype reported = errors.texts.size();
                    ClickCalk(w);
                    ++calculations;
                    if (errors.texts.size() > reported) {
                        ++failures;
                        QCOMPARE(errors.texts.size(), reported + 1);
                        QVERIFY(!errors.texts.back().trimmed().isEmpty());
                        QCOMPARE(ResultTexts(w), before);
                    } else {
                        // Every field shows what the window's own case holds.
                        const QStringList shown = ResultTexts(w);
                        for (std::size_t i = 0; i < kResultControls.size(); ++i) {
                            const std::optional<double> value =
                                WindowResult(w.sgCase(), kResultControls[i].result);
                            const QString expected = value ? QString::fromStdString(FormatDigits(
                                                                 *value, kStartDigits, separator))
                                                           : QString();
                            QCOMPARE(shown[static_cast<qsizetype>(i)], expected);
                        }
                    }
                }
            }
        }
        // The soak went through both outcomes many times.
        QVERIFY2(calculations > 1000, qPrintable(QString::number(calculations)));
        QVERIFY2(failures > 100, qPrintable(QString::number(failures)));
        QVERIFY2(calculations - failures > 10,
                 qPrintable(QString::number(calculations - failures)));
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::SoakTest)
#include "soak_test.moc"
