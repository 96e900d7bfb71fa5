/*
 * Copies a case's options and inputs into the driver's BalanceCase, and moves the shared result
 * fields both ways between SgCase and BalanceResults. RunBalanceOn seeds a run from the case, runs
 * the driver, and writes the run's results back into the case whether the run finishes or throws.
 */
#include "case/case_balance.h"

namespace orvanta {

BalanceCase BalanceCaseOf(const SgCase& c) {
    BalanceCase b;
    b.coolant = c.CoolantCode;
    b.EvaporatorKind = c.EvaporatorKind;
    b.SuperheaterFlag = c.SuperheaterFlag;
    b.ReheaterFlag = c.ReheaterFlag;
    b.FlowEk = c.FlowEk;
    b.FlowIs = c.FlowIs;
    b.FlowPe = c.FlowPe;
    b.FlowPp = c.FlowPp;
    b.SectionSet = c.SectionSet;
    b.ReheaterPlacement = c.ReheaterPlacement;
    b.SuperheaterPlacement = c.SuperheaterPlacement;
    b.Kz = c.Kz;
    b.D = c.D;
    b.Dpp = c.Dpp;
    b.Apr = c.Apr;
    b.pRT = c.pRT;
    b.Tpw = c.Tpw;
    b.Tpar = c.Tpar;
    b.pTN = c.pTN;
    b.TtnB = c.TtnB;
    b.TtnE = c.TtnE;
    b.Ppp = c.Ppp;
    b.XppB = c.XppB;
    b.TppB = c.TppB;
    b.TppE = c.TppE;
    b.set = c.PropertySet;
    return b;
}

namespace {

// The results the case and a run share, each once.
template <class Results, class Case>
void EachShared(Results& r, Case& c, auto&& pass) {
    // One list of shared fields serves both directions; the lambda decides which side is written,
    // so a field added here is both read in and written back.
    pass(r.Gtn, c.Gtn), pass(r.Gek, c.Gek), pass(r.Gis, c.Gis), pass(r.Gpe, c.Gpe);
    pass(r.Gpp, c.Gpp), pass(r.Qpg, c.Qpg), pass(r.Qek, c.Qek), pass(r.Qis, c.Qis);
    pass(r.Qpe, c.Qpe), pass(r.Qpp, c.Qpp), pass(r.Tz, c.Tz), pass(r.TtnIsE, c.TtnIsE);
    pass(r.TtnPeE, c.TtnPeE), pass(r.TtnPPe, c.TtnPPe), pass(r.dtEk, c.dtEk);
    pass(r.dtIs, c.dtIs), pass(r.dtPe, c.dtPe), pass(r.dtPp, c.dtPp);
    pass(r.dtminIs, c.dtminIs);
}

}  // namespace

BalanceResults BalanceResultsOf(const SgCase& sg) {
    BalanceResults r;
    EachShared(r, sg, [](double& run, const double& held) { run = held; });
    return r;
}

void WriteBalanceResults(const BalanceResults& r, SgCase& sg) {
    EachShared(r, sg, [](const double& run, double& held) { held = run; });
}

void RunBalanceOn(SgCase& sg, BalanceResults& run) {
    run = BalanceResultsOf(sg);
    try {
        RunBalance(BalanceCaseOf(sg), run);
    } catch (...) {
        // Results written before the stop reach the case before the exception is rethrown, so
        // callers see the partial results.
        WriteBalanceResults(run, sg);
        throw;
    }
    WriteBalanceResults(run, sg);
}

}  // namespace orvanta
