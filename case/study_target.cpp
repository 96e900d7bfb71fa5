/*
 * Mirrors the study input on the output side: a target is either a pointer into kResultFields or a
 * SizingTarget pairing a kSizingFields entry with a section. Sizing names are parsed and rebuilt
 * from the same prefix and the same word "total", so the name of a sizing target parses back to
 * that target. A result's value comes from the calculated case, and a sizing number's value comes
 * from a Sizing. That Sizing may be absent or may lack the section, and either case gives no value
 * rather than an error. SizedTargets and Computes use SchemeHasSection from the input side to
 * decide which sections' numbers exist.
 */
#include "case/study_target.h"

#include "case/study_input.h"

namespace orvanta {
namespace {

constexpr std::string_view kSizingPrefix = "size.";
constexpr std::string_view kTotal = "total";

const SectionSizing* SectionOf(const Sizing& sizing, SectionKind kind) {
    for (const SectionSizing& s : sizing.sections)
        if (s.kind == kind) return &s;
    return nullptr;
}

// Splits at the first dot after "size.": "size.evaporator.t_wall_max" gives where "evaporator" and
// key "t_wall_max". A key may occur twice, as "area" does. The total entry matches only when where
// is "total", and otherwise the search goes on to the section entry.
std::optional<SizingTarget> FindSizingTarget(std::string_view name) {
    if (!name.starts_with(kSizingPrefix)) return std::nullopt;
    name.remove_prefix(kSizingPrefix.size());
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view where = name.substr(0, dot), key = name.substr(dot + 1);
    for (const SizingField& field : kSizingFields) {
        if (key != field.key) continue;
        if (field.total != nullptr) {
            if (where == kTotal) return SizingTarget{&field};
            continue;
        }
        // Any SectionKind name is accepted here, whether or not a scheme has it; Computes decides
        // that later.
        for (int s = 0; s < kSectionKindCount; ++s)
            if (where == SectionName(static_cast<SectionKind>(s)))
                return SizingTarget{&field, static_cast<SectionKind>(s)};
    }
    return std::nullopt;
}

}  // namespace

const ResultField* StudyTarget::result() const {
    const auto* field = std::get_if<const ResultField*>(&of_);
    return field != nullptr ? *field : nullptr;
}

std::optional<CaseResult> StudyTarget::caseResult() const {
    const ResultField* field = result();
    if (field == nullptr) return std::nullopt;
    // The index into kResultFields, valid while the CaseResult enum follows the table's order.
    return static_cast<CaseResult>(field - kResultFields.data());
}

const SizingTarget* StudyTarget::sizing() const {
    return std::get_if<SizingTarget>(&of_);
}

std::string StudyTarget::name() const {
    if (const ResultField* field = result()) return field->name;
    const SizingTarget& t = *sizing();
    // Rebuilds the text FindSizingTarget parses: the section field "length" of the evaporator
    // gives "size.evaporator.length".
    return std::string(kSizingPrefix) +
           (t.field->total != nullptr ? std::string(kTotal) : SectionName(t.section)) + "." +
           t.field->key;
}

const char* StudyTarget::unit() const {
    return result() != nullptr ? result()->unit : sizing()->field->unit;
}

std::string StudyTarget::meaning() const {
    if (const ResultField* field = result()) return field->meaning;
    const SizingTarget& t = *sizing();
    if (t.field->total != nullptr) return t.field->meaning;
    // A section's meaning is prefixed with its name, as in "evaporator tube length"; a total's
    // meaning already speaks of the whole.
    return std::string(SectionName(t.section)) + " " + t.field->meaning;
}

std::optional<double> StudyTarget::valueIn(const SgCase& calculated, const Sizing* z) const {
    // A result is read straight from the case, whether or not the scheme writes it; Computes is
    // what tells whether it was written.
    if (const ResultField* field = result()) return calculated.*field->value;
    if (z == nullptr) return std::nullopt;
    const SizingTarget& t = *sizing();
    if (t.field->total != nullptr) return z->*t.field->total;
    const SectionSizing* s = SectionOf(*z, t.section);
    // The sizing lists only the sections it sized, found by a linear search on kind; a missing one
    // gives no value.
    if (s == nullptr) return std::nullopt;
    return s->*t.field->section;
}

std::optional<StudyTarget> FindStudyTarget(std::string_view name) {
    if (const ResultField* field = FindResultField(name)) return StudyTarget(*field);
    if (const std::optional<SizingTarget> t = FindSizingTarget(name)) return StudyTarget(*t);
    return std::nullopt;
}

std::vector<SizingTarget> SizedTargets(const SgCase& sg) {
    std::vector<SizingTarget> targets;
    for (const SizingField& field : kSizingFields)
        if (field.total != nullptr) targets.push_back({&field});
    for (int s = 0; s < kSectionKindCount; ++s) {
        const auto section = static_cast<SectionKind>(s);
        if (!SchemeHasSection(sg, section)) continue;
        for (const SizingField& field : kSizingFields)
            if (field.section != nullptr) targets.push_back({&field, section});
    }
    return targets;
}

bool Computes(const SgCase& sg, const StudyTarget& target) {
    if (const ResultField* field = target.result())
        return IsWritten(*field, ResultsWritten(sg.EvaporatorKind, sg.SectionSet));
    const SizingTarget& t = *target.sizing();
    // A scheme the balance does not know has no sections, and sizes nothing.
    return SchemeHasSection(sg, t.field->total != nullptr ? SectionKind::Evaporator : t.section);
}

}  // namespace orvanta
