// What a study follows and goal seek aims at: a result of the balance, or a
// number of the sizing named after the size command's JSON keys,
// "size.total.KEY" for the whole steam generator, "size.SECTION.KEY" for one
// section ("size.total.area", "size.evaporator.t_wall_max").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "case/case_schema.h"
#include "case/sg_case.h"
#include "sizing/section_sizing.h"

namespace orvanta {

struct SizingField {
    const char* key;  // as the size command's JSON names it
    const char* unit;
    const char* meaning;
    double Sizing::*total;           // a number of the whole sizing, or
    double SectionSizing::*section;  // one of each section's
};

inline constexpr std::array<SizingField, 7> kSizingFields = {{
    {"area", "m2", "total heat-transfer surface", &Sizing::totalArea, nullptr},
    {"tube_mass", "kg", "tube metal mass", &Sizing::tubeMass, nullptr},
    {"area", "m2", "heat-transfer surface", nullptr, &SectionSizing::area},
    {"length", "m", "tube length", nullptr, &SectionSizing::length},
    {"U_mean", "W/(m2 K)", "mean heat transfer coefficient", nullptr, &SectionSizing::U_mean},
    {"t_wall_max", "°C", "hottest outer tube wall", nullptr, &SectionSizing::tWallMax},
    {"q_max", "W/m2", "largest heat flux on the outer surface", nullptr, &SectionSizing::qMax},
}};

struct SizingTarget {
    const SizingField* field;
    SectionKind section = SectionKind::Economizer;  // which section's, for a section's field
};

class StudyTarget {
public:
    // Not explicit: wherever a target is asked for, a result or a sizing number serves.
    StudyTarget(const ResultField& field) : of_(&field) {}
    StudyTarget(CaseResult result) : StudyTarget(ResultFieldOf(result)) {}
    StudyTarget(SizingTarget target) : of_(target) {}

    const ResultField* result() const;             // null for a sizing number
    std::optional<CaseResult> caseResult() const;  // the same as the schema's enum
    const SizingTarget* sizing() const;            // null for a result
    std::string name() const;
    const char* unit() const;  // of the case field or the sizing's, as the calculator writes it
    std::string meaning() const;

    // In a calculated case and the sizing of it; none for a sizing number
    // without a sizing or of a section the sizing lacks.
    std::optional<double> valueIn(const SgCase& calculated, const Sizing* sizing) const;

    bool operator==(const StudyTarget& other) const { return name() == other.name(); }

private:
    std::variant<const ResultField*, SizingTarget> of_;
};

// The result or sizing number of that name, or none.
std::optional<StudyTarget> FindStudyTarget(std::string_view name);

// The sizing numbers of the case's scheme: the totals, then each field of
// every section it has, in the diagram's order.
std::vector<SizingTarget> SizedTargets(const SgCase& sg);

// Whether a calculation of the case gives the target: a result its scheme
// writes, a number of the whole sizing or of a section the scheme has.
bool Computes(const SgCase& sg, const StudyTarget& target);

}  // namespace orvanta
