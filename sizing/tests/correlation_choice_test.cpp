// The choice of correlation by the fluid's local state and place, and the
// single-phase family's table by name.
#include "sizing/correlation_choice.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/errors.h"

namespace orvanta {
namespace {

TEST(CorrelationChoice, ByTheFluidAndWhereItFlows) {
    struct Row {
        LocalFluid fluid;
        FlowPlace place;
        std::optional<Correlation> chosen;  // none: the model has no correlation
    };
    using F = LocalFluid;
    using P = FlowPlace;
    const Row rows[] = {
        {F::LiquidMetal, P::AlongBundle, Correlation::Ushakov},
        {F::Gas, P::AlongBundle, Correlation::Gnielinski},
        {F::SinglePhaseWater, P::AlongBundle, Correlation::Gnielinski},
        {F::SinglePhaseWater, P::InTubes, Correlation::Gnielinski},
        {F::Gas, P::InTubes, Correlation::Gnielinski},
        {F::BoilingWater, P::InTubes, Correlation::GungorWinterton},
        {F::PostDryoutWater, P::InTubes, Correlation::Groeneveld},
        {F::LiquidMetal, P::InTubes, std::nullopt},
        {F::BoilingWater, P::AlongBundle, std::nullopt},
        {F::PostDryoutWater, P::AlongBundle, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.fluid) * 10 + static_cast<int>(r.place));
        if (r.chosen)
            EXPECT_EQ(ChooseCorrelation(r.fluid, r.place), *r.chosen);
        else
            EXPECT_THROW(ChooseCorrelation(r.fluid, r.place), CalculationError);
    }
}

TEST(CorrelationChoice, CoolantsByTheirMedium) {
    for (CoolantCode code : {'N', 'K', 'P', 'B', 'S'})
        EXPECT_EQ(CoolantFluid(MediumOf(code)), LocalFluid::LiquidMetal) << code;
    for (CoolantCode code : {'H', 'C'})
        EXPECT_EQ(CoolantFluid(MediumOf(code)), LocalFluid::Gas) << code;
    EXPECT_EQ(CoolantFluid(MediumOf('W')), LocalFluid::SinglePhaseWater);
    EXPECT_THROW(CoolantFluid(MediumOf('X')), CalculationError);
}

// Each method of the table gives its correlation's own value on the groups,
// checks its ranges on the groups they name, and is found by its name.
TEST(ConvectionMethods, TableByName) {
    const ConvectionGroups groups{1e5, 1.2, 1000, 1.5};
    const ConvectionMethod* ushakov = FindConvectionMethod("Ushakov");
    const ConvectionMethod* gnielinski = FindConvectionMethod("Gnielinski");
    ASSERT_TRUE(ushakov && gnielinski);
    EXPECT_EQ(FindConvectionMethod("Dittus"), nullptr);
    EXPECT_EQ(ushakov->Nu(groups), UshakovNu(1.5, 1000));
    EXPECT_EQ(gnielinski->Nu(groups), ForcedConvectionNu(1e5, 1.2));
    EXPECT_EQ(ushakov->ranges[0].range, &kUshakovPitch);
    EXPECT_EQ(groups.*ushakov->ranges[0].group, 1.5);
    EXPECT_EQ(groups.*ushakov->ranges[1].group, 1000);
    EXPECT_EQ(groups.*gnielinski->ranges[0].group, 1e5);
    EXPECT_EQ(groups.*gnielinski->ranges[1].group, 1.2);
    EXPECT_EQ(gnielinski->laminarBelowRe, kLaminarReynolds);
    EXPECT_EQ(ushakov->laminarBelowRe, 0);  // Ushakov's own laminar term: no branch
    EXPECT_EQ(&ConvectionMethodOf(Correlation::Ushakov), ushakov);
    EXPECT_THROW(ConvectionMethodOf(Correlation::GungorWinterton), CalculationError);
}

}  // namespace
}  // namespace orvanta
