// The main window: inputs, options, results and the scheme picture on a panel
// of their own design size, scrolled when the window is smaller, and the
// temperature–heat diagram beside it taking whatever room is left.
//
// Selecting a radio item or checking a radio button, by the user or from
// code, runs its handler at once; unchecking runs none, nor does checking a
// button that is already checked. FormCreate relies on this.
// Every handler shows an error raised inside it through the error reporter
// and ends; the window stays as it was.
#pragma once

#include <QComboBox>
#include <QFocusFrame>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "app/commands/window_dialogs.h"
#include "app/diagram/diagram_view.h"
#include "app/diagram/heads_table.h"
#include "app/diagram/surfaces_table.h"
#include "app/i18n/language.h"
#include "app/tools/study_settings.h"
#include "app/window/design_scale.h"
#include "app/window/error_report.h"
#include "app/window/labeled_edit.h"
#include "app/window/panel_arrangement.h"
#include "app/window/property_set_choice.h"
#include "app/window/radio_group.h"
#include "app/window/scheme_view.h"
#include "app/window/window_fields.h"
#include "app/window/window_state.h"
#include "balance/results_written.h"
#include "case/case_outcome.h"
#include "case/case_schema.h"
#include "case/case_warnings.h"
#include "case/sg_case.h"
#include "sizing/geometry.h"

namespace orvanta {

class CaseFileActions;

class Tfm_LR1 : public QWidget {
    Q_OBJECT
public:
    // Without a reporter errors go to the standard error box.
    explicit Tfm_LR1(ErrorReporter reporter = {}, QWidget* parent = nullptr);
    // Stops the focus mark following the application's focus first: the
    // controls' destruction moves the focus.
    ~Tfm_LR1() override;

    // The menus over the whole panel beside the diagram at its preferred size.
    QSize sizeHint() const override;

    // The calculation case of this window, all zero until the handlers write it.
    const SgCase& sgCase() const { return sg_; }

    // ---- The case as shown ----------------------------------------------------
    // The options and the fourteen inputs read from the fields as "Calk" reads
    // them; a field that does not convert throws as it does there, and is marked.
    SgCase shownCase();
    // Sets the options through their handlers, fills the inputs, keeps the
    // geometry, then "Calk". Returns whether the calculation ran through.
    bool presentCase(const SgCase& sg, std::optional<Geometry> geometry = std::nullopt);
    // The case's tube geometry, as its file gave it; none for a case that
    // never had one, which is sized with the defaults and saved without one.
    const std::optional<Geometry>& geometry() const { return geometry_; }
    // FormCreate's state, no results.
    void resetToStart();
    // The results of the last "Calk" while they belong to the inputs shown.
    const ResultsMask* currentResults() const { return shown_ && !stale_ ? &written_ : nullptr; }
    // The last calculation while its results are current.
    const CaseOutcome* currentOutcome() const {
        return currentResults() != nullptr ? &*outcome_ : nullptr;
    }
    bool resultsStale() const { return stale_; }
    // The sizing of that calculation, with the case's geometry or the defaults.
    const CaseSizing* currentSizing() const {
        return currentResults() != nullptr ? &*sizing_ : nullptr;
    }

    // ---- Tools --------------------------------------------------------------------
    // The study and goal-seek dialogs on the case as the fields show it.
    void openStudy();
    void openGoalSeek();
    // The tube geometry of the case in a dialog; its OK changes the case.
    void openGeometry();
    // A geometry other than the case's marks the case modified and its results stale.
    void setGeometry(const Geometry& geometry);

    // ---- Presentation -----------------------------------------------------------
    int digits() const { return digits_; }
    void setDigits(int digits);
    // View ▸ Language: the translator changed and the window retranslated at once.
    void setLanguage(Language language);
    QString decimalSeparator() const;
    // A number as the result fields show it.
    QString shownNumber(double value) const;
    QImage schemeImage() const { return Image1->image(); }
    // The diagram of the current results at this size; null without one.
    QImage diagramImage(const QSize& size) const;
    // The calculation that diagram is drawn from; none without a diagram.
    std::optional<CaseOutcome> diagramOutcome() const;

    // ---- Kept between runs --------------------------------------------------------
    // The size, the split once the user moved it, the digits, the study's
    // settings and the language; written to the settings when the window closes.
    WindowState windowState() const;
    // Puts them back, the size bounded by the screen; digits View does not offer are left.
    void restoreWindowState(const WindowState& state);

    // ---- Around the panel -------------------------------------------------------
    CaseFileActions& caseFile() const { return *caseFile_; }
    // Replaces the file dialogs and message boxes; tests answer them.
    void setDialogs(WindowDialogs dialogs);
    const WindowDialogs& dialogs() const { return dialogs_; }
    const ErrorReporter& reporter() const { return report_; }

signals:
    // A scheme option or the coolant changed, by the user or from a case: the
    // open study and goal-seek dialogs offer what the new scheme takes.
    void optionsChanged();

public slots:
    void FormCreate(QObject* Sender);
    void Button2Click(QObject* Sender);
    void RG_TNClick(QObject* Sender);
    void RG_WklPPClick(QObject* Sender);
    void RB_E_IClick(QObject* Sender);
    void RB_E_PEClick(QObject* Sender);
    void RB_E_PPClick(QObject* Sender);
    void RBut_EClick(QObject* Sender);
    void RBut_PClick(QObject* Sender);
    // The picture of the scheme the options choose.
    void showScheme();

protected:
    // The panel's arrangement follows the window's room. Until the user moves
    // the splitter, the panel takes what the diagram's minimum leaves, up to
    // its whole width; the diagram takes the rest. After, the panel keeps its
    // share of the width, and never less than its three columns while the
    // diagram keeps its minimum. A window too narrow for the three columns and
    // the diagram's room shows one of them at a time, by tabs at its side.
    void resizeEvent(QResizeEvent* event) override;
    // Unsaved changes ask first.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Return on an option calculates, as it does on an input; the banner
    // shown or hidden marks the diagram's tab.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // View ▸ Language: every caption, item, tooltip and the picture again.
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    // The captions, items and tooltips in the current language.
    void retranslate();
    // Read-only results, tooltips, Return and the order of Tab.
    void refineControls();
    void updateTitle();
    // An input or option changed other than by loading a case.
    void caseEdited();
    void setStale(bool stale);
    void markField(CaseInput field, bool bad);
    // The marks of the last calculation's input warnings: amber fields with the
    // warnings as tooltips, and the banner while its results are shown.
    void showInputWarnings(const CaseOutcome* outcome);
    // Names an input by its field's caption, as the warnings of the window do.
    InputNamer captionNamer() const;
    // A field's look from its marks: one that does not read over one warned of.
    void styleField(CaseInput field);
    // The panel in its scroll area and the diagram beside it.
    void arrangeWindow();
    // Side by side where the diagram keeps its room, else by turns under the
    // tabs; then the panel and the split for the window's size.
    void arrangeViews(const QSize& windowSize);
    // The panel, the diagram or both, as the tabs choose.
    void showViews();
    // The diagram's tab carries the banner's warning while the banner is on.
    void markViewTabs();
    // The focus mark around an option button, Calk or Close; none elsewhere.
    void markFocus(QWidget* focused);
    // The panel's arrangement for the splitter's room, at the window's size.
    void arrangePanel(const QSize& windowSize);
    void splitWidth(int width);
    int scrollBarWidth() const;
    void connectHandlers();
    // Runs a handler's body; an error ends it and is reported.
    void guarded(const std::function<void()>& body);
    void showResults(const std::string& decimalSeparator);
    // The calculation's diagram and heads, where it has a diagram.
    void showDiagram(const CaseOutcome& outcome, const std::string& decimalSeparator);
    // The sizing along the diagram's sections for its second axis, where the
    // case sized; the choice of the axis greyed where it did not.
    void showLocalSizing(const Geometry& geometry);
    // The section set's options, and its superheater and reheater inputs enabled.
    void selectSectionSet(std::int32_t set);
    void enableInputsNeeding(InputNeeds needs, bool enabled);
    LabeledEdit* input(CaseInput field) const { return inputs_[static_cast<std::size_t>(field)]; }

    SgCase sg_;
    std::optional<Geometry> geometry_;
    std::optional<CaseOutcome> outcome_;  // of the last Calk
    std::optional<CaseSizing> sizing_;    // ... when its balance ran through
    ErrorReporter report_;
    WindowDialogs dialogs_;
    CaseFileActions* caseFile_ = nullptr;
    ResultsMask written_{};
    bool shown_ = false;  // results on show
    bool stale_ = false;  // ... that no longer belong to the inputs
    // The stale state the result fields and the note were last set to show.
    std::optional<bool> shownStale_;
    bool loading_ = false;      // the fields and options are being set from a case
    bool calkStopped_ = false;  // the last Calk stopped, and nothing changed since
    int digits_ = kStartDigits;
    QLabel* staleNote_ = nullptr;
    StudySettings study_;  // as the last study dialog was left
    QLabel* warningBanner_ = nullptr;
    QColor resultText_;
    DesignScale scale_;

    QWidget* controlPanel_ = nullptr;  // every control below, at its design size
    QScrollArea* controlScroll_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* diagramPanel_ = nullptr;
    QFrame* pictureFrame_ = nullptr;
    std::optional<PanelGeometry> panelGeometry_;  // as the panel is arranged
    double split_ = 0;  // the panel's share of the width the user chose; 0: none
    QMenuBar* menuBar_ = nullptr;
    QTabBar* viewTabs_ = nullptr;       // shown where the two take turns
    QFocusFrame* focusMark_ = nullptr;  // around the focused option or button
    QMetaObject::Connection focusFollowed_;
    DiagramView* diagram_ = nullptr;
    HeadsTable* heads_ = nullptr;
    SurfacesTable* surfaces_ = nullptr;
    QComboBox* secondAxis_ = nullptr;  // offered while the diagram has its sizing

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    SchemeView* Image1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    RadioGroup* RG_TN = nullptr;
    PropertySetChoice* CB_PropertySet = nullptr;  // in RG_TN's title row
    QGroupBox* GB1_STR = nullptr;
    QRadioButton* RB_E_I = nullptr;
    QRadioButton* RB_E_PE = nullptr;
    QRadioButton* RB_E_PP = nullptr;
    RadioGroup* RG_WklPP = nullptr;
    RadioGroup* RG_WklPE = nullptr;
    QGroupBox* GB_IS = nullptr;
    QRadioButton* RBut_E = nullptr;
    QRadioButton* RBut_P = nullptr;
    std::array<LabeledEdit*, kCaseInputCount> inputs_{};          // in reading order
    std::array<LabeledEdit*, kResultControls.size()> results_{};  // in writing order
};

}  // namespace orvanta
