// The window's case file: its name, whether the case shown differs from it,
// the recent files, and the commands New, Open, Save and Save As.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvanta {

class Tfm_LR1;

class CaseFileActions : public QObject {
    Q_OBJECT
public:
    enum class Opened { Refused, Calculated, CalculationFailed };
    static constexpr int kRecentCount = 5;
    static inline const char* const kFilter = "Orvanta cases (*.json);;All files (*)";

    explicit CaseFileActions(Tfm_LR1& window);

    // Empty for a case never saved.
    const QString& fileName() const { return fileName_; }
    // The file's name alone, "Untitled" without one.
    QString displayName() const;
    bool isModified() const { return modified_; }
    void setModified(bool modified);

    // Each asks about unsaved changes first; false when cancelled or failed.
    bool newCase();
    bool open();
    // A case file that cannot be used is reported and changes nothing.
    Opened openFile(const QString& path);
    bool save();
    bool saveAs();
    // The case as the window shows it, written whole or not at all.
    bool saveTo(const QString& path);
    // Save, Discard or Cancel when the case has unsaved changes; true: go on.
    bool maySetAside();

    QStringList recentFiles() const;
    // The folder of the most recent file, where Open and Save As start; empty without one.
    QString lastFolder() const;

signals:
    // The file name, the modified mark or the recent files changed.
    void changed();

private:
    void remember(const QString& path);
    bool writeFile(const QString& path, const QByteArray& bytes);

    Tfm_LR1& window_;
    QString fileName_;
    bool modified_ = false;
};

}  // namespace orvanta
