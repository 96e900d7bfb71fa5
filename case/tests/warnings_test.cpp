// Warnings: each input past its physical limit named with its value and the
// limit; a case within them has none.
#include <gtest/gtest.h>

#include <initializer_list>

#include "case/calculate_command.h"
#include "case/case_file.h"
#include "case/case_warnings.h"
#include "case/testing/case_with.h"
#include "water/water.h"

namespace orvanta {
namespace {

TEST(InputWarnings, NameTheInputItsValueAndTheLimit) {
    struct Case {
        std::initializer_list<const char*> settings;
        const char* warning;
    };
    const Case cases[] = {
        {{"D=-100"}, "D = -100 kg/s: the steam output is not above 0"},
        {{"SectionSet=4", "Dpp=0"},
         "Dpp = 0 kg/s: the reheated steam flow is not above 0 with the reheater"},
        {{"Tpw=340"},
         "Tpw = 340 °C: the feedwater is not below the saturation temperature Ts = "
         "336.6693686281237 °C"},
        {{"Tpar=336"},
         "Tpar = 336 °C: the live steam is not above the saturation temperature Ts = "
         "336.6693686281237 °C"},
        {{"TtnB=300"}, "TtnB = 300 °C: the coolant inlet is not above its outlet TtnE = 320 °C"},
        {{"EvaporatorKind=E", "Kz=0"}, "Kz = 0: the circulation ratio is below 1"},
        {{"EvaporatorKind=E", "Apr=-1"}, "Apr = -1 %: the blowdown is below 0"},
        {{"TtnE=90"}, "TtnE = 90 °C: below the melting point of sodium, 97.8 °C"},
        {{"CoolantCode=P", "TtnE=310"}, "TtnE = 310 °C: below the melting point of lead, 327.5 °C"},
        {{"CoolantCode=B", "TtnE=120"},
         "TtnE = 120 °C: below the melting point of lead-bismuth, 125 °C"},
        {{"CoolantCode=H", "TtnB=-300", "TtnE=-400"},
         "TtnB = -300 °C: below the absolute zero of helium, -273.15 °C"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> warnings = InputWarnings(test::ReadCaseWith(c.settings));
        ASSERT_FALSE(warnings.empty()) << c.warning;
        EXPECT_EQ(warnings.front(), c.warning);
    }
}

TEST(InputWarnings, NoneWithinTheLimitsOrWhereTheSchemeDoesNotUseTheInput) {
    EXPECT_TRUE(InputWarnings(test::ReadCaseWith({})).empty());
    // Once-through: Kz and Apr are not read by the balance.
    EXPECT_TRUE(InputWarnings(test::ReadCaseWith({"Kz=0", "Apr=-1"})).empty());
    // Without the superheater, Tpar; without the reheater, Dpp.
    EXPECT_TRUE(InputWarnings(test::ReadCaseWith({"SectionSet=1", "Tpar=100", "Dpp=0"})).empty());
    // Potassium below its correlation's range stops by itself: no warning.
    EXPECT_TRUE(InputWarnings(test::ReadCaseWith({"CoolantCode=K"})).empty());
}

// The window marks the inputs a warning is about and names them by its own
// captions; the lines read the same but for the names.
TEST(InputWarnings, SayWhichInputsTheyAreAboutAndNameThemAsAsked) {
    struct Case {
        std::initializer_list<const char*> settings;
        std::vector<CaseInput> inputs;
        const char* named;
    };
    const Case cases[] = {
        {{"D=-100"}, {CaseInput::D}, "<D> = -100 kg/s: the steam output is not above 0"},
        {{"TtnB=300"},
         {CaseInput::TtnB, CaseInput::TtnE},
         "<TtnB> = 300 °C: the coolant inlet is not above its outlet <TtnE> = 320 °C"},
        {{"Tpw=340"},
         {CaseInput::Tpw, CaseInput::pRT},
         "<Tpw> = 340 °C: the feedwater is not below the saturation temperature Ts = "
         "336.6693686281237 °C"},
        {{"EvaporatorKind=E", "Kz=0"},
         {CaseInput::Kz},
         "<Kz> = 0: the circulation ratio is below 1"},
        {{"TtnE=90"},
         {CaseInput::TtnE},
         "<TtnE> = 90 °C: below the melting point of sodium, 97.8 °C"},
    };
    const InputNamer angled = [](CaseInput input) {
        return "<" + std::string(InputFieldOf(input).name) + ">";
    };
    for (const Case& c : cases) {
        const std::vector<InputWarning> warnings =
            WarnedInputs(test::ReadCaseWith(c.settings), angled);
        ASSERT_EQ(warnings.size(), 1u) << c.named;
        EXPECT_EQ(warnings[0].inputs, c.inputs) << c.named;
        EXPECT_EQ(warnings[0].text, c.named);
    }
}

}  // namespace
}  // namespace orvanta
