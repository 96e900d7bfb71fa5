// Goal seek on the window's case: the value of one real input in [LO, HI] at
// which a result the scheme writes takes a target value. A search takes well
// under a millisecond, so it runs on the GUI thread.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "case/case_schema.h"
#include "case/sg_case.h"
#include "common/number_text.h"

namespace orvanta {

class GoalSeekDialog : public QDialog {
    Q_OBJECT
public:
    // sg: the case as the window holds it after reading its inputs.
    explicit GoalSeekDialog(const SgCase& sg, QWidget* parent = nullptr);
    // View ▸ Digits of the window for the answer; the fields keep full digits.
    void setDigits(int digits) { digits_ = digits; }

public slots:
    void solve();

signals:
    // "Use this value": the input and the value found; the dialog then accepts.
    void useValue(orvanta::CaseInput input, double value);

private:
    void buildControls();
    void suggestBracket();
    void suggestTarget();
    void clearAnswer();
    void showError(const QString& kind, const QString& message);
    CaseInput chosenInput() const;
    CaseResult chosenResult() const;

    const SgCase case_;
    int digits_ = kFullDigits;
    std::optional<SgCase> calculated_;  // the case's own results, for the suggestions

    QComboBox* inputCombo_ = nullptr;
    QLineEdit* loEdit_ = nullptr;
    QLineEdit* hiEdit_ = nullptr;
    QComboBox* resultCombo_ = nullptr;
    QLineEdit* targetEdit_ = nullptr;
    QLabel* targetUnit_ = nullptr;
    QLabel* xLabel_ = nullptr;
    QLabel* evaluationsLabel_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    QPushButton* useButton_ = nullptr;

    // The last answer, for "Use this value".
    std::optional<double> found_;
    CaseInput foundInput_ = CaseInput::D;
};

}  // namespace orvanta
