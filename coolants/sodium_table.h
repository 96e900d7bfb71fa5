// Coefficients a0…a5 of the sodium polynomials in x = t/100, one row per
// property letter. N (kinematic viscosity) has no row.
#pragma once

#include <array>

#include "coolants/correlations.h"

namespace orvanta {

struct SodiumPolynomial {
    PropertyCode letter;
    std::array<double, 6> a;  // a[k] multiplies x^k
};

inline constexpr std::array<SodiumPolynomial, 5> kSodiumPolynomials = {{
    // density, kg/m³
    {'R', {949.57, -18.0385, -4.734589, 1.43905, -0.194572, 0.00965308}},
    // heat capacity, kJ/(kg·K)
    {'C', {1.401, 0.04483, -0.08493, 0.0289603, -0.00388468, 0.00018552}},
    // thermal conductivity, W/(m·K)
    {'L', {87.189, 0.8003, -1.98633, 0.002571, 0.0571637, -0.00443436}},
    // dynamic viscosity, 1e-6 Pa·s
    {'M', {1346.03, -936.814, 374.1405, -80.49914, 8.717609, -0.3725458}},
    // Prandtl number × 1e4
    {'P', {215.908, -148.1305, 57.19175, -11.492317, 1.1620634, -0.04705835}},
}};

}  // namespace orvanta
