#include <cmath>
#include <optional>

#include "balance/balance.h"
#include "water/water.h"

namespace orvanta {
namespace {

std::optional<double> FiniteOrNone(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// The water flow that a load and an enthalpy rise imply; 0 where they imply none.
double ImpliedFlow(double load, double hIn, double hOut) {
    if (load == 0) return 0;
    return FiniteOrNone(load / (hOut - hIn)).value_or(0);
}

Section CoolantSide(SectionKind kind, double load, double flow, double in, double out) {
    Section s;
    s.kind = kind;
    s.load = load;
    s.coolantFlow = flow;
    s.coolantIn = in;
    s.coolantOut = out;
    return s;
}

// The water ends at pressure p from tIn to tOut; hEnds() gives their
// enthalpies and is asked only where the section carries a load.
template <class Ends>
void WaterSide(Section& s, double p, double tIn, double tOut, Ends hEnds) {
    s.waterIn = {p, tIn, 0, 0};
    s.waterOut = {p, tOut, 0, 0};
    if (s.load == 0) return;
    const auto [hIn, hOut] = hEnds();
    s.waterIn.h = hIn;
    s.waterOut.h = hOut;
    s.waterIn.flow = s.waterOut.flow = ImpliedFlow(s.load, hIn, hOut);
}

}  // namespace

const char* SectionName(SectionKind kind) {
    switch (kind) {
        case SectionKind::Economizer:
            return "economizer";
        case SectionKind::Evaporator:
            return "evaporator";
        case SectionKind::Superheater:
            return "superheater";
        case SectionKind::Reheater:
            return "reheater";
    }
    return "section";
}

Sections BalanceSections(const BalanceCase& c, const BalanceResults& r) {
    const bool natural = c.EvaporatorKind == kNaturalCirculation;
    const bool superheater =
        c.SectionSet == kSetWithSuperheater || c.SectionSet == kSetWithReheater;
    const bool reheater = c.SectionSet == kSetWithReheater;
    // In this order, so that the first water stop is the one the diagram met first.
    Sections sections;

    const double ts = TS_P(c.pRT);
    Section& ek = sections.emplace_back(
        CoolantSide(SectionKind::Economizer, r.Qek, r.Gek, r.TtnEkB, r.TtnEkE));
    const double feed = natural ? r.Tz : c.Tpw;
    WaterSide(ek, c.pRT, feed, ts, [&] { return std::pair{H_PT(c.pRT, feed), HSW_P(c.pRT)}; });

    // The loads looked both saturation enthalpies up already. Through a
    // natural-circulation evaporator Kz·D circulates and leaves as a mixture.
    Section& is = sections.emplace_back(
        CoolantSide(SectionKind::Evaporator, r.Qis, r.Gis, r.TtnIsB, r.TtnIsE));
    const double circulating = natural ? FiniteOrNone(c.Kz * c.D).value_or(0) : 0;
    WaterSide(is, c.pRT, ts, ts, [&] {
        const double hWater = HSW_P(c.pRT);
        if (!natural) return std::pair{hWater, HSP_P(c.pRT)};
        const double rise = circulating != 0 ? r.Qis / circulating : 0;
        return std::pair{hWater, FiniteOrNone(hWater + rise).value_or(hWater)};
    });
    if (natural && is.load != 0) is.waterIn.flow = is.waterOut.flow = circulating;

    if (superheater) {
        Section& pe = sections.emplace_back(
            CoolantSide(SectionKind::Superheater, r.Qpe, r.Gpe, r.TtnPeB, r.TtnPeE));
        WaterSide(pe, c.pRT, ts, c.Tpar, [&] {
            return std::pair{HSP_P(c.pRT), H_PT(c.pRT, c.Tpar)};
        });
    }
    if (reheater) {
        Section& pp = sections.emplace_back(
            CoolantSide(SectionKind::Reheater, r.Qpp, r.Gpp, r.TtnPPb, r.TtnPPe));
        const double tsReheat = TS_P(c.Ppp);
        WaterSide(pp, c.Ppp, c.XppB > 1.0 ? c.TppB : tsReheat, c.TppE, [&] {
            const double hIn = ReheaterInletEnthalpy(c.XppB, c.Ppp, c.TppB);
            return std::pair{hIn, ReheaterOutletEnthalpy(c.Ppp, c.TppE)};
        });
    }

    const double heads[] = {r.dtEk, r.dtIs, r.dtPe, r.dtPp};
    for (Section& s : sections) {
        if (r.headed) s.meanHead = heads[static_cast<int>(s.kind)];
        s.hotEndHead = FiniteOrNone(s.coolantIn - s.waterOut.t);
        s.coldEndHead = FiniteOrNone(s.coolantOut - s.waterIn.t);
    }
    return sections;
}

}  // namespace orvanta
