// The case as rows of a table — the options in words, the fourteen inputs,
// the results a calculation wrote — for the clipboard, the exports and the
// report. Knows no toolkit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balance/results_written.h"
#include "case/case_schema.h"
#include "case/sg_case.h"

namespace orvanta {

struct CaseRow {
    enum Kind { Option, Input, Result };
    Kind kind;
    std::string name;              // the case key
    std::string caption;           // the window's caption without its " = "
    std::string unit;              // of the value as shown
    std::optional<double> number;  // inputs and results
    std::string words;             // options
};

// A caption as a table's label: "D, кг/с = " is "D, кг/с".
std::string PlainCaption(const char* caption);

// Options and inputs; with written, the results it marks, in the window's
// units (loads in MW) and in the order of the schema.
std::vector<CaseRow> CaseRows(const SgCase& sg, const ResultsMask* written);

// A row's value: the option's words, or the number in the form given.
template <typename Format>
std::string RowValue(const CaseRow& row, Format format) {
    return row.number ? format(*row.number) : row.words;
}

}  // namespace orvanta
