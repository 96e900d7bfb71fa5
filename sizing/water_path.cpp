#include "sizing/water_path.h"

#include <string>

#include "water/water.h"

namespace orvanta {
namespace {

double LoadAtEnthalpy(const WaterPath& w, double h, double load) {
    return CheckFinite(load * Div(h - w.hIn, w.hOut - w.hIn));
}

// The wet stretch from the inlet to the outlet's quality, cut at dryout when
// the dryout quality lies strictly inside.
void AddTwoPhase(WaterPath& w, double qA, double qB, double load, double dryoutQuality) {
    const double xA = Div(EnthalpyAt(w, qA, load) - w.hLiquid, w.hVapour - w.hLiquid);
    const double xB = Div(EnthalpyAt(w, qB, load) - w.hLiquid, w.hVapour - w.hLiquid);
    if (dryoutQuality > xA && dryoutQuality < xB) {
        const double qd =
            LoadAtEnthalpy(w, w.hLiquid + dryoutQuality * (w.hVapour - w.hLiquid), load);
        w.stretches.push_back({WaterRegime::Boiling, qA, qd});
        w.stretches.push_back({WaterRegime::PostDryout, qd, qB});
        w.dryoutAt = Div(qd, load);
    } else {
        w.stretches.push_back(
            {dryoutQuality <= xA ? WaterRegime::PostDryout : WaterRegime::Boiling, qA, qB});
    }
}

}  // namespace

const Section& BalanceSectionOf(const SizingInputs& in, SectionKind kind) {
    for (const Section& s : in.diagram.sections)
        if (s.kind == kind) return s;
    throw CalculationError(StopCode::BadArgument,
                           std::string("no ") + SectionName(kind) + " among the sections");
}

WaterPath PathOf(const SizingInputs& in, const DiagramSection& s) {
    const Section& b = BalanceSectionOf(in, s.kind);
    const SectionGeometry& g = in.geometry[s.kind];
    WaterPath w;
    w.p = b.waterIn.p;
    w.hIn = b.waterIn.h;
    w.hOut = b.waterOut.h;
    w.flow = b.waterIn.flow;
    switch (s.kind) {
        case SectionKind::Economizer:
        case SectionKind::Superheater:
            w.stretches = {
                {WaterRegime::SinglePhase, 0, s.load, s.waterIn, s.waterOut, w.hIn, w.hOut}};
            break;
        case SectionKind::Evaporator:
            w.hLiquid = w.hIn;
            w.hVapour = HSP_P(w.p);
            AddTwoPhase(w, 0, s.load, s.load, g.dryout_quality);
            break;
        case SectionKind::Reheater: {
            // A superheated inlet (XppB > 1) stays single-phase along the section.
            if (in.diagram.XppB > 1.0) {
                w.stretches = {
                    {WaterRegime::SinglePhase, 0, s.load, s.waterIn, s.waterOut, w.hIn, w.hOut}};
                break;
            }
            w.hLiquid = HSW_P(w.p);
            w.hVapour = HSP_P(w.p);
            const double qDry = in.diagram.XppB < 1.0 ? LoadAtEnthalpy(w, w.hVapour, s.load) : 0.0;
            if (qDry > 0) AddTwoPhase(w, 0, qDry, s.load, g.dryout_quality);
            w.stretches.push_back(
                {WaterRegime::SinglePhase, qDry, s.load, TS_P(w.p), s.waterOut, w.hVapour, w.hOut});
            break;
        }
    }
    return w;
}

}  // namespace orvanta
