// The results of one calculated case as orvanta-calc writes them: the
// window's sixteen fields as text, or the fields the path wrote (plus Ts) as
// JSON members and CSV cells. Numbers in their shortest exact form.
#pragma once

#include <string>
#include <vector>

#include "app/case/sg_case.h"
#include "balance/results_written.h"

namespace orvanta::cli {

// Names of the results the path wrote, in the driver's order, then "Ts".
std::vector<std::string> WrittenResultNames(const ResultsMask& written);

// The window's result column, top to bottom: caption, value (loads in MW),
// "not computed" for what the case's path leaves.
std::string ResultsText(const SgCase& sg);

// "name": value pairs of the written results (loads in kW), joined by
// separator (", " on one line, ",\n" plus an indent one per line).
std::string ResultsJsonMembers(const SgCase& sg, const ResultsMask& written,
                               const std::string& separator);

// The written results as CSV cells, each preceded by a comma.
void AppendResultsCsv(std::string& line, const SgCase& sg, const ResultsMask& written);

// A JSON string literal; a CSV cell, quoted when it must be.
std::string JsonString(const std::string& text);
std::string CsvCell(const std::string& text);

}  // namespace orvanta::cli
