// The values a study takes in one text: a range stepped as the sweep steps
// it, or a list; what it cannot take is refused with a case error.
#include "case/study_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case/case_file.h"

namespace orvanta {
namespace {

const InputField& Tpw = InputFieldOf(CaseInput::Tpw);
const InputField& Kz = InputFieldOf(CaseInput::Kz);

TEST(ParseStudyValues, TakesARangeOrAList) {
    struct Row {
        const InputField* field;
        const char* text;
        std::vector<double> values;
    };
    const Row rows[] = {
        {&Tpw, "200:260:20", {200, 220, 240, 260}},
        {&Tpw, " 200; 215,5  230.25;", {200, 215.5, 230.25}},
        {&Kz, "2:6:2", {2, 4, 6}},
        {&Kz, "3 7", {3, 7}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ParseStudyValues(*r.field, r.text, "."), r.values) << r.text;
    // 3 · 0.1 is 0.30000000000000004, still within the range's rounding.
    EXPECT_EQ(ParseStudyValues(Tpw, "0:0,3:0,1", ".").size(), 4u);
}

TEST(ParseStudyValues, RefusesWhatItCannotTake) {
    struct Row {
        const InputField* field;
        const char* text;
        const char* message;  // the dialog's own; empty where the sweep's range says it
    };
    const Row rows[] = {
        {&Tpw, "", "no values: give START:STOP:STEP or a list of numbers"},
        {&Tpw, "200; x", "\"x\" is not a number"},
        {&Tpw, "200:260:0", ""},
        {&Tpw, "260:200:5", ""},
        {&Tpw, "0:100000:1", "more than 100000 steps"},
        {&Kz, "2,5", "Kz takes whole numbers only"},
        {&Kz, "1:3:0,5", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        try {
            ParseStudyValues(*r.field, r.text, ".");
            ADD_FAILURE() << "taken";
        } catch (const CaseError& e) {
            const std::string message = e.what();
            if (*r.message != '\0') {
                EXPECT_EQ(message, r.message);
            }
            // The dialog has no calculator options to name.
            EXPECT_FALSE(message.starts_with("--vary")) << message;
        }
    }
}

}  // namespace
}  // namespace orvanta
