// Inputs that make no physical sense: their fields amber, the warnings as
// their tooltips and in a banner over the results, named by the captions the
// window shows. The results stay as computed.
#include "app/window/U_LR1.h"
#include "app/window/field_tips.h"
#include "case/case_warnings.h"

namespace orvanta {
namespace {

constexpr const char* kBannerHead = "results of inputs that make no physical sense";

// "T'1, С = " names T'1: the caption up to its unit or its equals sign.
std::string CaptionName(const QString& caption) {
    QString name = caption.section(',', 0, 0).section(" =", 0, 0);
    return name.trimmed().toStdString();
}

}  // namespace

InputNamer Tfm_LR1::captionNamer() const {
    return [this](CaseInput field) { return CaptionName(input(field)->label()->text()); };
}

void Tfm_LR1::styleField(CaseInput field) {
    QLineEdit* edit = input(field)->edit();
    if (edit->property("badInput").toBool())
        edit->setStyleSheet(
            QStringLiteral("QLineEdit { border: 2px solid rgb(204, 0, 0); "
                           "background: rgb(255, 226, 226); }"));
    else if (edit->property("warnedInput").toBool())
        edit->setStyleSheet(
            QStringLiteral("QLineEdit { border: 2px solid rgb(230, 140, 0); "
                           "background: rgb(255, 236, 179); }"));
    else
        edit->setStyleSheet(QString());
}

void Tfm_LR1::showInputWarnings(const CaseOutcome* outcome) {
    std::array<QStringList, kCaseInputCount> tips;
    QStringList lines;
    if (outcome != nullptr) {
        for (const InputWarning& w : WarnedInputs(outcome->calculated, captionNamer())) {
            const QString line = QString::fromStdString(w.text);
            lines << line;
            for (CaseInput field : w.inputs) tips[static_cast<std::size_t>(field)] << line;
        }
    }
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const auto field = static_cast<CaseInput>(i);
        QLineEdit* edit = input(field)->edit();
        const bool warned = !tips[i].isEmpty();
        if (!warned && !edit->property("warnedInput").toBool()) continue;
        edit->setProperty("warnedInput", warned);
        edit->setToolTip(warned ? tips[i].join('\n') + "\n\n" + InputTip(field) : InputTip(field));
        styleField(field);
    }
    surfaces_->setInputWarnings(lines);
    warningBanner_->setText(QString::fromUtf8(kBannerHead) + ":\n" + lines.join('\n'));
    if (lines.isEmpty()) warningBanner_->hide();
}

}  // namespace orvanta
