// The main window: inputs, options, results and the scheme picture.
//
// Selecting a radio item or checking a radio button, by the user or from
// code, runs its handler at once; unchecking runs none, nor does checking a
// button that is already checked. FormCreate relies on this.
// Every handler shows an error raised inside it through the error reporter
// and ends; the window stays as it was.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>

#include "app/design_scale.h"
#include "app/error_report.h"
#include "app/labeled_edit.h"
#include "app/radio_group.h"
#include "app/scheme_view.h"
#include "app/window_fields.h"
#include "case/case_schema.h"
#include "case/sg_case.h"

namespace orvanta {

class Tfm_LR1 : public QWidget {
    Q_OBJECT
public:
    // Without a reporter errors go to the standard error box.
    explicit Tfm_LR1(ErrorReporter reporter = {}, QWidget* parent = nullptr);

    // The calculation case of this window, all zero until the handlers write it.
    const SgCase& sgCase() const { return sg_; }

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

private:
    void createControls();
    void connectHandlers();
    // Runs a handler's body; an error ends it and is reported.
    void guarded(const std::function<void()>& body);
    void showResults(const std::string& decimalSeparator);
    // The section set's options, and its superheater and reheater inputs enabled.
    void selectSectionSet(std::int32_t set);
    void enableInputsNeeding(InputNeeds needs, bool enabled);
    LabeledEdit* input(CaseInput field) const { return inputs_[static_cast<std::size_t>(field)]; }

    SgCase sg_;
    ErrorReporter report_;
    DesignScale scale_;

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    SchemeView* Image1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    RadioGroup* RG_TN = nullptr;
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
