// The calculate command on the case layer: reading order, Ts, the fixed
// options, what one run writes, and the start case.
#include "case/calculate_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case/case_outcome.h"
#include "case/start_case.h"
#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

// Records the order of the reads; pRT can be made to fail the saturation step.
class RecordingInputs final : public CaseInputSource {
public:
    explicit RecordingInputs(double pRT) : pRT_(pRT) {}
    double ReadReal(CaseInput field) override {
        order.push_back(InputFieldOf(field).name);
        return field == CaseInput::pRT ? pRT_ : 1.0;
    }
    std::int32_t ReadInteger(CaseInput field) override {
        order.push_back(InputFieldOf(field).name);
        return 6;
    }
    std::vector<std::string> order;

private:
    double pRT_;
};

TEST(CalculateCommand, ReadsTheFourteenInputsInTheWindowsOrder) {
    SgCase sg;
    RecordingInputs inputs(14);
    ReadCaseInputs(sg, inputs);
    const std::vector<std::string> expected = {"D",   "pRT",  "pTN",  "TtnB", "TtnE", "Tpw", "Tpar",
                                               "Dpp", "TppB", "TppE", "XppB", "Ppp",  "Apr", "Kz"};
    EXPECT_EQ(inputs.order, expected);
    EXPECT_EQ(sg.Kz, 6);
    EXPECT_EQ(sg.Ts, TS_P(14));
}

// A pressure the saturation line refuses stops the command before the coolant
// fields are read; what was read stays in the case.
TEST(CalculateCommand, TsFailsRightAfterTheSteamPressure) {
    SgCase sg;
    RecordingInputs inputs(-1);
    EXPECT_ERROR(ArithmeticFault, ReadCaseInputs(sg, inputs), "Invalid floating point operation");
    EXPECT_EQ(inputs.order, (std::vector<std::string>{"D", "pRT"}));
    EXPECT_EQ(sg.D, 1.0);
    EXPECT_EQ(sg.pRT, -1.0);
    EXPECT_EQ(sg.pTN, 0.0);
}

// The start case is the window's initial texts: 100 kg/s at 14 MPa, sodium
// from 525 to 320 °C, once-through with a superheater.
TEST(StartCase, HoldsTheWindowsInitialState) {
    const SgCase c = StartCase();
    EXPECT_EQ(c.CoolantCode, 'N');
    EXPECT_EQ(c.EvaporatorKind, 'P');
    EXPECT_EQ(c.SectionSet, 2);
    EXPECT_EQ(c.SuperheaterFlag, 'Y');
    EXPECT_EQ(c.ReheaterFlag, 'N');
    EXPECT_EQ(c.ReheaterPlacement, 11);
    EXPECT_EQ(c.SuperheaterPlacement, 1);
    const double expected[] = {100, 14, 15, 525, 320, 210, 490, 80, 260, 490, 2, 0.4, 0.2};
    for (int i = 0; i < kCaseInputCount - 1; ++i)
        EXPECT_EQ(c.*kInputFields[static_cast<std::size_t>(i)].real, expected[i])
            << kInputFields[static_cast<std::size_t>(i)].name;
    EXPECT_EQ(c.Kz, 6);
}

TEST(Evaluate, WritesTheFixedOptionsAndReportsWhatItWrote) {
    SgCase start = StartCase();
    start.SuperheaterPlacement = kSuperheaterParallel;
    const CaseOutcome o = Evaluate(start);
    const SgCase& sg = o.calculated;
    const ResultsMask& written = o.written;
    EXPECT_EQ(sg.Ts, TS_P(sg.pRT));
    EXPECT_EQ(sg.FlowEk, 'P');
    EXPECT_EQ(sg.FlowIs, 'P');
    EXPECT_EQ(sg.FlowPe, 'P');
    EXPECT_EQ(sg.FlowPp, 'P');
    EXPECT_EQ(sg.SuperheaterPlacement, 11);
    // Once-through with a superheater: no circulation water, no reheater end.
    EXPECT_TRUE(written.Gtn && written.Qpe && written.Qpp && written.dtPe);
    EXPECT_FALSE(written.Tz || written.TtnPPe || written.dtPp);
    // The loads add up to the total (the driver's own identity).
    EXPECT_NEAR(sg.Qek + sg.Qis + sg.Qpe + sg.Qpp, sg.Qpg, 1e-9 * sg.Qpg);
}

// Loads are held in kW and shown in MW; what the path leaves is not shown.
TEST(ShownResult, LoadsInMegawattsAndNothingForAnUnwrittenResult) {
    SgCase sg = StartCase();
    sg.Qpg = 239338.5;
    sg.Gtn = 937.5;
    sg.Tz = 250;
    EXPECT_EQ(ShownResult(sg, CaseResult::Qpg), 239.3385);
    EXPECT_EQ(ShownResult(sg, CaseResult::Gtn), 937.5);
    EXPECT_EQ(ShownResult(sg, CaseResult::Tz), std::nullopt);
    sg.EvaporatorKind = kNaturalCirculation;
    EXPECT_EQ(ShownResult(sg, CaseResult::Tz), 250.0);
}

TEST(CaseSchema, FindsEachFieldByItsNameOnly) {
    EXPECT_EQ(FindInputField("TtnB")->real, &SgCase::TtnB);
    EXPECT_EQ(FindInputField("Kz")->integer, &SgCase::Kz);
    EXPECT_EQ(FindOptionField("SectionSet")->integer, &SgCase::SectionSet);
    EXPECT_EQ(FindResultField("dtminIs")->value, &SgCase::dtminIs);
    EXPECT_EQ(FindResultField("Qpp")->shownDivisor, 1000);
    EXPECT_EQ(FindInputField("ttnb"), nullptr);
    EXPECT_EQ(FindInputField("Gtn"), nullptr);
    EXPECT_EQ(FindResultField("D"), nullptr);
}

}  // namespace
}  // namespace orvanta
