// A case file's text as the calculator reads it: applied over the start case,
// finished, calculated, and when the calculation goes through, its warnings.
#include "case/case_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "case/calculate_command.h"
#include "case/case_schema.h"
#include "case/case_warnings.h"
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

    SgCase sg = start;
    CaseFieldInputs inputs(start);
    ResultsMask written;
    if (!fuzz::Attempt("RunCalculateCommand", [&] {
            written = RunCalculateCommand(sg, inputs, start.SuperheaterPlacement);
        }))
        return 0;

    for (const ResultField& field : kResultFields)
        if (IsWritten(field, written)) fuzz::CheckFinite(sg.*field.value, field.name);

    fuzz::Attempt("CaseWarnings", [&] { CaseWarnings(sg); });
    return 0;
}
