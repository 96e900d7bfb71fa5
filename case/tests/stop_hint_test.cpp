// The hints under the stops of a calculation: each stop's code, and a hint
// that names the inputs to look at by their window captions, with their
// values, the input at fault among them.
#include "case/stop_hint.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "case/case_outcome.h"
#include "case/testing/case_with.h"

namespace orvanta {
namespace {

struct StopCase {
    std::initializer_list<const char*> settings;
    StopCode code;
    std::vector<std::string> hintHas;  // fragments of the hint, in no order
};

// The start case is sodium, once-through, D 100 kg/s at Pп 14 MPa (Ts
// 336.67 °C), T'1 525 → T''1 320 °C, Tпв 210, Tп 490 °C; the reheater's
// inputs are Xпп.вх 2, Tпп.вх 260, Tпп.вых 490 °C at Pпп 0.4 MPa, where the
// steam tables give Ts = 143.61 °C. Water has no saturation above the
// critical pressure 22.064 MPa.
const StopCase kStops[] = {
    // The heads: the section at fault, its temperatures and its own inputs.
    {{"TtnE=200"},
     StopCode::SectionTemperatures,
     {"economizer: coolant ", "water 210 → 336.669", "T'1, С = 525", "T''1, С = 200",
      "Tпв, С = 210", "Pп, МПа = 14)"}},
    {{"Tpar=530"},
     StopCode::SectionTemperatures,
     {"superheater: coolant 525 → ", "water 336.669", " → 530 °C", "Pп, МПа = 14", "Tп, С = 530)"}},
    // The reheater's outlet above the coolant, in each of its places.
    {{"SectionSet=4", "ReheaterPlacement=11", "TppE=530"},
     StopCode::SectionTemperatures,
     {"reheater: coolant 525 → ", "water 260 → 530 °C", "Tпп.вых, С = 530", "Tпп.вх, С = 260",
      "Pпп, МПа = 0.4"}},
    {{"SectionSet=4", "ReheaterPlacement=12", "TppE=530"},
     StopCode::SectionTemperatures,
     {"reheater: ", "water 260 → 530 °C", "Tпп.вых, С = 530", "Pпп, МПа = 0.4"}},
    {{"SectionSet=4", "ReheaterPlacement=13", "TppE=530"},
     StopCode::SectionTemperatures,
     {"reheater: ", "→ 320 °C, water 260 → 530 °C", "Tпп.вых, С = 530"}},
    {{"SectionSet=4", "ReheaterPlacement=14", "TppE=530"},
     StopCode::SectionTemperatures,
     {"reheater: ", "→ 320 °C, water 260 → 530 °C", "Tпп.вых, С = 530"}},
    {{"SectionSet=4", "ReheaterPlacement=15", "TppE=530"},
     StopCode::SectionTemperatures,
     {"reheater: ", "water 260 → 530 °C", "Tпп.вых, С = 530"}},
    {{"SectionSet=4", "ReheaterPlacement=16", "TppE=530"},
     StopCode::SectionTemperatures,
     {"reheater: ", "water 260 → 530 °C", "Tпп.вых, С = 530"}},
    // The reheater's ends against the saturation at Pпп.
    {{"SectionSet=4", "XppB=1.2", "TppB=100"},
     StopCode::ReheaterInlet,
     {"look at Xпп.вх = 1.2; Tпп.вх, С = 100; Pпп, МПа = 0.4: ", "Ts(Pпп) = 143.61"}},
    {{"SectionSet=4", "TppE=140"},
     StopCode::ReheaterOutlet,
     {"look at Tпп.вых, С = 140; Pпп, МПа = 0.4: ", "Ts(Pпп) = 143.61"}},
    {{"SectionSet=4", "XppB=0.9", "TppB=100"},
     StopCode::ReheaterTemperatures,
     {"look at Tпп.вх, С = 100; Tпп.вых, С = 490; Pпп, МПа = 0.4: ", "Ts(Pпп) = 143.61"}},
    // The water routines.
    {{"pRT=25"},
     StopCode::NoSaturation,
     {"look at Pп, МПа = 25: ", "critical pressure 22.064 MPa"}},
    {{"Tpar=900"},
     StopCode::PressureTemperatureRange,
     {"look at Pп, МПа = 14; Tпв, С = 210; Tп, С = 900: ", "outside the range"}},
    {{"CoolantCode=W", "pTN=-1"},
     StopCode::PressureTemperatureRange,
     {"P1, МПа = -1; T'1, С = 525; T''1, С = 320: "}},
    {{"SectionSet=2", "Tpar=336.6693686281237"},
     StopCode::SaturationLine,
     {"Tп, С = 336.6693686281237", "on the saturation line"}},
    // The coolant.
    {{"TtnB=2000"}, StopCode::CorrelationRange, {"look at T'1, С = 2000; T''1, С = 320 "}},
    {{"D=0"}, StopCode::NoCoolantFlow, {"look at D, кг/с = 0: ", "no coolant flow"}},
    {{"TtnB=0"}, StopCode::NoKnownCoolantEnd, {"look at T'1, С = 0; T''1, С = 320: "}},
    // Arithmetic faults: the input the calculation cannot take.
    {{"TtnE=525"},
     StopCode::ArithmeticFault,
     {"look at T'1, С = 525; T''1, С = 525: equal coolant temperatures"}},
    {{"pRT=-14"}, StopCode::ArithmeticFault, {"look at Pп, МПа = -14: ", "above 0"}},
    {{"SectionSet=4", "Ppp=-1"}, StopCode::ArithmeticFault, {"look at Pпп, МПа = -1: "}},
    {{"EvaporatorKind=E", "pRT=6.3", "TtnE=345", "Kz=0"},
     StopCode::ArithmeticFault,
     {"look at Kц = 0: ", "at least 1"}},
    {{"D=1e308"}, StopCode::ArithmeticFault, {"look at D, кг/с = 1e+308; Pп, МПа = 14; "}},
};

TEST(StopHint, EveryStopACaseCanCauseHasItsCodeAndNamesItsInputs) {
    for (const StopCase& c : kStops) {
        const CaseOutcome outcome = Evaluate(test::CaseWith(c.settings));
        const std::optional<CaseFailure>& failure = outcome.failure;
        std::string what;
        for (const char* setting : c.settings) what += std::string(setting) + " ";
        ASSERT_TRUE(failure.has_value()) << what;
        EXPECT_EQ(failure->code, c.code) << what << ": " << failure->message;
        const std::optional<std::string>& hint = outcome.hint;
        ASSERT_TRUE(hint.has_value()) << what << ": " << failure->message;
        for (const std::string& part : c.hintHas)
            EXPECT_NE(hint->find(part), std::string::npos) << what << ": " << *hint;
    }
}

// The inputs a case's options leave unused are not named.
TEST(StopHint, NamesNoInputTheSchemeLeavesUnused) {
    const CaseOutcome outcome = Evaluate(test::CaseWith({"Tpar=900"}));
    ASSERT_TRUE(outcome.failure.has_value());
    const std::string hint = outcome.hint.value_or("");
    for (const char* unused : {"Pпп", "Tпп", "P1,", "T'1", "Kц"})
        EXPECT_EQ(hint.find(unused), std::string::npos) << unused << " in " << hint;
}

// A hint follows the code alone: the stop's words may change.
TEST(StopHint, FollowsTheCodeNotTheMessage) {
    const SgCase sg = test::ReadCaseWith({"pRT=25"});
    struct Direct {
        StopCode code;
        const char* hintHas;  // empty: no hint
    };
    const Direct cases[] = {
        {StopCode::NoSaturation, "look at Pп, МПа = 25: "},
        {StopCode::PressureEnthalpyRange, "Pп, МПа = 25; Tпв, С = 210; Tп, С = 490: a water state"},
        {StopCode::NoRegionOfState, "outside the range of the water routines"},
        {StopCode::WaterFunctionRange, "outside the range of the water routines"},
        {StopCode::WaterNoConvergence, "near the critical point"},
        {StopCode::NoReheaterScheme, ""},
        {StopCode::HeatCapacityNoConvergence, ""},
        {StopCode::CoolantPressureRange, ""},
        {StopCode::SizingNoConvergence, ""},
        {StopCode::BadArgument, ""},
        {StopCode::NotANumber, ""},
    };
    for (const Direct& c : cases) {
        const std::optional<std::string> hint =
            StopHint(sg, {"calc", "any words", c.code}, Sections{});
        if (*c.hintHas == '\0') {
            EXPECT_FALSE(hint.has_value()) << *hint;
        } else {
            ASSERT_TRUE(hint.has_value()) << c.hintHas;
            EXPECT_NE(hint->find(c.hintHas), std::string::npos) << *hint;
        }
    }
}

}  // namespace
}  // namespace orvanta
