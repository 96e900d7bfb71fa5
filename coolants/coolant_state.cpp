#include "coolants/coolant_state.h"

#include <string>

#include "common/checked_math.h"
#include "common/errors.h"
#include "common/format.h"
#include "coolants/correlations.h"
#include "coolants/handbook_sources.h"
#include "water/water_state.h"

namespace orvanta {

namespace {

// Specific gas constants, J/(kg·K), for the ideal-gas density at pTN.
constexpr double kHeliumR = 2077.1;
constexpr double kCarbonDioxideR = 188.92;

// The specified routines serve viscosities in 1e-6 Pa·s and sodium's Prandtl
// number times 1e4.
constexpr double kMicro = 1e-6;
constexpr double kSodiumPrandtlScale = 1e-4;

double Helium(PropertyCode letter, double t) {
    double value = 0;
    SWHE(letter, t, value);
    return value;
}

// ν = μ/ρ and Pr = μ·cp/λ, for the properties a source does not serve.
double Kinematic(const CoolantState& s) {
    return Div(s.mu, s.rho);
}
double Prandtl(const CoolantState& s) {
    return Div(CheckFinite(s.mu * s.cp * 1000), s.lambda);
}

double GasDensity(const char* coolant, double R, double t, double pTN) {
    if (!(pTN > 0))
        throw CalculationError(
            StopCode::CoolantPressureRange,
            std::string("the pressure of ") + coolant + " must be above 0 MPa for its density");
    return Div(pTN * 1e6, CheckFinite(R * CheckFinite(t + kKelvinOffset)));
}

// One property of a source at t °C: outside its range a stop (handbook
// set) or a warning (specified set) naming coolant, property and source.
double FromSource(const LiquidMetalSource& source, const SourceCorrelation& c, double t,
                  PropertySet set, std::vector<std::string>& warnings) {
    const double T = CheckFinite(t + kKelvinOffset);
    if (!c.range.Holds(T)) {
        std::string text = OutsideRangeText(source.coolant, c.property, t, c.range, source.source);
        if (set == PropertySet::Handbook) throw CalculationError(StopCode::CorrelationRange, text);
        warnings.push_back(std::move(text));
    }
    return c.value(T);
}

// ρ, μ, λ from a source, ν and Pr derived; cp the balance's own in the set.
CoolantState LiquidMetal(CoolantCode code, const LiquidMetalSource& source, double t,
                         PropertySet set) {
    CoolantState s;
    s.rho = FromSource(source, source.rho, t, set, s.warnings);
    CP_TN(code, t, set, s.cp);
    s.mu = FromSource(source, source.mu, t, set, s.warnings);
    s.lambda = FromSource(source, source.lambda, t, set, s.warnings);
    s.nu = Kinematic(s);
    s.Pr = Prandtl(s);
    return s;
}

// Which properties a specified routine serves, and in which scale.
struct SpecifiedRoutine {
    double (*value)(PropertyCode, double);
    bool servesMu;  // M, in 1e-6 Pa·s
    bool servesNu;  // N, in m²/s
    double prandtlScale;
};

constexpr SpecifiedRoutine kSodium = {CWNA, true, false, kSodiumPrandtlScale};
constexpr SpecifiedRoutine kPotassium = {SWKL, true, true, 1};
constexpr SpecifiedRoutine kLead = {CWPB, false, true, 1};
constexpr SpecifiedRoutine kHelium = {Helium, true, false, 1};
constexpr SpecifiedRoutine kCarbonDioxide = {SWCO2, true, false, 1};

// Every property the routine serves from the routine; lead μ = ν·ρ, the
// others ν = μ/ρ. A gas's density is given (the routine's is at low pressure).
CoolantState FromRoutine(const SpecifiedRoutine& r, double t, const double* gasDensity) {
    CoolantState s;
    s.rho = gasDensity ? *gasDensity : r.value('R', t);
    s.cp = r.value('C', t);
    s.lambda = r.value('L', t);
    if (r.servesMu) s.mu = r.value('M', t) * kMicro;
    if (r.servesNu) s.nu = r.value('N', t);
    if (!r.servesMu) s.mu = CheckFinite(s.nu * s.rho);
    if (!r.servesNu) s.nu = Kinematic(s);
    s.Pr = r.value('P', t) * r.prandtlScale;
    return s;
}

CoolantState SpecifiedGas(const SpecifiedRoutine& r, const char* coolant, double R, double t,
                          double pTN) {
    const double rho = GasDensity(coolant, R, t, pTN);
    return FromRoutine(r, t, &rho);
}

// T in K, or the stop outside Petersen's temperatures.
double PetersenTemperature(double t) {
    const double T = CheckFinite(t + kKelvinOffset);
    if (!kPetersenTemperatures.Holds(T))
        throw CalculationError(
            StopCode::CorrelationRange,
            OutsideRangeText("helium", "properties", t, kPetersenTemperatures, kPetersen1970));
    return T;
}

CoolantState PetersenHelium(double t, double pTN) {
    const double T = PetersenTemperature(t);
    const double pBar = CheckFinite(pTN * 10);
    if (!(pBar >= kPetersenLowBar && pBar <= kPetersenHighBar))
        throw CalculationError(StopCode::CoolantPressureRange,
                               "helium properties at " + FormatShortest(pTN) +
                                   " MPa: outside 0.1–10 MPa (1–100 bar), the range of " +
                                   kPetersen1970);
    CoolantState s;
    s.rho = PetersenDensity(T, pBar);
    CP_TN('H', t, PropertySet::Handbook, s.cp);
    s.mu = PetersenViscosity(T);
    s.lambda = PetersenConductivity(T, pBar);
    s.nu = Kinematic(s);
    s.Pr = Prandtl(s);
    return s;
}

// The liquid metals' handbook sources by code.
const LiquidMetalSource* HandbookLiquidMetal(CoolantCode code) {
    switch (code) {
        case 'N':
            return &kSodiumFinkLeibowitz1995;
        case 'K':
            return &kPotassiumLiquidMetals1952;
        case 'P':
            return &kLeadOecdNea2015;
        case 'B':
            return &kLeadBismuthOecdNea2015;
        case 'S':
            return &kSodiumPotassiumFoust1972;
    }
    return nullptr;
}

}  // namespace

void CP_TN(CoolantCode code, double t, PropertySet set, double& cp) {
    if (set == PropertySet::Handbook) {
        const LiquidMetalSource* source = HandbookLiquidMetal(code);
        std::vector<std::string> none;  // the handbook set stops, it never warns
        if (source && source->cp.value) {
            cp = FromSource(*source, source->cp, t, set, none);
            return;
        }
        if (code == 'H') {
            PetersenTemperature(t);
            cp = kPetersenHeatCapacity;
            return;
        }
    }
    CP_TN(code, t, cp);
}

namespace {

// Water in both sets: the IAPWS-IF97 state at pTN with the IAPWS transport
// properties; its stops pass through.
CoolantState WaterCoolant(double t, double pTN) {
    const WaterState w = State_PT(pTN, t);
    CoolantState c;
    c.rho = w.rho;
    c.cp = w.cp;
    c.lambda = w.lambda;
    c.mu = w.mu;
    c.nu = w.nu;
    c.Pr = w.Pr;
    return c;
}

}  // namespace

std::span<const double> SpecifiedPropertyBreaks(CoolantCode code) {
    static constexpr double kLead[] = {kLeadConductivityBreak};
    static constexpr double kPotassium[] = {kPotassiumHeatCapacityBreak};
    switch (code) {
        case 'P':
            return kLead;
        case 'K':
            return kPotassium;
    }
    return {};
}

bool StateNeedsPressure(CoolantCode code) {
    return code == 'W' || code == 'H' || code == 'C';
}

CoolantState State_TN(CoolantCode code, double t, double pTN, PropertySet set) {
    const bool handbook = set == PropertySet::Handbook;
    switch (code) {
        case 'N':
            return handbook ? LiquidMetal(code, kSodiumFinkLeibowitz1995, t, set)
                            : FromRoutine(kSodium, t, nullptr);
        case 'K':
            return handbook ? LiquidMetal(code, kPotassiumLiquidMetals1952, t, set)
                            : FromRoutine(kPotassium, t, nullptr);
        case 'P':
            return handbook ? LiquidMetal(code, kLeadOecdNea2015, t, set)
                            : FromRoutine(kLead, t, nullptr);
        case 'H':
            return handbook ? PetersenHelium(t, pTN)
                            : SpecifiedGas(kHelium, "helium", kHeliumR, t, pTN);
        case 'C':
            return SpecifiedGas(kCarbonDioxide, "carbon dioxide", kCarbonDioxideR, t, pTN);
        case 'W':
            return WaterCoolant(t, pTN);
        case 'B':
            return LiquidMetal(code, kLeadBismuthOecdNea2015, t, set);
        case 'S':
            return LiquidMetal(code, kSodiumPotassiumFoust1972, t, set);
    }
    throw CalculationError(StopCode::BadArgument,
                           std::string("no property state for coolant code '") + code + "'");
}

}  // namespace orvanta
