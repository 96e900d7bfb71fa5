// What the window adds to its designed controls for use from the keyboard
// and for reading: read-only results out of the Tab chain, tooltips, Return
// and F9 to calculate, the Tab order by columns from D, and the note on stale
// results.
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "app/window/U_LR1.h"
#include "app/window/field_tips.h"
#include "common/errors.h"
#include "common/input_integer.h"
#include "common/input_number.h"

namespace orvanta {
namespace {

bool Converts(CaseInput field, const QString& text, const QString& separator) {
    try {
        if (InputFieldOf(field).real != nullptr)
            ParseInputNumber(text.toStdString(), separator.toStdString());
        else
            ParseInputInteger(text.toStdString());
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Top to bottom, as the column shows them.
template <typename Control, std::size_t N>
std::vector<QWidget*> ByRow(const std::array<Control, N>& controls,
                            const std::array<LabeledEdit*, N>& fields) {
    std::vector<std::size_t> order(N);
    for (std::size_t i = 0; i < N; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return controls[a].top < controls[b].top;
    });
    std::vector<QWidget*> edits;
    for (std::size_t i : order) edits.push_back(fields[i]->edit());
    return edits;
}

}  // namespace

void Tfm_LR1::refineControls() {
    resultText_ = results_.front()->edit()->palette().color(QPalette::Text);
    for (std::size_t i = 0; i < results_.size(); ++i) {
        results_[i]->edit()->setReadOnly(true);
        // Selected by the mouse for copying; Tab passes them by.
        results_[i]->edit()->setFocusPolicy(Qt::ClickFocus);
    }
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const auto field = static_cast<CaseInput>(i);
        QLineEdit* edit = inputs_[i]->edit();
        connect(edit, &QLineEdit::returnPressed, Button2, &QPushButton::click);
        connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            if (input(field)->edit()->property("badInput").toBool() &&
                Converts(field, text, decimalSeparator()))
                markField(field, false);
            caseEdited();
        });
    }
    for (RadioGroup* g : {RG_TN, RG_WklPP, RG_WklPE})
        connect(g, &RadioGroup::clicked, this, &Tfm_LR1::caseEdited);
    for (QRadioButton* b : {RB_E_I, RB_E_PE, RB_E_PP, RBut_E, RBut_P})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) caseEdited();
        });
    for (QRadioButton* b : Panel2->findChildren<QRadioButton*>()) b->installEventFilter(this);

    staleNote_ = new QLabel(Panel1);  // its text comes with the stale state
    staleNote_->setObjectName("StaleNote");
    staleNote_->setFont(scale_.font(16, true));
    staleNote_->setWordWrap(true);  // placed between Calk and Close with the bar
    QPalette p = staleNote_->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    staleNote_->setPalette(p);
    staleNote_->hide();
    BitBtn1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    Button2->setShortcut(QKeySequence(Qt::Key_F9));
    Button2->setToolTip(QStringLiteral("Calculate the case (F9, or Return in any input)"));

    // Column by column from D: inputs, options, then the buttons.
    std::vector<QWidget*> chain = ByRow(kInputControls, inputs_);
    for (RadioGroup* g : {RG_TN})
        for (int i = 0; i < g->count(); ++i) chain.push_back(g->button(i));
    for (QWidget* b : {RB_E_I, RB_E_PE, RB_E_PP}) chain.push_back(b);
    for (RadioGroup* g : {RG_WklPP, RG_WklPE})
        for (int i = 0; i < g->count(); ++i) chain.push_back(g->button(i));
    for (QWidget* b : {RBut_E, RBut_P}) chain.push_back(b);
    chain.push_back(Button2);
    chain.push_back(BitBtn1);
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    chain.front()->setFocus();
}

bool Tfm_LR1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == warningBanner_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        markViewTabs();
    if (event->type() == QEvent::KeyPress && qobject_cast<QRadioButton*>(watched) != nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button2->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanta
