#include "cli/case_run.h"

#include <iostream>

#include "case/calculate_command.h"
#include "case/case_file.h"
#include "case/case_schema.h"
#include "common/errors.h"

namespace orvanta::cli {

SgCase LoadCase(const CaseOptions& o) {
    if (o.file.empty() == !o.useDefault)
        throw CaseError("expected a case file or --default, one of the two");
    CaseSettings settings = StartSettings();
    if (!o.file.empty()) ApplyCaseFile(o.file, settings);
    for (const std::string& assignment : o.sets) ApplySetting(assignment, settings);
    return FinishCase(settings);
}

std::optional<Failure> Calculate(const SgCase& start, SgCase& sg) {
    sg = start;
    CaseFieldInputs inputs(start);
    try {
        RunCalculateCommand(sg, inputs, start.SuperheaterPlacement);
    } catch (const ArithmeticFault& e) {
        return Failure{"arith", e.what()};
    } catch (const Error& e) {
        return Failure{"calc", e.what()};
    }
    return std::nullopt;
}

namespace {

std::string Padded(const std::string& name) {
    return "  " + name + std::string(name.size() < 22 ? 22 - name.size() : 1, ' ');
}

std::string CaseKeysHelp() {
    std::string text = "Case keys (a file's JSON keys and --set FIELD names):\n";
    for (const OptionField& field : kOptionFields) text += Padded(field.name) + field.meaning + "\n";
    for (const InputField& field : kInputFields) {
        text += Padded(field.name) + field.meaning;
        if (*field.unit != '\0') text += std::string(", ") + field.unit;
        text += std::string(" (\"") + field.caption + "\")\n";
    }
    text += "A missing key takes the window's start value. Numbers: blanks, a sign, digits with a\n"
            "decimal comma or point, an exponent (1,5e3); Kz and the integer options also take\n"
            "hexadecimal after $, 0x or x.";
    return text;
}

}  // namespace

void AddCaseSourceOptions(CLI::App& command, CaseOptions& o) {
    command.add_option("file", o.file, "case file: a JSON object of case keys");
    command.add_flag("--default", o.useDefault, "the window's start case");
    command.add_option("--set", o.sets, "FIELD=VALUE, after the file; may be repeated")
        ->allow_extra_args(false);
    command.footer(CaseKeysHelp());
}

int RunWithUsage(const std::function<int()>& run, const char* usage) {
    try {
        return run();
    } catch (const CaseError& e) {
        std::cerr << "error: " << e.what() << "\nusage: " << usage << '\n';
        return kUsageError;
    }
}

}  // namespace orvanta::cli
