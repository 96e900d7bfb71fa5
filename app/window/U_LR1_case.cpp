// The window and its case file: the case read from and written into the
// controls, the stale and modified marks, closing and dropping.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMimeData>
#include <utility>

#include "app/commands/case_file_actions.h"
#include "app/diagram/diagram_colours.h"
#include "app/i18n/language.h"
#include "app/window/U_LR1.h"
#include "app/window/edit_field_inputs.h"
#include "app/window/window_captions.h"
#include "case/option_choices.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

// Scans the choices in array order and returns the index of the first one whose given member
// equals value. It returns -1 when none matches, so a code missing from the table reaches
// setItemIndex as -1. For example, a value held by the third choice gives 2.
template <std::size_t N, typename Choice, typename Value>
int ItemOf(const std::array<Choice, N>& choices, Value Choice::*member, Value value) {
    for (std::size_t i = 0; i < N; ++i)
        if (choices[i].*member == value) return static_cast<int>(i);
    return -1;
}

// Qt will not uncheck the checked button of an auto-exclusive set through setChecked(false).
// Exclusivity is lifted for that one call and then restored, so the buttons act as one group again
// afterwards.
void Uncheck(QRadioButton* b) {
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

// A drop brings one local file.
QString DroppedFile(const QMimeData* data) {
    // Anything other than exactly one URL gives an empty string, and so does a URL that is not a
    // local file. Two dropped files are therefore refused as a whole.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

// The default locale's decimal point is used both to read the fields and to write them, so a
// number written by presentCase reads back in shownCase.
QString Tfm_LR1::decimalSeparator() const {
    return QLocale().decimalPoint();
}

QString Tfm_LR1::shownNumber(double value) const {
    return QString::fromStdString(FormatDigits(value, digits_, decimalSeparator().toStdString()));
}

// Results are shown again in the new precision only when currentResults() returns some.
void Tfm_LR1::setDigits(int digits) {
    digits_ = digits;
    heads_->setDigits(digits);
    surfaces_->setDigits(digits);
    // Stale results stay as they were shown: a failed Calk may have written the case since.
    if (currentResults() != nullptr) showResults(decimalSeparator().toStdString());
}

// Only the dialogs the caller set replace the current ones. A WindowDialogs holding just one
// function changes that dialog and keeps the rest.
void Tfm_LR1::setDialogs(WindowDialogs dialogs) {
    if (dialogs.openFile) dialogs_.openFile = std::move(dialogs.openFile);
    if (dialogs.saveFile) dialogs_.saveFile = std::move(dialogs.saveFile);
    if (dialogs.askSave) dialogs_.askSave = std::move(dialogs.askSave);
    if (dialogs.inform) dialogs_.inform = std::move(dialogs.inform);
    if (dialogs.choosePrinter) dialogs_.choosePrinter = std::move(dialogs.choosePrinter);
}

// Starts from a copy of sg_, so options not read here keep their stored values and sg_ is
// untouched if reading fails. With no superheater item chosen (-1), the placement falls back to
// kSuperheaterSeries. Field i is read as CaseInput i, so the CaseInput order must match
// kInputFields.
SgCase Tfm_LR1::shownCase() {
    SgCase sg = sg_;
    const int item = RG_WklPE->itemIndex();
    sg.SuperheaterPlacement = item < 0 ? kSuperheaterSeries : kSuperheaterChoices[item].placement;
    EditFieldInputs in(inputs_, decimalSeparator().toStdString());
    try {
        for (std::size_t i = 0; i < kInputFields.size(); ++i) {
            const InputField& f = kInputFields[i];
            const auto field = static_cast<CaseInput>(i);
            if (f.real != nullptr)
                sg.*f.real = in.ReadReal(field);
            else
                sg.*f.integer = in.ReadInteger(field);
        }
    } catch (const InputConversionError&) {
        // The field that failed is marked bad, which also gives it focus. The error is then
        // rethrown so the caller still sees it.
        if (in.failedField()) markField(*in.failedField(), true);
        throw;
    }
    return sg;
}

// loading_ stays true while the controls are set, so the edits they signal are ignored by
// caseEdited. The file is not marked modified and the results are not marked stale. After that,
// Calk runs on the case just shown.
bool Tfm_LR1::presentCase(const SgCase& sg, std::optional<Geometry> geometry) {
    geometry_ = std::move(geometry);
    surfaces_->sizeNextWith(geometry_.has_value());
    loading_ = true;
    guarded([&] {
        // The section set first: the reheater's set checks the once-through kind.
        QRadioButton* set = sg.SectionSet == kSetEconomizerEvaporator ? RB_E_I
                            : sg.SectionSet == kSetWithReheater       ? RB_E_PP
                                                                      : RB_E_PE;
        // kSetEconomizerEvaporator selects RB_E_I and kSetWithReheater selects RB_E_PP; any other
        // value selects RB_E_PE.
        set->setChecked(true);
        (sg.EvaporatorKind == kNaturalCirculation ? RBut_E : RBut_P)->setChecked(true);
        // A coolant code missing from kCoolantChoices leaves the group at -1.
        RG_TN->setItemIndex(ItemOf(kCoolantChoices, &CoolantChoice::code, sg.CoolantCode));
        CB_PropertySet->setSet(sg.PropertySet);
        sg_.PropertySet = sg.PropertySet;
        RG_WklPP->setItemIndex(
            ItemOf(kReheaterChoices, &ReheaterChoice::placement, sg.ReheaterPlacement));
        RG_WklPE->setItemIndex(SuperheaterItem(sg.SuperheaterPlacement));
        const std::string separator = decimalSeparator().toStdString();
        for (std::size_t i = 0; i < kInputFields.size(); ++i) {
            const InputField& f = kInputFields[i];
            // inputs_[i] receives kInputFields[i]. Real values are written with InputText and the
            // locale separator, integers with QString::number.
            inputs_[i]->setText(f.real != nullptr
                                    ? QString::fromStdString(InputText(sg.*f.real, separator))
                                    : QString::number(sg.*f.integer));
        }
    });
    loading_ = false;
    Button2Click(Button2);
    // Right after "Calk" its results are current exactly when it ran through.
    return currentResults() != nullptr;
}

// Returns the window to a new case. loading_ spans FormCreate, so its selections are not taken as
// edits. shown_ is cleared before setStale(false), so no stale mark remains.
void Tfm_LR1::resetToStart() {
    loading_ = true;
    // FormCreate selects into a window where nothing is selected yet.
    for (QRadioButton* b : {RB_E_I, RB_E_PE, RB_E_PP, RBut_E, RBut_P}) Uncheck(b);
    for (RadioGroup* g : {RG_TN, RG_WklPP, RG_WklPE}) g->setItemIndex(-1);
    sg_ = SgCase{};
    geometry_.reset();
    surfaces_->sizeNextWith(false);
    CB_PropertySet->setSet(sg_.PropertySet);
    FormCreate(this);
    loading_ = false;
    for (LabeledEdit* r : results_) r->setText(QString());
    diagram_->clear(QStringLiteral("No diagram yet: press Calk"));
    secondAxis_->setEnabled(false);
    heads_->clearValues();
    surfaces_->clearValues();
    for (std::size_t i = 0; i < inputs_.size(); ++i) markField(static_cast<CaseInput>(i), false);
    showInputWarnings(nullptr);
    shown_ = false;
    calkStopped_ = false;
    setStale(false);
}

// Each edit made outside loading marks the results and both tables stale, clears the stopped-Calk
// note and marks the file modified.
void Tfm_LR1::caseEdited() {
    if (loading_) return;
    calkStopped_ = false;
    setStale(true);
    // The diagram of a failed Calk belongs to its inputs until the next edit.
    diagram_->setStale(true);
    heads_->setStale(true);
    surfaces_->setStale(true);
    caseFile_->setModified(true);
}

// Results can only be stale while some are shown. For example, stale true with shown_ false gives
// stale_ false. The note's text is set before the early return because calkStopped_ can change
// while stale_ does not.
void Tfm_LR1::setStale(bool stale) {
    stale_ = stale && shown_;
    staleNote_->setText(
        calkStopped_ ? QStringLiteral("Calk stopped: the results shown belong to earlier inputs")
                     : QStringLiteral("The results do not belong to the inputs shown; press Calk"));
    // Every keystroke lands here; the fields change only with the state.
    if (shownStale_ == stale_) return;
    shownStale_ = stale_;
    for (LabeledEdit* r : results_) {
        QPalette p = r->edit()->palette();
        p.setColor(QPalette::Text, stale_ ? kStaleInk : resultText_);
        r->edit()->setPalette(p);
    }
    staleNote_->setVisible(stale_);
}

// Clearing a field that is already clear returns at once. A bad mark is always reapplied and takes
// focus again, so a repeated failure on the same field still draws the eye to it. The property is
// set before styleField runs.
void Tfm_LR1::markField(CaseInput field, bool bad) {
    QLineEdit* edit = input(field)->edit();
    if (edit->property("badInput").toBool() == bad && !bad) return;
    edit->setProperty("badInput", bad);
    styleField(field);
    if (bad) edit->setFocus(Qt::OtherFocusReason);
}

// A new, unedited case shows the bare title. Otherwise Qt shows the "[*]" placeholder as an
// asterisk only while the window is marked modified.
void Tfm_LR1::updateTitle() {
    const QString seed = QCoreApplication::translate(kWindowContext, captions::kTitle);
    if (caseFile_->fileName().isEmpty() && !caseFile_->isModified()) {
        setWindowModified(false);
        setWindowTitle(seed);
        return;
    }
    setWindowTitle(caseFile_->displayName() + QStringLiteral("[*] — ") + seed);
    setWindowModified(caseFile_->isModified());
}

// When the case cannot be set aside, the close is ignored and the window stays open. The window
// state is written only when closing goes ahead.
void Tfm_LR1::closeEvent(QCloseEvent* event) {
    if (!caseFile_->maySetAside()) {
        event->ignore();
        return;
    }
    WriteWindowState(windowState());
    event->accept();
}

// Accepting only a single local file makes other drags show as refused.
void Tfm_LR1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The drop is accepted even when the current case cannot be set aside; the file is then just not
// opened.
void Tfm_LR1::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    if (caseFile_->maySetAside()) caseFile_->openFile(path);
}

// Evaluates sg_ afresh rather than reusing stored results.
std::optional<CaseOutcome> Tfm_LR1::diagramOutcome() const {
    if (!diagram_->shown()) return std::nullopt;
    // The case as it stands, options changed since the diagram included.
    return Evaluate(sg_);
}

// An empty QImage stands for no diagram shown.
QImage Tfm_LR1::diagramImage(const QSize& size) const {
    const std::optional<CaseOutcome> outcome = diagramOutcome();
    return outcome ? DiagramImage(*outcome, scale_, size) : QImage();
}

}  // namespace orvanta
