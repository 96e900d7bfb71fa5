// orvanta-calc water: every water and steam routine the heat balance uses, and
// the properties for heat transfer.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/number_command.h"
#include "common/errors.h"
#include "common/format.h"
#include "water/water.h"
#include "water/water_state.h"

namespace orvanta::cli {

namespace {

struct WaterRoutine {
    const char* name;
    const char* arguments;
    const char* description;
    const char* routine;
    NumberCommand run;
};

using RegionTest = void (*)(double, double, RegionCode&, RegionName&);

// "CODE NAME" of a region test; a state it leaves unclaimed is a failure.
NumberCommand RegionLine(RegionTest test) {
    return [test](const std::vector<double>& x) {
        RegionCode code = kRegionOutOfRange;
        RegionName name;
        test(x[0], x[1], code, name);
        if (code == kRegionOutOfRange)
            throw CalculationError(StopCode::NoRegionOfState, "no region claims this state");
        const std::string number = FormatShortest(code);  // to_chars, not the C locale
        return name.empty() ? number : number + " " + name;
    };
}

std::vector<WaterRoutine> Routines() {
    using V = const std::vector<double>&;
    return {
        {"ts", "P", "saturation temperature TS_P, °C", "TS_P",
         [](V x) { return FormatShortest(TS_P(x[0])); }},
        {"hsw", "P", "saturated water enthalpy HSW_P, kJ/kg", "HSW_P",
         [](V x) { return FormatShortest(HSW_P(x[0])); }},
        {"hsp", "P", "saturated steam enthalpy HSP_P, kJ/kg", "HSP_P",
         [](V x) { return FormatShortest(HSP_P(x[0])); }},
        {"h", "P T", "enthalpy H_PT, kJ/kg", "H_PT",
         [](V x) { return FormatShortest(H_PT(x[0], x[1])); }},
        {"t", "P H", "temperature T_PH, °C", "T_PH",
         [](V x) { return FormatShortest(T_PH(x[0], x[1])); }},
        {"region", "P T", "region of state REG_PT: CODE NAME", "REG_PT", RegionLine(REG_PT)},
        {"regionph", "P H", "region of state REG_PH: CODE NAME", "REG_PH", RegionLine(REG_PH)},
    };
}

// ---- The heat-transfer properties: state, sat, psat ---------------------------

enum class Form { kText, kJson, kTable };

// One property of a state as the commands print it: its key (the JSON key and
// the table's header), its unit, its field (none for the region code).
struct StateField {
    const char* key;
    const char* unit;
    double WaterState::*field;
};

constexpr StateField kStateFields[] = {
    {"p", "MPa", &WaterState::p},
    {"t", "°C", &WaterState::t},
    {"region", "", nullptr},
    {"v", "m³/kg", &WaterState::v},
    {"rho", "kg/m³", &WaterState::rho},
    {"h", "kJ/kg", &WaterState::h},
    {"s", "kJ/(kg·K)", &WaterState::s},
    {"cp", "kJ/(kg·K)", &WaterState::cp},
    {"cv", "kJ/(kg·K)", &WaterState::cv},
    {"w", "m/s", &WaterState::w},
    {"drho_dp", "kg/(m³·MPa)", &WaterState::drho_dp},
    {"mu", "Pa·s", &WaterState::mu},
    {"nu", "m²/s", &WaterState::nu},
    {"lambda", "W/(m·K)", &WaterState::lambda},
    {"Pr", "", &WaterState::Pr},
};

// A printed value: key, number text, unit.
struct Row {
    std::string key;
    std::string value;
    std::string unit;
};
using Rows = std::vector<Row>;

void AddStateRows(const WaterState& s, const std::string& prefix, bool withPT, Rows& rows) {
    for (const StateField& f : kStateFields) {
        if (!withPT && f.field != nullptr &&
            (f.field == &WaterState::p || f.field == &WaterState::t))
            continue;
        const double value = f.field != nullptr ? s.*f.field : static_cast<double>(s.region);
        rows.push_back({prefix + f.key, FormatShortest(value), f.unit});
    }
}

Rows StateRows(const WaterState& s) {
    Rows rows;
    AddStateRows(s, "", true, rows);
    return rows;
}

// p and t once, then each phase's properties, then r and σ.
Rows SaturationRows(const SaturationStates& sat) {
    Rows rows = {{"p", FormatShortest(sat.liquid.p), "MPa"},
                 {"t", FormatShortest(sat.liquid.t), "°C"}};
    AddStateRows(sat.liquid, "liquid.", false, rows);
    AddStateRows(sat.vapour, "vapour.", false, rows);
    rows.push_back({"r", FormatShortest(sat.r), "kJ/kg"});
    rows.push_back({"sigma", FormatShortest(sat.sigma), "N/m"});
    return rows;
}

nlohmann::ordered_json StateJson(const WaterState& s) {
    nlohmann::ordered_json object;
    for (const StateField& f : kStateFields) {
        if (f.field == nullptr)
            object[f.key] = s.region;
        else
            object[f.key] = s.*f.field;
    }
    return object;
}

nlohmann::ordered_json SaturationJson(const SaturationStates& sat) {
    return {{"p", sat.liquid.p},
            {"t", sat.liquid.t},
            {"liquid", StateJson(sat.liquid)},
            {"vapour", StateJson(sat.vapour)},
            {"r", sat.r},
            {"sigma", sat.sigma}};
}

// Key, value and unit in columns, one property a line.
std::string RowsText(const Rows& rows) {
    std::string text;
    for (const Row& row : rows) {
        if (!text.empty()) text += '\n';
        text +=
            row.key + std::string(row.key.size() < 16 ? 16 - row.key.size() : 1, ' ') + row.value;
        if (!row.unit.empty()) text += " " + row.unit;
    }
    return text;
}

std::string Joined(const Rows& rows, std::string Row::*part) {
    std::string line;
    for (const Row& row : rows) line += (line.empty() ? "" : "\t") + row.*part;
    return line;
}

// A command whose result has rows (text, table) and a JSON form.
template <typename Result>
struct StateCommand {
    const char* name;
    const char* arguments;
    const char* description;
    const char* routine;
    Result (*compute)(const std::vector<double>&);
    Rows (*rows)(const Result&);
    nlohmann::ordered_json (*json)(const Result&);
    std::string (*text)(const Result&);  // the single text form; nullptr: the rows
};

struct PressureAt {
    double t, p;
};

Rows PressureRows(const PressureAt& x) {
    return {{"t", FormatShortest(x.t), "°C"}, {"p", FormatShortest(x.p), "MPa"}};
}

template <typename Result>
void AddStateCommand(CLI::App& water, const StateCommand<Result>& command, int& exitCode) {
    CLI::App* sub = water.add_subcommand(command.name, command.description);
    auto arguments = std::make_shared<std::vector<std::string>>();
    auto format = std::make_shared<std::string>("text");
    sub->add_option("numbers", *arguments,
                    std::string(command.arguments) + ", or - to read them from each input line")
        ->required()
        ->allow_extra_args();
    sub->add_option("--format", *format, "text (a table with a header for -) or json")
        ->check(CLI::IsMember({"text", "json"}));
    const std::string usage = std::string("orvanta-calc water ") + command.name + " " +
                              command.arguments + " [--format text|json]  |  orvanta-calc water " +
                              command.name + " - [--format text|json]";
    const std::size_t count = command.arguments[1] == '\0' ? 1 : 2;
    sub->callback([arguments, format, command, usage, count, &exitCode] {
        // The numbers take every word after them, --format among them: taken out here.
        std::vector<std::string> words;
        for (std::size_t i = 0; i < arguments->size(); ++i) {
            const std::string& word = (*arguments)[i];
            if (word == "--format" && i + 1 < arguments->size())
                *format = (*arguments)[++i];
            else if (word.starts_with("--format="))
                *format = word.substr(std::string("--format=").size());
            else
                words.push_back(word);
        }
        if (*format != "text" && *format != "json") {
            std::cerr << "error: --format: text or json\nusage: " << usage << '\n';
            exitCode = 2;
            return;
        }
        *arguments = std::move(words);
        const bool batch = arguments->size() == 1 && (*arguments)[0] == "-";
        const Form form = *format == "json" ? Form::kJson : batch ? Form::kTable : Form::kText;
        const NumberRoutine routine{
            command.routine, "", count, [command, form](const std::vector<double>& x) {
                const Result result = command.compute(x);
                switch (form) {
                    case Form::kJson:
                        return command.json(result).dump();
                    case Form::kTable:
                        return Joined(command.rows(result), &Row::value);
                    case Form::kText:
                        break;
                }
                return command.text ? command.text(result) : RowsText(command.rows(result));
            }};
        if (form == Form::kTable) WriteOutput(Joined(command.rows(Result{}), &Row::key) + '\n');
        exitCode = RunNumberCommand(*arguments, routine, usage);
    });
}

void AddStateCommands(CLI::App& water, int& exitCode) {
    using V = const std::vector<double>&;
    AddStateCommand<WaterState>(
        water,
        {"state", "P T", "every property at (p, t) State_PT, with its unit", "State_PT",
         [](V x) { return State_PT(x[0], x[1]); }, StateRows, StateJson, nullptr},
        exitCode);
    AddStateCommand<SaturationStates>(
        water,
        {"sat", "P", "both saturated phases, latent heat, surface tension Saturation_P",
         "Saturation_P", [](V x) { return Saturation_P(x[0]); }, SaturationRows, SaturationJson,
         nullptr},
        exitCode);
    AddStateCommand<PressureAt>(water,
                                {"psat", "T", "saturation pressure PS_T, MPa", "PS_T",
                                 [](V x) {
                                     return PressureAt{x[0], PS_T(x[0])};
                                 },
                                 PressureRows,
                                 [](const PressureAt& r) {
                                     return nlohmann::ordered_json{{"t", r.t}, {"p", r.p}};
                                 },
                                 [](const PressureAt& r) { return FormatShortest(r.p); }},
                                exitCode);
}

}  // namespace

void AddWaterCommand(CLI::App& app, int& exitCode) {
    CLI::App* water = app.add_subcommand("water", "Water and steam (IAPWS-IF97); MPa, °C, kJ/kg");
    AddCommandGroup(*water, "water", exitCode);
    for (WaterRoutine& routine : Routines()) {
        CLI::App* sub = water->add_subcommand(routine.name, routine.description);
        auto arguments = std::make_shared<std::vector<std::string>>();
        sub->add_option("numbers", *arguments,
                        std::string(routine.arguments) + ", or - to read them from each input line")
            ->allow_extra_args();
        const std::string usage = std::string("orvanta-calc water ") + routine.name + " " +
                                  routine.arguments + "  |  orvanta-calc water " + routine.name +
                                  " -";
        SetUsage(*sub, usage);
        const std::size_t count = routine.arguments[1] == '\0' ? 1 : 2;
        sub->callback([arguments, number = NumberRoutine{routine.routine, "", count, routine.run},
                       usage,
                       &exitCode] { exitCode = RunNumberCommand(*arguments, number, usage); });
    }
    AddStateCommands(*water, exitCode);
}

}  // namespace orvanta::cli
