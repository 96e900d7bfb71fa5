// The calculate command without its window: read the fourteen inputs in their
// order (Ts right after pRT), write the five fixed options, run CALC_SG once.
#pragma once

#include <cstdint>

#include "app/case/sg_case.h"

namespace orvanta {

// The inputs in the order the command reads them.
enum class CaseInput { D, pRT, pTN, TtnB, TtnE, Tpw, Tpar, Dpp, TppB, TppE, XppB, Ppp, Apr, Kz };
inline constexpr int kCaseInputCount = 14;

// The case field that holds a real input (D … Apr; Kz is the one integer).
double SgCase::*RealInputField(CaseInput field);

// Where the command takes its inputs from: the window's edit fields, a case file.
// A reader throws (InputConversionError) for a text that is not a number.
class CaseInputSource {
public:
    virtual ~CaseInputSource() = default;
    virtual double ReadReal(CaseInput field) = 0;           // D … Apr
    virtual std::int32_t ReadInteger(CaseInput field) = 0;  // Kz
};

// Runs the command on the case. Any error propagates at the point where it
// happens; the inputs read before it stay in the case.
// superheaterPlacement is the fixed option the command writes (1 series).
void RunCalculateCommand(SgCase& sg, CaseInputSource& inputs,
                         std::int32_t superheaterPlacement = 1);

}  // namespace orvanta
