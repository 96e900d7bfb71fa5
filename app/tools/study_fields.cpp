#include "app/tools/study_fields.h"

#include <QEvent>
#include <QLocale>

#include "app/i18n/language.h"
#include "balance/options.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

// The window's caption, in its language, without its " = " or trailing blanks.
QString CaptionText(const char* caption) {
    QString text = SchemaText(caption);
    if (text.endsWith(" = ")) text.chop(3);
    return text.trimmed();
}

QString ItemText(const char* name, const char* meaning, const char* unit, const char* caption) {
    QString text = QString::fromUtf8(name) + " — " + QString::fromUtf8(meaning);
    if (*unit != '\0') text += ", " + QString::fromUtf8(unit);
    if (caption != nullptr) text += " (" + CaptionText(caption) + ")";
    return text;
}

QString InputItemOf(int input) {
    return InputItemText(InputFieldOf(static_cast<CaseInput>(input)));
}
QString ResultItemOf(int result) {
    return ResultItemText(ResultFieldOf(static_cast<CaseResult>(result)));
}

// Sets a combo's items again from their data when the language changes,
// while the dialog stays open.
class ItemRetranslator : public QObject {
public:
    static constexpr const char* kName = "itemRetranslator";
    ItemRetranslator(QComboBox& combo, QString (*text)(int)) : QObject(&combo), text_(text) {
        setObjectName(kName);
        combo.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            if (auto* combo = qobject_cast<QComboBox*>(watched))
                for (int i = 0; i < combo->count(); ++i)
                    if (const QVariant data = combo->itemData(i);
                        data.isValid() && data.toInt() >= 0)
                        combo->setItemText(i, text_(data.toInt()));
        return false;
    }

private:
    QString (*text_)(int);
};

void Retranslated(QComboBox& combo, QString (*text)(int)) {
    if (combo.findChild<QObject*>(ItemRetranslator::kName, Qt::FindDirectChildrenOnly) == nullptr)
        new ItemRetranslator(combo, text);
}

}  // namespace

std::vector<CaseInput> OfferedInputs(const SgCase& sg, bool withInteger) {
    std::vector<CaseInput> inputs;
    for (int i = 0; i < kCaseInputCount; ++i) {
        const auto input = static_cast<CaseInput>(i);
        const InputField& field = InputFieldOf(input);
        if (TakesInput(sg, field) && (withInteger || field.real != nullptr))
            inputs.push_back(input);
    }
    return inputs;
}

std::vector<CaseResult> WrittenResults(const SgCase& sg) {
    const ResultsMask written = ResultsWritten(sg.EvaporatorKind, sg.SectionSet);
    std::vector<CaseResult> results;
    for (int i = 0; i < kCaseResultCount; ++i) {
        const auto result = static_cast<CaseResult>(i);
        if (IsWritten(ResultFieldOf(result), written)) results.push_back(result);
    }
    return results;
}

QString InputItemText(const InputField& field) {
    return ItemText(field.name, field.meaning, field.unit, field.caption);
}

QString ResultItemText(const ResultField& field) {
    return ItemText(field.name, field.meaning, field.unit, field.caption);
}

void AddInputItems(QComboBox& combo, const std::vector<CaseInput>& inputs) {
    for (const CaseInput input : inputs)
        combo.addItem(InputItemText(InputFieldOf(input)), static_cast<int>(input));
    Retranslated(combo, InputItemOf);
}

void AddResultItems(QComboBox& combo, const std::vector<CaseResult>& results) {
    for (const CaseResult result : results)
        combo.addItem(ResultItemText(ResultFieldOf(result)), static_cast<int>(result));
    Retranslated(combo, ResultItemOf);
}

QString ShownNumber(double value, int digits) {
    return QString::fromStdString(FormatDigits(value, digits, DecimalMark()));
}

std::string DecimalMark() {
    return QLocale().decimalPoint().toStdString();
}

}  // namespace orvanta
