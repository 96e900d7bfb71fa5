#include "tools/draw_schemes/schemes.h"

namespace orvanta::schemes {

const std::vector<Scheme>& AllSchemes() {
    using enum Section;
    const auto* c = kReheaterChoices.data();
    static const std::vector<Scheme> kSchemes = {
        {&c[0], {Superheater, Evaporator, Economizer}, 0, 0},  // (ПП  II  ПЕ) -> И -> Э
        {&c[1], {Superheater, Evaporator, Economizer}, 1, 1},  // ПЕ -> (ПП  II  И) -> Э
        {&c[2], {Superheater, Evaporator, Economizer}, 2, 2},  // ПЕ -> И -> (ПП  II  Э)
        {&c[3], {Superheater, Evaporator, Economizer}, 1, 2},  // ПЕ -> (ПП  II  Э+И)
        {&c[4], {Reheater, Superheater, Evaporator, Economizer}},
        {&c[5], {Superheater, Reheater, Evaporator, Economizer}},
    };
    return kSchemes;
}

}  // namespace orvanta::schemes
