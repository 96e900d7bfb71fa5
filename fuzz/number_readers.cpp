// The number grammar on arbitrary bytes: either mark reads the same, a value
// is finite, and a refusal is an InputConversionError.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/input_integer.h"
#include "common/input_number.h"
#include "fuzz/fuzz_support.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    double point = 0, comma = 0;
    const bool pointRead =
        fuzz::Attempt("ParseInputNumber(.)", [&] { point = ParseInputNumber(text, "."); });
    const bool commaRead =
        fuzz::Attempt("ParseInputNumber(,)", [&] { comma = ParseInputNumber(text, ","); });
    // The first mark becomes the separator asked for, so the two readings agree.
    if (pointRead != commaRead) fuzz::Fail("one decimal mark reads the text, the other refuses it");
    if (pointRead) {
        fuzz::CheckFinite(point, "ParseInputNumber(.)");
        if (std::bit_cast<std::uint64_t>(point) != std::bit_cast<std::uint64_t>(comma))
            fuzz::Fail("the two decimal marks read different values");
    }

    fuzz::Attempt("ParseInputInteger", [&] { ParseInputInteger(text); });
    return 0;
}
