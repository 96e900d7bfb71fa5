// What a study steps and goal seek moves: a numeric input of the case or a key
// of a section's tube geometry, named as case files and --set name them
// ("Tpw", "geometry.evaporator.pitch").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "case/case_schema.h"
#include "case/sg_case.h"
#include "sizing/geometry.h"

namespace orvanta {

class StudyInput {
public:
    // Not explicit: wherever a study input is asked for, an input or a key serves.
    StudyInput(const InputField& field) : of_(&field) {}
    StudyInput(CaseInput input) : StudyInput(InputFieldOf(input)) {}
    StudyInput(GeometryKeyRef key) : of_(key) {}

    const InputField* input() const;             // null for a geometry key
    std::optional<CaseInput> caseInput() const;  // the same as the schema's enum
    const GeometryKeyRef* geometryKey() const;   // null for an input
    std::string name() const;
    const char* unit() const;  // "" for a plain number
    // Kz and the number of tubes take whole numbers only.
    bool wholeNumbers() const;

    double valueIn(const SgCase& sg, const Geometry& geometry) const;
    // Kz to the whole value (the caller checks it is one).
    void set(SgCase& sg, Geometry& geometry, double value) const;

    bool operator==(const StudyInput& other) const { return name() == other.name(); }

private:
    std::variant<const InputField*, GeometryKeyRef> of_;
};

// The input or geometry key of that name, or none.
std::optional<StudyInput> FindStudyInput(std::string_view name);

// Whether the case's scheme has the section: the economizer and the
// evaporator always, the superheater and the reheater as SectionSet brings
// them (those whose mean head a calculation writes).
bool SchemeHasSection(const SgCase& sg, SectionKind section);

// An ArgumentError (of --vary) for a geometry key of a section the scheme lacks.
void CheckStudyInput(const SgCase& sg, const StudyInput& input);

// What a study of the case may vary: the inputs the case takes (the real ones
// only unless withWhole), then each key of every section the scheme has.
std::vector<StudyInput> OfferedStudyInputs(const SgCase& sg, bool withWhole);

}  // namespace orvanta
