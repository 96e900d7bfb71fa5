/*
 * Ties study inputs and targets to combo boxes and to the window's texts. Each item carries data
 * that names it: a case input or result as its enum's int, anything else as its name string.
 * InputOfItem and TargetOfItem turn that data back, giving none for -1, an int out of range or an
 * unknown name. Item texts are built from schema captions in the current language, and one
 * ItemRetranslator per combo rebuilds them from the data when the language changes. The results
 * offered are those the scheme writes for the case, less those of an absent superheater or
 * reheater, followed by the sized targets.
 */
#include "app/tools/study_fields.h"

#include <QEvent>
#include <QLocale>
#include <QSignalBlocker>

#include "app/i18n/language.h"
#include "balance/options.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

// The window's caption, in its language, without its " = " or trailing blanks.
QString CaptionText(const char* caption) {
    QString text = SchemaText(caption);
    // A caption ending in " = " loses it, so "Name, unit = " becomes "Name, unit".
    if (text.endsWith(" = ")) text.chop(3);
    return text.trimmed();
}

// The caption's name, before its unit.
QString CaptionName(const char* caption) {
    // Keeps the text before the first comma: "Name, unit" gives "Name".
    return CaptionText(caption).section(',', 0, 0).trimmed();
}

QString ItemText(const std::string& name, const std::string& meaning, const char* unit,
                 const char* caption) {
    // Reads "name — meaning, unit (caption)"; the unit is left out when empty and the caption when
    // null.
    QString text = QString::fromStdString(name) + " — " + QString::fromStdString(meaning);
    if (*unit != '\0') text += ", " + QString::fromUtf8(unit);
    if (caption != nullptr) text += " (" + CaptionText(caption) + ")";
    return text;
}

QString InputItemOf(const QVariant& data) {
    const std::optional<StudyInput> input = InputOfItem(data);
    return input ? InputItemText(*input) : QString();
}
QString ResultItemOf(const QVariant& data) {
    const std::optional<StudyTarget> target = TargetOfItem(data);
    return target ? ResultItemText(*target) : QString();
}

// Sets a combo's items again from their data when the language changes,
// while the dialog stays open; an item its data names nothing keeps its text.
class ItemRetranslator : public QObject {
public:
    static constexpr const char* kName = "itemRetranslator";
    ItemRetranslator(QComboBox& combo, QString (*text)(const QVariant&))
        : QObject(&combo), text_(text) {
        // The object name lets Retranslated find an existing filter, so each combo gets only one;
        // as the combo's child, it goes with the combo.
        setObjectName(kName);
        combo.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            if (auto* combo = qobject_cast<QComboBox*>(watched))
                for (int i = 0; i < combo->count(); ++i)
                    if (const QString text = text_(combo->itemData(i)); !text.isEmpty())
                        combo->setItemText(i, text);
        // Returns false so the combo still handles the event itself.
        return false;
    }

private:
    QString (*text_)(const QVariant&);
};

void Retranslated(QComboBox& combo, QString (*text)(const QVariant&)) {
    if (combo.findChild<QObject*>(ItemRetranslator::kName, Qt::FindDirectChildrenOnly) == nullptr)
        new ItemRetranslator(combo, text);
}

}  // namespace

std::vector<StudyInput> OfferedInputs(const SgCase& sg, bool withInteger) {
    return OfferedStudyInputs(sg, withInteger);
}

bool OfLackingSection(const SgCase& sg, CaseResult result) {
    // Gpe and Qpe are dropped without a superheater, Gpp and Qpp without a reheater; every other
    // result is kept.
    const SectionFlags flags = FlagsOfSectionSet(sg.SectionSet);
    switch (result) {
        case CaseResult::Gpe:
        case CaseResult::Qpe:
            return flags.SuperheaterFlag != kSectionPresent;
        case CaseResult::Gpp:
        case CaseResult::Qpp:
            return flags.ReheaterFlag != kSectionPresent;
        default:
            return false;
    }
}

std::vector<CaseResult> WrittenResults(const SgCase& sg) {
    const ResultsMask written = ResultsWritten(sg.EvaporatorKind, sg.SectionSet);
    std::vector<CaseResult> results;
    // Walks the results in enum order, so the boxes list them in that order.
    for (int i = 0; i < kCaseResultCount; ++i) {
        const auto result = static_cast<CaseResult>(i);
        if (IsWritten(ResultFieldOf(result), written) && !OfLackingSection(sg, result))
            results.push_back(result);
    }
    return results;
}

std::vector<StudyTarget> OfferedTargets(const SgCase& sg) {
    std::vector<StudyTarget> targets;
    for (const CaseResult result : WrittenResults(sg)) targets.emplace_back(result);
    // The written results come first, then the sizing targets.
    for (const SizingTarget& sized : SizedTargets(sg)) targets.emplace_back(sized);
    return targets;
}

QString InputItemText(const StudyInput& input) {
    if (const InputField* field = input.input())
        return ItemText(field->name, field->meaning, field->unit, field->caption);
    const GeometryKeyRef& key = *input.geometryKey();
    // A geometry key has no caption of its own, so its meaning is the section name followed by the
    // key's caption.
    return ItemText(input.name(), std::string(SectionName(key.section)) + " " + key.key->caption,
                    key.key->unit, nullptr);
}

QString AxisName(const StudyInput& input) {
    if (const InputField* field = input.input()) return CaptionName(field->caption);
    const GeometryKeyRef& key = *input.geometryKey();
    return QString::fromUtf8(SectionName(key.section)) + " " + QString::fromUtf8(key.key->caption);
}

QString AxisName(const StudyTarget& target) {
    if (const ResultField* field = target.result()) return CaptionName(field->caption);
    return QString::fromStdString(target.meaning());
}

QString ResultItemText(const StudyTarget& target) {
    const ResultField* field = target.result();
    return ItemText(target.name(), target.meaning(), target.unit(),
                    field != nullptr ? field->caption : nullptr);
}

QVariant ItemData(const StudyInput& input) {
    // A case input is stored as its enum int and a geometry key as its name string; InputOfItem
    // reads either back.
    if (const std::optional<CaseInput> field = input.caseInput()) return static_cast<int>(*field);
    return QString::fromStdString(input.name());
}

QVariant ItemData(const StudyTarget& target) {
    if (const std::optional<CaseResult> field = target.caseResult())
        return static_cast<int>(*field);
    return QString::fromStdString(target.name());
}

std::optional<StudyInput> InputOfItem(const QVariant& data) {
    // String data is looked up by name; other data must be an int inside the enum's range, so the
    // placeholder's -1 and invalid data give none.
    if (data.typeId() == QMetaType::QString) return FindStudyInput(data.toString().toStdString());
    const int i = data.isValid() ? data.toInt() : -1;
    if (i < 0 || i >= kCaseInputCount) return std::nullopt;
    return StudyInput(static_cast<CaseInput>(i));
}

std::optional<StudyTarget> TargetOfItem(const QVariant& data) {
    if (data.typeId() == QMetaType::QString) return FindStudyTarget(data.toString().toStdString());
    const int i = data.isValid() ? data.toInt() : -1;
    if (i < 0 || i >= kCaseResultCount) return std::nullopt;
    return StudyTarget(static_cast<CaseResult>(i));
}

void AddInputItems(QComboBox& combo, const std::vector<StudyInput>& inputs) {
    for (const StudyInput& input : inputs) combo.addItem(InputItemText(input), ItemData(input));
    // Retranslated installs its filter only once, so adding items again does not stack filters.
    Retranslated(combo, InputItemOf);
}

void AddResultItems(QComboBox& combo, const std::vector<StudyTarget>& results) {
    for (const StudyTarget& result : results)
        combo.addItem(ResultItemText(result), ItemData(result));
    Retranslated(combo, ResultItemOf);
}

namespace {

template <typename Add>
void ReplaceItems(QComboBox& combo, const Add& add) {
    // Signals are blocked, so the rebuild fires no currentIndexChanged; callers refresh whatever
    // depends on the choice themselves.
    const QSignalBlocker quiet(combo);
    const QVariant kept = combo.currentData();
    // Walks backwards so that removals do not shift items not yet visited; items with negative
    // data, such as the "—" placeholder, stay, while string data reads as 0 and is removed.
    for (int i = combo.count(); i-- > 0;)
        if (combo.itemData(i).toInt() >= 0) combo.removeItem(i);
    add();
    const int at = combo.findData(kept);
    // The old choice is found again by its data; if it is gone, index 0 is chosen (the "—" where
    // there is one), or -1 for an empty box.
    combo.setCurrentIndex(at >= 0 ? at : (combo.count() > 0 ? 0 : -1));
}

}  // namespace

void ReplaceInputItems(QComboBox& combo, const std::vector<StudyInput>& inputs) {
    ReplaceItems(combo, [&] { AddInputItems(combo, inputs); });
}

void ReplaceResultItems(QComboBox& combo, const std::vector<StudyTarget>& results) {
    ReplaceItems(combo, [&] { AddResultItems(combo, results); });
}

QString ShownNumber(double value, int digits) {
    // Uses the locale's decimal mark, so a locale with a comma shows 215,5.
    return QString::fromStdString(FormatDigits(value, digits, DecimalMark()));
}

std::string DecimalMark() {
    // Taken from the default QLocale; the dialog passes the same mark to ParseStudyValues.
    return QLocale().decimalPoint().toStdString();
}

}  // namespace orvanta
