// What the study dialog is set to: the input, the values as typed and the
// results followed. The window keeps it from one study to the next and in its
// saved state.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace orvanta {

struct StudySettings {
    QString input;        // the input's name, "Tpw"; empty: the dialog's first
    QString values;       // the values text
    QStringList results;  // the followed results' names in their boxes, "" for none

    bool operator==(const StudySettings&) const = default;
};

// Under the settings' current group; a missing key reads empty.
StudySettings ReadStudySettings(const QSettings& settings);
void WriteStudySettings(QSettings& settings, const StudySettings& study);

}  // namespace orvanta
