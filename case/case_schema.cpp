/*
 * Looks up schema fields by name and decides, from a case's options alone, which inputs the window
 * takes and which results a calculation writes and the window shows.
 */
#include "case/case_schema.h"

namespace orvanta {

bool IsWritten(const ResultField& field, const ResultsMask& written) {
    // A null mask member, as Ts has, means every calculation writes the result.
    return field.written == nullptr || written.*field.written;
}

std::optional<double> ShownResult(const SgCase& sg, CaseResult result) {
    const ResultField& field = ResultFieldOf(result);
    // The mask comes from the case's evaporator kind and section set, not from a recorded run; the
    // value is whatever the case field holds.
    if (!IsWritten(field, ResultsWritten(sg.EvaporatorKind, sg.SectionSet))) return std::nullopt;
    return sg.*field.value / field.shownDivisor;
}

namespace {

template <typename Field, std::size_t N>
const Field* Find(const std::array<Field, N>& fields, std::string_view name) {
    // Linear search by exact name; the first match wins and an unknown name gives null.
    for (const Field& field : fields)
        if (name == field.name) return &field;
    return nullptr;
}

}  // namespace

bool TakesInput(const SgCase& sg, const InputField& field) {
    switch (field.needs) {
        case InputNeeds::Always:
            return true;
        case InputNeeds::WaterCoolant:
            return sg.CoolantCode == 'W';
        case InputNeeds::Superheater:
            return sg.SuperheaterFlag == kSectionPresent;
        case InputNeeds::Reheater:
            return sg.ReheaterFlag == kSectionPresent;
        case InputNeeds::NaturalCirculation:
            return sg.EvaporatorKind == kNaturalCirculation;
    }
    // Reached only for a needs value outside the listed enumerators.
    return false;
}

const OptionField* FindOptionField(std::string_view name) {
    return Find(kOptionFields, name);
}
const InputField* FindInputField(std::string_view name) {
    return Find(kInputFields, name);
}
const ResultField* FindResultField(std::string_view name) {
    return Find(kResultFields, name);
}

}  // namespace orvanta
