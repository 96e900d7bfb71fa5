// The water routines on any two doubles: pressure first, then a temperature
// or an enthalpy.
#include "water/water.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Sixteen bytes are needed: the first eight are copied raw into the pressure, the next eight
    // into the temperature or enthalpy, and any further bytes are ignored.
    if (size < 2 * sizeof(double)) return 0;
    double p = 0, x = 0;
    std::memcpy(&p, data, sizeof p);
    std::memcpy(&x, data + sizeof p, sizeof x);

    double out = 0;
    // Each routine is tried on its own; out is checked only when the call returned, so a refusal
    // from one routine does not skip the others.
    if (fuzz::Attempt("TS_P", [&] { out = TS_P(p); })) fuzz::CheckFinite(out, "TS_P");
    if (fuzz::Attempt("HSW_P", [&] { out = HSW_P(p); })) fuzz::CheckFinite(out, "HSW_P");
    if (fuzz::Attempt("HSP_P", [&] { out = HSP_P(p); })) fuzz::CheckFinite(out, "HSP_P");
    if (fuzz::Attempt("H_PT", [&] { out = H_PT(p, x); })) fuzz::CheckFinite(out, "H_PT");
    if (fuzz::Attempt("T_PH", [&] { out = T_PH(p, x); })) fuzz::CheckFinite(out, "T_PH");
    return 0;
}
