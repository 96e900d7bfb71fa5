// One steam-generator case for the driver tests: options and inputs, and the
// results CALC_SG writes, prefilled with kNotWritten so an unwritten result
// shows.
#pragma once

#include <cstdint>

#include "common/testing/test_support.h"

namespace orvanta::test {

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
    double Gtn = kNotWritten, Gek = kNotWritten, Gis = kNotWritten, Gpe = kNotWritten,
           Gpp = kNotWritten;
    double Qpg = kNotWritten, Qek = kNotWritten, Qis = kNotWritten, Qpe = kNotWritten,
           Qpp = kNotWritten;
    double TtnIsE = kNotWritten, TtnPeE = kNotWritten, TtnPPe = kNotWritten;
    double dtEk = kNotWritten, dtIs = kNotWritten, dtPe = kNotWritten, dtPp = kNotWritten;
    double dtminIs = kNotWritten, Tz = kNotWritten;
};

// The window's option letters for a set: (SuperheaterFlag, ReheaterFlag).
inline void SetSectionSet(CaseInputs& in, std::int32_t set) {
    in.SectionSet = set;
    in.SuperheaterFlag = set == 1 ? 'N' : 'Y';
    in.ReheaterFlag = set == 4 ? 'Y' : 'N';
}

void RunCase(const CaseInputs& in, CaseResults& out);

}  // namespace orvanta::test
