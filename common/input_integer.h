// The one grammar of integers (Kz, the integer options): the window's field
// and every reader of the calculator.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvanta {

// Leading blanks, a sign, then decimal digits or a hexadecimal number after
// "$", "0x" or "x"; nothing may follow, not even a blank.
// Fails with InputConversionError "'<text>' is not a valid integer value".
std::int32_t ParseInputInteger(std::string_view text);

}  // namespace orvanta
