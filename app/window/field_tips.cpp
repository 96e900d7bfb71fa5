#include "app/window/field_tips.h"

#include <QCoreApplication>

#include "app/i18n/language.h"

namespace orvanta {
namespace {

// IAPWS-IF97 takes saturation from the triple point to the critical point,
// and water or steam up to 800 °C and 100 MPa.
constexpr const char* kSaturationRange = "0.000611213 … 22.064 MPa (saturation, IAPWS-IF97)";

const char* RangeOf(CaseInput input) {
    switch (input) {
        case CaseInput::D:
        case CaseInput::Dpp:
            return "above 0";
        case CaseInput::pRT:
        case CaseInput::Ppp:
            return kSaturationRange;
        case CaseInput::pTN:
            return "up to 100 MPa (IAPWS-IF97)";
        case CaseInput::TtnB:
            return "above T''1 and the coolant's melting point; water up to 800 °C";
        case CaseInput::TtnE:
            return "below T'1, above the coolant's melting point";
        case CaseInput::Tpw:
            return "below Ts at Pп";
        case CaseInput::Tpar:
            return "above Ts at Pп, up to 800 °C (IAPWS-IF97)";
        case CaseInput::TppB:
        case CaseInput::TppE:
            return "not below Ts at Pпп, up to 800 °C (IAPWS-IF97)";
        case CaseInput::XppB:
            return "0 … 1 wet steam; above 1 superheated at Tпп.вх";
        case CaseInput::Apr:
            return "0 or more";
        case CaseInput::Kz:
            return "an integer, 1 or more";
    }
    return "";
}

QString WithUnit(const char* meaning, const char* unit) {
    QString tip = QString::fromUtf8(meaning);
    if (*unit != '\0') tip += QStringLiteral(", ") + QString::fromUtf8(unit);
    return tip;
}

}  // namespace

QString InputTip(CaseInput input) {
    const InputField& f = InputFieldOf(input);
    return WithUnit(f.meaning, f.unit) + QStringLiteral("\nTaken: ") +
           QCoreApplication::translate(kTipContext, RangeOf(input));
}

QString ResultTip(CaseResult result) {
    const ResultField& f = ResultFieldOf(result);
    return WithUnit(f.meaning, f.shownUnit);
}

}  // namespace orvanta
