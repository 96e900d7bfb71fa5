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

}  // namespace

void BalanceProfile(CoolantCode coolant, char EvaporatorKind, char SuperheaterFlag,
                    char ReheaterFlag, std::int32_t SectionSet, std::int32_t ReheaterPlacement,
                    std::int32_t SuperheaterPlacement, std::int32_t Kz, double D, double Dpp,
                    double Apr, double pRT, double Tpw, double Tpar, double pTN, double TtnB,
                    double TtnE, double Ppp, double XppB, double TppB, double TppE, double& Gtn,
                    double& Gek, double& Gis, double& Gpe, double& Gpp, double& Qpg, double& Qek,
                    double& Qis, double& Qpe, double& Qpp, double& Tz, double& TtnPPb,
                    double& TtnPPe, double& TtnPeB, double& TtnPeE, double& TtnIsB, double& TtnIsE,
                    double& TtnEkB, double& TtnEkE) {
    if (EvaporatorKind == kOnceThrough) {
        Q_PRT(ReheaterFlag, SuperheaterFlag, D, pRT, Tpw, Tpar, Dpp, XppB, Ppp, TppB, TppE, Qpg,
              Qek, Qis, Qpe, Qpp);
        G_TN(coolant, pTN, TtnB, TtnE, Qek, Qis, Qpe, Qpp, Gtn);
        TTN_PRT(ReheaterFlag, coolant, SectionSet, ReheaterPlacement, Qek, Qis, Qpe, Qpp, Gtn, pTN,
                TtnB, TtnE, Gek, Gis, Gpe, Gpp, TtnPPb, TtnPPe, TtnPeB, TtnPeE, TtnIsB, TtnIsE,
                TtnEkB, TtnEkE);
    } else if (EvaporatorKind == kNaturalCirculation) {
        if (SectionSet == kSetWithReheater)
            throw CalculationError(StopCode::NoReheaterScheme, kNoReheaterScheme);
        Q_EC(SuperheaterFlag, Kz, D, pRT, Tpw, Tpar, Apr, Qpg, Qek, Qis, Qpe, Tz);
        G_TN(coolant, pTN, TtnB, TtnE, Qek, Qis, Qpe, kNoReheaterLoad, Gtn);
        TTN_EC(coolant, SectionSet, SuperheaterPlacement, Qek, Qis, Qpe, Gtn, pTN, TtnB, TtnE, Gek,
               Gis, Gpe, TtnPeB, TtnPeE, TtnIsB, TtnIsE, TtnEkB, TtnEkE);
    }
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
    if (EvaporatorKind != kOnceThrough && EvaporatorKind != kNaturalCirculation) return;
    // Boundary temperatures that only the profile and the heads share.
    double TtnEkB = 0, TtnEkE = 0, TtnIsB = 0, TtnPeB = 0, TtnPPb = 0;
    BalanceProfile(coolant, EvaporatorKind, SuperheaterFlag, ReheaterFlag, SectionSet,
                   ReheaterPlacement, SuperheaterPlacement, Kz, D, Dpp, Apr, pRT, Tpw, Tpar, pTN,
                   TtnB, TtnE, Ppp, XppB, TppB, TppE, Gtn, Gek, Gis, Gpe, Gpp, Qpg, Qek, Qis, Qpe,
                   Qpp, Tz, TtnPPb, TtnPPe, TtnPeB, TtnPeE, TtnIsB, TtnIsE, TtnEkB, TtnEkE);
    NAPOR(EvaporatorKind, FlowEk, FlowIs, FlowPe, FlowPp, SectionSet, pRT, Tpw, Tpar, XppB, Ppp,
          TppB, TppE, Tz, TtnPPb, TtnPPe, TtnPeB, TtnPeE, TtnIsB, TtnIsE, TtnEkB, TtnEkE, dtEk,
          dtIs, dtPe, dtPp, dtminIs);
}

}  // namespace orvanta
