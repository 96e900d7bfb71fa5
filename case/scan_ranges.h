// Where goal seek looks for a bracket when the one about the present value
// does not hold the target: for each real input a span wide enough for any
// steam generator the tool designs. The property routines stop on their own
// past what they take (water: IF97 covers p ≤ 100 MPa, t ≤ 800 °C), and
// those points are passed over.
#pragma once

#include <optional>

#include "case/case_schema.h"

namespace orvanta {

struct ScanRange {
    CaseInput input;
    double lo, hi;  // in the input's unit
};

inline constexpr ScanRange kScanRanges[] = {
    {CaseInput::D, 0, 5000},    {CaseInput::pRT, 0, 100},   {CaseInput::pTN, 0, 100},
    {CaseInput::TtnB, 0, 1000}, {CaseInput::TtnE, 0, 1000}, {CaseInput::Tpw, 0, 800},
    {CaseInput::Tpar, 0, 800},  {CaseInput::Dpp, 0, 5000},  {CaseInput::TppB, 0, 800},
    {CaseInput::TppE, 0, 800},  {CaseInput::XppB, 0, 2},    {CaseInput::Ppp, 0, 100},
    {CaseInput::Apr, 0, 100},
};

// The span of a real input; none for Kz, which goal seek does not vary.
constexpr std::optional<ScanRange> ScanRangeOf(CaseInput input) {
    for (const ScanRange& range : kScanRanges)
        if (range.input == input) return range;
    return std::nullopt;
}

}  // namespace orvanta
