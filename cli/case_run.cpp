/*
 * Builds the case a command starts from, prints the help that lists every case key, and turns a
 * CaseError into a usage message with exit code 2. LoadCaseSettings starts from StartSettings,
 * applies the file when one is named, then each --set in command-line order; LoadCase finishes
 * those settings into an SgCase. AddCaseSourceOptions registers the file argument, --default and
 * --set, and puts the key help in the command's footer. RunWithUsage wraps a command's body so
 * that a CaseError thrown anywhere in it prints the usage and returns kUsageError.
 */
#include "cli/case_run.h"

#include <iostream>

#include "case/calculate_command.h"
#include "case/case_file.h"
#include "case/case_schema.h"
#include "common/errors.h"

namespace orvanta::cli {

CaseSettings LoadCaseSettings(const CaseOptions& o) {
    // True when a file and --default are both given or neither is, so exactly one source must be
    // chosen.
    if (o.file.empty() == !o.useDefault)
        throw CaseError("expected a case file or --default, one of the two");
    CaseSettings settings = StartSettings();
    if (!o.file.empty()) ApplyCaseFile(o.file, settings);
    // Applied after the file and in order, so a --set overrides the file, and with "--set A=1
    // --set A=2" A ends at 2.
    for (const std::string& assignment : o.sets) ApplySetting(assignment, settings);
    return settings;
}

SgCase LoadCase(const CaseOptions& o) {
    return FinishCase(LoadCaseSettings(o));
}

namespace {

constexpr std::size_t kKeyColumns = 24, kHelpColumns = 100;

// "  NAME  text", the text wrapped at blanks to the help's width.
std::string KeyLine(const std::string& name, const std::string& text) {
    // Pads so the text starts at column kKeyColumns: a 4-character name gets two leading blanks
    // and 18 trailing ones, 24 in all.
    std::string out = "  " + name + std::string(kKeyColumns - 2 - name.size(), ' ');
    std::size_t column = kKeyColumns, start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // A word that would pass column 100 starts a new line indented to column 24. At column 95,
        // a 6-letter word needs 95 + 1 + 6 = 102 and so wraps. The first word after the name or
        // after a wrap is always written, however long.
        if (column > kKeyColumns && column + 1 + word.size() > kHelpColumns) {
            out += "\n" + std::string(kKeyColumns, ' ');
            column = kKeyColumns;
        } else if (column > kKeyColumns) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();  // bytes: close enough for the help's Cyrillic
        // Skips the blank that ended the word; at the last word this steps past text.size() and
        // ends the loop.
        start = end + 1;
    }
    return out + "\n";
}

std::string CaseKeysHelp() {
    std::string text = "Case keys (a file's JSON keys and --set FIELD names):\n";
    for (const OptionField& field : kOptionFields) text += KeyLine(field.name, field.meaning);
    text += KeyLine(kPropertySetKey, std::string("coolant properties: specified (") +
                                         PropertySetSources(PropertySet::Specified) +
                                         ", the default) or handbook (" +
                                         PropertySetSources(PropertySet::Handbook) + ")");
    for (const InputField& field : kInputFields) {
        std::string meaning = field.meaning;
        // Inputs without a unit get no trailing ", ".
        if (*field.unit != '\0') meaning += std::string(", ") + field.unit;
        text += KeyLine(field.name, meaning + " (window: \"" + field.caption + "\")");
    }
    text +=
        "A missing key takes the window's start value. Numbers: blanks, a sign, digits with a\n"
        "decimal comma or point, an exponent (1,5e3); Kz and the integer options also take\n"
        "hexadecimal after $, 0x or x.";
    return text;
}

// A refused argument as the calculator writes it: after its option's name.
std::string WithOptionName(const CaseError& e) {
    const auto* argument = dynamic_cast<const ArgumentError*>(&e);
    // Only an ArgumentError gets its option's name in front; any other CaseError prints its
    // message alone.
    if (argument == nullptr) return e.what();
    const char* option = argument->of() == ArgumentError::Of::Vary ? "--vary" : "--target";
    // A message that opens with the argument follows the option after a blank ("--vary …"); any
    // other follows after ": ".
    return option + std::string(argument->opensWithArgument() ? " " : ": ") + e.what();
}

}  // namespace

void AddCaseSourceOptions(CLI::App& command, CaseOptions& o) {
    command.add_option("file", o.file, "case file: a JSON object of case keys");
    command.add_flag("--default", o.useDefault, "the window's start case");
    // Each --set takes exactly one value, so a following positional word is not taken as another
    // assignment.
    command.add_option("--set", o.sets, "FIELD=VALUE, after the file; may be repeated")
        ->allow_extra_args(false);
    command.footer(CaseKeysHelp());
}

int RunWithUsage(const std::function<int()>& run, const char* usage) {
    try {
        return run();
    } catch (const CaseError& e) {
        std::cerr << "error: " << WithOptionName(e) << "\nusage: " << usage << '\n';
        return kUsageError;
    }
}

}  // namespace orvanta::cli
