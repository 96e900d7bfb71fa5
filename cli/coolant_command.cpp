// orvanta-calc coolant: the heat capacity by coolant code, the property
// correlations, and the whole property state of a coolant.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/number_command.h"
#include "common/format.h"
#include "common/user_text.h"
#include "coolants/coolant_state.h"
#include "coolants/coolants.h"

namespace orvanta::cli {

namespace {

// Parsed options of one coolant subcommand, shared between its option bindings and its callback.
struct CoolantArgs {
    std::string code;
    std::string letter;
    std::vector<std::string> numbers;   // T, or "-" for one T per input line
    std::vector<std::string> settings;  // --set KEY=VALUE
    std::string format = "text";
};

// A value the user should look at twice; it is printed as computed. The call
// is written as an error line writes it: NAME(ARGUMENTS).
void Warn(const std::string& call, const std::string& what) {
    std::cerr << "warning: " << call << ": " << what << '\n';
}

// Builds the call text for warnings: Call("CP_TN", "N, ", {500}) gives "CP_TN(N, 500)".
std::string Call(const std::string& name, const std::string& leading,
                 const std::vector<double>& numbers) {
    std::string text = name + "(" + leading;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i > 0 ? ", " : "") + FormatShortest(numbers[i]);
    return text + ")";
}

constexpr double kAbsoluteZero = -273.15;  // °C

void WarnBelowAbsoluteZero(const std::string& call, double t) {
    if (t < kAbsoluteZero)
        Warn(call,
             "the temperature is below absolute zero (-273.15 °C); the value stays as computed");
}

// Written as !(value > 0) so that a NaN also draws the warning, not only zero and negatives.
void WarnNotPositive(const std::string& call, const char* property, double value) {
    if (!(value > 0))
        Warn(call, std::string("the correlation gives a non-positive ") + property +
                       "; it stays as computed");
}

// Adapts SWHE, which returns its result through an out-parameter, to the value-returning signature
// that Correlation::value needs.
double Helium(PropertyCode letter, double t) {
    double value = 0;
    SWHE(letter, t, value);
    return value;
}

// One coolant's property routine. code is matched against CODE, letters limits which LETTERs prop
// accepts, and units only feeds the help.
struct Correlation {
    CoolantCode code;
    const char* routine;
    const char* coolant;
    double (*value)(PropertyCode, double);
    const char* letters;  // the property letters it has a formula for
    const char* units;    // of each letter, in the order C L M N P R
};

// Five coolants. The letter lists differ: sodium has no N and lead has no M, which is why their
// unit lists show "-" in those places.
const Correlation kCorrelations[] = {
    {'N', "CWNA", "sodium", CWNA, "CLMPR",
     "kJ/(kg·K), W/(m·K), 1e-6 Pa·s, -, Prandtl number × 1e4, kg/m³"},
    {'K', "SWKL", "potassium", SWKL, "CLMNPR",
     "kJ/(kg·K), W/(m·K), 1e-6 Pa·s, m²/s, Prandtl number, kg/m³"},
    {'P', "CWPB", "lead", CWPB, "CLNPR", "kJ/(kg·K), W/(m·K), -, m²/s, Prandtl number, kg/m³"},
    {'H', "SWHE", "helium", Helium, "CLMNPR",
     "kJ/(kg·K), W/(m·K), 1e-6 Pa·s, 1e-5 m²/s, Prandtl number, kg/m³ (low pressure)"},
    {'C', "SWCO2", "carbon dioxide", SWCO2, "CLMNPR",
     "kJ/(kg·K), W/(m·K), 1e-6 Pa·s, m²/s, Prandtl number, kg/m³ (low pressure)"},
};

// The unit of every letter of every correlation, for the help.
std::string UnitsHelp() {
    std::string text = "Units of C, L, M, N, P, R by coolant (- no formula):\n";
    for (const Correlation& c : kCorrelations)
        text += std::string("  ") + c.code + " " + c.coolant + ": " + c.units + "\n";
    return text;
}

// The codes CP_TN accepts. W is kept out because HeatCapacityCode refuses it with its own
// explanation.
constexpr const char* kHeatCapacityCodes = "NKPHCBS";

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int UsageError(const std::string& problem, const std::string& usage) {
    std::cerr << "error: " << problem << '\n' << "usage: " << usage << '\n';
    return 2;
}

// The code as one letter, or an explanation why it is none CP_TN knows.
bool HeatCapacityCode(const std::string& text, CoolantCode& code, std::string& problem) {
    // Checked before the general test, so "W" gets the enthalpy explanation rather than "unknown
    // coolant code".
    if (text == "W") {
        problem = "coolant W (water) has no heat capacity: it is balanced by enthalpy";
        return false;
    }
    if (text.size() != 1 || std::string(kHeatCapacityCodes).find(text[0]) == std::string::npos) {
        problem =
            "unknown coolant code '" + UserText(text) + "' (one of " + kHeatCapacityCodes + ")";
        return false;
    }
    code = text[0];
    return true;
}

const Correlation* CorrelationOf(const std::string& text) {
    for (const Correlation& c : kCorrelations)
        if (text.size() == 1 && text[0] == c.code) return &c;
    return nullptr;
}

void AddHeatCapacity(CLI::App& coolant, int& exitCode) {
    CLI::App* sub =
        coolant.add_subcommand("cp", "heat capacity CP_TN of the coolant CODE at T °C, kJ/(kg·K)");
    // Held by shared_ptr so that the storage bound to the options stays alive inside the callback
    // after this function returns.
    auto args = std::make_shared<CoolantArgs>();
    sub->add_option("CODE", args->code, "coolant code: N K P H C B S")->required();
    // Lets "numbers" take every remaining word, including a lone "-".
    sub->add_option("numbers", args->numbers, "T, or - to read one T from each input line")
        ->allow_extra_args();
    sub->callback([args, &exitCode] {
        const std::string usage =
            "orvanta-calc coolant cp CODE T  |  orvanta-calc coolant cp CODE -";
        CoolantCode code = 0;
        std::string problem;
        if (!HeatCapacityCode(args->code, code, problem)) {
            exitCode = UsageError(problem, usage);
            return;
        }
        // The code passed as the first argument, e.g. "N, ", used in the routine's name and in
        // warning call texts.
        const std::string leading = std::string(1, code) + ", ";
        const NumberRoutine routine{"CP_TN", leading, 1,
                                    [code, leading](const std::vector<double>& x) {
                                        double cp = 0;
                                        CP_TN(code, x[0], cp);
                                        const std::string call = Call("CP_TN", leading, x);
                                        // Warnings go to stderr, and the computed value is still
                                        // returned and printed.
                                        WarnBelowAbsoluteZero(call, x[0]);
                                        WarnNotPositive(call, "heat capacity", cp);
                                        return FormatShortest(cp);
                                    }};
        exitCode = RunNumberCommand(args->numbers, routine, usage);
    });
}

void AddProperty(CLI::App& coolant, int& exitCode) {
    CLI::App* sub = coolant.add_subcommand(
        "prop", "property LETTER of the coolant CODE at T °C from its correlation");
    auto args = std::make_shared<CoolantArgs>();
    sub->add_option("CODE", args->code, "coolant code: N K P H C")->required();
    sub->add_option("LETTER", args->letter,
                    "C heat capacity, L thermal conductivity, M dynamic viscosity, "
                    "N kinematic viscosity, P Prandtl number, R density (either case)")
        ->required();
    sub->add_option("numbers", args->numbers, "T, or - to read one T from each input line")
        ->allow_extra_args();
    sub->footer(UnitsHelp());
    sub->callback([args, &exitCode] {
        const std::string usage =
            "orvanta-calc coolant prop CODE LETTER T  |  orvanta-calc coolant prop CODE LETTER -";
        const Correlation* correlation = CorrelationOf(args->code);
        if (correlation == nullptr) {
            exitCode = UsageError("coolant code '" + UserText(args->code) +
                                      "' has no property correlation (one of N K P H C)",
                                  usage);
            return;
        }
        const std::string served = correlation->letters;
        const std::string& letter = args->letter;
        // The check uppercases the letter so "c" and "C" both pass, but the routine and the call
        // text get the letter as typed.
        if (letter.size() != 1 || served.find(UpperAscii(letter[0])) == std::string::npos) {
            exitCode = UsageError("coolant " + UserText(args->code) + " has no property '" +
                                      UserText(letter) + "' (one of " + served + ", either case)",
                                  usage);
            return;
        }
        const NumberRoutine routine{correlation->routine, letter + ", ", 1,
                                    [correlation, letter](const std::vector<double>& x) {
                                        const double value = correlation->value(letter[0], x[0]);
                                        const std::string call =
                                            Call(correlation->routine, letter + ", ", x);
                                        WarnBelowAbsoluteZero(call, x[0]);
                                        WarnNotPositive(call, "value", value);
                                        return FormatShortest(value);
                                    }};
        exitCode = RunNumberCommand(args->numbers, routine, usage);
    });
}

// Unlike the cp and prop codes, this list includes W, which State_TN handles.
constexpr const char* kStateCodes = "WNKPHCBS";

// The state's properties with their JSON keys and units, in output order.
struct StateField {
    const char* key;
    const char* name;  // in a warning
    const char* unit;
    // A pointer to member, so one table drives the text line, the JSON keys and the non-positive
    // warnings.
    double CoolantState::*value;
};

constexpr StateField kStateFields[] = {
    {"rho", "density", "kg/m³", &CoolantState::rho},
    {"cp", "heat capacity", "kJ/(kg·K)", &CoolantState::cp},
    {"lambda", "thermal conductivity", "W/(m·K)", &CoolantState::lambda},
    {"mu", "dynamic viscosity", "Pa·s", &CoolantState::mu},
    {"nu", "kinematic viscosity", "m²/s", &CoolantState::nu},
    {"Pr", "Prandtl number", "", &CoolantState::Pr},
};

// One line: "rho 853.1 kg/m³, cp 1.27 kJ/(kg·K), …, Pr 0.0052", and a note
// when a pressure was given that the coolant's state does not depend on.
std::string StateText(CoolantCode code, const std::vector<double>& x, const CoolantState& s) {
    std::string text;
    for (const StateField& f : kStateFields) {
        if (!text.empty()) text += ", ";
        text += std::string(f.key) + " " + FormatShortest(s.*f.value);
        // Pr has an empty unit, so no blank is appended after its number.
        if (*f.unit) text += std::string(" ") + f.unit;
    }
    // Two numbers for a coolant whose state ignores pressure, e.g. N at "500 0.1", adds the note
    // after the properties.
    if (x.size() > 1 && !StateNeedsPressure(code))
        text += std::string("; P does not change the state of coolant ") + code;
    return text;
}

std::string StateJson(CoolantCode code, const std::vector<double>& x, const CoolantState& s) {
    nlohmann::ordered_json document;
    document["code"] = std::string(1, code);
    document["t"] = x[0];
    // p is JSON null when only T was given.
    document["p"] = x.size() > 1 ? nlohmann::ordered_json(x[1]) : nlohmann::ordered_json();
    for (const StateField& f : kStateFields) document[f.key] = s.*f.value;
    return document.dump();
}

// The property set named by the --set options, or a problem.
bool SettingsSet(const std::vector<std::string>& settings, PropertySet& set, std::string& problem) {
    constexpr std::string_view kKey = "PropertySet=";
    // Each setting must be PropertySet=…; any other key is refused. When several are given, the
    // last one wins.
    for (const std::string& setting : settings) {
        const std::optional<PropertySet> named = setting.starts_with(kKey)
                                                     ? PropertySetNamed(setting.substr(kKey.size()))
                                                     : std::nullopt;
        if (!named) {
            problem = "coolant state takes --set PropertySet=specified|handbook, not '" +
                      UserText(setting) + "'";
            return false;
        }
        set = *named;
    }
    return true;
}

// The options of coolant state among its words: a command that takes numbers
// may get every word after it as an argument, so --set and --format are
// taken from there too ("--set X", "--set=X").
bool TakeStateOptions(std::vector<std::string>& words, std::vector<std::string>& settings,
                      std::string& format, std::string& problem) {
    // Example: words {"600", "--set", "PropertySet=handbook", "0.1"} leave settings with
    // "PropertySet=handbook" and words as {"600", "0.1"}.
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        std::string name;
        for (const char* option : {"--set", "--format"}) {
            // Matches only the bare option or option followed by "=", so "--settings" stays a
            // plain word.
            if (word == option || word.starts_with(std::string(option) + "=")) name = option;
        }
        if (name.empty()) {
            rest.push_back(word);
            continue;
        }
        std::string value;
        // The "--set=X" form: the value starts after the "=".
        if (word.size() > name.size()) {
            value = word.substr(name.size() + 1);
        } else if (i + 1 < words.size() && !words[i + 1].starts_with("--")) {
            value = words[++i];
        } else if (i + 1 < words.size()) {
            problem = name + ": expected a value, not the option '" + UserText(words[i + 1]) + "'";
            return false;
        } else {
            problem = name + ": expected a value";
            return false;
        }
        if (name == "--set")
            settings.push_back(value);
        else
            format = value;
    }
    // Only the words that were not options remain as the numbers.
    words = std::move(rest);
    return true;
}

void AddState(CLI::App& coolant, int& exitCode) {
    CLI::App* sub = coolant.add_subcommand(
        "state",
        "density, cp, conductivity, viscosities and Prandtl number of the coolant CODE "
        "at T °C and P MPa (which only W, H and C need), SI units");
    auto args = std::make_shared<CoolantArgs>();
    sub->add_option("CODE", args->code, "coolant code: N K P H C B S")->required();
    sub->add_option("numbers", args->numbers,
                    "T and P; P may be left off for N K P B S; or - to read them from each "
                    "input line (T alone for N K P B S)")
        ->allow_extra_args();
    sub->add_option("--set", args->settings, "PropertySet=specified (default) or handbook");
    sub->add_option("--format", args->format, "text (one line) or json (one object a line)");
    sub->callback([args, &exitCode] {
        const std::string usage =
            "orvanta-calc coolant state CODE T [P] [--set PropertySet=handbook] "
            "[--format text|json]  |  orvanta-calc coolant state CODE - ...";
        std::string problem;
        // The options are pulled out of the numbers before anything else is checked, so the count
        // of numbers used below excludes them.
        if (!TakeStateOptions(args->numbers, args->settings, args->format, problem)) {
            exitCode = UsageError(problem, usage);
            return;
        }
        const std::string& text = args->code;
        if (text.size() != 1 || std::string(kStateCodes).find(text[0]) == std::string::npos) {
            exitCode = UsageError(
                "unknown coolant code '" + UserText(text) + "' (one of " + kStateCodes + ")",
                usage);
            return;
        }
        // Specified unless a --set names handbook.
        PropertySet set = PropertySet::Specified;
        if (!SettingsSet(args->settings, set, problem)) {
            exitCode = UsageError(problem, usage);
            return;
        }
        if (args->format != "text" && args->format != "json") {
            exitCode = UsageError(
                "unknown format '" + UserText(args->format) + "' (one of text, json)", usage);
            return;
        }
        const CoolantCode code = text[0];
        const bool json = args->format == "json";
        const bool withPressure = StateNeedsPressure(code);
        // A pressure the state does not depend on is taken where given as an
        // argument; the input lines of such a coolant hold T alone.
        const bool pressureGiven = withPressure || args->numbers.size() == 2;
        const std::string leading = std::string(1, code) + ", ";
        const NumberRoutine routine{
            "State_TN", leading, pressureGiven ? 2u : 1u, [=](const std::vector<double>& x) {
                // The pressure is passed as 0 to a coolant that does not need it, even when one
                // was given.
                const CoolantState s = State_TN(code, x[0], withPressure ? x[1] : 0, set);
                const std::string call = Call("State_TN", leading, x);
                for (const std::string& warning : s.warnings) Warn(call, warning);
                WarnBelowAbsoluteZero(call, x[0]);
                for (const StateField& f : kStateFields) WarnNotPositive(call, f.name, s.*f.value);
                // Each number set prints one line: a JSON object or the text line.
                return json ? StateJson(code, x, s) : StateText(code, x, s);
            }};
        exitCode = RunNumberCommand(args->numbers, routine, usage);
    });
}

}  // namespace

void AddCoolantCommand(CLI::App& app, int& exitCode) {
    CLI::App* coolant = app.add_subcommand(
        "coolant", "Coolant heat capacity, property correlations and property state; °C");
    // Registered before the subcommands so that a missing or unknown coolant command is reported
    // with exit code 2.
    AddCommandGroup(*coolant, "coolant", exitCode);
    AddHeatCapacity(*coolant, exitCode);
    AddProperty(*coolant, exitCode);
    AddState(*coolant, exitCode);
}

}  // namespace orvanta::cli
