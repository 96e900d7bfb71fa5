// The state at (p, t), the saturated phases, the saturation pressure and the
// transport properties: the releases' own check values, thermodynamic
// identities checked by differences, and the single-property routines against
// the state to the bit.
#include "water/water_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/testing/test_support.h"

namespace orvanta {
namespace {

constexpr double kKelvin = 273.15;

// Half a unit of the last of `digits` significant digits of a printed value,
// and a hair more for the rounding of our own double.
double Printed(double x, int digits) {
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - (digits - 1));
    return 0.5 * unit + 1e-12 * std::fabs(x);
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---- Check values of the releases --------------------------------------------

// IF97 Tables 5 and 15: v, h, s, cp, w at (T, p), printed to 9 digits.
TEST(StatePT, GibbsRegionsVerificationValues) {
    struct Case {
        double T, p, v, h, s, cp, w;
        RegionCode region;
    } cases[] = {
        {300, 3, 0.100215168e-2, 115.331273, 0.392294792, 4.17301218, 1507.73921, 1},
        {300, 80, 0.971180894e-3, 184.142828, 0.368563852, 4.01008987, 1634.69054, 1},
        {500, 3, 0.120241800e-2, 975.542239, 2.58041912, 4.65580682, 1240.71337, 1},
        {300, 0.0035, 39.4913866, 2549.91145, 8.52238967, 1.91300162, 427.920172, 2},
        {700, 0.0035, 92.3015898, 3335.68375, 10.1749996, 2.08141274, 644.289068, 2},
        {700, 30, 0.542946619e-2, 2631.49474, 5.17540298, 10.3505092, 480.386523, 2},
    };
    for (const Case& c : cases) {
        const WaterState s = State_PT(c.p, c.T - kKelvin);
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, p = " << c.p << " MPa");
        EXPECT_EQ(s.region, c.region);
        EXPECT_NEAR(s.v, c.v, Printed(c.v, 9));
        EXPECT_NEAR(s.h, c.h, Printed(c.h, 9));
        EXPECT_NEAR(s.s, c.s, Printed(c.s, 9));
        EXPECT_NEAR(s.cp, c.cp, Printed(c.cp, 9));
        EXPECT_NEAR(s.w, c.w, Printed(c.w, 9));
        EXPECT_NEAR(s.rho * s.v, 1.0, 1e-15);
    }
}

// IF97 Table 33, given at (T, ρ) with p printed: the density search at that p
// finds ρ back, and the properties there to their printed digits.
TEST(StatePT, NearCriticalVerificationValues) {
    struct Case {
        double T, rho, p, h, s, cp, w;
    } cases[] = {
        {650, 500, 25.5837018, 1863.43019, 4.05427273, 13.8935717, 502.005554},
        {650, 200, 22.2930643, 2375.12401, 4.85438792, 44.6579342, 383.444594},
        {750, 500, 78.3095639, 2258.68845, 4.46971906, 6.34165359, 760.696041},
    };
    for (const Case& c : cases) {
        const WaterState s = State_PT(c.p, c.T - kKelvin);
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, rho = " << c.rho);
        EXPECT_EQ(s.region, kRegionNearCritical);
        // p is printed to 9 digits: ρ follows to that relative error over the slope.
        const double dp = Printed(c.p, 9);
        EXPECT_NEAR(s.rho, c.rho, s.drho_dp * dp + 1e-9);
        // The other properties move with ρ as well: a tolerance from their difference in p.
        const WaterState above = State_PT(c.p + dp, c.T - kKelvin);
        const auto allowance = [&](double x, double xAbove, double printed) {
            return Printed(printed, 9) + std::fabs(xAbove - x);
        };
        EXPECT_NEAR(s.h, c.h, allowance(s.h, above.h, c.h));
        EXPECT_NEAR(s.s, c.s, allowance(s.s, above.s, c.s));
        EXPECT_NEAR(s.cp, c.cp, allowance(s.cp, above.cp, c.cp));
        EXPECT_NEAR(s.w, c.w, allowance(s.w, above.w, c.w));
    }
}

// R12-08 Table 4 (μ̄2 = 1), μPa·s to 6 decimals.
TEST(Viscosity, ReleaseCheckValues) {
    struct Case {
        double T, rho, mu;
    } cases[] = {
        {298.15, 998, 889.735100}, {298.15, 1200, 1437.649467}, {373.15, 1000, 307.883622},
        {433.15, 1, 14.538324},    {433.15, 1000, 217.685358},  {873.15, 1, 32.619287},
        {873.15, 100, 35.802262},  {873.15, 600, 77.430195},    {1173.15, 1, 44.217245},
        {1173.15, 100, 47.640433}, {1173.15, 400, 64.154608},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MU_TRHO(c.T - kKelvin, c.rho) * 1e6, c.mu, 0.5e-6 + 1e-12 * c.mu)
            << c.T << " K, " << c.rho << " kg/m³";
}

// R15-11 Table 6, λ̄0·λ̄1 alone, mW/(m·K) to 9 digits.
TEST(Conductivity, ReleaseCheckValuesWithoutCriticalPart) {
    struct Case {
        double T, rho, lambda;
    } cases[] = {
        {298.15, 0, 18.4341883},
        {298.15, 998, 607.712868},
        {298.15, 1200, 799.038144},
        {873.15, 0, 79.1034659},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LAM0_TRHO(c.T - kKelvin, c.rho) * 1e3, c.lambda, Printed(c.lambda, 9))
            << c.T << " K, " << c.rho << " kg/m³";
}

// The critical part is nothing far from the critical point and a large share
// next to it; the state's λ is the background plus it.
TEST(Conductivity, CriticalEnhancementWhereItBelongs) {
    struct Case {
        double p, t, lowest, highest;  // bounds on λ/λ0·λ1 − 1
    } cases[] = {
        {3, 26.85, 0, 0},      // liquid: Δχ̄ < 0
        {0.1, 500, 0, 1e-3},   // dilute steam
        {22.5, 376, 0.3, 10},  // next to the critical point
        {25, 380, 0.1, 10},
    };
    for (const Case& c : cases) {
        const WaterState s = State_PT(c.p, c.t);
        const double share = s.lambda / LAM0_TRHO(c.t, s.rho) - 1.0;
        EXPECT_GE(share, c.lowest) << c.p << " MPa, " << c.t << " °C";
        EXPECT_LE(share, c.highest) << c.p << " MPa, " << c.t << " °C";
    }
}

// The branch is 0 exactly where λ is the background alone, and otherwise 1 +
// the row of R15-11 Table 6 whose density bounds hold the state.
TEST(Conductivity, BranchIsTheEnhancementAndItsReferenceRow) {
    const double rowBounds[] = {0.310559006, 0.776397516, 1.242236025, 1.863354037};  // ρ̄
    bool seen[6] = {};
    for (double p : {0.5, 4.0, 16.0, 21.0, 24.0, 40.0}) {
        for (double t = 1; t < 800; t += 0.25) {
            if (p < PKR && std::fabs(t - TS_P(p)) < 0.01) continue;
            const WaterState s = State_PT(p, t);
            const int branch = ConductivityBranch(s);
            ASSERT_TRUE(branch >= 0 && branch <= 5) << branch;
            seen[branch] = true;
            const bool background = SameBits(s.lambda, LAM0_TRHO(t, s.rho));
            ASSERT_EQ(branch == 0, background) << p << " MPa, " << t << " °C";
            if (branch == 0) continue;
            const int row = static_cast<int>(
                std::find_if(std::begin(rowBounds), std::end(rowBounds),
                             [&](double bound) { return s.rho / 322.0 <= bound; }) -
                std::begin(rowBounds));
            ASSERT_EQ(branch, 1 + row) << p << " MPa, " << t << " °C";
        }
    }
    for (int b = 0; b <= 5; ++b) EXPECT_TRUE(seen[b]) << "no state of branch " << b;
}

// R1-76(2014): σ in mN/m as printed, to two decimals; zero at the critical point.
TEST(SurfaceTension, ReleaseValues) {
    EXPECT_NEAR(SIGMA_T(373.15 - kKelvin) * 1e3, 58.91, 0.005);
    EXPECT_NEAR(SIGMA_T(300 - kKelvin) * 1e3, 71.69, 0.005);
    EXPECT_EQ(SIGMA_T(647.096 - kKelvin), 0.0);
    EXPECT_ERROR(CalculationError, SIGMA_T(374),
                 "no surface tension outside -25 °C to the critical temperature");
    EXPECT_ERROR(CalculationError, SIGMA_T(-26),
                 "no surface tension outside -25 °C to the critical temperature");
}

// IF97 Table 35: ps(T) printed to 9 digits; Eq. 30 inverts Eq. 31 to rounding.
TEST(SaturationPressure, VerificationValuesAndInverse) {
    struct Case {
        double T, p;
    } cases[] = {{300, 0.353658941e-2}, {500, 0.263889776e1}, {600, 0.123443146e2}};
    for (const Case& c : cases) EXPECT_NEAR(PS_T(c.T - kKelvin), c.p, Printed(c.p, 9)) << c.T;
    for (double p : {0.001, 0.1, 1.0, 10.0, 16.5292, 20.0, 22.0})
        EXPECT_NEAR(PS_T(TS_P(p)), p, 1e-12 * p) << p;
    EXPECT_ERROR(CalculationError, PS_T(-1),
                 "no saturation pressure outside 0 °C to the critical temperature");
    EXPECT_ERROR(CalculationError, PS_T(374),
                 "no saturation pressure outside 0 °C to the critical temperature");
}

// ---- Thermodynamic consistency -------------------------------------------------

// States well inside one region each (a step either way stays there).
struct GridPoint {
    double p, t;
};
constexpr GridPoint kGrid[] = {
    {0.1, 20}, {3, 150},  {10, 300}, {50, 200}, {90, 340},  {0.01, 100},
    {1, 300},  {10, 500}, {15, 700}, {30, 450}, {90, 700},  {25, 360},
    {40, 400}, {21, 366}, {20, 369}, {18, 400}, {0.5, 900}, {8, 950},
};

// cp = (∂h/∂T)_p; (∂s/∂T)_p = cp/T; (∂h/∂p)_T − T·(∂s/∂p)_T = v; (∂ρ/∂p)_T by a
// difference of ρ; and w² = (cp/cv)·(∂p/∂ρ)_T. Central differences of steps
// 1e-3 K and 1e-4·p are good to about 1e-7 here; a wrong term or factor is off
// by far more.
TEST(StatePT, DerivativesAgreeWithDifferences) {
    for (const GridPoint& g : kGrid) {
        SCOPED_TRACE(testing::Message() << g.p << " MPa, " << g.t << " °C");
        const WaterState s = State_PT(g.p, g.t);
        const double dt = 1e-3;
        const double dp = 1e-4 * g.p;
        const WaterState hot = State_PT(g.p, g.t + dt), cold = State_PT(g.p, g.t - dt);
        const WaterState high = State_PT(g.p + dp, g.t), low = State_PT(g.p - dp, g.t);
        for (const WaterState* n : {&hot, &cold, &high, &low}) ASSERT_EQ(n->region, s.region);
        const double T = g.t + kKelvin;
        EXPECT_NEAR((hot.h - cold.h) / (2 * dt), s.cp, 2e-6 * s.cp);
        EXPECT_NEAR((hot.s - cold.s) / (2 * dt), s.cp / T, 2e-6 * s.cp / T);
        const double dhdp = (high.h - low.h) / (2 * dp);
        const double dsdp = (high.s - low.s) / (2 * dp);
        EXPECT_NEAR((dhdp - T * dsdp) / 1000, s.v, 1e-6 * s.v + 1e-9 * std::fabs(dhdp) / 1000);
        EXPECT_NEAR((high.rho - low.rho) / (2 * dp), s.drho_dp, 1e-6 * s.drho_dp);
        EXPECT_NEAR(s.w * s.w, s.cp / s.cv / s.drho_dp * 1e6, 1e-12 * s.w * s.w);
        EXPECT_GT(s.cp, s.cv);
        EXPECT_NEAR(s.nu, s.mu / s.rho, 1e-15 * s.nu);
        EXPECT_NEAR(s.Pr, s.mu * s.cp * 1000 / s.lambda, 1e-14 * s.Pr);
    }
}

// ---- One evaluation path -------------------------------------------------------

// The state and every single-property routine give the same bits, and h, v those
// of the routines that were there before.
TEST(StatePT, SinglePropertyRoutinesAreTheStatesFields) {
    struct Field {
        double (*routine)(double, double);
        double WaterState::*field;
    } fields[] = {
        {V_PT, &WaterState::v},
        {RHO_PT, &WaterState::rho},
        {S_PT, &WaterState::s},
        {CP_PT, &WaterState::cp},
        {CV_PT, &WaterState::cv},
        {W_PT, &WaterState::w},
        {DRHODP_PT, &WaterState::drho_dp},
        {MU_PT, &WaterState::mu},
        {NU_PT, &WaterState::nu},
        {LAM_PT, &WaterState::lambda},
        {PR_PT, &WaterState::Pr},
        {H_PT, &WaterState::h},
    };
    for (double p : {0.001, 0.1, 1.0, 5.0, 10.0, 16.5292, 17.0, 20.0, 22.064, 25.0, 50.0, 100.0}) {
        for (double t = 0.0; t <= 1000.0; t += 12.5) {
            RegionCode code = kRegionOutOfRange;
            RegionName name;
            try {
                REG_PT(p, t, code, name);
            } catch (const CalculationError&) {
                continue;
            }
            if (code == kRegionOutOfRange || code == kRegionSaturation) continue;
            const WaterState s = State_PT(p, t);
            for (const Field& f : fields)
                EXPECT_TRUE(SameBits(f.routine(p, t), s.*f.field)) << p << " MPa, " << t << " °C";
            if (code == kRegionLiquid) {
                EXPECT_TRUE(SameBits(s.v, VW1_PT(p, t)));
            }
            if (code == kRegionSteam) {
                EXPECT_TRUE(SameBits(s.v, VP_PT(p, t)));
            }
        }
    }
}

TEST(StatePT, StatesNoRegionTakesRaise) {
    EXPECT_ERROR(CalculationError, State_PT(0.1, 1001),
                 "ЗАДАННЫЕ P И T ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:");
    EXPECT_ERROR(CalculationError, State_PT(1, TS_P(1)), "Вы попали на линию насыщения (State_PT)");
    EXPECT_ERROR(CalculationError, MU_PT(1, TS_P(1)), "Вы попали на линию насыщения (MU_PT)");
    EXPECT_ERROR(CalculationError, RHO_PT(-1, 20),
                 "ЗАДАННЫЕ P И T ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:");
}

// ---- Region boundaries and the saturation line ---------------------------------

// Just below and just above a boundary the two equations agree to IF97's
// consistency between its regions; one region's formula in the other's place
// would not. Transport follows from the state.
void ExpectClose(const WaterState& a, const WaterState& b, double relative) {
    EXPECT_NEAR(a.v, b.v, relative * 0.5 * a.v);
    EXPECT_NEAR(a.h, b.h, 0.2);
    EXPECT_NEAR(a.s, b.s, 2e-4);
    EXPECT_NEAR(a.cp, b.cp, relative * 10 * a.cp);
    EXPECT_NEAR(a.w, b.w, relative * 10 * a.w);
    EXPECT_NEAR(a.mu, b.mu, relative * a.mu);
    EXPECT_NEAR(a.lambda, b.lambda, relative * 10 * a.lambda);
}

TEST(StatePT, BothSidesOfEveryRegionBoundary) {
    struct Case {
        double p, t;  // on the boundary
        RegionCode below, above;
    } cases[] = {
        {25, 350, kRegionLiquid, kRegionNearCritical},  // 1 | 3 at 350 °C
        {50, 350, kRegionLiquid, kRegionNearCritical},
        {25, TB23_P(25) - kKelvin, kRegionNearCritical, kRegionSteam},  // 3 | 2 on B23
        {50, TB23_P(50) - kKelvin, kRegionNearCritical, kRegionSteam},
        {100, TB23_P(100) - kKelvin, kRegionNearCritical, kRegionSteam},
        {0.1, 800, kRegionSteam, kRegionHighTemperature},  // 2 | 5 at 800 °C
        {10, 800, kRegionSteam, kRegionHighTemperature},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " MPa, " << c.t << " °C");
        const WaterState below = State_PT(c.p, c.t - 1e-9), above = State_PT(c.p, c.t + 1e-9);
        EXPECT_EQ(below.region, c.below);
        EXPECT_EQ(above.region, c.above);
        ExpectClose(below, above, 1e-3);
    }
}

// Each saturated phase is the limit of the states on its side of the line, its
// enthalpy HSW_P's or HSP_P's to the bit; r by Clapeyron's equation from the
// volumes and a difference of PS_T.
TEST(SaturationP, PhasesAreTheLimitsOfTheirSides) {
    for (double p : {0.001, 0.1, 1.0, 5.0, 10.0, 16.0, 16.5, 16.5292, 17.0, 20.0, 21.5, 22.0}) {
        SCOPED_TRACE(testing::Message() << p << " MPa");
        const SaturationStates sat = Saturation_P(p);
        const double ts = TS_P(p);
        EXPECT_EQ(sat.liquid.t, ts);
        EXPECT_TRUE(SameBits(sat.liquid.h, HSW_P(p)));
        EXPECT_TRUE(SameBits(sat.vapour.h, HSP_P(p)));
        const bool nearCritical = ts > 350;
        EXPECT_EQ(sat.liquid.region, nearCritical ? kRegionNearCriticalLiquid : kRegionLiquid);
        EXPECT_EQ(sat.vapour.region, nearCritical ? kRegionNearCriticalVapour : kRegionSteam);
        const double eps = 1e-11 * ts;
        ExpectClose(State_PT(p, ts - eps), sat.liquid, 1e-6);
        ExpectClose(State_PT(p, ts + eps), sat.vapour, 1e-6);
        EXPECT_EQ(sat.r, sat.vapour.h - sat.liquid.h);
        const double dT = 1e-3;
        const double slope = (PS_T(ts + dT) - PS_T(ts - dT)) / (2 * dT);  // MPa/K
        const double clapeyron = (ts + kKelvin) * (sat.vapour.v - sat.liquid.v) * slope * 1000;
        EXPECT_NEAR(sat.r, clapeyron, std::max(2e-4 * sat.r, 0.2));
        EXPECT_EQ(sat.sigma, SIGMA_T(ts));
    }
}

TEST(SaturationP, UpToTheCriticalPressure) {
    const SaturationStates sat = Saturation_P(PKR);
    EXPECT_NEAR(sat.liquid.rho, 322, 40);  // the two sides meet at ρc
    EXPECT_NEAR(sat.vapour.rho, 322, 40);
    EXPECT_GE(sat.r, 0);
    EXPECT_GE(sat.sigma, 0);
    EXPECT_ERROR(CalculationError, Saturation_P(22.1),
                 "При данном давлении нет состояния насыщения (Saturation_P)");
}

}  // namespace
}  // namespace orvanta
