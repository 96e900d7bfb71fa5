/*
 * Finds the value of one input, a case field or a geometry key, at which a chosen result reaches a
 * target, and offers that value back to the window. The case comes from source_, which is read
 * again when the dialog opens, when the input choice changes, in offerAgain and at every Solve. A
 * balance of that case, and a sizing made only when a target needs one, supply the suggested
 * target. PresentBracket supplies the suggested bracket. solve finds a bracket with
 * FindSolveBracket while the bracket texts are still the suggested ones, then calls Solve and
 * shows the answer. Use emits the value and closes.
 */
#include "app/tools/goal_seek_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/tools/study_fields.h"
#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/case_sizing.h"
#include "case/solve.h"
#include "case/solve_bracket.h"
#include "common/errors.h"
#include "common/input_number.h"

namespace orvanta {
namespace {

// The answer's room as the dialog opens: its lines and the bracket's tried
// lines (a present span, a drawn-in span, a scan, a crossing), each about as
// long as a scan's line.
constexpr int kAnswerLines = 7;
// Width the dialog opens with, in average character widths.
constexpr int kAnswerChars = 110;

// An empty unit leaves the number bare; otherwise one space separates the number and the unit.
QString WithUnit(const QString& number, const char* unit) {
    return *unit == '\0' ? number : number + " " + QString::fromUtf8(unit);
}

// A number of one of the dialog's fields; CaseError naming the field.
double FieldNumber(const QLineEdit& edit, const char* what) {
    // The text is rethrown as a CaseError naming the field, for instance target: "x" is not a
    // number. solve shows it under the kind "request".
    try {
        return ParseInputNumber(edit.text().toStdString(), DecimalMark());
    } catch (const InputConversionError&) {
        throw CaseError(std::string(what) + ": \"" + edit.text().toStdString() +
                        "\" is not a number");
    }
}

}  // namespace

// A fixed case is wrapped in a source that returns a copy of it at every read.
GoalSeekDialog::GoalSeekDialog(const SgCase& sg, QWidget* parent)
    : GoalSeekDialog([sg] { return sg; }, parent) {}

GoalSeekDialog::GoalSeekDialog(CaseSource source, QWidget* parent)
    : QDialog(parent), source_(std::move(source)), case_(source_()) {
    setObjectName("goalSeekDialog");
    setWindowTitle("Goal seek");
    CaseOutcome own = EvaluateBalance(case_);
    // When the balance fails, calculated_ stays empty and no target value is suggested.
    if (!own.failure) calculated_ = std::move(own.calculated);
    buildControls();
    suggestBracket();
    suggestTarget();
    clearAnswer();
}

// The cached sizing depended on the old geometry, so it is dropped; the suggestions are then made
// again for the new geometry.
void GoalSeekDialog::setGeometrySource(GeometrySource source) {
    geometrySource_ = std::move(source);
    geometry_ = geometrySource_();
    ownSizing_.reset();
    suggestBracket();
    suggestTarget();
    clearAnswer();
}

// The outer optional caches the attempt, so a sizing that fails is not tried again until
// ownSizing_ is reset. The default geometry is used when no geometry source was set.
const Sizing* GoalSeekDialog::ownSizing() {
    if (!ownSizing_) ownSizing_ = SizeCase(case_, geometry_.value_or(DefaultGeometry())).sizing;
    return *ownSizing_ ? &**ownSizing_ : nullptr;
}

void GoalSeekDialog::buildControls() {
    inputCombo_ = new QComboBox;
    inputCombo_->setObjectName("inputCombo");
    AddInputItems(*inputCombo_, OfferedInputs(case_, false));
    loEdit_ = new QLineEdit;
    loEdit_->setObjectName("loEdit");
    hiEdit_ = new QLineEdit;
    hiEdit_->setObjectName("hiEdit");
    auto* bracket = new QHBoxLayout;
    bracket->addWidget(new QLabel("from"));
    bracket->addWidget(loEdit_, 1);
    bracket->addWidget(new QLabel("to"));
    bracket->addWidget(hiEdit_, 1);

    resultCombo_ = new QComboBox;
    resultCombo_->setObjectName("resultCombo");
    AddResultItems(*resultCombo_, OfferedTargets(case_));
    targetEdit_ = new QLineEdit;
    targetEdit_->setObjectName("targetEdit");
    targetUnit_ = new QLabel;
    targetUnit_->setObjectName("targetUnit");
    auto* target = new QHBoxLayout;
    target->addWidget(targetEdit_, 1);
    target->addWidget(targetUnit_);

    auto* form = new QFormLayout;
    form->addRow("Vary:", inputCombo_);
    form->addRow("Between:", bracket);
    form->addRow("Result:", resultCombo_);
    form->addRow("Target:", target);

    auto* solveButton = new QPushButton("Solve");
    solveButton->setObjectName("solveButton");
    solveButton->setDefault(true);
    connect(solveButton, &QPushButton::clicked, this, &GoalSeekDialog::solve);

    xLabel_ = new QLabel;
    xLabel_->setObjectName("xLabel");
    evaluationsLabel_ = new QLabel;
    evaluationsLabel_->setObjectName("evaluationsLabel");
    resultLabel_ = new QLabel;
    resultLabel_->setObjectName("resultLabel");
    errorLabel_ = new QLabel;
    errorLabel_->setObjectName("errorLabel");
    triedLabel_ = new QLabel;
    triedLabel_->setObjectName("triedLabel");
    for (QLabel* label : {xLabel_, evaluationsLabel_, resultLabel_, errorLabel_, triedLabel_}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
    }
    auto* answerBox = new QGroupBox("Answer");
    auto* answer = new QFormLayout;
    answer->addRow("Value:", xLabel_);
    answer->addRow("Evaluations:", evaluationsLabel_);
    answer->addRow("Reached:", resultLabel_);
    // Outside the form, whose rows do not grow with wrapped text.
    auto* answerColumn = new QVBoxLayout(answerBox);
    answerColumn->addLayout(answer);
    answerColumn->addWidget(errorLabel_);
    answerColumn->addWidget(triedLabel_);

    useButton_ = new QPushButton("Use this value");
    useButton_->setObjectName("useButton");
    // With auto-default off, Enter stays on Solve, the default button, instead of Use or Close.
    useButton_->setAutoDefault(false);
    auto* closeButton = new QPushButton("Close");
    closeButton->setObjectName("closeButton");
    closeButton->setAutoDefault(false);
    connect(useButton_, &QPushButton::clicked, this, [this] {
        // Nothing happens until a Solve has succeeded; clearAnswer resets found_ on any change.
        if (!found_ || !foundInput_) return;
        // A case input goes out as useValue; any other input goes out by its name as a geometry
        // value.
        if (const std::optional<CaseInput> field = foundInput_->caseInput())
            emit useValue(*field, *found_);
        else
            emit useGeometryValue(QString::fromStdString(foundInput_->name()), *found_);
        accept();
    });
    connect(closeButton, &QPushButton::clicked, this, &GoalSeekDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(solveButton);
    buttons->addStretch(1);
    buttons->addWidget(useButton_);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(answerBox);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Reads the case again so the bracket suggested for the new input reflects the window as it is
    // now.
    connect(inputCombo_, &QComboBox::currentIndexChanged, this, [this] {
        try {
            case_ = source_();
            if (geometrySource_) geometry_ = geometrySource_();
        } catch (const Error&) {
            // Solve reports the field; the bracket comes from the case as last read.
        }
        suggestBracket();
        clearAnswer();
    });
    connect(resultCombo_, &QComboBox::currentIndexChanged, this, [this] {
        suggestTarget();
        clearAnswer();
    });
    // textEdited comes only from the user's typing, so the setText calls in showBracket and
    // suggestTarget keep the answer, while typing discards it.
    for (QLineEdit* edit : {loEdit_, hiEdit_, targetEdit_})
        connect(edit, &QLineEdit::textEdited, this, &GoalSeekDialog::clearAnswer);
    setMinimumWidth(640);
    // Opened with room for an answer and what its bracket tried, a line each.
    const QFontMetrics metrics = fontMetrics();
    // The height adds kAnswerLines lines of the font's spacing to the size hint, so the answer's
    // lines fit without a resize.
    resize(std::max(sizeHint().width(), kAnswerChars * metrics.averageCharWidth()),
           sizeHint().height() + kAnswerLines * metrics.lineSpacing());
}

std::optional<StudyInput> GoalSeekDialog::chosenInput() const {
    if (inputCombo_->currentIndex() < 0) return std::nullopt;
    return InputOfItem(inputCombo_->currentData());
}

std::optional<StudyTarget> GoalSeekDialog::chosenResult() const {
    if (resultCombo_->currentIndex() < 0) return std::nullopt;
    return TargetOfItem(resultCombo_->currentData());
}

// If reading the case fails, everything is kept as it was.
void GoalSeekDialog::offerAgain() {
    try {
        case_ = source_();
    } catch (const Error&) {
        return;  // Solve reports the field; the lists stay those of the case last read
    }
    CaseOutcome own = EvaluateBalance(case_);
    // Reset first, so that a balance that now fails leaves no stale suggestion from the previous
    // case.
    calculated_.reset();
    if (!own.failure) calculated_ = std::move(own.calculated);
    ownSizing_.reset();
    ReplaceInputItems(*inputCombo_, OfferedInputs(case_, false));
    ReplaceResultItems(*resultCombo_, OfferedTargets(case_));
    suggestBracket();
    suggestTarget();
    clearAnswer();
}

void GoalSeekDialog::suggestBracket() {
    const std::optional<StudyInput> input = chosenInput();
    if (!input) return;
    const SolveBracket b = PresentBracket(case_, *input, geometry_);
    showBracket(b.lo, b.hi);
}

// Texts that read back to the very ends, shown from their beginning.
void GoalSeekDialog::showBracket(double lo, double hi) {
    // Recorded so that bracketIsSuggested can tell whether the user has typed a bracket of their
    // own.
    suggestedLo_ = QString::fromStdString(InputText(lo, DecimalMark()));
    suggestedHi_ = QString::fromStdString(InputText(hi, DecimalMark()));
    loEdit_->setText(suggestedLo_);
    hiEdit_->setText(suggestedHi_);
    loEdit_->setCursorPosition(0);
    hiEdit_->setCursorPosition(0);
}

// Compares texts, not numbers, so retyping the same value in another form counts as the user's own
// bracket.
bool GoalSeekDialog::bracketIsSuggested() const {
    return loEdit_->text() == suggestedLo_ && hiEdit_->text() == suggestedHi_;
}

// Only grows the dialog, never shrinks it. Heights for the current width are used where the layout
// supports them, because the wrapped labels grow taller as they narrow.
void GoalSeekDialog::fitAnswer() {
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (needed > height()) resize(width(), needed);
}

// The unit is always updated. A value is filled in only when the case balanced, and a sizing is
// made only for a target that reads one.
void GoalSeekDialog::suggestTarget() {
    const std::optional<StudyTarget> target = chosenResult();
    if (!target) return;
    targetUnit_->setText(QString::fromUtf8(target->unit()));
    if (!calculated_) return;
    const Sizing* sizing = target->sizing() != nullptr ? ownSizing() : nullptr;
    if (const std::optional<double> value = target->valueIn(*calculated_, sizing))
        targetEdit_->setText(ShownNumber(*value));
}

// Disables Use, so a value is only ever used together with the answer shown for it.
void GoalSeekDialog::clearAnswer() {
    found_.reset();
    useButton_->setEnabled(false);
    for (QLabel* label : {xLabel_, evaluationsLabel_, resultLabel_, errorLabel_, triedLabel_})
        label->clear();
}

void GoalSeekDialog::showError(const QString& kind, const QString& message) {
    // Both parts are escaped, so characters such as < in a message show literally in the rich-text
    // label.
    errorLabel_->setText("<b>" + kind.toHtmlEscaped() + "</b>: " + message.toHtmlEscaped());
}

// Reads the case and geometry again before anything else. The target is parsed before the bracket,
// since FindSolveBracket needs it. The from and to fields are parsed only afterwards, so they hold
// the found bracket.
void GoalSeekDialog::solve() {
    clearAnswer();
    const std::optional<StudyInput> vary = chosenInput();
    const std::optional<StudyTarget> target = chosenResult();
    if (!vary || !target) return;
    try {
        case_ = source_();
        if (geometrySource_) geometry_ = geometrySource_();
        const double value = FieldNumber(*targetEdit_, "target");
        if (bracketIsSuggested()) {
            const SolveBracket b = FindSolveBracket(case_, *vary, *target, value, geometry_);
            showBracket(b.lo, b.hi);
            QStringList tried{"Tried:"};
            for (const std::string& line : b.tried) tried << QString::fromStdString(line);
            triedLabel_->setText(tried.join('\n'));
        }
        const double lo = FieldNumber(*loEdit_, "from"), hi = FieldNumber(*hiEdit_, "to");
        // Written as !(lo < hi), so a NaN end is refused as well as equal or reversed ends.
        if (!(lo < hi))
            throw CaseError("from " + ShownNumber(lo).toStdString() + " is not below to " +
                            ShownNumber(hi).toStdString());
        const SolveRequest request{*vary, lo, hi, *target, value};
        const SolveResult answer = Solve(case_, request, geometry_);
        xLabel_->setText(QString::fromStdString(vary->name()) + " = " +
                         WithUnit(ShownNumber(answer.x, digits_), vary->unit()));
        evaluationsLabel_->setText(QString::number(answer.evaluations));
        const std::optional<double> reached =
            target->valueIn(answer.solved, answer.sizing ? &*answer.sizing : nullptr);
        // When the result has no value in the solved case, the target itself is shown.
        resultLabel_->setText(
            QString::fromStdString(target->name()) + " = " +
            WithUnit(ShownNumber(reached.value_or(value), digits_), target->unit()));
        found_ = answer.x;
        // Recorded with found_, so Use emits the value for the input it was solved for, even after
        // the combo has changed.
        foundInput_ = vary;
        useButton_->setEnabled(true);
    } catch (const SolveError& e) {
        // SolveError and CaseError are caught ahead of Error, so each is reported under its own
        // kind.
        showError(e.kind(), e.what());
    } catch (const CaseError& e) {
        showError("request", e.what());
    } catch (const Error& e) {
        showError("inputs", e.what());
    }
    // Runs after an answer and after an error alike, since either can add wrapped lines.
    fitAnswer();
}

}  // namespace orvanta
