// A case file's text as the calculator reads it: applied over the start case,
// finished, calculated, and when the calculation goes through, its warnings.
#include "case/case_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "case/case_outcome.h"
#include "case/case_schema.h"
#include "fuzz/fuzz_support.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CaseSettings settings = StartSettings();
    SgCase start;
    if (!fuzz::Attempt("ApplyCaseText", [&] {
            ApplyCaseText(text, "fuzz.json", settings);
            start = FinishCase(settings);
        }))
        return 0;

    CaseOutcome o;
    if (!fuzz::Attempt("Evaluate", [&] { o = Evaluate(start); }) || o.failure) return 0;

    for (const ResultField& field : kResultFields)
        if (IsWritten(field, o.written)) fuzz::CheckFinite(o.calculated.*field.value, field.name);
    return 0;
}
