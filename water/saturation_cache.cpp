#include "water/saturation_cache.h"

#include <limits>

namespace orvanta::if97 {

namespace {

constexpr int kPressures = 8;  // a heat balance moves between a handful of pressures
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Memos {
    PressureMemo at[kPressures];
    int last;  // the one asked last: asked again most often
    int next;  // the one to replace next, oldest first
};

// Constant-initialised, so that each access is a plain thread-local load.
constinit thread_local Memos memos{{{kNone, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {kNone, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {kNone, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {kNone, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {kNone, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {kNone, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {kNone, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {kNone, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                   0,
                                   0};

}  // namespace

// A NaN pressure never matches; ±0 never gets a value stored (TS_P raises there),
// so == on the pressure compares the bits that matter.
PressureMemo& MemoAt(double p) {
    if (memos.at[memos.last].p == p) return memos.at[memos.last];
    for (int i = 0; i < kPressures; ++i) {
        if (memos.at[i].p == p) {
            memos.last = i;
            return memos.at[i];
        }
    }
    const int i = memos.next;
    memos.next = (i + 1) % kPressures;
    memos.last = i;
    memos.at[i].p = p;
    memos.at[i].known = 0;
    return memos.at[i];
}

void ForgetSaturation() {
    for (PressureMemo& m : memos.at) {
        m.p = kNone;
        m.known = 0;
    }
}

}  // namespace orvanta::if97
