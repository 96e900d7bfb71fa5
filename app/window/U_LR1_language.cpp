// The window in the language View ▸ Language chose: the captions of the
// fields and options from the case schema, the window's own, the tooltips
// and the scheme picture, set again whenever the language changes.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include "app/commands/menu_bar.h"
#include "app/i18n/language.h"
#include "app/window/U_LR1.h"
#include "app/window/field_tips.h"
#include "app/window/window_captions.h"
#include "case/option_choices.h"

namespace orvanta {
namespace {

QString WindowText(const char* caption) {
    return QCoreApplication::translate(kWindowContext, caption);
}

template <std::size_t N, typename Choice>
void SetItems(RadioGroup& group, const std::array<Choice, N>& choices,
              QString (*text)(const char*)) {
    for (std::size_t i = 0; i < N; ++i)
        group.button(static_cast<int>(i))->setText(text(choices[i].caption));
}

}  // namespace

void Tfm_LR1::setLanguage(Language language) {
    guarded([&] {
        UseLanguage(language);
        // Qt posts the change; the window follows before the menu closes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    });
    // A language that could not be loaded leaves the mark where it was.
    if (auto* kept = findChild<QAction*>(LanguageActionName(CurrentLanguage())))
        kept->setChecked(true);
}

void Tfm_LR1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void Tfm_LR1::retranslate() {
    updateTitle();
    for (auto [label, text] :
         {std::pair{Label1, captions::kInputs}, std::pair{Label2, captions::kResults}}) {
        label->setText(WindowText(text));
        label->adjustSize();
    }
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const auto field = static_cast<CaseInput>(i);
        inputs_[i]->setCaption(SchemaText(InputFieldOf(field).caption));
        if (!inputs_[i]->edit()->property("warnedInput").toBool())
            inputs_[i]->edit()->setToolTip(InputTip(field));
    }
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const CaseResult result = kResultControls[i].result;
        results_[i]->setCaption(SchemaText(ResultFieldOf(result).caption));
        results_[i]->edit()->setToolTip(ResultTip(result));
    }
    // The warned fields' tooltips and the banner name the captions just set.
    for (const LabeledEdit* field : inputs_)
        if (field->edit()->property("warnedInput").toBool() && outcome_) {
            showInputWarnings(&*outcome_);
            break;
        }
    RG_TN->setTitle(WindowText(captions::kCoolant));
    SetItems(*RG_TN, kCoolantChoices, SchemaText);
    GB1_STR->setTitle(WindowText(captions::kSectionSet));
    RG_WklPP->setTitle(WindowText(captions::kReheaterPlacement));
    SetItems(*RG_WklPP, kReheaterChoices, PlacementText);
    RG_WklPE->setTitle(WindowText(captions::kSuperheaterPlacement));
    SetItems(*RG_WklPE, kSuperheaterChoices, PlacementText);
    GB_IS->setTitle(WindowText(captions::kEvaporatorKind));
    for (auto [button, text] : {std::pair{RBut_E, captions::kNaturalCirculation},
                                std::pair{RBut_P, captions::kOnceThrough}}) {
        button->setText(WindowText(text));
        button->adjustSize();
    }
    showScheme();
}

}  // namespace orvanta
