// How orvanta-calc writes calculated cases: the window's result column as
// text, JSON documents; and standard output in large writes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "balance/results_written.h"
#include "case/case_failure.h"
#include "case/sg_case.h"
#include "case/study_target.h"
#include "cli/case_run.h"
#include "sizing/section_sizing.h"

namespace orvanta::cli {

// The window's result column, top to bottom: caption, value in its shown unit
// (loads in MW), "not computed" for what the case's path leaves.
std::string ResultsText(const SgCase& sg);

// The sizing numbers, each under its name ("size.total.area": …), in their order.
nlohmann::ordered_json SizedJson(const SgCase& calculated, const Sizing& sizing,
                                 const std::vector<SizingTarget>& targets);

// {"kind": …, "message": …}
nlohmann::ordered_json FailureJson(const CaseFailure& failure);

// A JSON document as the calculator prints it: invalid UTF-8 replaced.
std::string JsonText(const nlohmann::ordered_json& document, int indent);

// Standard output collected and written in large blocks.
class BufferedOutput {
public:
    // The caller flushes at its end; a failure there is an OutputError.
    ~BufferedOutput() {
        try {
            Flush();
        } catch (const Error&) {
        }
    }
    std::string& text() { return text_; }
    void FlushWhenFull() {
        if (text_.size() > (1 << 16)) Flush();
    }
    void Flush();

private:
    std::string text_;
};

}  // namespace orvanta::cli
