#include "case/case_warnings.h"

#include "case/case_diagram.h"
#include "common/errors.h"

namespace orvanta {

std::vector<std::string> CaseWarnings(const SgCase& calculated) {
    try {
        return CrossingWarnings(DrawCaseDiagram(calculated));
    } catch (const Error& e) {
        // The balance went through, so this is a state inside a section.
        return {std::string("the temperature–heat diagram cannot be drawn: ") + e.what()};
    }
}

}  // namespace orvanta
