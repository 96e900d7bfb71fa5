#include "cli/case_file.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "app/case/start_case.h"
#include "app/option_choices.h"
#include "app/text/input_integer.h"
#include "app/text/input_number.h"
#include "balance/options.h"
#include "common/errors.h"

namespace orvanta::cli {
namespace {

enum class FieldType { Letter, Integer, Real };

struct CaseField {
    const char* name;
    FieldType type;
    char SgCase::*letter = nullptr;
    std::int32_t SgCase::*integer = nullptr;
    double SgCase::*real = nullptr;
    std::string_view letters = {};  // the option letters allowed
};

constexpr CaseField Letter(const char* name, char SgCase::*field, std::string_view letters) {
    return {name, FieldType::Letter, field, nullptr, nullptr, letters};
}
constexpr CaseField Integer(const char* name, std::int32_t SgCase::*field) {
    return {name, FieldType::Integer, nullptr, field};
}
constexpr CaseField Real(const char* name, double SgCase::*field) {
    return {name, FieldType::Real, nullptr, nullptr, field};
}

// The flags have no member here: they are kept apart until FinishCase.
const CaseField kFields[] = {
    Letter("CoolantCode", &SgCase::CoolantCode, "WNKPHCBS"),
    Letter("EvaporatorKind", &SgCase::EvaporatorKind, "EP"),
    {"SuperheaterFlag", FieldType::Letter, nullptr, nullptr, nullptr, "YN"},
    {"ReheaterFlag", FieldType::Letter, nullptr, nullptr, nullptr, "YN"},
    Integer("SectionSet", &SgCase::SectionSet),
    Integer("ReheaterPlacement", &SgCase::ReheaterPlacement),
    Integer("SuperheaterPlacement", &SgCase::SuperheaterPlacement),
    Integer("Kz", &SgCase::Kz),
    Real("D", &SgCase::D),
    Real("Dpp", &SgCase::Dpp),
    Real("Apr", &SgCase::Apr),
    Real("pRT", &SgCase::pRT),
    Real("Tpw", &SgCase::Tpw),
    Real("Tpar", &SgCase::Tpar),
    Real("pTN", &SgCase::pTN),
    Real("TtnB", &SgCase::TtnB),
    Real("TtnE", &SgCase::TtnE),
    Real("Ppp", &SgCase::Ppp),
    Real("XppB", &SgCase::XppB),
    Real("TppB", &SgCase::TppB),
    Real("TppE", &SgCase::TppE),
};

const CaseField& FieldNamed(const std::string& name) {
    for (const CaseField& field : kFields)
        if (name == field.name) return field;
    throw CaseUsageError("unknown key \"" + name + "\"");
}

[[noreturn]] void Refuse(const CaseField& field, const std::string& why) {
    throw CaseUsageError(std::string(field.name) + ": " + why);
}

void AssignLetter(const CaseField& field, const std::string& text, CaseSettings& settings) {
    if (text.size() != 1 || field.letters.find(text[0]) == std::string_view::npos)
        Refuse(field, "\"" + text + "\" is not one of the letters " + std::string(field.letters));
    const char letter = text[0];
    if (field.letter != nullptr) {
        settings.sg.*field.letter = letter;
    } else if (std::string_view(field.name) == "SuperheaterFlag") {
        settings.superheaterFlag = letter;
    } else {
        settings.reheaterFlag = letter;
    }
}

bool AllowedInteger(std::string_view name, long long value) {
    if (name == "SectionSet") return value == 1 || value == 2 || value == 4;
    if (name == "ReheaterPlacement") return value >= 11 && value <= 16;
    if (name == "SuperheaterPlacement") return value == 1 || value == 11;
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

const char* IntegerDomain(std::string_view name) {
    if (name == "SectionSet") return "1, 2 or 4";
    if (name == "ReheaterPlacement") return "11 to 16";
    if (name == "SuperheaterPlacement") return "1 or 11";
    return "a signed 32-bit integer";
}

void AssignInteger(const CaseField& field, long long value, CaseSettings& settings) {
    if (!AllowedInteger(field.name, value))
        Refuse(field, std::to_string(value) + " is not " + IntegerDomain(field.name));
    settings.sg.*field.integer = static_cast<std::int32_t>(value);
}

void AssignJson(const CaseField& field, const nlohmann::json& value, CaseSettings& settings) {
    switch (field.type) {
        case FieldType::Letter:
            if (!value.is_string()) Refuse(field, "expected a one-letter string");
            AssignLetter(field, value.get<std::string>(), settings);
            return;
        case FieldType::Integer:
            if (value.is_number_unsigned()) {
                const auto u = value.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
                    Refuse(field, "is not " + std::string(IntegerDomain(field.name)));
                AssignInteger(field, static_cast<long long>(u), settings);
            } else if (value.is_number_integer()) {
                AssignInteger(field, value.get<long long>(), settings);
            } else {
                Refuse(field, "expected an integer");
            }
            return;
        case FieldType::Real:
            if (!value.is_number()) Refuse(field, "expected a number");
            settings.sg.*field.real = value.get<double>();
            return;
    }
}

void AssignText(const CaseField& field, const std::string& text, CaseSettings& settings) {
    switch (field.type) {
        case FieldType::Letter:
            AssignLetter(field, text, settings);
            return;
        case FieldType::Integer: {
            long long value = 0;
            const char* last = text.data() + text.size();
            const auto result = std::from_chars(text.data(), last, value);
            if (text.empty() || result.ec != std::errc() || result.ptr != last)
                Refuse(field, "\"" + text + "\" is not an integer");
            AssignInteger(field, value, settings);
            return;
        }
        case FieldType::Real: {
            try {  // as the window reads it: the first comma or full stop is the mark
                settings.sg.*field.real = ParseInputNumber(text, ".");
            } catch (const InputConversionError&) {
                Refuse(field, "\"" + text + "\" is not a number");
            }
            return;
        }
    }
}

}  // namespace

CaseSettings WindowStartCase() {
    CaseSettings s;
    SgCase& c = s.sg;
    c.CoolantCode = kCoolantChoices[kStartCoolantItem].code;
    c.ReheaterPlacement = kReheaterChoices[kStartReheaterItem].placement;
    c.EvaporatorKind = kOnceThrough;
    c.SectionSet = kSetWithSuperheater;
    c.SuperheaterPlacement = kSuperheaterSeries;
    // The texts as the window's fields hold them, read as its command reads them.
    for (int i = 0; i < kCaseInputCount; ++i) {
        const auto field = static_cast<CaseInput>(i);
        const char* text = kStartTexts[static_cast<std::size_t>(i)];
        if (field == CaseInput::Kz) {
            c.Kz = ParseInputInteger(text);
        } else {
            c.*RealInputField(field) = ParseInputNumber(text, ".");
        }
    }
    return s;
}

void ApplyCaseFile(const std::string& path, CaseSettings& settings) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw CaseUsageError(path + ": cannot be read");
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& e) {
        throw CaseUsageError(path + ": not a JSON document: " + e.what());
    }
    if (!document.is_object()) throw CaseUsageError(path + ": the case must be a JSON object");
    for (const auto& [key, value] : document.items()) AssignJson(FieldNamed(key), value, settings);
}

void ApplySetting(const std::string& assignment, CaseSettings& settings) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos)
        throw CaseUsageError("--set " + assignment + ": expected FIELD=VALUE");
    AssignText(FieldNamed(assignment.substr(0, equals)), assignment.substr(equals + 1), settings);
}

SgCase FinishCase(const CaseSettings& settings) {
    SgCase c = settings.sg;
    c.SuperheaterFlag = c.SectionSet == kSetEconomizerEvaporator ? kSectionAbsent : kSectionPresent;
    c.ReheaterFlag = c.SectionSet == kSetWithReheater ? kSectionPresent : kSectionAbsent;
    const std::string set = std::to_string(c.SectionSet);
    if (settings.superheaterFlag && *settings.superheaterFlag != c.SuperheaterFlag)
        throw CaseUsageError("SuperheaterFlag: \"" + std::string(1, *settings.superheaterFlag) +
                             "\" contradicts SectionSet " + set);
    if (settings.reheaterFlag && *settings.reheaterFlag != c.ReheaterFlag)
        throw CaseUsageError("ReheaterFlag: \"" + std::string(1, *settings.reheaterFlag) +
                             "\" contradicts SectionSet " + set);
    return c;
}

bool IsNumericInput(const std::string& name) {
    for (const CaseField& field : kFields)
        if (name == field.name)
            return field.type == FieldType::Real || std::string_view(field.name) == "Kz";
    return false;
}

bool IsIntegerInput(const std::string& name) {
    return name == "Kz";
}

void SetNumericInput(SgCase& sg, const std::string& name, double value) {
    const CaseField& field = FieldNamed(name);
    if (field.type == FieldType::Real) {
        sg.*field.real = value;
    } else if (field.integer != nullptr) {
        sg.*field.integer = static_cast<std::int32_t>(value);
    }
}

}  // namespace orvanta::cli
