/*
 * Runs one heat-balance case in two stages. Profile works out the section loads, the coolant flow
 * and the coolant temperature profile for the evaporator kind, and NAPOR then works out the
 * temperature heads from that profile. RunBalance calls any hook set with SetBalanceRunHook,
 * clears profiled and headed, and sets each flag only once its stage returns, so after a stop the
 * flags show how far the run got. CALC_SG packs its arguments into a BalanceCase, seeds the
 * results from the caller's outputs, and copies them back on return and on any exception, so
 * outputs a path does not write keep their earlier values.
 */
#include <atomic>

#include "balance/balance.h"
#include "common/errors.h"
#include "coolants/coolants.h"

namespace orvanta {
namespace {

constexpr char kNoReheaterScheme[] =
    "CALC_SG: the natural-circulation evaporator (ЕЦ) has no scheme with a reheater "
    "(\"E + Ev + PS + SS\")";

// The natural-circulation path passes no reheater load to the coolant flow.
constexpr double kNoReheaterLoad = 0.0;

// Stored and loaded atomically, so setting the hook on one thread and running a case on another do
// not race on the pointer; nullptr means no hook.
std::atomic<BalanceRunHook> runHook{nullptr};

// The loads, the coolant flow and the profile.
void Profile(const BalanceCase& c, BalanceResults& r) {
    // The order is needed: G_TN reads the loads Q_PRT writes, and TTN_PRT reads the Gtn that G_TN
    // writes.
    if (c.EvaporatorKind == kOnceThrough) {
        Q_PRT(c.ReheaterFlag, c.SuperheaterFlag, c.D, c.pRT, c.Tpw, c.Tpar, c.Dpp, c.XppB, c.Ppp,
              c.TppB, c.TppE, r.Qpg, r.Qek, r.Qis, r.Qpe, r.Qpp);
        G_TN(c.coolant, c.pTN, c.TtnB, c.TtnE, r.Qek, r.Qis, r.Qpe, r.Qpp, r.Gtn, c.set);
        TTN_PRT(c.ReheaterFlag, c.coolant, c.SectionSet, c.ReheaterPlacement, r.Qek, r.Qis, r.Qpe,
                r.Qpp, r.Gtn, c.pTN, c.TtnB, c.TtnE, r.Gek, r.Gis, r.Gpe, r.Gpp, r.TtnPPb, r.TtnPPe,
                r.TtnPeB, r.TtnPeE, r.TtnIsB, r.TtnIsE, r.TtnEkB, r.TtnEkE, c.set);
    } else {
        // The stop comes before any load is computed, so every result comes back as the caller
        // seeded it.
        if (c.SectionSet == kSetWithReheater)
            throw CalculationError(StopCode::NoReheaterScheme, kNoReheaterScheme);
        // Q_EC also writes Tz, which NAPOR later takes as the economizer's water inlet on this
        // path.
        Q_EC(c.SuperheaterFlag, c.Kz, c.D, c.pRT, c.Tpw, c.Tpar, c.Apr, r.Qpg, r.Qek, r.Qis, r.Qpe,
             r.Tz);
        // r.Qpp is not touched on this path and keeps the value seeded from the caller.
        G_TN(c.coolant, c.pTN, c.TtnB, c.TtnE, r.Qek, r.Qis, r.Qpe, kNoReheaterLoad, r.Gtn, c.set);
        TTN_EC(c.coolant, c.SectionSet, c.SuperheaterPlacement, r.Qek, r.Qis, r.Qpe, r.Gtn, c.pTN,
               c.TtnB, c.TtnE, r.Gek, r.Gis, r.Gpe, r.TtnPeB, r.TtnPeE, r.TtnIsB, r.TtnIsE,
               r.TtnEkB, r.TtnEkE, c.set);
    }
}

}  // namespace

void SetBalanceRunHook(BalanceRunHook hook) {
    runHook.store(hook);
}

void RunBalance(const BalanceCase& c, BalanceResults& r) {
    if (const BalanceRunHook hook = runHook.load()) hook();
    // Cleared before the kind check, so an unknown evaporator kind returns with both flags false
    // and no result written.
    r.profiled = r.headed = false;
    if (c.EvaporatorKind != kOnceThrough && c.EvaporatorKind != kNaturalCirculation) return;
    Profile(c, r);
    r.profiled = true;
    // Reached only after the profile returned; for a once-through case the Tz passed in is
    // whatever r held and NAPOR does not read it.
    NAPOR(c.EvaporatorKind, c.FlowEk, c.FlowIs, c.FlowPe, c.FlowPp, c.SectionSet, c.pRT, c.Tpw,
          c.Tpar, c.XppB, c.Ppp, c.TppB, c.TppE, r.Tz, r.TtnPPb, r.TtnPPe, r.TtnPeB, r.TtnPeE,
          r.TtnIsB, r.TtnIsE, r.TtnEkB, r.TtnEkE, r.dtEk, r.dtIs, r.dtPe, r.dtPp, r.dtminIs);
    // BalanceSections fills each section's meanHead only when this is set.
    r.headed = true;
}

void CALC_SG(CoolantCode coolant, char EvaporatorKind, char SuperheaterFlag, char ReheaterFlag,
             char FlowEk, char FlowIs, char FlowPe, char FlowPp, std::int32_t SectionSet,
             std::int32_t ReheaterPlacement, std::int32_t SuperheaterPlacement, std::int32_t Kz,
             double D, double Dpp, double Apr, double pRT, double Tpw, double Tpar, double pTN,
             double TtnB, double TtnE, double Ppp, double XppB, double TppB, double TppE,
             double& Gtn, double& Gek, double& Gis, double& Gpe, double& Gpp, double& Qpg,
             double& Qek, double& Qis, double& Qpe, double& Qpp, double& TtnIsE, double& TtnPeE,
             double& TtnPPe, double& dtEk, double& dtIs, double& dtPe, double& dtPp,
             double& dtminIs, double& Tz) {
    const BalanceCase c{coolant,
                        EvaporatorKind,
                        SuperheaterFlag,
                        ReheaterFlag,
                        FlowEk,
                        FlowIs,
                        FlowPe,
                        FlowPp,
                        SectionSet,
                        ReheaterPlacement,
                        SuperheaterPlacement,
                        Kz,
                        D,
                        Dpp,
                        Apr,
                        pRT,
                        Tpw,
                        Tpar,
                        pTN,
                        TtnB,
                        TtnE,
                        Ppp,
                        XppB,
                        TppB,
                        TppE};
    BalanceResults r;
    // Seeding with the caller's values is what lets passOn hand back unchanged whatever the chosen
    // path leaves unwritten.
    r.Gtn = Gtn, r.Gek = Gek, r.Gis = Gis, r.Gpe = Gpe, r.Gpp = Gpp;
    r.Qpg = Qpg, r.Qek = Qek, r.Qis = Qis, r.Qpe = Qpe, r.Qpp = Qpp, r.Tz = Tz;
    r.TtnIsE = TtnIsE, r.TtnPeE = TtnPeE, r.TtnPPe = TtnPPe;
    r.dtEk = dtEk, r.dtIs = dtIs, r.dtPe = dtPe, r.dtPp = dtPp, r.dtminIs = dtminIs;
    // Whatever the run wrote before a stop reaches the caller too.
    const auto passOn = [&] {
        Gtn = r.Gtn, Gek = r.Gek, Gis = r.Gis, Gpe = r.Gpe, Gpp = r.Gpp;
        Qpg = r.Qpg, Qek = r.Qek, Qis = r.Qis, Qpe = r.Qpe, Qpp = r.Qpp, Tz = r.Tz;
        TtnIsE = r.TtnIsE, TtnPeE = r.TtnPeE, TtnPPe = r.TtnPPe;
        dtEk = r.dtEk, dtIs = r.dtIs, dtPe = r.dtPe, dtPp = r.dtPp, dtminIs = r.dtminIs;
    };
    try {
        RunBalance(c, r);
    } catch (...) {
        passOn();
        throw;
    }
    passOn();
}

}  // namespace orvanta
