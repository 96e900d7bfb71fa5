// Case files: a JSON object whose keys are the case's options and inputs
// (the names of the schema), as the calculator reads them and the window opens
// and saves them. A missing key keeps the value it had; "FormatVersion" is
// optional and "results" is ignored on reading. A key or value the case
// cannot take, or a key given twice, is a CaseError naming the key.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "balance/results_written.h"
#include "case/case_schema.h"
#include "case/sg_case.h"
#include "common/errors.h"
#include "sizing/geometry.h"

namespace orvanta {

class CaseError : public Error {
public:
    using Error::Error;
};

// A refused argument of a sweep or a goal seek, in words that name no option:
// a dialog shows them as they stand, the calculator puts its option first
// ("--vary: STEP is zero"). A message that opens with the argument's own text
// ("D=1: expected …") takes the option with a blank ("--vary D=1: expected …").
class ArgumentError : public CaseError {
public:
    enum class Of { Vary, Target };
    ArgumentError(Of of, const std::string& message, bool opensWithArgument = false)
        : CaseError(message), of_(of), opensWithArgument_(opensWithArgument) {}
    Of of() const noexcept { return of_; }
    bool opensWithArgument() const noexcept { return opensWithArgument_; }

private:
    Of of_;
    bool opensWithArgument_;
};

inline constexpr int kCaseFormatVersion = 1;

// The case option of the coolant property set: "specified" (the default, left
// out of a file) or "handbook".
inline constexpr const char* kPropertySetKey = "PropertySet";

// The most a case file may hold and how deep its structures may nest: a file
// past either is refused before it can exhaust the memory or the stack.
inline constexpr std::size_t kCaseFileBytes = std::size_t{16} << 20;
inline constexpr int kCaseNesting = 64;

// Options and inputs as given; the section flags, when given, are kept apart
// until FinishCase checks them against SectionSet. The tube geometry is there
// once a file's "geometry" or a --set geometry.SECTION.KEY gave a key, the
// keys not given at their defaults.
struct CaseSettings {
    SgCase sg;
    std::optional<char> SuperheaterFlag, ReheaterFlag;
    std::optional<Geometry> geometry;
};

// The start case with no flag given.
CaseSettings StartSettings();

// Every key of the object, in its order. Messages: "KEY: REASON".
void ApplyCaseJson(const nlohmann::json& document, CaseSettings& settings);

// A file's text; messages start with the origin named ("PATH: ..."). A NUL
// byte anywhere or anything but white space after the value is "not a JSON
// document"; a structure deeper than kCaseNesting is refused as it opens.
void ApplyCaseText(std::string_view text, const std::string& origin, CaseSettings& settings);
void ApplyCaseFile(const std::string& path, CaseSettings& settings);

// The whole file, which must be a regular file of at most kCaseFileBytes; a
// FIFO or a device is refused without waiting on it. CaseError "PATH: cannot
// be read: REASON".
std::string ReadCaseFileText(const std::string& path);

// "FIELD=VALUE", the value in the number grammar (an option as its letter or
// integer); FIELD may be geometry.SECTION.KEY.
void ApplySetting(std::string_view assignment, CaseSettings& settings);

// A number of a command argument (--vary, --target) in the number grammar;
// CaseError `WHAT "TEXT" is not a number`.
double ArgumentNumber(std::string_view text, const std::string& what);

// The case with the section flags its SectionSet implies; a flag given that
// contradicts it is a CaseError.
SgCase FinishCase(const CaseSettings& settings);

// The case a file holds on its own, as the window opens it: StartSettings,
// the file, FinishCase; every CaseError names the file as messages quote it ("PATH: ...").
SgCase ReadCaseFile(const std::string& path);

// The same case with the file's tube geometry, none when the file gives none.
struct CaseFileContents {
    SgCase sg;
    std::optional<Geometry> geometry;
};
CaseFileContents ReadCaseFileContents(const std::string& path);

// An input set to a number, Kz to its whole value (the caller checks it is one).
void SetInput(SgCase& sg, const InputField& field, double value);

// The results a calculation wrote (loads in kW), in the schema's order.
nlohmann::ordered_json ResultsJson(const SgCase& sg, const ResultsMask& written);

// The whole case as a file: the format version, every option, every input,
// with a geometry given its "geometry", and with written given its "results".
nlohmann::ordered_json CaseJson(const SgCase& sg, const ResultsMask* written = nullptr,
                                const Geometry* geometry = nullptr);

// Every section and key of a geometry, in the table's order.
nlohmann::ordered_json GeometryJson(const Geometry& geometry);

}  // namespace orvanta
