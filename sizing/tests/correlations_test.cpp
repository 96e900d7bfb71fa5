// Each correlation against a value its source or a handbook prints, or, where
// none is printed, against the printed formula evaluated by hand (double
// precision, outside this code).
#include "sizing/correlations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"

namespace orvanta {
namespace {

struct Case {
    const char* what;
    double a, b, expected, relTol;
};

void ExpectNear(const Case& c, double value) {
    EXPECT_NEAR(value, c.expected, c.relTol * std::fabs(c.expected)) << c.what;
}

TEST(Ushakov, PrintedFormulaByHand) {
    // pitch x, Pe → Nu, the formula evaluated by hand.
    const Case cases[] = {
        {"lower ends", 1.3, 1, 9.178922163983563, 1e-13},
        {"x 1.3, Pe 500", 1.3, 500, 12.810323061962272, 1e-13},
        {"x 1.5, Pe 1000", 1.5, 1000, 17.468226155345203, 1e-13},
        {"upper ends", 2.0, 4000, 40.02399861366968, 1e-13},
    };
    for (const Case& c : cases) ExpectNear(c, UshakovNu(c.a, c.b));
}

TEST(Ushakov, LaminarLimitAtLowPeclet) {
    // At Pe → 0 only the lattice's conduction term 7.55x − 20x⁻¹³ stays.
    EXPECT_NEAR(UshakovNu(1.5, 1e-12), 7.55 * 1.5 - 20 / std::pow(1.5, 13), 1e-9);
}

TEST(Gnielinski, HandbookExample) {
    // Rohsenow, Hartnett & Cho, Handbook of Heat Transfer (1998): Re = 1e5,
    // Pr = 1.2, f = 0.0185 → Nu = 254.6268 (as the ht library documents it).
    EXPECT_NEAR(GnielinskiNu(1e5, 1.2, 0.0185), 254.62682749359632, 1e-10);
}

// The smooth-tube friction factor by Colebrook's equation, iterated: a second
// method for the Filonenko fit.
double Colebrook(double Re) {
    double f = 0.02;
    for (int i = 0; i < 100; ++i) {
        const double root = -2 * std::log10(2.51 / (Re * std::sqrt(f)));
        f = 1 / (root * root);
    }
    return f;
}

TEST(Gnielinski, FrictionAgreesWithColebrook) {
    for (double Re : {1e4, 3e4, 1e5, 1e6, 5e6})
        EXPECT_NEAR(SmoothTubeFriction(Re), Colebrook(Re), 0.02 * Colebrook(Re)) << Re;
}

TEST(Gnielinski, WithFilonenkosFrictionByHand) {
    // (1.82·5 − 1.64)⁻² and the formula with it, evaluated by hand.
    EXPECT_NEAR(SmoothTubeFriction(1e5), 0.017968935304645328, 1e-15);
    EXPECT_NEAR(ForcedConvectionNu(1e5, 1.2), 247.57931899890707, 1e-11);
}

TEST(Gnielinski, LaminarBelow2300TurbulentAbove) {
    EXPECT_EQ(ForcedConvectionNu(2299.999, 0.7), kLaminarNu);
    EXPECT_EQ(ForcedConvectionNu(100, 5), kLaminarNu);
    EXPECT_DOUBLE_EQ(ForcedConvectionNu(1e5, 1.2), GnielinskiNu(1e5, 1.2, SmoothTubeFriction(1e5)));
    // Dittus–Boelter and Gnielinski agree within some 10 % in fully turbulent flow.
    EXPECT_NEAR(ForcedConvectionNu(1e5, 1.2), DittusBoelterNu(1e5, 1.2), 25);
}

TEST(DittusBoelter, HandbookExample) {
    // Rohsenow et al. (1998): Re = 1e5, Pr = 1.2, heating → Nu = 247.40.
    EXPECT_NEAR(DittusBoelterNu(1e5, 1.2), 247.40036409449127, 1e-10);
}

TEST(Cooper, WaterAtOneAtmosphere) {
    // Water boiling at 1 atm with an excess temperature of 4.3 K: α = 1558.14
    // W/(m²·K) (Rohsenow et al. 1998, as the ht library documents it), so at
    // q = α·4.3 the flux form gives α back; at q = 1e5 W/m², 9530.96.
    const double pr = 101325.0 / 22048321.0;
    const double alpha = 1558.1435442153575;
    EXPECT_NEAR(CooperAlpha(pr, 18.02, alpha * 4.3), alpha, 1e-9 * alpha);
    EXPECT_NEAR(CooperAlpha(pr, 18.02, 1e5), 9530.96, 0.01);
    EXPECT_EQ(CooperAlpha(pr, 18.02, 0), 0);
}

TEST(GungorWinterton, GroupsByHand) {
    // Saturated water near 14 MPa (ρ′ 594.4, ρ″ 87.1 kg/m³, μ′ 69, μ″ 22 µPa·s).
    EXPECT_NEAR(InverseMartinelli(0.4, 594.4, 87.1, 6.9e-5, 2.2e-5), 1.6177281724872403, 1e-13);
    EXPECT_EQ(InverseMartinelli(0, 594.4, 87.1, 6.9e-5, 2.2e-5), 0);
    EXPECT_NEAR(BoilingEnhancement(3e-4, 2.5), 5.979052189300397, 1e-13);
    EXPECT_EQ(BoilingEnhancement(0, 0), 1);
    EXPECT_NEAR(BoilingSuppression(5.979052189300397, 2e5), 0.015040106893060566, 1e-13);
    EXPECT_DOUBLE_EQ(BoilingNumber(5e5, 1000, 1.0e6), 5e-4);
}

TEST(Groeneveld, PrintedFormulaByHand) {
    struct Row {
        double rhoL, rhoV, x, Re, Pr, Y, Nu;
    };
    const Row rows[] = {
        {594.4, 87.1, 0.9, 3.2e5, 1.8, 0.9194438535223518, 700.7817911781909},
        {887.1, 7.1, 0.3, 1e5, 1.0, 0.40388651632974804, 84.34288498981752},
    };
    for (const Row& r : rows) {
        const double Y = GroeneveldY(r.rhoL, r.rhoV, r.x);
        EXPECT_NEAR(Y, r.Y, 1e-13);
        EXPECT_NEAR(GroeneveldNu(r.Re, r.x, r.rhoL, r.rhoV, r.Pr, Y), r.Nu, 1e-12 * r.Nu);
    }
}

TEST(Groeneveld, YFallsBelowZeroAtLowPressureAndQuality) {
    // Water at 0.1 MPa: ρ′/ρ″ ≈ 1600, so Y < 0 at x = 0.1; dry steam gives Y = 1.
    EXPECT_LT(GroeneveldY(958.4, 0.5903, 0.1), 0);
    EXPECT_EQ(GroeneveldY(958.4, 0.5903, 1.0), 1);
    EXPECT_THROW(GroeneveldNu(1e5, 0.1, 958.4, 0.5903, 1.0, -0.2), ArithmeticFault);
}

TEST(Correlations, OutsideTheirDomainRaiseAFault) {
    EXPECT_THROW(SmoothTubeFriction(0), ArithmeticFault);
    EXPECT_THROW(UshakovNu(1.5, -1), ArithmeticFault);
    EXPECT_THROW(CooperAlpha(1.0, kWaterMolarMass, 1e5), ArithmeticFault);  // log₁₀ 1 = 0
    EXPECT_THROW(DittusBoelterNu(-1, 1), ArithmeticFault);
}

TEST(Correlations, RangesHoldTheirEnds) {
    EXPECT_TRUE(kGnielinskiRe.Holds(2300));
    EXPECT_TRUE(kGnielinskiRe.Holds(5e6));
    EXPECT_FALSE(kGnielinskiRe.Holds(2299.9));
    EXPECT_FALSE(kUshakovPitch.Holds(2.01));
    EXPECT_TRUE(kGroeneveldPressure.Holds(3.4));
    EXPECT_FALSE(kGungorWintertonDiameter.Holds(0.0329));
}

}  // namespace
}  // namespace orvanta
