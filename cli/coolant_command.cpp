// orvanta-calc coolant: the heat capacity by coolant code and the property
// correlations.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/number_command.h"
#include "common/format.h"
#include "common/user_text.h"
#include "coolants/coolants.h"

namespace orvanta::cli {

namespace {

struct CoolantArgs {
    std::string code;
    std::string letter;
    std::vector<std::string> numbers;  // T, or "-" for one T per input line
};

double Helium(PropertyCode letter, double t) {
    double value = 0;
    SWHE(letter, t, value);
    return value;
}

struct Correlation {
    CoolantCode code;
    const char* routine;
    const char* coolant;
    double (*value)(PropertyCode, double);
    const char* letters;  // the property letters it has a formula for
    const char* units;    // of each letter, in the order C L M N P R
};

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
    auto args = std::make_shared<CoolantArgs>();
    sub->add_option("CODE", args->code, "coolant code: N K P H C B S")->required();
    sub->add_option("numbers", args->numbers, "T, or - to read one T from each input line")
        ->required()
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
        const NumberRoutine routine{"CP_TN", std::string(1, code) + ", ", 1,
                                    [code](const std::vector<double>& x) {
                                        double cp = 0;
                                        CP_TN(code, x[0], cp);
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
        ->required()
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
        if (letter.size() != 1 || served.find(UpperAscii(letter[0])) == std::string::npos) {
            exitCode = UsageError("coolant " + UserText(args->code) + " has no property '" +
                                      UserText(letter) + "' (one of " + served + ", either case)",
                                  usage);
            return;
        }
        const NumberRoutine routine{correlation->routine, letter + ", ", 1,
                                    [correlation, p = letter[0]](const std::vector<double>& x) {
                                        return FormatShortest(correlation->value(p, x[0]));
                                    }};
        exitCode = RunNumberCommand(args->numbers, routine, usage);
    });
}

}  // namespace

void AddCoolantCommand(CLI::App& app, int& exitCode) {
    CLI::App* coolant =
        app.add_subcommand("coolant", "Coolant heat capacity and property correlations; °C");
    AddCommandGroup(*coolant, "coolant", exitCode);
    AddHeatCapacity(*coolant, exitCode);
    AddProperty(*coolant, exitCode);
}

}  // namespace orvanta::cli
