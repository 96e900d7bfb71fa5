/*
 * Gives the mask of outputs that CALC_SG writes for an evaporator kind and section set, following
 * the branches of Profile and NAPOR; an unknown set or kind, or natural circulation with set 4,
 * gives an all-false mask.
 */
#include "balance/results_written.h"

#include "balance/options.h"

namespace orvanta {

ResultsMask ResultsWritten(char EvaporatorKind, std::int32_t SectionSet) {
    ResultsMask m;
    const bool onceThrough = EvaporatorKind == kOnceThrough;
    const bool natural = EvaporatorKind == kNaturalCirculation;
    const bool knownSet = SectionSet == kSetEconomizerEvaporator ||
                          SectionSet == kSetWithSuperheater || SectionSet == kSetWithReheater;
    // Natural circulation with set 4 is refused here, as Profile refuses it.
    if (!knownSet || !(onceThrough || (natural && SectionSet != kSetWithReheater))) return m;

    const bool superheater = SectionSet != kSetEconomizerEvaporator;
    const bool reheater = SectionSet == kSetWithReheater;
    m.Qpg = m.Qek = m.Qis = m.Qpe = true;
    m.Gtn = m.Gek = m.Gis = m.Gpe = true;
    m.TtnIsE = m.dtEk = m.dtIs = m.dtminIs = true;
    m.TtnPeE = m.dtPe = superheater;
    m.TtnPPe = m.dtPp = reheater;
    // On the once-through path Q_PRT and TTN_PRT write Qpp and Gpp for every set, as zero when the
    // reheater flag is N.
    m.Qpp = m.Gpp = onceThrough;
    m.Tz = natural;
    return m;
}

}  // namespace orvanta
