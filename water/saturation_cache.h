// The values the water routines last worked out at a few pressures, kept per
// thread: the heat balance asks TS_P, HSW_P, HSP_P and the region-3 start
// volumes at the same handful of pressures again and again. Each value is a
// function of the pressure alone and is stored only once computed without an
// error, so a remembered value is the very double the computation would give
// again.
#pragma once

#include <cstdint>

namespace orvanta::if97 {

struct PressureMemo {
    enum Field : std::uint32_t {
        kTs = 1,             // TS_P(p)
        kTB = 2,             // TB23_P(p)
        kWater = 4,          // HSW_P(p)
        kSteam = 8,          // HSP_P(p)
        kWaterVolume = 16,   // VKR12_PT(p, TS_P(p))'s liquid volume, the call raising nothing
        kLiquidStart = 32,   // VW1_PT(p, 350 °C), the liquid-side start
        kVapourStart = 64,   // VP_PT(p, TB23_P(p)), the vapour-side start
        kSteamVolume = 128,  // VKR12_PT(p, TS_P(p))'s vapour volume, the call raising nothing
    };

    double p;
    std::uint32_t known;
    double ts, TB, hWater, hSteam, vWater, vSteam, liquidStart, vapourStart;

    bool Has(Field f) const { return (known & f) != 0; }
};

// The memo of pressure p; a new one replaces the oldest of the pressures kept.
PressureMemo& MemoAt(double p);

// The field's value at p as remembered, or compute()'s, then remembered. The
// memo is looked up again after compute(), which may itself have taken the slot.
template <class Compute>
double Remembered(double p, PressureMemo::Field known, double PressureMemo::*field,
                  Compute compute) {
    if (const PressureMemo& m = MemoAt(p); m.Has(known)) return m.*field;
    const double value = compute();
    PressureMemo& stored = MemoAt(p);
    stored.*field = value;
    stored.known |= known;
    return value;
}

// Empties the memos of this thread (for measurements of a first call).
void ForgetSaturation();

}  // namespace orvanta::if97
