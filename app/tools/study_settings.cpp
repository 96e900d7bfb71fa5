/*
 * Reads and writes the study dialog's input, values text and followed results under three fixed
 * keys of the settings' current group.
 */
#include "app/tools/study_settings.h"

namespace orvanta {
namespace {

constexpr const char* kInputKey = "studyInput";
constexpr const char* kValuesKey = "studyValues";
constexpr const char* kResultsKey = "studyResults";

}  // namespace

// A missing key gives an invalid QVariant, which converts to an empty string or an empty list.
StudySettings ReadStudySettings(const QSettings& settings) {
    return {settings.value(kInputKey).toString(), settings.value(kValuesKey).toString(),
            settings.value(kResultsKey).toStringList()};
}

void WriteStudySettings(QSettings& settings, const StudySettings& study) {
    settings.setValue(kInputKey, study.input);
    settings.setValue(kValuesKey, study.values);
    settings.setValue(kResultsKey, study.results);
}

}  // namespace orvanta
