/*
 * Builds the main window and ties its options and Calk button to the calculation case it holds in
 * sg_. Each option handler writes its part of the case and enables the inputs and option groups
 * that part needs, inside guarded so an error is reported instead of reaching Qt. Calk reads the
 * fields into the case, evaluates it, replaces the case with the calculated one, then shows the
 * diagram, heads, sizing tables and result fields, and marks the results stale when it stops.
 * FormCreate sets the starting options by checking buttons, so their handlers run in that order.
 */
#include "app/window/U_LR1.h"

#include <QIcon>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <exception>

#include "app/commands/case_file_actions.h"
#include "app/commands/menu_bar.h"
#include "app/window/edit_field_inputs.h"
#include "app/window/picture_folders.h"
#include "app/window/program_icon.h"
#include "balance/options.h"
#include "case/calculate_command.h"
#include "case/case_failure.h"
#include "case/case_outcome.h"
#include "case/case_schema.h"
#include "case/case_sizing.h"
#include "case/option_choices.h"
#include "case/start_case.h"
#include "case/stop_hint.h"
#include "common/number_text.h"
#include "coolants/coolant_state.h"

namespace orvanta {
namespace {

// The text the diagram shows once Calk clears it, until a run draws a new one.
constexpr const char* kNoDiagram = "No diagram";

void Uncheck(QRadioButton* b) {
    // An auto-exclusive button cannot be unchecked on its own.
    b->setAutoExclusive(false);
    b->setChecked(false);
    // Restored so the button again takes part in its group's exclusive checking.
    b->setAutoExclusive(true);
}

}  // namespace

// Controls are created before the menu bar and refinement use them, and handlers are connected
// before FormCreate so its checks write the case; loading_ around FormCreate marks those settings
// as loading, not as edits.
Tfm_LR1::Tfm_LR1(ErrorReporter reporter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      report_(reporter ? std::move(reporter) : MessageBoxReporter(this)),
      dialogs_(StandardDialogs(this)),
      scale_(DesignScale::ForScreen()) {
    setObjectName("fm_LR1");
    setWindowIcon(QIcon(QPixmap::fromImage(DrawProgramIcon(128))));
    setAcceptDrops(true);
    caseFile_ = new CaseFileActions(*this);
    connect(caseFile_, &CaseFileActions::changed, this, &Tfm_LR1::updateTitle);
    updateTitle();
    createControls();
    arrangeWindow();
    menuBar_ = CreateMenuBar(*this);
    layout()->setMenuBar(menuBar_);
    refineControls();
    retranslate();
    connectHandlers();
    loading_ = true;
    FormCreate(this);
    loading_ = false;
    resize(sizeHint());
    // screen() can be null; then the size hint stands and the window is not moved.
    if (const QScreen* s = screen()) {
        // The frame is not known before the window is shown; this much is kept for it.
        resize(
            size().boundedTo(s->availableGeometry().size() - QSize(scale_.px(20), scale_.px(60))));
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    // A hidden window has its resize event only when shown.
    arrangeViews(size());
}

// Catches everything so no exception leaves a handler into Qt's event loop; std::exception's text
// goes to the reporter, anything else a fixed text. What the body changed before throwing stays
// changed.
void Tfm_LR1::guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        report_(ErrorBoxText(QString::fromUtf8(e.what())));
    } catch (...) {
        report_(ErrorBoxText(QStringLiteral("Unexpected error")));
    }
}

void Tfm_LR1::connectHandlers() {
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(RG_TN, &RadioGroup::clicked, this, [this] { RG_TNClick(RG_TN); });
    // The property set has no handler of its own: the case takes it at once and it counts as an
    // edit.
    connect(CB_PropertySet, &QComboBox::currentIndexChanged, this, [this] {
        sg_.PropertySet = CB_PropertySet->set();
        caseEdited();
    });
    connect(RG_WklPP, &RadioGroup::clicked, this, [this] { RG_WklPPClick(RG_WklPP); });
    // Each handler runs only on the toggle to checked; the toggled(false) of the button its group
    // unchecks is ignored.
    const std::pair<QRadioButton*, void (Tfm_LR1::*)(QObject*)> buttons[] = {
        {RB_E_I, &Tfm_LR1::RB_E_IClick},
        {RB_E_PE, &Tfm_LR1::RB_E_PEClick},
        {RB_E_PP, &Tfm_LR1::RB_E_PPClick},
        {RBut_E, &Tfm_LR1::RBut_EClick},
        {RBut_P, &Tfm_LR1::RBut_PClick}};
    // Structured bindings are not captured by name: clang before 16 refuses it.
    for (const auto& entry : buttons)
        connect(entry.first, &QRadioButton::toggled, this,
                [this, button = entry.first, handler = entry.second](bool on) {
                    if (on) (this->*handler)(button);
                });
    // The picture follows every option of the scheme, after the option's own
    // handler, and the open tools every option and the coolant.
    for (RadioGroup* g : {RG_WklPP, RG_WklPE})
        connect(g, &RadioGroup::clicked, this, &Tfm_LR1::showScheme);
    // Connected after the handler loop, and Qt calls slots in connection order, so for one toggle
    // the handler writes the case before showScheme and optionsChanged run.
    for (const auto& entry : buttons)
        connect(entry.first, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            showScheme();
            emit optionsChanged();
        });
    // RG_TN and RG_WklPP were connected to their handlers first, so the signal goes out after the
    // case holds the new option.
    for (RadioGroup* g : {RG_TN, RG_WklPP, RG_WklPE})
        connect(g, &RadioGroup::clicked, this, &Tfm_LR1::optionsChanged);
}

void Tfm_LR1::showScheme() {
    // The superheater placement comes from the group, not from the case, which takes it only when
    // Calk runs; no item chosen draws the series placement.
    const int item = RG_WklPE->itemIndex();
    Image1->showScheme(sg_.EvaporatorKind, sg_.SectionSet, sg_.ReheaterPlacement,
                       item < 0 ? kSuperheaterSeries : kSuperheaterChoices[item].placement);
}

void Tfm_LR1::FormCreate(QObject*) {
    guarded([&] {
        // RB_E_PE sets the section set and offers the superheater group only with RBut_E; checking
        // RBut_P then greys that group again.
        RB_E_PE->setChecked(true);
        RG_WklPP->setItemIndex(kStartReheaterItem);  // its handler reports a missing picture
        RBut_P->setChecked(true);
        // The placement the calculation takes shown, though its group is off.
        RG_WklPE->setItemIndex(SuperheaterItem(kSuperheaterSeries));
        RG_TN->setItemIndex(kStartCoolantItem);
        // Each field gets its starting text from kStartTexts at the index of its CaseInput.
        for (const InputControl& f : kInputControls)
            input(f.input)->setText(
                QString::fromUtf8(kStartTexts[static_cast<std::size_t>(f.input)]));
    });
}

void Tfm_LR1::Button2Click(QObject*) {
    showInputWarnings(nullptr);
    // Stays false when any step below throws or returns early; it decides the stale state once
    // guarded is done.
    bool done = false;
    guarded([&] {
        // One separator serves both reading the fields and writing the diagram, heads, tables and
        // results.
        const std::string separator = decimalSeparator().toStdString();
        EditFieldInputs in(inputs_, separator);
        const int item = RG_WklPE->itemIndex();
        // The command's two halves apart: inputs that do not read give no diagram.
        try {
            ReadCaseInputs(sg_, in);
        } catch (const InputConversionError&) {
            // The field that did not convert is marked, then the error is rethrown so guarded
            // reports it.
            if (in.failedField()) markField(*in.failedField(), true);
            throw;
        } catch (const Error& e) {
            // Any other reading error is reported as a stop, with a hint from an empty section
            // list since nothing ran.
            const CaseFailure failure = FailureOf(e);
            report_(CalkStopText(failure, StopHint(sg_, failure, Sections{})));
            return;
        }
        // Inputs that do not read leave the last diagram, greyed by the edit.
        diagram_->clear(QString::fromUtf8(kNoDiagram));
        secondAxis_->setEnabled(false);
        heads_->clearValues();
        surfaces_->clearValues();
        // Read from the group even while it is greyed, where FormCreate shows the series
        // placement.
        sg_.SuperheaterPlacement = item < 0 ? kSuperheaterSeries /* none selected */
                                            : kSuperheaterChoices[item].placement;
        outcome_ = Evaluate(sg_);
        // The result fields below read from this calculated case.
        sg_ = outcome_->calculated;
        showInputWarnings(&*outcome_);
        // A stop in the heads still shows where the lines cross.
        showDiagram(*outcome_, separator);
        // A stop leaves sizing_, written_ and the result fields from the last full run;
        // setStale(true) at the end keeps them from being offered as current.
        if (const std::optional<CaseFailure>& failure = outcome_->failure) {
            // The report stays the stop's own, a hint added under it.
            report_(CalkStopText(*failure, outcome_->hint));
            return;
        }
        // Sized from the same run: a stop of the sizing shows in its table.
        const Geometry geometry = geometry_.value_or(DefaultGeometry());
        sizing_ = SizeOutcome(*outcome_, geometry);
        surfaces_->showSizing(*sizing_, separator);
        showLocalSizing(geometry);
        written_ = outcome_->written;
        shown_ = true;
        showResults(separator);
        warningBanner_->setVisible(!outcome_->inputWarnings.empty());
        done = true;
    });
    // Every path but the full one, an exception caught by guarded included, leaves the results
    // stale and calkStopped_ set.
    calkStopped_ = !done;
    setStale(!done);
}

void Tfm_LR1::showDiagram(const CaseOutcome& outcome, const std::string& decimalSeparator) {
    if (!outcome.diagram) return;  // stopped before the profile: nothing to draw
    diagram_->showOutcome(outcome, captionNamer());
    // Heads are indexed by section kind; a section without a mean head leaves its slot as
    // constructed.
    SectionHeads heads;
    for (const Section& s : outcome.sections)
        if (s.meanHead) heads[static_cast<std::size_t>(s.kind)] = *s.meanHead;
    heads_->showValues(heads, &*outcome.diagram, decimalSeparator);
}

void Tfm_LR1::showLocalSizing(const Geometry& geometry) {
    // No sizing means the case did not size, and the second axis stays greyed as Calk left it.
    if (!sizing_->sizing) return;
    DiagramSizing along = SizeAlongDiagram(*outcome_, geometry);
    // A failed local sizing also keeps the axis greyed, while the surfaces table still shows the
    // case's sizing.
    if (along.failure) return;
    diagram_->plot()->setLocalSizing(std::move(along.sections));
    secondAxis_->setEnabled(true);
}

void Tfm_LR1::showResults(const std::string& decimalSeparator) {
    for (std::size_t i = 0; i < kResultControls.size(); ++i) {
        // A result with no value empties its field; results_ and kResultControls share one index.
        const std::optional<double> value = WindowResult(sg_, kResultControls[i].result);
        results_[i]->setText(
            value ? QString::fromStdString(FormatDigits(*value, digits_, decimalSeparator))
                  : QString());
        results_[i]->edit()->setCursorPosition(0);  // the leading digits matter most
    }
}

void Tfm_LR1::enableInputsNeeding(InputNeeds needs, bool enabled) {
    // kInputFields is in CaseInput order, so the index converts to the field; inputs with other
    // needs are left as they are.
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
        if (kInputFields[i].needs == needs) input(static_cast<CaseInput>(i))->setEnabled(enabled);
}

void Tfm_LR1::RG_TNClick(QObject*) {
    guarded([&] {
        const int item = RG_TN->itemIndex();
        // No item chosen leaves the case and the fields untouched.
        if (item < 0) return;
        sg_.CoolantCode = kCoolantChoices[item].code;
        // The pressure sets the density of water, helium and CO2; the balance
        // takes it for water alone.
        enableInputsNeeding(InputNeeds::WaterCoolant,
                            StateNeedsPressure(kCoolantChoices[item].code));
    });
}

void Tfm_LR1::RG_WklPPClick(QObject*) {
    guarded([&] {
        const int item = RG_WklPP->itemIndex();
        if (item < 0) return;
        // The placement is in the case before the picture loads, so a missing picture is reported
        // through guarded with the placement already written.
        sg_.ReheaterPlacement = kReheaterChoices[item].placement;
        Image1->setPlacementPicture(LoadJpeg(FindPicture(kReheaterChoices[item].picture)));
    });
}

void Tfm_LR1::selectSectionSet(std::int32_t set) {
    sg_.SectionSet = set;
    const SectionFlags flags = FlagsOfSectionSet(set);
    sg_.SuperheaterFlag = flags.SuperheaterFlag;
    sg_.ReheaterFlag = flags.ReheaterFlag;
    // Only inputs needing the superheater or reheater change: each is enabled exactly where its
    // flag equals kSectionPresent.
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        const InputNeeds needs = kInputFields[i].needs;
        if (needs == InputNeeds::Superheater || needs == InputNeeds::Reheater) {
            const char flag =
                needs == InputNeeds::Superheater ? flags.SuperheaterFlag : flags.ReheaterFlag;
            input(static_cast<CaseInput>(i))->setEnabled(flag == kSectionPresent);
        }
    }
}

void Tfm_LR1::RB_E_IClick(QObject*) {
    guarded([&] {
        selectSectionSet(kSetEconomizerEvaporator);
        // Economizer and evaporator only: both placement groups are greyed.
        RG_WklPP->setEnabled(false);
        RG_WklPE->setEnabled(false);
    });
}

void Tfm_LR1::RB_E_PEClick(QObject*) {
    guarded([&] {
        selectSectionSet(kSetWithSuperheater);
        RG_WklPP->setEnabled(false);
        // The superheater placement is offered only with natural circulation, as RBut_EClick also
        // checks from its side.
        RG_WklPE->setEnabled(RBut_E->isChecked());
    });
}

void Tfm_LR1::RB_E_PPClick(QObject*) {
    guarded([&] {
        selectSectionSet(kSetWithReheater);
        RG_WklPP->setEnabled(true);
        RG_WklPE->setEnabled(false);
        // The reheater needs the once-through evaporator.
        Uncheck(RBut_E);
        RBut_P->setChecked(true);
    });
}

void Tfm_LR1::RBut_EClick(QObject*) {
    guarded([&] {
        // Natural circulation enables its own inputs, greys the reheater placement and offers the
        // superheater placement only with RB_E_PE.
        sg_.EvaporatorKind = kNaturalCirculation;
        enableInputsNeeding(InputNeeds::NaturalCirculation, true);
        RG_WklPP->setEnabled(false);
        RG_WklPE->setEnabled(RB_E_PE->isChecked());
    });
}

void Tfm_LR1::RBut_PClick(QObject*) {
    guarded([&] {
        // Once-through greys the natural-circulation inputs and the superheater placement; the
        // reheater group stays as the section set left it.
        sg_.EvaporatorKind = kOnceThrough;
        enableInputsNeeding(InputNeeds::NaturalCirculation, false);
        RG_WklPE->setEnabled(false);
    });
}

}  // namespace orvanta
