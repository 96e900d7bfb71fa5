// The fields of the calculation case as data: the options, the fourteen inputs
// and the results, each with its name, unit, the window's caption and the case
// field behind it. The window, the calculator's readers and writers, the case
// files and the tests all go through these three tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "balance/options.h"
#include "balance/results_written.h"
#include "case/option_choices.h"
#include "case/sg_case.h"

namespace orvanta {

// ---- Options ------------------------------------------------------------------

enum class CaseOption {
    Coolant,  // CoolantCode
    EvaporatorKind,
    SectionSet,
    ReheaterPlacement,
    SuperheaterPlacement,
    SuperheaterFlag,
    ReheaterFlag,
};
inline constexpr int kCaseOptionCount = 7;

struct OptionField {
    const char* name;
    char SgCase::*letter;                  // a one-letter option, or
    std::int32_t SgCase::*integer;         // an integer one
    std::string_view letters;              // the letters it takes
    std::span<const std::int32_t> values;  // the integers it takes
    const char* meaning;                   // what each value means, for the help
    bool impliedBySectionSet;              // the window sets it from SectionSet
};

namespace schema_detail {

// The option values, gathered from the window's items so that each is written once.
template <std::size_t N, typename Choice, typename Value>
constexpr std::array<Value, N> Gather(const std::array<Choice, N>& choices, Value Choice::*member) {
    std::array<Value, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = choices[i].*member;
    return values;
}

inline constexpr auto kCoolantLetters = Gather(kCoolantChoices, &CoolantChoice::code);
inline constexpr auto kReheaterPlacements = Gather(kReheaterChoices, &ReheaterChoice::placement);
inline constexpr auto kSuperheaterPlacements =
    Gather(kSuperheaterChoices, &SuperheaterChoice::placement);
inline constexpr std::int32_t kSectionSets[] = {kSetEconomizerEvaporator, kSetWithSuperheater,
                                                kSetWithReheater};

constexpr OptionField Letter(const char* name, char SgCase::*field, std::string_view letters,
                             const char* meaning, bool implied = false) {
    return {name, field, nullptr, letters, {}, meaning, implied};
}
constexpr OptionField Integer(const char* name, std::int32_t SgCase::*field,
                              std::span<const std::int32_t> values, const char* meaning) {
    return {name, nullptr, field, {}, values, meaning, false};
}

}  // namespace schema_detail

inline constexpr std::array<OptionField, kCaseOptionCount> kOptionFields = {{
    schema_detail::Letter(
        "CoolantCode", &SgCase::CoolantCode,
        std::string_view(schema_detail::kCoolantLetters.data(),
                         schema_detail::kCoolantLetters.size()),
        "primary coolant: W water, N sodium, K potassium, P lead, H helium, C carbon dioxide, "
        "B lead-bismuth (44.5 % Pb + 55.5 % Bi), S sodium-potassium (44 % Na + 56 % K)"),
    schema_detail::Letter("EvaporatorKind", &SgCase::EvaporatorKind, "EP",
                          "evaporator: E natural circulation, P once-through"),
    schema_detail::Integer(
        "SectionSet", &SgCase::SectionSet, schema_detail::kSectionSets,
        "heating sections: 1 \"E + Ev\", 2 \"E + Ev + PS\", 4 \"E + Ev + PS + SS\" "
        "(economizer, evaporator, superheater, reheater)"),
    schema_detail::Integer(
        "ReheaterPlacement", &SgCase::ReheaterPlacement, schema_detail::kReheaterPlacements,
        "the reheater's place in the coolant path (once-through, set 4): "
        "11 (ПП II ПЕ) -> И -> Э, 12 ПЕ -> (ПП II И) -> Э, 13 ПЕ -> И -> (ПП II Э), "
        "14 ПЕ -> (ПП II Э+И), 15 ПП -> ПЕ -> И -> Э, 16 ПЕ -> ПП -> И -> Э"),
    schema_detail::Integer(
        "SuperheaterPlacement", &SgCase::SuperheaterPlacement,
        schema_detail::kSuperheaterPlacements,
        "the superheater's place (natural circulation, set 2): 1 in series ПЕ -> И -> Э, "
        "11 in parallel ПЕ II ( И + Э)"),
    schema_detail::Letter("SuperheaterFlag", &SgCase::SuperheaterFlag, "YN",
                          "superheater present, Y or N; follows SectionSet", true),
    schema_detail::Letter("ReheaterFlag", &SgCase::ReheaterFlag, "YN",
                          "reheater present, Y or N; follows SectionSet", true),
}};
static_assert(static_cast<int>(CaseOption::ReheaterFlag) + 1 == kCaseOptionCount);

constexpr const OptionField& OptionFieldOf(CaseOption option) {
    return kOptionFields[static_cast<std::size_t>(option)];
}

// The section flags the window sets with each SectionSet.
struct SectionFlags {
    char SuperheaterFlag;
    char ReheaterFlag;
};

constexpr SectionFlags FlagsOfSectionSet(std::int32_t set) {
    return {set == kSetEconomizerEvaporator ? kSectionAbsent : kSectionPresent,
            set == kSetWithReheater ? kSectionPresent : kSectionAbsent};
}

// ---- Inputs -------------------------------------------------------------------

// In the order the calculate command reads them.
enum class CaseInput { D, pRT, pTN, TtnB, TtnE, Tpw, Tpar, Dpp, TppB, TppE, XppB, Ppp, Apr, Kz };
inline constexpr int kCaseInputCount = 14;

// Which choice makes the window take an input; the others are disabled.
enum class InputNeeds { Always, WaterCoolant, Superheater, Reheater, NaturalCirculation };

struct InputField {
    const char* name;
    const char* unit;     // "" for a plain number
    const char* caption;  // the window's caption
    const char* meaning;
    double SgCase::*real;           // D … Apr, or
    std::int32_t SgCase::*integer;  // Kz
    InputNeeds needs;
};

inline constexpr std::array<InputField, kCaseInputCount> kInputFields = {{
    {"D", "kg/s", "D, кг/с = ", "steam output", &SgCase::D, nullptr, InputNeeds::Always},
    {"pRT", "MPa", "Pп, МПа = ", "steam pressure", &SgCase::pRT, nullptr, InputNeeds::Always},
    {"pTN", "MPa", "P1, МПа = ", "coolant pressure (water coolant)", &SgCase::pTN, nullptr,
     InputNeeds::WaterCoolant},
    {"TtnB", "°C", "T'1, С = ", "coolant inlet temperature", &SgCase::TtnB, nullptr,
     InputNeeds::Always},
    {"TtnE", "°C", "T''1, С = ", "coolant outlet temperature", &SgCase::TtnE, nullptr,
     InputNeeds::Always},
    {"Tpw", "°C", "Tпв, С = ", "feedwater temperature", &SgCase::Tpw, nullptr, InputNeeds::Always},
    {"Tpar", "°C", "Tп, С = ", "live-steam temperature", &SgCase::Tpar, nullptr,
     InputNeeds::Superheater},
    {"Dpp", "kg/s", "Dпп, кг/с = ", "reheated steam flow", &SgCase::Dpp, nullptr,
     InputNeeds::Reheater},
    {"TppB", "°C", "Tпп.вх, С = ", "reheater inlet temperature (taken when XppB > 1)",
     &SgCase::TppB, nullptr, InputNeeds::Reheater},
    {"TppE", "°C", "Tпп.вых, С = ", "reheater outlet temperature", &SgCase::TppE, nullptr,
     InputNeeds::Reheater},
    {"XppB", "", "Xпп.вх = ",
     "reheater inlet dryness: up to 1 wet steam of that dryness, above 1 superheated at TppB",
     &SgCase::XppB, nullptr, InputNeeds::Reheater},
    {"Ppp", "MPa", "Pпп, МПа = ", "reheater pressure", &SgCase::Ppp, nullptr, InputNeeds::Reheater},
    {"Apr", "%", "Aпр, % = ", "blowdown, a share of D (natural circulation)", &SgCase::Apr, nullptr,
     InputNeeds::NaturalCirculation},
    {"Kz", "", "Kц = ", "circulation ratio, an integer (natural circulation)", nullptr, &SgCase::Kz,
     InputNeeds::NaturalCirculation},
}};
static_assert(static_cast<int>(CaseInput::Kz) + 1 == kCaseInputCount);

constexpr const InputField& InputFieldOf(CaseInput input) {
    return kInputFields[static_cast<std::size_t>(input)];
}

// Whether the case's options make the window take the input; the others
// change nothing in a calculation.
bool TakesInput(const SgCase& sg, const InputField& field);

// ---- Results ------------------------------------------------------------------

// In the driver's order, then Ts, which the command itself writes.
enum class CaseResult {
    Gtn,
    Gek,
    Gis,
    Gpe,
    Gpp,
    Qpg,
    Qek,
    Qis,
    Qpe,
    Qpp,
    TtnIsE,
    TtnPeE,
    TtnPPe,
    dtEk,
    dtIs,
    dtPe,
    dtPp,
    dtminIs,
    Tz,
    Ts,
};
inline constexpr int kCaseResultCount = 20;

struct ResultField {
    const char* name;
    const char* unit;       // of the case field
    const char* shownUnit;  // as the window shows it
    double shownDivisor;    // shown value = case value / shownDivisor (kW to MW)
    const char* caption;    // the window's caption; null where it shows none
    const char* meaning;
    double SgCase::*value;
    bool ResultsMask::*written;  // null: written by every calculation (Ts)
};

namespace schema_detail {

constexpr ResultField Flow(const char* name, const char* caption, const char* meaning,
                           double SgCase::*value, bool ResultsMask::*written) {
    return {name, "kg/s", "kg/s", 1, caption, meaning, value, written};
}
constexpr ResultField Load(const char* name, const char* caption, const char* meaning,
                           double SgCase::*value, bool ResultsMask::*written) {
    return {name, "kW", "MW", 1000, caption, meaning, value, written};
}
constexpr ResultField Temperature(const char* name, const char* caption, const char* meaning,
                                  double SgCase::*value, bool ResultsMask::*written) {
    return {name, "°C", "°C", 1, caption, meaning, value, written};
}

}  // namespace schema_detail

inline constexpr std::array<ResultField, kCaseResultCount> kResultFields = {{
    schema_detail::Flow("Gtn", "G, кг/с ", "coolant flow", &SgCase::Gtn, &ResultsMask::Gtn),
    schema_detail::Flow("Gek", "Ge, кг/с ", "coolant flow through the economizer", &SgCase::Gek,
                        &ResultsMask::Gek),
    schema_detail::Flow("Gis", "Gev, кг/с ", "coolant flow through the evaporator", &SgCase::Gis,
                        &ResultsMask::Gis),
    schema_detail::Flow("Gpe", "Gps, кг/с ", "coolant flow through the superheater", &SgCase::Gpe,
                        &ResultsMask::Gpe),
    schema_detail::Flow("Gpp", "Gss, кг/с ", "coolant flow through the reheater", &SgCase::Gpp,
                        &ResultsMask::Gpp),
    schema_detail::Load("Qpg", "Qsg, МВт ", "heat load of the steam generator", &SgCase::Qpg,
                        &ResultsMask::Qpg),
    schema_detail::Load("Qek", "Qe, МВт ", "economizer load", &SgCase::Qek, &ResultsMask::Qek),
    schema_detail::Load("Qis", "Qev, МВт ", "evaporator load", &SgCase::Qis, &ResultsMask::Qis),
    schema_detail::Load("Qpe", "Qps, МВт ", "superheater load", &SgCase::Qpe, &ResultsMask::Qpe),
    schema_detail::Load("Qpp", "Qss, МВт ", "reheater load", &SgCase::Qpp, &ResultsMask::Qpp),
    schema_detail::Temperature("TtnIsE", "T1out.ev, С ", "coolant temperature after the evaporator",
                               &SgCase::TtnIsE, &ResultsMask::TtnIsE),
    schema_detail::Temperature("TtnPeE", "T1out.ps, С ",
                               "coolant temperature after the superheater", &SgCase::TtnPeE,
                               &ResultsMask::TtnPeE),
    schema_detail::Temperature("TtnPPe", "T1out.ss, С ", "coolant temperature after the reheater",
                               &SgCase::TtnPPe, &ResultsMask::TtnPPe),
    schema_detail::Temperature("dtEk", nullptr, "mean temperature head of the economizer",
                               &SgCase::dtEk, &ResultsMask::dtEk),
    schema_detail::Temperature("dtIs", nullptr, "mean temperature head of the evaporator",
                               &SgCase::dtIs, &ResultsMask::dtIs),
    schema_detail::Temperature("dtPe", nullptr, "mean temperature head of the superheater",
                               &SgCase::dtPe, &ResultsMask::dtPe),
    schema_detail::Temperature("dtPp", nullptr, "mean temperature head of the reheater",
                               &SgCase::dtPp, &ResultsMask::dtPp),
    schema_detail::Temperature(
        "dtminIs", "dTmin.ev, С ",
        "the evaporator's smallest temperature head (the diagram's pinch is the "
        "smallest of all sections)",
        &SgCase::dtminIs, &ResultsMask::dtminIs),
    schema_detail::Temperature("Tz", "Tц, С ", "circulation water temperature", &SgCase::Tz,
                               &ResultsMask::Tz),
    schema_detail::Temperature("Ts", "Ts, C ", "saturation temperature at pRT", &SgCase::Ts,
                               nullptr),
}};
static_assert(static_cast<int>(CaseResult::Ts) + 1 == kCaseResultCount);

constexpr const ResultField& ResultFieldOf(CaseResult result) {
    return kResultFields[static_cast<std::size_t>(result)];
}

// The window's result column, top to bottom.
inline constexpr std::array<CaseResult, 16> kShownResults = {
    CaseResult::Gtn,    CaseResult::Gek,    CaseResult::Gis,     CaseResult::Gpe,
    CaseResult::Gpp,    CaseResult::Qpg,    CaseResult::Qek,     CaseResult::Qis,
    CaseResult::Qpe,    CaseResult::Qpp,    CaseResult::dtminIs, CaseResult::TtnIsE,
    CaseResult::TtnPeE, CaseResult::TtnPPe, CaseResult::Tz,      CaseResult::Ts,
};

// Whether a calculation on a case with these options writes the result.
bool IsWritten(const ResultField& field, const ResultsMask& written);

// The value the window shows for the result after a calculation on this case,
// in its shown unit; none when the case's path does not compute it.
std::optional<double> ShownResult(const SgCase& sg, CaseResult result);

// The field named so, or null.
const OptionField* FindOptionField(std::string_view name);
const InputField* FindInputField(std::string_view name);
const ResultField* FindResultField(std::string_view name);

}  // namespace orvanta
