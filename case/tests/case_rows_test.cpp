// The case as table rows: captions without their " = ", the options in
// words, the inputs, and only the results a calculation wrote, loads in MW.
#include "case/case_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case/testing/case_with.h"

namespace orvanta {
namespace {

TEST(PlainCaption, DropsTheTrailingEqualsAndBlanks) {
    const std::pair<const char*, const char*> rows[] = {
        {"D, кг/с = ", "D, кг/с"}, {"G, кг/с ", "G, кг/с"}, {"Kz=", "Kz"},
        {"a = b", "a = b"},        {"  =  ", ""},           {"", ""},
    };
    for (const auto& [caption, plain] : rows) EXPECT_EQ(PlainCaption(caption), plain) << caption;
}

TEST(CaseRows, OptionsAndInputsThenOnlyTheWrittenResults) {
    SgCase sg = test::CaseWith({"EvaporatorKind=E", "SectionSet=2", "D=150"});
    sg.Qek = 12345;  // kW
    sg.dtEk = 17.5;
    sg.Ts = 340.25;
    sg.Gtn = 999;  // not written: not shown

    const std::vector<CaseRow> bare = CaseRows(sg, nullptr);
    ASSERT_EQ(bare.size(), 5u + 14u);  // five options, fourteen inputs
    for (std::size_t i = 0; i < bare.size(); ++i)
        EXPECT_EQ(bare[i].kind, i < 5 ? CaseRow::Option : CaseRow::Input) << i;
    EXPECT_EQ(bare[1].words, "ЕЦ");
    EXPECT_EQ(bare[2].words, "E + Ev + PS");
    EXPECT_EQ(bare[5].name, "D");
    EXPECT_EQ(bare[5].caption, "D, кг/с");
    EXPECT_EQ(bare[5].number, 150);
    EXPECT_EQ(RowValue(bare[1], [](double) { return std::string("number"); }), "ЕЦ");

    ResultsMask written;
    written.Qek = true;
    written.dtEk = true;
    const std::vector<CaseRow> rows = CaseRows(sg, &written);
    ASSERT_EQ(rows.size(), bare.size() + 3);
    struct Shown {
        const char* name;
        const char* caption;
        const char* unit;
        double number;
    };
    // Ts is written by every calculation; a head has no caption but its name.
    const Shown shown[] = {{"Qek", "Qe, МВт", "MW", 12.345},
                           {"dtEk", "dtEk", "°C", 17.5},
                           {"Ts", "Ts, C", "°C", 340.25}};
    for (std::size_t i = 0; i < 3; ++i) {
        const CaseRow& r = rows[bare.size() + i];
        EXPECT_EQ(r.kind, CaseRow::Result);
        EXPECT_EQ(r.name, shown[i].name);
        EXPECT_EQ(r.caption, shown[i].caption);
        EXPECT_EQ(r.unit, shown[i].unit);
        EXPECT_EQ(r.number, shown[i].number);
    }
}

// The handbook set is an option row of its own, after the five; the default
// set adds none.
TEST(CaseRows, TheHandbookSetNamesItsSources) {
    const std::vector<CaseRow> rows = CaseRows(test::CaseWith({"PropertySet=handbook"}), nullptr);
    ASSERT_EQ(rows.size(), 6u + 14u);
    EXPECT_EQ(rows[5].kind, CaseRow::Option);
    EXPECT_EQ(rows[5].name, "PropertySet");
    EXPECT_EQ(rows[5].words.rfind("handbook: ", 0), 0u) << rows[5].words;
    EXPECT_NE(rows[5].words.find("Fink & Leibowitz 1995"), std::string::npos);
}

}  // namespace
}  // namespace orvanta
