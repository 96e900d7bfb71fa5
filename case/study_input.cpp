/*
 * Gives one handle over the two kinds of number a study can vary: a pointer into the kInputFields
 * table, or a GeometryKeyRef that pairs a section with a key of its geometry. Both are held in one
 * variant. Each accessor first asks input(), and only when that is null does it treat the handle
 * as a geometry key, so geometryKey() is dereferenced only after the input case is ruled out.
 * Values are read and written through member pointers: on the SgCase for an input, and on the
 * Geometry indexed by section for a key. A section exists when its scheme writes that section's
 * mean head. CheckStudyInput and OfferedStudyInputs both filter through that test.
 */
#include "case/study_input.h"

#include "case/case_file.h"

namespace orvanta {
namespace {

// The mean head of each section, in SectionKind's order: written exactly for
// the sections of the scheme.
constexpr CaseResult kSectionHeads[] = {CaseResult::dtEk, CaseResult::dtIs, CaseResult::dtPe,
                                        CaseResult::dtPp};
// The assert ties the table to SectionKind: a section added without its head fails to compile
// instead of letting SchemeHasSection index past the array.
static_assert(std::size(kSectionHeads) == kSectionKindCount);

}  // namespace

const InputField* StudyInput::input() const {
    const auto* field = std::get_if<const InputField*>(&of_);
    return field != nullptr ? *field : nullptr;
}

std::optional<CaseInput> StudyInput::caseInput() const {
    const InputField* field = input();
    if (field == nullptr) return std::nullopt;
    // The enum value is the field's index in kInputFields, e.g. the third entry gives 2, so this
    // holds only while the enum's order matches the table's.
    return static_cast<CaseInput>(field - kInputFields.data());
}

const GeometryKeyRef* StudyInput::geometryKey() const {
    return std::get_if<GeometryKeyRef>(&of_);
}

std::string StudyInput::name() const {
    if (const InputField* field = input()) return field->name;
    // No input means a geometry key, so both dereferences hold; the name joins section and key as
    // GeometryKeyPath writes them.
    return GeometryKeyPath(geometryKey()->section, *geometryKey()->key);
}

const char* StudyInput::unit() const {
    if (const InputField* field = input()) return field->unit;
    return geometryKey()->key->unit;
}

bool StudyInput::wholeNumbers() const {
    if (const InputField* field = input()) return field->integer != nullptr;
    // Among geometry keys only the tube count is whole; any other key takes any real value.
    return geometryKey()->key->member == &SectionGeometry::tubes;
}

double StudyInput::valueIn(const SgCase& sg, const Geometry& geometry) const {
    if (const InputField* field = input())
        return field->real != nullptr ? sg.*field->real : static_cast<double>(sg.*field->integer);
    const GeometryKeyRef& key = *geometryKey();
    return geometry[key.section].*key.key->member;
}

void StudyInput::set(SgCase& sg, Geometry& geometry, double value) const {
    // An input goes through SetInput; a geometry key is stored straight into its section's member.
    if (const InputField* field = input()) return SetInput(sg, *field, value);
    const GeometryKeyRef& key = *geometryKey();
    geometry[key.section].*key.key->member = value;
}

std::optional<StudyInput> FindStudyInput(std::string_view name) {
    // Input names are tried first, so a name that matched both an input and a geometry key would
    // resolve to the input.
    if (const InputField* field = FindInputField(name)) return StudyInput(*field);
    if (const std::optional<GeometryKeyRef> key = FindGeometryKey(name)) return StudyInput(*key);
    return std::nullopt;
}

bool SchemeHasSection(const SgCase& sg, SectionKind section) {
    const ResultField& head = ResultFieldOf(kSectionHeads[static_cast<int>(section)]);
    // A section is present when its mean head is among the results the scheme writes, judged from
    // EvaporatorKind and SectionSet alone.
    return IsWritten(head, ResultsWritten(sg.EvaporatorKind, sg.SectionSet));
}

void CheckStudyInput(const SgCase& sg, const StudyInput& input) {
    const GeometryKeyRef* key = input.geometryKey();
    // Only geometry keys can be refused here; an input field passes whatever the scheme.
    if (key != nullptr && !SchemeHasSection(sg, key->section))
        throw ArgumentError(ArgumentError::Of::Vary, input.name() + ": the case's scheme has no " +
                                                         SectionName(key->section));
}

std::vector<StudyInput> OfferedStudyInputs(const SgCase& sg, bool withWhole) {
    std::vector<StudyInput> inputs;
    // Inputs come first, in table order and filtered by TakesInput; without withWhole an
    // integer-only field such as Kz drops out because its real pointer is null.
    for (const InputField& field : kInputFields)
        if (TakesInput(sg, field) && (withWhole || field.real != nullptr))
            inputs.emplace_back(field);
    for (int s = 0; s < kSectionKindCount; ++s) {
        const auto section = static_cast<SectionKind>(s);
        if (!SchemeHasSection(sg, section)) continue;
        for (const GeometryKey& key : kGeometryKeys) {
            const StudyInput input(GeometryKeyRef{section, &key});
            // Whole-number keys are filtered through wholeNumbers, the same test the values parser
            // applies.
            if (withWhole || !input.wholeNumbers()) inputs.push_back(input);
        }
    }
    return inputs;
}

}  // namespace orvanta
