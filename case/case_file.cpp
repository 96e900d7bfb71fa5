/*
 * Reads a case file's JSON, or --set FIELD=VALUE assignments, into CaseSettings, refusing unknown
 * keys, duplicate keys, wrong types and values outside a field's allowed set. FinishCase then
 * derives the superheater and reheater flags from SectionSet and checks any flags given against
 * them. Reading is bounded by kCaseFileBytes and parsing by kCaseNesting. Every error becomes a
 * CaseError starting with the key and, for a file, its path. CaseJson writes the reverse: version,
 * options, the property set when it is not the default, the inputs, then optional geometry and
 * results.
 */
#include "case/case_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

#include "case/json_messages.h"
#include "case/start_case.h"
#include "common/input_integer.h"
#include "common/input_number.h"
#include "common/user_text.h"

namespace orvanta {
namespace {

// Every refusal has the form "key: why", so callers need add only the origin in front.
[[noreturn]] void Refuse(const char* key, const std::string& why) {
    throw CaseError(std::string(key) + ": " + why);
}

// Any user-supplied text placed in a message goes through UserText before it is quoted.
std::string Quoted(std::string_view text) {
    // Appended, not "\"" + ...: GCC 12 warns falsely of an overlap in that form at -O2.
    std::string quoted(1, '"');
    quoted += UserText(text);
    quoted += '"';
    return quoted;
}

std::string AllowedValues(const OptionField& field) {
    std::string text;
    for (std::size_t i = 0; i < field.values.size(); ++i) {
        // Values are joined with ", " and with " or " before the last; for {1, 2, 3} this gives
        // "1, 2 or 3", and a single value gets no separator.
        if (i > 0) text += i + 1 == field.values.size() ? " or " : ", ";
        text += std::to_string(field.values[i]);
    }
    return text;
}

void AssignLetter(const OptionField& field, std::string_view text, CaseSettings& settings) {
    // Only a single character from field.letters passes; an empty text or "ab" is refused.
    if (text.size() != 1 || field.letters.find(text[0]) == std::string_view::npos)
        Refuse(field.name,
               Quoted(text) + " is not one of the letters " + std::string(field.letters));
    const char letter = text[0];
    // The superheater and reheater letters go into the settings' own optional flags rather than
    // the case, because FinishCase derives those flags from SectionSet and only checks the given
    // ones against it; other letter options go straight into the case.
    if (field.letter == &SgCase::SuperheaterFlag) {
        settings.SuperheaterFlag = letter;
    } else if (field.letter == &SgCase::ReheaterFlag) {
        settings.ReheaterFlag = letter;
    } else {
        settings.sg.*field.letter = letter;
    }
}

void AssignOptionInteger(const OptionField& field, long long value, CaseSettings& settings) {
    for (const std::int32_t allowed : field.values) {
        // The comparison is made on the long long before narrowing, so a value such as 4294967297
        // cannot wrap onto an allowed int32.
        if (value == allowed) {
            settings.sg.*field.integer = allowed;
            return;
        }
    }
    Refuse(field.name, std::to_string(value) + " is not " + AllowedValues(field));
}

void AssignKz(const InputField& field, long long value, CaseSettings& settings) {
    // The bounds are checked before the cast, so 2147483648 is refused rather than wrapped to a
    // negative Kz.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        Refuse(field.name, std::to_string(value) + " is not a signed 32-bit integer");
    settings.sg.*field.integer = static_cast<std::int32_t>(value);
}

// A JSON integer as a long long, or a refusal naming what the key takes.
long long JsonInteger(const char* key, const nlohmann::json& value, const std::string& domain) {
    // The library holds large positive integers as unsigned; one above LLONG_MAX is refused with
    // the key's domain instead of overflowing the signed read.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
            Refuse(key, "is not " + domain);
        return static_cast<long long>(u);
    }
    // A float such as 3.0 is not an integer here and is refused.
    if (!value.is_number_integer()) Refuse(key, "expected an integer");
    return value.get<long long>();
}

void AssignOptionJson(const OptionField& field, const nlohmann::json& value,
                      CaseSettings& settings) {
    if (field.letter != nullptr) {
        if (!value.is_string()) Refuse(field.name, "expected a one-letter string");
        AssignLetter(field, value.get<std::string>(), settings);
    } else {
        // An integer option gives its allowed values as the domain, so a huge unsigned value is
        // refused with, for instance, "is not 1, 2 or 3".
        AssignOptionInteger(field, JsonInteger(field.name, value, AllowedValues(field)), settings);
    }
}

void AssignInputJson(const InputField& field, const nlohmann::json& value, CaseSettings& settings) {
    if (field.integer != nullptr) {
        AssignKz(field, JsonInteger(field.name, value, "a signed 32-bit integer"), settings);
    } else {
        if (!value.is_number()) Refuse(field.name, "expected a number");
        // Any JSON number, integers included, is accepted for a real input.
        settings.sg.*field.real = value.get<double>();
    }
}

// "geometry": {"SECTION": {"KEY": number, …}, …}; the values' sense is the
// sizing's to check.
void AssignGeometryJson(const nlohmann::json& value, CaseSettings& settings) {
    if (!value.is_object()) Refuse("geometry", "expected an object of sections");
    // The first geometry key creates a whole default geometry, so the sections and keys the
    // document does not name keep their default values.
    Geometry& geometry =
        settings.geometry ? *settings.geometry : settings.geometry.emplace(DefaultGeometry());
    for (const auto& [name, keys] : value.items()) {
        const std::string where = "geometry." + UserText(name);
        // A section is recognised by looking up its first known key, so an unknown section is
        // refused before its keys are examined.
        if (!FindGeometryKey("geometry." + name + "." + kGeometryKeys[0].key))
            Refuse("geometry", "unknown section " + Quoted(name));
        if (!keys.is_object()) Refuse(where.c_str(), "expected an object of keys");
        for (const auto& [key, number] : keys.items()) {
            // The whole dotted path is looked up, the same form --set passes to
            // AssignGeometrySetting.
            const auto ref = FindGeometryKey("geometry." + name + "." + key);
            if (!ref) Refuse(where.c_str(), "unknown key " + Quoted(key));
            if (!number.is_number())
                Refuse(GeometryKeyPath(ref->section, *ref->key).c_str(), "expected a number");
            // Keys are written one by one, so a refusal part-way leaves the keys before it already
            // in the geometry.
            geometry[ref->section].*ref->key->member = number.get<double>();
        }
    }
}

void AssignGeometrySetting(const std::string& path, std::string_view text, CaseSettings& settings) {
    const auto ref = FindGeometryKey(path);
    if (!ref) throw CaseError("unknown key " + Quoted(path));
    // The default geometry is created before the number is parsed, so it stays in the settings
    // even when the text is refused.
    Geometry& geometry =
        settings.geometry ? *settings.geometry : settings.geometry.emplace(DefaultGeometry());
    try {
        geometry[ref->section].*ref->key->member = ParseInputNumber(text, ".");
    } catch (const InputConversionError&) {
        Refuse(GeometryKeyPath(ref->section, *ref->key).c_str(), Quoted(text) + " is not a number");
    }
}

// A value named in a message without copying it whole: a scalar as written,
// a string cut, a structure by its kind.
std::string ValueText(const nlohmann::json& value) {
    // A string is shown quoted through UserText, so control or oversized text is never copied raw
    // into the message.
    if (value.is_string()) return Quoted(value.get_ref<const std::string&>());
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    // Numbers, booleans and null are shown as their JSON text, for instance true or 3.5.
    return value.dump();
}

// "PropertySet": "specified" or "handbook".
void AssignPropertySet(std::string_view text, CaseSettings& settings) {
    const std::optional<PropertySet> set = PropertySetNamed(text);
    // Any name other than the two PropertySetNamed knows is refused.
    if (!set) Refuse(kPropertySetKey, Quoted(text) + " is not \"specified\" or \"handbook\"");
    settings.sg.PropertySet = *set;
}

void CheckVersion(const nlohmann::json& value) {
    // Only a JSON integer equal to kCaseFormatVersion passes; a float or a string holding the same
    // number is refused too.
    if (!value.is_number_integer() || value.get<long long>() != kCaseFormatVersion)
        Refuse("FormatVersion", ValueText(value) + " is not a version this program reads (" +
                                    std::to_string(kCaseFormatVersion) + ")");
}

}  // namespace

CaseSettings StartSettings() {
    // The start case, with the three optional members empty: no geometry and no explicitly given
    // flags.
    return CaseSettings{StartCase(), std::nullopt, std::nullopt, std::nullopt};
}

void ApplyCaseJson(const nlohmann::json& document, CaseSettings& settings) {
    // Keys are applied in document order, and a refusal stops at the first bad key with the
    // earlier keys already applied to settings.
    if (!document.is_object()) throw CaseError("the case must be a JSON object");
    for (const auto& [key, value] : document.items()) {
        if (key == "FormatVersion") {
            CheckVersion(value);
        } else if (key == "results") {
            continue;  // written with the case for its reader, never read back
        } else if (key == "geometry") {
            AssignGeometryJson(value, settings);
        } else if (key == kPropertySetKey) {
            if (!value.is_string())
                Refuse(kPropertySetKey, "expected \"specified\" or \"handbook\"");
            AssignPropertySet(value.get_ref<const std::string&>(), settings);
        } else if (const OptionField* option = FindOptionField(key)) {
            AssignOptionJson(*option, value, settings);
        } else if (const InputField* input = FindInputField(key)) {
            AssignInputJson(*input, value, settings);
        } else {
            throw CaseError("unknown key " + Quoted(key));
        }
    }
}

namespace {

// The keys of the objects the parser is in, outermost first ("geometry",
// "evaporator", "lambda_wall"), joined as a message names a value.
std::string KeyPath(const std::vector<std::string>& keys) {
    std::string path;
    for (const std::string& key : keys) {
        // An object just opened has an empty entry until its first key is read, so the path stops
        // there; inside {"geometry": {"evaporator": {"lambda_wall": …}}} it reads
        // "geometry.evaporator.lambda_wall".
        if (key.empty()) break;
        path += (path.empty() ? "" : ".") + key;
    }
    return path;
}

// The document, refusing a key given twice in one object (the last one would
// win and an invalid earlier value would never be checked) and a structure
// nested deeper than kCaseNesting, as soon as the parser opens it. keyPath
// follows the key being read, for a number the parser cannot hold.
nlohmann::json ParseCaseDocument(std::string_view text, std::vector<std::string>& keyPath) {
    std::vector<std::set<std::string>> keys;
    // The parser calls this on each event with the current depth; returning true keeps every
    // parsed value.
    const auto refuseDuplicates = [&keys, &keyPath](int depth, nlohmann::json::parse_event_t event,
                                                    nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        // The depth is checked when a container opens, so arrays count toward the nesting limit
        // just as objects do.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kCaseNesting)
            throw CaseError("nested deeper than " + std::to_string(kCaseNesting) + " levels");
        if (event == Event::object_start) {
            // Each object opens its own key set and path entry, so the same key in sibling or
            // nested objects is allowed.
            keys.emplace_back();
            keyPath.emplace_back();
        } else if (event == Event::object_end) {
            keys.pop_back();
            keyPath.pop_back();
        } else if (event == Event::key && !keys.back().insert(parsed.get<std::string>()).second) {
            throw CaseError("duplicate key " + Quoted(parsed.get<std::string>()));
        } else if (event == Event::key) {
            // Arrays push no entry, so a number inside an array is reported under the key that
            // holds the array.
            keyPath.back() = parsed.get<std::string>();
        }
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), refuseDuplicates);
}

// The JSON parser takes a NUL for the end of the text; no JSON text holds one.
void RefuseNul(std::string_view text) {
    const auto nul = text.find('\0');
    if (nul == std::string_view::npos) return;
    // The refusal gives the NUL's place in the text through TextPlace.
    throw CaseError("not a JSON document: a NUL byte at " + TextPlace(text, nul));
}

}  // namespace

void ApplyCaseText(std::string_view text, const std::string& origin, CaseSettings& settings) {
    nlohmann::json document;
    std::vector<std::string> keyPath;
    try {
        RefuseNul(text);
        document = ParseCaseDocument(text, keyPath);
    } catch (const nlohmann::json::out_of_range& e) {
        // The one range the parser checks: a number beyond the doubles.
        throw CaseError(UserText(origin) + ": " + JsonOverflowMessage(KeyPath(keyPath), e.what()));
    } catch (const nlohmann::json::parse_error& e) {
        throw CaseError(UserText(origin) +
                        ": not a JSON document: " + JsonSyntaxMessage(text, e.byte, e.what()));
    } catch (const nlohmann::json::exception&) {
        throw CaseError(UserText(origin) + ": not a JSON document");
    } catch (const CaseError& e) {
        throw CaseError(UserText(origin) + ": " + e.what());
    }
    try {
        // Parsing completes before any key is applied, so a syntax error leaves settings
        // untouched.
        ApplyCaseJson(document, settings);
    } catch (const CaseError& e) {
        throw CaseError(UserText(origin) + ": " + e.what());
    }
}

namespace {

// Closes the file on every way out.
struct OpenFile {
    int fd;
    ~OpenFile() {
        // A failed open leaves a negative descriptor, which is not closed.
        if (fd >= 0) close(fd);
    }
};

}  // namespace

std::string ReadCaseFileText(const std::string& path) {
    const auto refuse = [&path](const std::string& reason) {
        return CaseError(UserText(path) + ": cannot be read: " + reason);
    };
    // Without blocking: a FIFO with no writer would wait in open() forever.
    const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) throw refuse(std::strerror(errno));
    struct stat info {};
    if (fstat(file.fd, &info) != 0) throw refuse(std::strerror(errno));
    // A directory can open read-only, so it is refused here with EISDIR's message instead of
    // failing later on read.
    if (S_ISDIR(info.st_mode)) throw refuse(std::strerror(EISDIR));
    // Devices, FIFOs and sockets are all refused after fstat; only regular files are read.
    if (!S_ISREG(info.st_mode)) throw refuse("not a regular file");
    const std::string tooLarge =
        "larger than " + std::to_string(kCaseFileBytes >> 20) + " MiB, the most a case file holds";
    // The stated size allows an early refusal; the loop below enforces the limit again on the
    // bytes actually read.
    if (static_cast<std::uint64_t>(info.st_size) > kCaseFileBytes) throw refuse(tooLarge);
    // The size is a hint (a file can grow while it is read, /proc says 0): read
    // until the end, one byte past the limit at most.
    std::string text;
    char block[1 << 16];
    // A text of exactly kCaseFileBytes keeps the loop going, and a read returning 0 then accepts
    // it; any further bytes take the size past the limit, end the loop and lead to the refusal.
    while (text.size() <= kCaseFileBytes) {
        const ssize_t n = read(file.fd, block, sizeof block);
        // A read interrupted by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw refuse(std::strerror(errno));
        if (n == 0) return text;
        text.append(block, static_cast<std::size_t>(n));
    }
    throw refuse(tooLarge);
}

void ApplyCaseFile(const std::string& path, CaseSettings& settings) {
    ApplyCaseText(ReadCaseFileText(path), path, settings);
}

double ArgumentNumber(std::string_view text, const std::string& what) {
    try {
        return ParseInputNumber(text, ".");
    } catch (const InputConversionError&) {
        // The message puts what the argument is in front, as "WHAT \"TEXT\" is not a number".
        throw CaseError(what + " " + Quoted(text) + " is not a number");
    }
}

void ApplySetting(std::string_view assignment, CaseSettings& settings) {
    // The text is split at the first '=', so the value may itself contain '='.
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw CaseError("--set " + UserText(assignment) + ": expected FIELD=VALUE");
    const std::string key(assignment.substr(0, equals));
    const std::string_view text = assignment.substr(equals + 1);
    // Geometry paths are recognised by their prefix, before the option and input tables are
    // searched.
    if (key.starts_with("geometry.")) {
        AssignGeometrySetting(key, text, settings);
    } else if (key == kPropertySetKey) {
        AssignPropertySet(text, settings);
    } else if (const OptionField* option = FindOptionField(key)) {
        if (option->letter != nullptr) {
            AssignLetter(*option, text, settings);
            // A letter option takes the text as it stands, without integer parsing.
            return;
        }
        std::int32_t value = 0;
        try {
            value = ParseInputInteger(text);
        } catch (const InputConversionError&) {
            // A parse failure becomes a refusal naming the option; a parsed value must still be
            // one of the allowed values.
            Refuse(option->name, Quoted(text) + " is not an integer");
        }
        AssignOptionInteger(*option, value, settings);
    } else if (const InputField* input = FindInputField(key)) {
        try {
            if (input->integer != nullptr) {
                settings.sg.*input->integer = ParseInputInteger(text);
            } else {
                settings.sg.*input->real = ParseInputNumber(text, ".");
            }
        } catch (const InputConversionError&) {
            // The message says "integer" or "number" according to the field's kind, just as the
            // JSON path does.
            Refuse(input->name, Quoted(text) + " is not " +
                                    (input->integer != nullptr ? "an integer" : "a number"));
        }
    } else {
        throw CaseError("unknown key " + Quoted(key));
    }
}

SgCase FinishCase(const CaseSettings& settings) {
    SgCase c = settings.sg;
    // The flags always come from SectionSet; flags given in the file or by --set serve only as a
    // check.
    const SectionFlags flags = FlagsOfSectionSet(c.SectionSet);
    c.SuperheaterFlag = flags.SuperheaterFlag;
    c.ReheaterFlag = flags.ReheaterFlag;
    const std::string set = std::to_string(c.SectionSet);
    // A given flag must match the one SectionSet implies; a differing letter is refused, naming
    // the set.
    if (settings.SuperheaterFlag && *settings.SuperheaterFlag != c.SuperheaterFlag)
        Refuse("SuperheaterFlag", Quoted(std::string(1, *settings.SuperheaterFlag)) +
                                      " contradicts SectionSet " + set);
    if (settings.ReheaterFlag && *settings.ReheaterFlag != c.ReheaterFlag)
        Refuse("ReheaterFlag",
               Quoted(std::string(1, *settings.ReheaterFlag)) + " contradicts SectionSet " + set);
    return c;
}

SgCase ReadCaseFile(const std::string& path) {
    return ReadCaseFileContents(path).sg;
}

CaseFileContents ReadCaseFileContents(const std::string& path) {
    // The file starts from the start case, so keys it omits keep the start case's values.
    CaseSettings settings = StartSettings();
    ApplyCaseText(ReadCaseFileText(path), path, settings);
    try {
        // Errors from FinishCase get the path in front here, since ApplyCaseText adds it only to
        // its own errors.
        return {FinishCase(settings), settings.geometry};
    } catch (const CaseError& e) {
        throw CaseError(UserText(path) + ": " + e.what());
    }
}

void SetInput(SgCase& sg, const InputField& field, double value) {
    if (field.real != nullptr) {
        sg.*field.real = value;
    } else {
        // An integer input truncates toward zero, so 2.9 becomes 2.
        sg.*field.integer = static_cast<std::int32_t>(value);
    }
}

nlohmann::ordered_json ResultsJson(const SgCase& sg, const ResultsMask& written) {
    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    for (const ResultField& field : kResultFields)
        if (IsWritten(field, written)) results[field.name] = sg.*field.value;
    return results;
}

nlohmann::ordered_json GeometryJson(const Geometry& geometry) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (int s = 0; s < kSectionKindCount; ++s) {
        const auto section = static_cast<SectionKind>(s);
        nlohmann::ordered_json keys = nlohmann::ordered_json::object();
        // Every section gets every geometry key, so the geometry written is complete.
        for (const GeometryKey& k : kGeometryKeys) keys[k.key] = geometry[section].*k.member;
        document[SectionName(section)] = keys;
    }
    return document;
}

nlohmann::ordered_json CaseJson(const SgCase& sg, const ResultsMask* written,
                                const Geometry* geometry) {
    nlohmann::ordered_json document;
    // ordered_json keeps insertion order, so the file lists the version, options, property set,
    // inputs, then geometry and results.
    document["FormatVersion"] = kCaseFormatVersion;
    for (const OptionField& field : kOptionFields) {
        if (field.letter != nullptr) {
            // A letter option is written as a one-character string, the form AssignLetter reads
            // back.
            document[field.name] = std::string(1, sg.*field.letter);
        } else {
            document[field.name] = sg.*field.integer;
        }
    }
    // A case of the default set is written as before the option existed.
    if (sg.PropertySet != PropertySet::Specified)
        document[kPropertySetKey] = PropertySetName(sg.PropertySet);
    for (const InputField& field : kInputFields) {
        if (field.real != nullptr) {
            document[field.name] = sg.*field.real;
        } else {
            document[field.name] = sg.*field.integer;
        }
    }
    if (geometry != nullptr) document["geometry"] = GeometryJson(*geometry);
    // Results are written only when a mask is given; ApplyCaseJson skips them on reading.
    if (written != nullptr) document["results"] = ResultsJson(sg, *written);
    return document;
}

}  // namespace orvanta
