// One steam-generator case for the driver tests: options and inputs, and the
// results CALC_SG writes, prefilled with a sentinel so an unwritten result
// shows.
#pragma once

#include <cstdint>

namespace orvanta::test {

inline constexpr double kUnwritten = -9876.5;

struct CaseInputs {
    char CoolantCode = 'N';
    char EvaporatorKind = 'P';
    char SuperheaterFlag = 'Y';
    char ReheaterFlag = 'N';
    char Flow = 'P';
    std::int32_t SectionSet = 2;
    std::int32_t ReheaterPlacement = 11;
    std::int32_t SuperheaterPlacement = 1;
    std::int32_t Kz = 6;
    double D = 100, Dpp = 80, Apr = 0.2, pRT = 14, Tpw = 210, Tpar = 490, pTN = 15;
    double TtnB = 525, TtnE = 320, Ppp = 0.4, XppB = 2, TppB = 260, TppE = 490;
};

struct CaseResults {
    double Gtn = kUnwritten, Gek = kUnwritten, Gis = kUnwritten, Gpe = kUnwritten,
           Gpp = kUnwritten;
    double Qpg = kUnwritten, Qek = kUnwritten, Qis = kUnwritten, Qpe = kUnwritten,
           Qpp = kUnwritten;
    double TtnIsE = kUnwritten, TtnPeE = kUnwritten, TtnPPe = kUnwritten;
    double dtEk = kUnwritten, dtIs = kUnwritten, dtPe = kUnwritten, dtPp = kUnwritten;
    double dtminIs = kUnwritten, Tz = kUnwritten;
};

// The window's option letters for a set: (SuperheaterFlag, ReheaterFlag).
inline void SetSectionSet(CaseInputs& in, std::int32_t set) {
    in.SectionSet = set;
    in.SuperheaterFlag = set == 1 ? 'N' : 'Y';
    in.ReheaterFlag = set == 4 ? 'Y' : 'N';
}

void RunCase(const CaseInputs& in, CaseResults& out);

}  // namespace orvanta::test
