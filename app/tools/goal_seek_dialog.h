// Goal seek on the window's case: the value of one real input or geometry key
// in [LO, HI] at which a result the scheme writes or a number it sizes takes
// a target value. The case and its tube geometry are read afresh at each Solve. Until the user
// gives a bracket of their own, it comes from the case (solve_bracket.h) and the dialog says what
// was tried. A search takes a few milliseconds, so it runs on the GUI thread.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "case/case_schema.h"
#include "case/sg_case.h"
#include "case/study_input.h"
#include "case/study_target.h"
#include "common/number_text.h"
#include "sizing/geometry.h"
#include "sizing/section_sizing.h"

namespace orvanta {

class GoalSeekDialog : public QDialog {
    Q_OBJECT
public:
    // The case as the window's fields give it at the moment; an Error it
    // throws (a field that does not convert) is shown as the answer.
    using CaseSource = std::function<SgCase()>;
    explicit GoalSeekDialog(CaseSource source, QWidget* parent = nullptr);
    // A case that stays as it is.
    explicit GoalSeekDialog(const SgCase& sg, QWidget* parent = nullptr);
    // The case read again, the window's options changed: the inputs and
    // results offered follow it, each choice kept where it is still offered.
    void offerAgain();
    // View ▸ Digits of the window for the answer; the fields keep full digits.
    void setDigits(int digits) { digits_ = digits; }
    // The case's own tube geometry as it is at the moment, none for the
    // defaults; without a source, the defaults.
    using GeometrySource = std::function<std::optional<Geometry>()>;
    void setGeometrySource(GeometrySource source);

public slots:
    void solve();

signals:
    // "Use this value": the input and the value found; the dialog then accepts.
    void useValue(orvanta::CaseInput input, double value);
    // The same for a geometry key, by its name "geometry.SECTION.KEY".
    void useGeometryValue(const QString& key, double value);

private:
    void buildControls();
    void suggestBracket();
    void suggestTarget();
    void clearAnswer();
    void showError(const QString& kind, const QString& message);
    void showBracket(double lo, double hi);
    // Whether the bracket fields still hold what the dialog wrote there.
    bool bracketIsSuggested() const;
    // Grows the height to the wrapped texts' needs at the present width.
    void fitAnswer();
    std::optional<StudyInput> chosenInput() const;
    std::optional<StudyTarget> chosenResult() const;
    // The case's sizing as first read, for the suggestions; none where it stops.
    const Sizing* ownSizing();

    CaseSource source_;
    GeometrySource geometrySource_;
    SgCase case_;                       // as last read
    std::optional<Geometry> geometry_;  // as last read
    int digits_ = kFullDigits;
    std::optional<SgCase> calculated_;                // the case's own results, for the suggestions
    std::optional<std::optional<Sizing>> ownSizing_;  // once asked for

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
    QLabel* triedLabel_ = nullptr;
    QPushButton* useButton_ = nullptr;

    QString suggestedLo_, suggestedHi_;
    // The last answer, for "Use this value".
    std::optional<double> found_;
    std::optional<StudyInput> foundInput_;
};

}  // namespace orvanta
