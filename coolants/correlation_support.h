// Shared by the correlations: their diagnostic stops and their letter mapping.
#pragma once

#include "coolants/correlations.h"

namespace orvanta {

// The diagnostic stop of a correlation: both texts, then t as FormatFixed3 writes it.
[[noreturn]] void RaiseRangeStop(const char* firstText, const char* secondText, double t);

// The stop for a property letter the routine has no formula for.
[[noreturn]] void RaiseUnservedProperty(const char* routine, PropertyCode letter);

// Maps a-z to A-Z and leaves every other byte alone (no locale involved).
inline PropertyCode UpperLetter(PropertyCode letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<PropertyCode>(letter - 'a' + 'A') : letter;
}

}  // namespace orvanta
