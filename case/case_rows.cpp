/*
 * Lays a case out as table rows. It writes the five option rows with their choices' captions, then
 * a property-set row only when the set is not the default. Next comes one row per input, its value
 * as a double. When a results mask is given, it adds one row per written result, scaled to its
 * shown unit. An option value that no choice has reads as its number.
 */
#include "case/case_rows.h"

#include <algorithm>

#include "case/case_file.h"
#include "case/option_choices.h"

namespace orvanta {
namespace {

// Returns the caption of the first choice whose member equals value; a value no choice has, such
// as a placement of 99, reads as "99".
template <std::size_t N, typename Choice, typename Value>
std::string CaptionOf(const std::array<Choice, N>& choices, Value Choice::*member, Value value) {
    for (const Choice& c : choices)
        if (c.*member == value) return c.caption;
    return std::to_string(value);
}

std::string SectionSetWords(std::int32_t set) {
    if (set == kSetEconomizerEvaporator) return "E + Ev";
    if (set == kSetWithSuperheater) return "E + Ev + PS";
    if (set == kSetWithReheater) return "E + Ev + PS + SS";
    return std::to_string(set);
}

// Option rows carry words and no number, so RowValue shows the words.
CaseRow OptionRow(CaseOption option, const char* caption, std::string words) {
    return {CaseRow::Option, OptionFieldOf(option).name, caption, "", std::nullopt,
            std::move(words)};
}

}  // namespace

std::string PlainCaption(const char* caption) {
    std::string text = caption;
    // Erases the trailing characters found in `what`; on text made only of them, find_last_not_of
    // gives npos, npos + 1 wraps to 0, and the text becomes empty.
    const auto trim = [&text](const char* what) { text.erase(text.find_last_not_of(what) + 1); };
    trim(" ");
    // "D, кг/с = " trims to "D, кг/с =", loses the '=', then trims to "D, кг/с".
    if (!text.empty() && text.back() == '=') text.pop_back();
    trim(" ");
    return text;
}

std::vector<CaseRow> CaseRows(const SgCase& sg, const ResultsMask* written) {
    const bool natural = sg.EvaporatorKind == kNaturalCirculation;
    std::vector<CaseRow> rows = {
        OptionRow(CaseOption::Coolant, "Coolant",
                  CaptionOf(kCoolantChoices, &CoolantChoice::code, sg.CoolantCode)),
        OptionRow(CaseOption::EvaporatorKind, "Тип испарителя", natural ? "ЕЦ" : "прямоточный"),
        OptionRow(CaseOption::SectionSet, "Scheme of a SG", SectionSetWords(sg.SectionSet)),
        OptionRow(CaseOption::ReheaterPlacement, "Включение ПП",
                  CaptionOf(kReheaterChoices, &ReheaterChoice::placement, sg.ReheaterPlacement)),
        OptionRow(
            CaseOption::SuperheaterPlacement, "Включение ПЕ в ПГ с ЕЦ",
            CaptionOf(kSuperheaterChoices, &SuperheaterChoice::placement, sg.SuperheaterPlacement)),
    };
    // The handbook set names itself and its sources; a case of the default set
    // reads as it did before there was a choice.
    if (sg.PropertySet != PropertySet::Specified)
        rows.push_back({CaseRow::Option, kPropertySetKey, "Coolant properties", "", std::nullopt,
                        std::string(PropertySetName(sg.PropertySet)) + ": " +
                            PropertySetSources(sg.PropertySet)});
    for (const InputField& f : kInputFields)
        rows.push_back({CaseRow::Input, f.name, PlainCaption(f.caption), f.unit,
                        f.real != nullptr ? sg.*f.real : static_cast<double>(sg.*f.integer), ""});
    if (written == nullptr) return rows;
    for (const ResultField& f : kResultFields) {
        if (!IsWritten(f, *written)) continue;
        // A result with no caption is labelled by its key; loads are divided by 1000, so a Qpg of
        // 125000 kW shows as 125 MW.
        rows.push_back({CaseRow::Result, f.name, f.caption ? PlainCaption(f.caption) : f.name,
                        f.shownUnit, sg.*f.value / f.shownDivisor, ""});
    }
    return rows;
}

}  // namespace orvanta
