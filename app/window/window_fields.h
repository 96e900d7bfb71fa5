// Where the window puts the case's fields: each input and result control's
// object name and row (design pixels from the top of the columns). Captions,
// units and the case fields come from the case schema.
#pragma once

#include <array>
#include <optional>

#include "case/case_schema.h"

namespace orvanta {

struct InputControl {
    CaseInput input;
    const char* name;
    int top;
};

// In the order the calculate command reads them.
inline constexpr std::array<InputControl, kCaseInputCount> kInputControls = {{
    {CaseInput::D, "LB_D", 69},
    {CaseInput::pRT, "LB_pRT", 108},
    {CaseInput::pTN, "LB_pTN", 266},
    {CaseInput::TtnB, "LB_TtnB", 305},
    {CaseInput::TtnE, "LB_TtnE", 345},
    {CaseInput::Tpw, "LB_Tpw", 187},
    {CaseInput::Tpar, "LB_Tpar", 148},
    {CaseInput::Dpp, "LB_Dpp", 423},
    {CaseInput::TppB, "LB_TppB", 502},
    {CaseInput::TppE, "LB_TppE", 581},
    {CaseInput::XppB, "LB_XppB", 542},
    {CaseInput::Ppp, "LB_Ppp", 463},
    {CaseInput::Apr, "LB_Apr", 670},
    {CaseInput::Kz, "LB_Kz", 709},
}};

struct ResultControl {
    CaseResult result;
    const char* name;
    int top;
    bool highlighted;  // one of the three main results
};

// In the order the calculate command writes them.
inline constexpr std::array<ResultControl, kShownResults.size()> kResultControls = {{
    {CaseResult::Gtn, "LbEd_Gtn", 64, true},
    {CaseResult::Gek, "LbEd_Gek", 106, false},
    {CaseResult::Gis, "LbEd_Gis", 149, false},
    {CaseResult::Gpp, "Lbed_Gpp", 234, false},
    {CaseResult::Gpe, "LbEd_Gpe", 191, false},
    {CaseResult::Qpg, "LbEd_Qpg", 290, true},
    {CaseResult::Qek, "LbEd_Qek", 332, false},
    {CaseResult::Qis, "LbEd_Qis", 375, false},
    {CaseResult::Qpp, "LbEd_Qpp", 460, false},
    {CaseResult::Qpe, "LbEd_Qpe", 417, false},
    {CaseResult::dtminIs, "lbEd_dtminIs", 517, true},
    {CaseResult::Tz, "LbEd_Tz", 684, false},
    {CaseResult::TtnIsE, "LbEd_TtnIsE", 559, false},
    {CaseResult::TtnPeE, "LbEd_TtnPeE", 601, false},
    {CaseResult::TtnPPe, "LbEd_TtnPPe", 642, false},
    {CaseResult::Ts, "Lb_Ts", 726, false},
}};

// The value a result field shows after a calculation on this case: the
// schema's ShownResult, and none for the flow and load of a section the
// scheme lacks, which the path writes as zeros.
std::optional<double> WindowResult(const SgCase& sg, CaseResult result);

// The item of the superheater placement group (RG_WklPE) that shows this
// placement; the series item for any other, which the calculation then takes.
int SuperheaterItem(std::int32_t placement);

}  // namespace orvanta
