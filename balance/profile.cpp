#include "balance/profile.h"

#include "balance/options.h"
#include "common/checked_math.h"
#include "coolants/coolants.h"

namespace orvanta {
namespace {

// T_TN marks the end it is to find with 0.
constexpr double kUnknownEnd = 0.0;

// The coolant enters the section at inlet; writes where it leaves.
void Down(CoolantCode code, double Q, double G, double pTN, double inlet, double& outlet) {
    double in = inlet;
    T_TN(code, Q, G, inlet, kUnknownEnd, pTN, in, outlet);
}

// The coolant leaves the section at outlet; writes where it enters.
void Up(CoolantCode code, double Q, double G, double pTN, double outlet, double& inlet) {
    double out = outlet;
    T_TN(code, Q, G, kUnknownEnd, outlet, pTN, inlet, out);
}

// The flow through a branch beside a parallel group: the branch's share of the
// loads of both. The caller sums them left to right, branch first, so that
// three loads round as the formula writes them.
double BranchFlow(double Gtn, double Qbranch, double Qsum) {
    return Div(CheckFinite(Gtn * Qbranch), CheckSum(Qsum));
}

// The coolant path without a parallel group, from the inlet down.
// "E + Ev": evaporator, then the economizer, which gets no step of its own
// (its outlet is the given coolant outlet temperature).
void EvaporatorEconomizer(CoolantCode c, double Qis, double Gis, double pTN, double TtnB,
                          double TtnE, double& TtnIsB, double& TtnIsE, double& TtnEkB,
                          double& TtnEkE) {
    TtnIsB = TtnB;
    Down(c, Qis, Gis, pTN, TtnIsB, TtnIsE);
    TtnEkB = TtnIsE;
    TtnEkE = TtnE;
}

// "E + Ev + PS": superheater, evaporator, economizer, each stepped down.
void SuperheaterEvaporatorEconomizer(CoolantCode c, double Qek, double Qis, double Qpe, double Gtn,
                                     double pTN, double TtnB, double& TtnPeB, double& TtnPeE,
                                     double& TtnIsB, double& TtnIsE, double& TtnEkB,
                                     double& TtnEkE) {
    TtnPeB = TtnB;
    Down(c, Qpe, Gtn, pTN, TtnPeB, TtnPeE);
    TtnIsB = TtnPeE;
    Down(c, Qis, Gtn, pTN, TtnIsB, TtnIsE);
    TtnEkB = TtnIsE;
    Down(c, Qek, Gtn, pTN, TtnEkB, TtnEkE);
}

// The cold side in series, worked up from the outlet: economizer, evaporator.
void UpEconomizerEvaporator(CoolantCode c, double Qek, double Qis, double Gtn, double pTN,
                            double TtnE, double& TtnIsB, double& TtnIsE, double& TtnEkB,
                            double& TtnEkE) {
    TtnEkE = TtnE;
    Up(c, Qek, Gtn, pTN, TtnEkE, TtnEkB);
    TtnIsE = TtnEkB;
    Up(c, Qis, Gtn, pTN, TtnIsE, TtnIsB);
}

}  // namespace

void TTN_PRT(char ReheaterFlag, CoolantCode coolant, std::int32_t SectionSet,
             std::int32_t ReheaterPlacement, double Qek, double Qis, double Qpe, double Qpp,
             double Gtn, double pTN, double TtnB, double TtnE, double& Gek, double& Gis,
             double& Gpe, double& Gpp, double& TtnPPb, double& TtnPPe, double& TtnPeB,
             double& TtnPeE, double& TtnIsB, double& TtnIsE, double& TtnEkB, double& TtnEkE) {
    const CoolantCode c = coolant;
    Gek = Gis = Gpe = Gpp = Gtn;

    if (ReheaterFlag == kSectionAbsent) {
        Gpp = 0.0;
        if (SectionSet == kSetEconomizerEvaporator) {
            Gpe = 0.0;
            EvaporatorEconomizer(c, Qis, Gis, pTN, TtnB, TtnE, TtnIsB, TtnIsE, TtnEkB, TtnEkE);
        } else if (SectionSet == kSetWithSuperheater) {
            SuperheaterEvaporatorEconomizer(c, Qek, Qis, Qpe, Gtn, pTN, TtnB, TtnPeB, TtnPeE,
                                            TtnIsB, TtnIsE, TtnEkB, TtnEkE);
        }
        return;
    }
    if (ReheaterFlag != kSectionPresent || SectionSet != kSetWithReheater) return;

    // Hot-side series sections are worked downstream from TtnB, cold-side ones
    // upstream from TtnE; a parallel branch without a step of its own runs
    // between the junctions.
    switch (ReheaterPlacement) {
        case kReheaterBesideSuperheater:
            Gpp = BranchFlow(Gtn, Qpp, Qpp + Qpe);
            Gpe = CheckFinite(Gtn - Gpp);
            UpEconomizerEvaporator(c, Qek, Qis, Gtn, pTN, TtnE, TtnIsB, TtnIsE, TtnEkB, TtnEkE);
            TtnPeE = TtnIsB;
            TtnPPe = TtnIsB;
            TtnPeB = TtnB;
            TtnPPb = TtnB;
            break;
        case kReheaterBesideEvaporator:
            Gpp = BranchFlow(Gtn, Qpp, Qpp + Qis);
            Gis = CheckFinite(Gtn - Gpp);
            TtnEkE = TtnE;
            Up(c, Qek, Gek, pTN, TtnEkE, TtnEkB);
            TtnIsE = TtnEkB;
            TtnPPe = TtnEkB;
            TtnPeB = TtnB;
            Down(c, Qpe, Gpe, pTN, TtnPeB, TtnPeE);
            TtnIsB = TtnPeE;
            TtnPPb = TtnPeE;
            break;
        case kReheaterBesideEconomizer:
            Gpp = BranchFlow(Gtn, Qpp, Qpp + Qek);
            Gek = CheckFinite(Gtn - Gpp);
            TtnPeB = TtnB;
            Down(c, Qpe, Gpe, pTN, TtnPeB, TtnPeE);
            TtnIsB = TtnPeE;
            Down(c, Qis, Gis, pTN, TtnIsB, TtnIsE);
            TtnEkB = TtnIsE;
            TtnPPb = TtnIsE;
            TtnEkE = TtnE;
            TtnPPe = TtnE;
            break;
        case kReheaterBesideEvaporatorEconomizer:
            Gpp = BranchFlow(Gtn, Qpp, Qpp + Qek + Qis);
            Gek = CheckFinite(Gtn - Gpp);
            Gis = Gek;
            TtnPeB = TtnB;
            Down(c, Qpe, Gpe, pTN, TtnPeB, TtnPeE);
            TtnIsB = TtnPeE;
            TtnPPb = TtnPeE;
            TtnPPe = TtnE;
            TtnEkE = TtnE;
            Down(c, Qis, Gis, pTN, TtnIsB, TtnIsE);  // continues the chain; the economizer does not
            TtnEkB = TtnIsE;
            break;
        case kReheaterFirst:
            // No parallel group: worked upstream throughout, so TtnPPb is a
            // result and need not equal TtnB.
            UpEconomizerEvaporator(c, Qek, Qis, Gtn, pTN, TtnE, TtnIsB, TtnIsE, TtnEkB, TtnEkE);
            TtnPeE = TtnIsB;
            Up(c, Qpe, Gpe, pTN, TtnPeE, TtnPeB);
            TtnPPe = TtnPeB;
            Up(c, Qpp, Gpp, pTN, TtnPPe, TtnPPb);
            break;
        case kReheaterAfterSuperheater:
            UpEconomizerEvaporator(c, Qek, Qis, Gtn, pTN, TtnE, TtnIsB, TtnIsE, TtnEkB, TtnEkE);
            TtnPPe = TtnIsB;
            Up(c, Qpp, Gpp, pTN, TtnPPe, TtnPPb);
            TtnPeE = TtnPPb;
            Up(c, Qpe, Gpe, pTN, TtnPeE, TtnPeB);
            break;
        default:
            break;
    }
}

void TTN_EC(CoolantCode coolant, std::int32_t SectionSet, std::int32_t SuperheaterPlacement,
            double Qek, double Qis, double Qpe, double Gtn, double pTN, double TtnB, double TtnE,
            double& Gek, double& Gis, double& Gpe, double& TtnPeB, double& TtnPeE, double& TtnIsB,
            double& TtnIsE, double& TtnEkB, double& TtnEkE) {
    const CoolantCode c = coolant;
    Gek = Gis = Gpe = Gtn;

    if (SectionSet == kSetEconomizerEvaporator) {
        Gpe = 0.0;
        EvaporatorEconomizer(c, Qis, Gis, pTN, TtnB, TtnE, TtnIsB, TtnIsE, TtnEkB, TtnEkE);
    } else if (SectionSet == kSetWithSuperheater && SuperheaterPlacement == kSuperheaterSeries) {
        SuperheaterEvaporatorEconomizer(c, Qek, Qis, Qpe, Gtn, pTN, TtnB, TtnPeB, TtnPeE, TtnIsB,
                                        TtnIsE, TtnEkB, TtnEkE);
    } else if (SectionSet == kSetWithSuperheater && SuperheaterPlacement == kSuperheaterParallel) {
        // The superheater beside the evaporator and economizer in series; only
        // the economizer, on the cold side, gets a step.
        Gpe = BranchFlow(Gtn, Qpe, Qpe + Qek + Qis);
        Gek = CheckFinite(Gtn - Gpe);
        Gis = Gek;
        TtnEkE = TtnE;
        Up(c, Qek, Gek, pTN, TtnEkE, TtnEkB);
        TtnIsB = TtnB;
        TtnIsE = TtnEkB;
        TtnPeB = TtnB;
        TtnPeE = TtnE;
    }
}

}  // namespace orvanta
