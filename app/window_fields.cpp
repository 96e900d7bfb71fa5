#include "app/window_fields.h"

namespace orvanta {

const std::array<InputField, kCaseInputCount> kInputFields = {{
    {"LB_D", "D, кг/с = ", 69, CaseInput::D},
    {"LB_pRT", "Pп, МПа = ", 108, CaseInput::pRT},
    {"LB_pTN", "P1, МПа = ", 266, CaseInput::pTN},
    {"LB_TtnB", "T'1, С = ", 305, CaseInput::TtnB},
    {"LB_TtnE", "T''1, С = ", 345, CaseInput::TtnE},
    {"LB_Tpw", "Tпв, С = ", 187, CaseInput::Tpw},
    {"LB_Tpar", "Tп, С = ", 148, CaseInput::Tpar},
    {"LB_Dpp", "Dпп, кг/с = ", 423, CaseInput::Dpp},
    {"LB_TppB", "Tпп.вх, С = ", 502, CaseInput::TppB},
    {"LB_TppE", "Tпп.вых, С = ", 581, CaseInput::TppE},
    {"LB_XppB", "Xпп.вх = ", 542, CaseInput::XppB},
    {"LB_Ppp", "Pпп, МПа = ", 463, CaseInput::Ppp},
    {"LB_Apr", "Aпр, % = ", 670, CaseInput::Apr},
    {"LB_Kz", "Kц = ", 709, CaseInput::Kz},
}};

const std::array<ResultField, 16> kResultFields = {{
    {"LbEd_Gtn", "G, кг/с ", 64, &SgCase::Gtn, &ResultsMask::Gtn, false, true},
    {"LbEd_Gek", "Ge, кг/с ", 106, &SgCase::Gek, &ResultsMask::Gek, false, false},
    {"LbEd_Gis", "Gev, кг/с ", 149, &SgCase::Gis, &ResultsMask::Gis, false, false},
    {"Lbed_Gpp", "Gss, кг/с ", 234, &SgCase::Gpp, &ResultsMask::Gpp, false, false},
    {"LbEd_Gpe", "Gps, кг/с ", 191, &SgCase::Gpe, &ResultsMask::Gpe, false, false},
    {"LbEd_Qpg", "Qsg, МВт ", 290, &SgCase::Qpg, &ResultsMask::Qpg, true, true},
    {"LbEd_Qek", "Qe, МВт ", 332, &SgCase::Qek, &ResultsMask::Qek, true, false},
    {"LbEd_Qis", "Qev, МВт ", 375, &SgCase::Qis, &ResultsMask::Qis, true, false},
    {"LbEd_Qpp", "Qss, МВт ", 460, &SgCase::Qpp, &ResultsMask::Qpp, true, false},
    {"LbEd_Qpe", "Qps, МВт ", 417, &SgCase::Qpe, &ResultsMask::Qpe, true, false},
    {"lbEd_dtminIs", "dTmin.ev, С ", 517, &SgCase::dtminIs, &ResultsMask::dtminIs, false, true},
    {"LbEd_Tz", "Tц, С ", 684, &SgCase::Tz, &ResultsMask::Tz, false, false},
    {"LbEd_TtnIsE", "T1out.ev, С ", 559, &SgCase::TtnIsE, &ResultsMask::TtnIsE, false, false},
    {"LbEd_TtnPeE", "T1out.ps, С ", 601, &SgCase::TtnPeE, &ResultsMask::TtnPeE, false, false},
    {"LbEd_TtnPPe", "T1out.ss, С ", 642, &SgCase::TtnPPe, &ResultsMask::TtnPPe, false, false},
    {"Lb_Ts", "Ts, C ", 726, &SgCase::Ts, nullptr, false, false},
}};

std::optional<double> ShownResult(const SgCase& sg, const ResultField& field) {
    if (field.written && !(ResultsWritten(sg.EvaporatorKind, sg.SectionSet).*field.written))
        return std::nullopt;
    const double value = sg.*field.value;
    return field.load ? value / 1000 : value;
}

}  // namespace orvanta
