// The report's path without its window: the bytes saved as a case file through
// the whole-file writer, read back as `orvanta CASE --report` reads a case
// (a regular file within the size limit), applied, calculated, and what the
// report shows of it — results, warnings or the stop and its hint, the
// diagram — then written out through the writer again and read back.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "common/whole_file.h"
#include "fuzz/fuzz_support.h"

using namespace orvanta;

namespace {

// One folder for the run, removed with what it holds at the run's end.
struct RunFolder {
    std::string path;
    RunFolder() {
        std::error_code error;
        path = (std::filesystem::temp_directory_path(error) / "fuzz-report.XXXXXX").string();
        if (error || mkdtemp(path.data()) == nullptr) fuzz::Fail("no folder for the files");
    }
    ~RunFolder() { std::filesystem::remove_all(path); }
};

const std::string& Folder() {
    static const RunFolder folder;
    return folder.path;
}

// Written through the writer and read back whole, or refused for its size.
std::string RoundTrip(const std::string& path, std::string_view bytes) {
    WriteWholeFile(path, bytes);
    const std::string text = ReadCaseFileText(path);
    if (text != bytes) fuzz::Fail(path + " did not read back as written");
    return text;
}

std::string ReportText(const SgCase& start) {
    const CaseOutcome o = Evaluate(start);
    std::string text;
    if (o.failure) {
        text += o.failure->message + '\n';
        if (o.hint) text += *o.hint + '\n';
        for (const std::string& warning : o.inputWarnings) text += warning + '\n';
        return text;
    }
    for (const ResultField& field : kResultFields)
        if (IsWritten(field, o.written)) fuzz::CheckFinite(o.calculated.*field.value, field.name);
    text += ResultsJson(o.calculated, o.written)
                .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    for (const std::string& warning : OutcomeWarnings(o)) text += warning + '\n';
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string casePath = Folder() + "/case.json";
    std::string text;
    if (!fuzz::Attempt("RoundTrip", [&] { text = RoundTrip(casePath, bytes); })) return 0;

    CaseSettings settings = StartSettings();
    SgCase start;
    if (!fuzz::Attempt("ApplyCaseText", [&] {
            ApplyCaseText(text, casePath, settings);
            start = FinishCase(settings);
        }))
        return 0;

    std::string report;
    if (!fuzz::Attempt("ReportText", [&] { report = ReportText(start); })) return 0;
    fuzz::Attempt("RoundTrip", [&] { RoundTrip(Folder() + "/report.txt", report); });
    return 0;
}
