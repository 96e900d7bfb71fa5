// Which results CALC_SG writes on each path, with the flags the window sets
// for the set; the others keep what they held.
#pragma once

#include <cstdint>

namespace orvanta {

struct ResultsMask {
    bool Gtn = false, Gek = false, Gis = false, Gpe = false, Gpp = false;
    bool Qpg = false, Qek = false, Qis = false, Qpe = false, Qpp = false;
    bool TtnIsE = false, TtnPeE = false, TtnPPe = false;
    bool dtEk = false, dtIs = false, dtPe = false, dtPp = false, dtminIs = false;
    bool Tz = false;
};

// All false for a path CALC_SG refuses or does not know.
ResultsMask ResultsWritten(char EvaporatorKind, std::int32_t SectionSet);

}  // namespace orvanta
