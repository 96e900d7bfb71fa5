// A section sized on hand-built diagram lines with constant properties, where
// U is known in closed form and the surface is a plain sum; the dryout point,
// the refusals and the warnings.
#include "sizing/section_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "balance/balance.h"
#include "balance/options.h"
#include "sizing/correlations.h"
#include "sizing/property_states.h"
#include "sizing/sizing_error.h"
#include "sizing/tube_wall.h"
#include "water/water.h"

namespace orvanta {
namespace {

// Helium-like gas and a liquid, both of constant properties.
const FluidState kGas{5, 5193, 3.5e-5, 0.3, 3.5e-5 * 5193 / 0.3};
const FluidState kLiquid{800, 5000, 1e-4, 0.6, 1e-4 * 5000 / 0.6};
// Saturated water near 14 MPa.
const SaturatedWater kSaturation{
    {594.4, 8950, 6.9e-5, 0.46, 1.34}, {87.1, 14000, 2.2e-5, 0.13, 2.4}, 1.07e6};

SizingProperties ConstantProperties() {
    return {[](double) { return kGas; }, [](double, double) { return kLiquid; },
            [](double) { return kSaturation; }};
}

// What a run of the balance would have left for the two sections.
struct HandBalance {
    BalanceCase c;
    BalanceResults r;
};

// Once-through at 14 MPa, a helium economizer from 210 °C feedwater and an
// evaporator, the coolant straight in q; `change` alters the run first.
SizingInputs TwoSections(double coolantFlow, void (*change)(HandBalance&) = nullptr) {
    HandBalance b;
    b.c.coolant = 'H';
    b.c.EvaporatorKind = kOnceThrough;
    b.c.SectionSet = kSetEconomizerEvaporator;
    b.c.pRT = 14;
    b.c.Tpw = 210;
    b.c.pTN = 7;
    b.r.Qek = 30000;
    b.r.Qis = 60000;
    b.r.Gek = b.r.Gis = coolantFlow;
    b.r.TtnEkB = 400;
    b.r.TtnEkE = 250;
    b.r.TtnIsB = 550;
    b.r.TtnIsE = 400;
    b.r.dtEk = 50;
    b.r.dtIs = 120;
    b.r.profiled = b.r.headed = true;
    if (change != nullptr) change(b);
    SizingInputs in;
    in.diagram = {b.c.coolant, b.c.pTN, b.c.XppB, BalanceSections(b.c, b.r)};
    in.geometry = DefaultGeometry();
    return in;
}

TEST(SectionSizing, ConstantUEconomizerAgainstAMidpointSum) {
    const SizingInputs in = TwoSections(40);
    const Diagram diagram = BuildDiagram(in.diagram);
    const Sizing s = SizeSections(in, diagram, ConstantProperties());

    // U in closed form from the two film coefficients of constant properties.
    const SectionGeometry& g = in.geometry[SectionKind::Economizer];
    const TubeWall wall = WallOf(g);
    const double Dh = BundleHydraulicDiameter(wall.dOut, g.pitch);
    const double Gc = 40 / BundleFlowArea(g.tubes, wall.dOut, g.pitch);
    // The water flow that the load and the end enthalpies imply.
    const double hIn = H_PT(14, 210), hOut = HSW_P(14), ts = TS_P(14);
    const double flow = 30000 / (hOut - hIn);
    const double Gw = flow / (g.tubes * std::numbers::pi * wall.dIn * wall.dIn / 4);
    const double alphaC = ForcedConvectionNu(Gc * Dh / kGas.mu, kGas.Pr) * kGas.lambda / Dh;
    const double alphaW =
        ForcedConvectionNu(Gw * wall.dIn / kLiquid.mu, kLiquid.Pr) * kLiquid.lambda / wall.dIn;
    const double U = OverallU(wall, alphaC, alphaW);

    // The water's temperature by plain bisection of H_PT, the coolant straight.
    const auto waterAt = [&](double h) {
        double lo = 210, hi = ts;
        for (int i = 0; i < 56; ++i) {
            const double mid = 0.5 * (lo + hi);
            (H_PT(14, mid) < h ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    };
    const int n = 2000;
    double F = 0;
    for (int i = 0; i < n; ++i) {
        const double share = (i + 0.5) / n;
        const double gap = 250 + 150 * share - waterAt(hIn + share * (hOut - hIn));
        F += 1000 * 30000.0 / n / (U * gap);
    }
    const SectionSizing& e = s.sections[0];
    EXPECT_NEAR(e.area, F, 1e-6 * F);
    EXPECT_NEAR(e.alphaCoolant[0], alphaC, 1e-9 * alphaC);
    EXPECT_NEAR(e.alphaWater[1], alphaW, 1e-9 * alphaW);
    EXPECT_NEAR(e.length, e.area / (g.tubes * std::numbers::pi * wall.dOut), 1e-12 * e.length);
    EXPECT_NEAR(e.U_mean, 1000 * 30000 / (e.area * 50), 1e-9 * e.U_mean);
    EXPECT_NEAR(e.waterMassFlux[0], Gw, 1e-9 * Gw);
    EXPECT_NEAR(e.waterVelocity[1], Gw / kLiquid.rho, 1e-9);
    // The hottest wall lies at the coolant's inlet, q = load: the end itself.
    EXPECT_EQ(e.tWallMaxAt, 1);
    EXPECT_NEAR(e.tWallMax, 400 - e.qMax * (1 / alphaC + wall.foulingCoolant), 1e-3);
}

// An extremum at a section's end is placed at that end, 0 or 1, not at the
// inset point that stands for it. With U constant the flux follows the gap.
TEST(SectionSizing, TheEndsAreTheEnds) {
    struct Row {
        const char* what;
        void (*change)(HandBalance&);
        double qMaxAt;
    };
    const Row rows[] = {
        {"the widest gap at the coolant's inlet", nullptr, 1},
        {"the widest gap at the water's inlet",
         [](HandBalance& b) {
             b.r.TtnEkE = 320;
             b.r.TtnEkB = b.r.TtnIsE = 340;
         },
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const SizingInputs in = TwoSections(40, r.change);
        const Sizing s = SizeSections(in, BuildDiagram(in.diagram), ConstantProperties());
        EXPECT_EQ(s.sections[0].qMaxAt, r.qMaxAt);
    }
}

TEST(SectionSizing, EvaporatorDriesOutAtItsQuality) {
    const SizingInputs in = TwoSections(40);
    const Sizing s = SizeSections(in, BuildDiagram(in.diagram), ConstantProperties());
    const SectionSizing& ev = s.sections[1];
    ASSERT_TRUE(ev.dryoutAt);
    EXPECT_NEAR(*ev.dryoutAt, 0.9, 1e-12);  // x rises linearly in q from 0 to 1
    EXPECT_GT(ev.area, 0);
    EXPECT_LT(ev.alphaWater[0], ev.alphaWater[1]);
    // The water's Re: the liquid's share while boiling, the vapour's after dryout.
    EXPECT_NEAR(ev.ReWater[1], ev.waterMassFlux[1] * 0.012 / kSaturation.vapour.mu, 1e-6);
    EXPECT_DOUBLE_EQ(s.totalArea, s.sections[0].area + ev.area);
}

TEST(SectionSizing, LocalValuesAlongTheDiagramMatchTheSection) {
    const SizingInputs in = TwoSections(40);
    const Diagram diagram = BuildDiagram(in.diagram);
    const Sizing s = SizeSections(in, diagram, ConstantProperties());
    for (std::size_t k = 0; k < diagram.sections.size(); ++k) {
        const DiagramSection& section = diagram.sections[k];
        const std::vector<LocalSizing> along = SizingAlong(in, section, ConstantProperties());
        ASSERT_EQ(along.size(), section.points.size());
        const SectionSizing& r = s.sections[k];
        for (std::size_t i = 0; i < along.size(); ++i) {
            const LocalSizing& p = along[i];
            const double gap = section.points[i].tCoolant - section.points[i].tWater;
            EXPECT_NEAR(p.qOuter, p.U * gap, 1e-6 * p.qOuter);
            EXPECT_GE(p.alphaWater, r.alphaWater[0] * (1 - 1e-6));
            EXPECT_LE(p.alphaWater, r.alphaWater[1] * (1 + 1e-6));
            EXPECT_LE(p.qOuter, r.qMax * (1 + 1e-6));
        }
    }
}

void ExpectSameBits(const Sizing& a, const Sizing& b) {
    ASSERT_EQ(a.sections.size(), b.sections.size());
    for (std::size_t k = 0; k < a.sections.size(); ++k) {
        const SectionSizing &x = a.sections[k], &y = b.sections[k];
        SCOPED_TRACE(SectionName(x.kind));
        for (auto m : {&SectionSizing::area, &SectionSizing::length, &SectionSizing::U_mean,
                       &SectionSizing::qMax, &SectionSizing::qMaxAt, &SectionSizing::tWallMax,
                       &SectionSizing::tWallMaxAt})
            EXPECT_EQ(x.*m, y.*m);
        for (auto m : {&SectionSizing::alphaCoolant, &SectionSizing::alphaWater,
                       &SectionSizing::coolantVelocity, &SectionSizing::waterMassFlux,
                       &SectionSizing::waterVelocity, &SectionSizing::ReCoolant,
                       &SectionSizing::PeCoolant, &SectionSizing::ReWater})
            EXPECT_EQ(x.*m, y.*m);
        EXPECT_EQ(x.dryoutAt, y.dryoutAt);
    }
    EXPECT_EQ(a.totalArea, b.totalArea);
    EXPECT_EQ(a.tubeMass, b.tubeMass);
    EXPECT_EQ(a.warnings, b.warnings);
}

// One model per section for both the surfaces and the local values: each
// call gives what a model of its own gives, to the bit, in either order and
// again, though the water temperatures the first walk found are remembered.
TEST(SectionSizing, OneModelGivesTheBitsOfModelsOfTheirOwn) {
    const SizingInputs in = TwoSections(40, [](HandBalance& b) {
        b.c.coolant = 'W';
        b.c.pTN = 16;
        b.c.Tpw = 150;
        b.r.TtnEkB = b.r.TtnIsE = 346;
        b.r.TtnIsB = 347;
    });
    const Diagram diagram = BuildDiagram(in.diagram);
    const SizingProperties props =
        PropertiesOf(in.diagram.coolant, in.diagram.pTN, PropertySet::Specified);
    const Sizing alone = SizeSections(in, diagram, props);
    std::vector<std::vector<LocalSizing>> aloneAlong;
    for (const DiagramSection& section : diagram.sections)
        aloneAlong.push_back(SizingAlong(in, section, props));
    const auto expectAlong = [&](const std::vector<std::vector<LocalSizing>>& along) {
        ASSERT_EQ(along.size(), aloneAlong.size());
        for (std::size_t k = 0; k < along.size(); ++k) {
            ASSERT_EQ(along[k].size(), aloneAlong[k].size());
            for (std::size_t i = 0; i < along[k].size(); ++i) {
                const LocalSizing &x = along[k][i], &y = aloneAlong[k][i];
                EXPECT_EQ(x.U, y.U);
                EXPECT_EQ(x.alphaCoolant, y.alphaCoolant);
                EXPECT_EQ(x.alphaWater, y.alphaWater);
                EXPECT_EQ(x.qOuter, y.qOuter);
            }
        }
    };
    {
        SCOPED_TRACE("surfaces first");
        SizingModel model(in, diagram, props);
        ExpectSameBits(model.Surfaces(), alone);
        expectAlong(model.Along());
        ExpectSameBits(model.Surfaces(), alone);
    }
    {
        SCOPED_TRACE("local values first");
        SizingModel model(in, diagram, props);
        expectAlong(model.Along());
        ExpectSameBits(model.Surfaces(), alone);
        expectAlong(model.Along());
    }
}

// The surface of a section by a composite midpoint sum of n points over the
// local values that SizingAlong gives: 1000·Σ Δq/q_o, q in kW.
double MidpointSurface(const SizingInputs& in, const DiagramSection& section,
                       const SizingProperties& props, int n) {
    DiagramSection midpoints = section;
    midpoints.points.clear();
    const double dq = section.load / n;
    for (int i = 0; i < n; ++i) midpoints.points.push_back({(i + 0.5) * dq, 0, 0});
    double sum = 0;
    for (const LocalSizing& p : SizingAlong(in, midpoints, props)) sum += dq / p.qOuter;
    return 1000 * sum;
}

// Along the economizer the water's conductivity takes its critical
// enhancement from about 165 °C on, and at 16.5 MPa changes the row of its
// reference polynomial near 345 °C: kinks and small steps of the integrand
// inside one stretch, which the surface must still reach to 1e-7.
TEST(SectionSizing, ConductivityBranchesAgainstAFineMidpointSum) {
    struct Row {
        const char* what;
        void (*change)(HandBalance&);
    };
    const Row rows[] = {
        {"helium, the enhancement switching on", [](HandBalance& b) { b.c.Tpw = 150; }},
        {"helium, and a row change before boiling",
         [](HandBalance& b) {
             b.c.pRT = 16.5;
             b.c.Tpw = 150;
         }},
        {"water at 16 MPa as the coolant, through its own row change",
         [](HandBalance& b) {
             b.c.coolant = 'W';
             b.c.pTN = 16;
             b.c.Tpw = 150;
             b.r.TtnEkB = b.r.TtnIsE = 346;  // liquid up to its 347.4 °C saturation
             b.r.TtnIsB = 347;
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const SizingInputs in = TwoSections(40, r.change);
        const Diagram diagram = BuildDiagram(in.diagram);
        const SizingProperties props =
            PropertiesOf(in.diagram.coolant, in.diagram.pTN, PropertySet::Specified);
        const double area = SizeSections(in, diagram, props).sections[0].area;
        const double reference = MidpointSurface(in, diagram.sections[0], props, 100000);
        EXPECT_NEAR(area, reference, 1e-7 * reference);
    }
}

TEST(SectionSizing, RefusalsCarryTheirKinds) {
    struct Row {
        const char* what;
        SizingInputs in;
        SizingProperties props;
        SizingErrorKind kind;
        const char* message;
    };
    const SizingInputs crossing =
        TwoSections(40, [](HandBalance& b) { b.r.TtnEkE = 200; });  // below the 210 °C feedwater
    SizingInputs badGeometry = TwoSections(40);
    badGeometry.geometry[SectionKind::Evaporator].pitch = 0.9;
    SizingInputs lowPressure = TwoSections(40, [](HandBalance& b) {
        b.c.pRT = 0.1;  // ρ′/ρ″ ≈ 1600: Y < 0 just after dryout
        b.c.Tpw = 20;
        b.r.TtnEkE = 60;
    });
    lowPressure.geometry[SectionKind::Evaporator].dryout_quality = 0.1;
    SizingProperties lowProps = ConstantProperties();
    lowProps.saturation = [](double) {
        return SaturatedWater{
            {958.4, 4216, 2.8e-4, 0.68, 1.75}, {0.59, 2080, 1.2e-5, 0.025, 1.0}, 2.257e6};
    };
    const Row rows[] = {
        {"crossing", crossing, ConstantProperties(), SizingErrorKind::Crossing,
         "economizer: the coolant and water lines cross (smallest gap -10 °C at 0 of the load): "
         "no surface"},
        {"geometry", badGeometry, ConstantProperties(), SizingErrorKind::Geometry,
         "geometry.evaporator.pitch = 0.9: the relative pitch s/d_o must lie in (1, 10]"},
        {"Groeneveld's Y", lowPressure, lowProps, SizingErrorKind::Correlation,
         "evaporator: Groeneveld's post-dryout correlation has no answer at p = 0.1 MPa, x = "
         "0.1 (Y = -0.8445 <= 0, far outside its data)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        try {
            SizeSections(r.in, BuildDiagram(r.in.diagram), r.props);
            ADD_FAILURE() << r.what << ": no error";
        } catch (const SizingError& e) {
            EXPECT_EQ(e.kind(), r.kind);
            EXPECT_EQ(std::string(e.what()), r.message);
        } catch (const Error& e) {
            ADD_FAILURE() << r.what << ": " << e.what();
        }
    }
}

TEST(SectionSizing, WarnsOncePerSectionAndRange) {
    // A slow gas: laminar along both sections.
    const SizingInputs in = TwoSections(0.5);
    const Sizing s = SizeSections(in, BuildDiagram(in.diagram), ConstantProperties());
    int economizer = 0, evaporator = 0;
    for (const std::string& w : s.warnings) {
        economizer += w ==
                      "economizer, coolant side: Gnielinski used outside its range 2300 <= "
                      "Re <= 5e+06";
        evaporator += w ==
                      "evaporator, coolant side: Gnielinski used outside its range 2300 <= "
                      "Re <= 5e+06";
    }
    EXPECT_EQ(economizer, 1);
    EXPECT_EQ(evaporator, 1);
    EXPECT_NEAR(s.sections[0].alphaCoolant[0],
                kLaminarNu * kGas.lambda /
                    BundleHydraulicDiameter(0.016, in.geometry[SectionKind::Economizer].pitch),
                1e-9);
}

}  // namespace
}  // namespace orvanta
