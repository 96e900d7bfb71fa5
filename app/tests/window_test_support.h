// Helpers shared by the window tests: a recording error reporter, controls
// found by name, the result texts, and the core's own run for comparison.
#pragma once

#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <string>

#include "app/window/U_LR1.h"
#include "app/window/window_fields.h"
#include "case/calculate_command.h"
#include "case/case_outcome.h"
#include "common/number_text.h"

namespace orvanta::testing {

struct ReportedErrors {
    QStringList texts;
    ErrorReporter reporter() {
        return [this](const QString& text) { texts << text; };
    }
};

// The user's settings in a folder of the test's own, for the test's whole run.
inline bool KeepSettingsIn(const QTemporaryDir& folder) {
    QStandardPaths::setTestModeEnabled(true);
    if (!folder.isValid()) return false;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    return true;
}

inline LabeledEdit* Field(const Tfm_LR1& w, const char* name) {
    return w.findChild<LabeledEdit*>(name);
}
inline QRadioButton* Button(const Tfm_LR1& w, const char* name) {
    return w.findChild<QRadioButton*>(name);
}
inline RadioGroup* Group(const Tfm_LR1& w, const char* name) {
    return w.findChild<RadioGroup*>(name);
}
inline void ClickCalk(const Tfm_LR1& w) {
    w.findChild<QPushButton*>("Button2")->click();
}

// Shown at a desktop's size, where the diagram lies beside the panel; a
// smaller window (the test screen's) shows them by turns.
inline bool ShowSideBySide(Tfm_LR1& w) {
    w.resize(1600, 900);
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// The sixteen result texts in the order the command writes them.
inline QStringList ResultTexts(const Tfm_LR1& w) {
    QStringList texts;
    for (const ResultControl& f : kResultControls) texts << Field(w, f.name)->text();
    return texts;
}

// The inputs as numbers, in reading order: the window's initial texts.
struct NumberInputs : CaseInputSource {
    std::array<double, kCaseInputCount> values{100, 14,  15,  525, 320, 210, 490,
                                               80,  260, 490, 2,   0.4, 0.2, 6};
    double ReadReal(CaseInput f) override { return values[static_cast<std::size_t>(f)]; }
    std::int32_t ReadInteger(CaseInput f) override {
        return static_cast<std::int32_t>(values[static_cast<std::size_t>(f)]);
    }
};

// Sets an input in the window and in the numbers alike.
inline void SetInput(const Tfm_LR1& w, NumberInputs& inputs, CaseInput field, double value) {
    const std::size_t i = static_cast<std::size_t>(field);
    inputs.values[i] = value;
    Field(w, kInputControls[i].name)->setText(QString::number(value));
}

// What the core computes for the window's options and these inputs.
inline CaseOutcome CoreOutcome(const SgCase& options, NumberInputs inputs = {},
                               std::int32_t superheaterPlacement = 1) {
    SgCase sg = options;
    ReadCaseInputs(sg, inputs);
    sg.SuperheaterPlacement = superheaterPlacement;
    return Evaluate(sg);
}
inline SgCase CoreRun(const SgCase& options, NumberInputs inputs = {},
                      std::int32_t superheaterPlacement = 1) {
    return CoreOutcome(options, inputs, superheaterPlacement).calculated;
}

// The texts the window should show for the core's case, in the digits it
// starts with; the fields named in empty are the ones the path leaves alone.
inline QStringList ExpectedTexts(const SgCase& sg, const QStringList& empty,
                                 int digits = kStartDigits) {
    const std::string separator = QLocale().decimalPoint().toStdString();
    QStringList texts;
    for (const ResultControl& f : kResultControls) {
        const ResultField& field = ResultFieldOf(f.result);
        const double value = sg.*field.value / field.shownDivisor;
        texts << (empty.contains(f.name)
                      ? QString()
                      : QString::fromStdString(FormatDigits(value, digits, separator)));
    }
    return texts;
}

// Clicks each named radio button, or item N of a group named "GROUP:N".
inline void ClickAll(const Tfm_LR1& w, const QStringList& clicks) {
    for (const QString& click : clicks) {
        const QStringList parts = click.split(':');
        if (parts.size() == 2)
            Group(w, parts[0].toUtf8().constData())->button(parts[1].toInt())->click();
        else
            Button(w, click.toUtf8().constData())->click();
    }
}

// CO2 at 19 MPa: the coolant's outlet is above the feedwater, yet the lines
// cross inside the economizer.
inline void EnterCrossingCase(const Tfm_LR1& w, NumberInputs& inputs) {
    Group(w, "RG_TN")->setItemIndex(5);
    const std::pair<CaseInput, double> values[] = {{CaseInput::D, 60},     {CaseInput::pRT, 19},
                                                   {CaseInput::Tpw, 165},  {CaseInput::Tpar, 425},
                                                   {CaseInput::TtnB, 555}, {CaseInput::TtnE, 182}};
    for (const auto& [field, value] : values) SetInput(w, inputs, field, value);
}

// Each number of full rounded to four digits in four, as Qt rounds it, the
// blanks ("—") kept; numbers counts the numbers.
inline void CompareRoundedToFour(const QStringList& full, const QStringList& four, int& numbers) {
    QCOMPARE(four.size(), full.size());
    numbers = 0;
    for (qsizetype i = 0; i < full.size(); ++i) {
        if (full[i] == QString::fromUtf8("—")) {
            QCOMPARE(four[i], full[i]);
            continue;
        }
        ++numbers;
        QCOMPARE(four[i].toDouble(), QString::number(full[i].toDouble(), 'g', 4).toDouble());
    }
}

}  // namespace orvanta::testing
