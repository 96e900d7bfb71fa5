// Calls one water routine at a named point, or the fixed mix of points, a given
// number of times, for bench/water-instructions to count the instructions of
// under callgrind. Only MeasuredCall is counted: the loop, the argument parsing
// and the start-up stay outside.
//
//   water_instructions POINT CALLS [cold]
//   water_instructions list          (every point and its goal: POINT|GOAL)
//
// "cold" forgets the saturation values remembered from the call before, so that
// every call pays for them; the default repeats the calls as a caller would.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "water/saturation_cache.h"
#include "water/water.h"
#include "water/water_state.h"

namespace {

using namespace orvanta;

struct Point {
    const char* name;
    double (*call)(double, double);
    double a, b;
    const char* goal;  // instructions per call, "-" where there is none
};

double CallTS_P(double p, double) {
    return TS_P(p);
}
double CallHSW_P(double p, double) {
    return HSW_P(p);
}
double CallHSP_P(double p, double) {
    return HSP_P(p);
}
double CallState_PT(double p, double t) {
    return State_PT(p, t).h;
}

// Every point with a goal; the mix cycles through them in this order.
constexpr Point kPoints[] = {
    {"TS_P(14)", CallTS_P, 14, 0, "100"},
    {"H_PT(3,26.85)", H_PT, 3, 26.85, "1000"},
    {"H_PT(14,490)", H_PT, 14, 490, "1000"},
    {"H_PT(25,360)", H_PT, 25, 360, "-"},
    {"H_PT(20,370)", H_PT, 20, 370, "11000"},
    {"HSW_P(14)", CallHSW_P, 14, 0, "900"},
    {"HSP_P(14)", CallHSP_P, 14, 0, "900"},
    {"HSW_P(20)", CallHSW_P, 20, 0, "10000"},
    {"HSP_P(20)", CallHSP_P, 20, 0, "10000"},
    {"T_PH(3,500)", T_PH, 3, 500, "-"},
    {"T_PH(3,3000)", T_PH, 3, 3000, "-"},
    {"T_PH(5,3500)", T_PH, 5, 3500, "-"},
    {"T_PH(14,3000)", T_PH, 14, 3000, "-"},
    {"T_PH(25,2000)", T_PH, 25, 2000, "20000"},
    // The state for heat transfer, and the single properties with goals of their own.
    {"State_PT(3,26.85)", CallState_PT, 3, 26.85, "3000"},
    {"RHO_PT(3,26.85)", RHO_PT, 3, 26.85, "800"},
    {"MU_PT(3,26.85)", MU_PT, 3, 26.85, "1200"},
    {"LAM_PT(3,26.85)", LAM_PT, 3, 26.85, "3000"},
    {"State_PT(14,490)", CallState_PT, 14, 490, "3000"},
    {"RHO_PT(14,490)", RHO_PT, 14, 490, "800"},
    {"MU_PT(14,490)", MU_PT, 14, 490, "1200"},
    {"LAM_PT(14,490)", LAM_PT, 14, 490, "3000"},
    {"State_PT(25,360)", CallState_PT, 25, 360, "9000"},
    {"State_PT(20,370)", CallState_PT, 20, 370, "9000"},
};
constexpr int kPointCount = sizeof kPoints / sizeof kPoints[0];

}  // namespace

// The one function callgrind counts; C linkage keeps its name plain for --toggle-collect.
extern "C" __attribute__((noinline)) double MeasuredCall(const Point* point) {
    return point->call(point->a, point->b);
}

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "list") {
        for (const Point& p : kPoints) std::printf("%s|%s\n", p.name, p.goal);
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: water_instructions POINT|mix CALLS [cold] | list\n");
        return 2;
    }
    const std::string_view name = argv[1];
    const long calls = std::atol(argv[2]);
    const bool cold = argc > 3 && std::strcmp(argv[3], "cold") == 0;
    const Point* only = nullptr;
    for (const Point& p : kPoints)
        if (name == p.name) only = &p;
    if (!only && name != "mix") {
        std::fprintf(stderr, "water_instructions: no point %s\n", argv[1]);
        return 2;
    }
    volatile double sink = 0;
    for (long k = 0; k < calls; ++k) {
        if (cold) if97::ForgetSaturation();
        sink = sink + MeasuredCall(only ? only : &kPoints[k % kPointCount]);
    }
    return 0;
}
