/*
 * Holds the window's link to a case file: its name, the modified flag and a recent-files list kept
 * in QSettings. New and Open first call maySetAside, which may save through save or saveAs. Files
 * are read through ReadCaseFileContents and written through WriteWhole. A failure is shown through
 * the window's reporter, and the name and flag stay as they were. Each successful change emits
 * changed(), which the menu uses to rebuild its recent list.
 */
#include "app/commands/case_file_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/report/write_whole.h"
#include "app/window/U_LR1.h"
#include "case/case_file.h"
#include "common/user_text.h"

namespace orvanta {
namespace {

// The QSettings key of the recent paths, newest first.
constexpr const char* kRecentKey = "recentFiles";

// The case JSON pretty-printed with two-space indents and a closing newline; without geometry a
// null pointer is passed.
QString CaseText(const SgCase& sg, const ResultsMask* written,
                 const std::optional<Geometry>& geometry) {
    return QString::fromStdString(CaseJson(sg, written, geometry ? &*geometry : nullptr).dump(2)) +
           u'\n';
}

}  // namespace

CaseFileActions::CaseFileActions(Tfm_LR1& window) : QObject(&window), window_(window) {}

QString CaseFileActions::displayName() const {
    return fileName_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName_).fileName();
}

// Emits only on a real change, so repeated edits do not repeat the signal.
void CaseFileActions::setModified(bool modified) {
    if (modified == modified_) return;
    modified_ = modified;
    emit changed();
}

// Save gives back save()'s own result, so a cancelled Save As or a failed write also stops the
// caller. Any button other than Save or Discard counts as Cancel.
bool CaseFileActions::maySetAside() {
    if (!modified_) return true;
    switch (window_.dialogs().askSave(
        QStringLiteral("The case \"%1\" has changes that are not saved. Save them?")
            .arg(displayName()))) {
        case QMessageBox::Save:
            return save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

bool CaseFileActions::newCase() {
    if (!maySetAside()) return false;
    // Sets modified_ directly and always emits, because the file name changes even when the flag
    // was already false.
    window_.resetToStart();
    fileName_.clear();
    modified_ = false;
    emit changed();
    return true;
}

bool CaseFileActions::open() {
    if (!maySetAside()) return false;
    const QString path =
        window_.dialogs().openFile(QStringLiteral("Open a case"), lastFolder(), kFilter);
    if (path.isEmpty()) return false;
    const Opened result = openFile(path);
    // A failed calculation still counts as opened, since the file's case is now in the window.
    // Only a cancelled dialog or a refused file returns false.
    return result == Opened::Calculated || result == Opened::CalculationFailed;
}

CaseFileActions::Opened CaseFileActions::openFile(const QString& path) {
    CaseFileContents file;
    try {
        // The file is read whole before the window is touched, so a file that cannot be used
        // leaves the window as it was.
        file = ReadCaseFileContents(path.toStdString());
    } catch (const CaseError& e) {
        window_.reporter()(ErrorBoxText(QString::fromUtf8(e.what())));
        return Opened::Refused;
    }
    // The name and the clean flag are set whether or not the calculation succeeded.
    const bool calculated = window_.presentCase(file.sg, file.geometry);
    fileName_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    remember(fileName_);
    emit changed();
    return calculated ? Opened::Calculated : Opened::CalculationFailed;
}

bool CaseFileActions::save() {
    // A case that was never saved goes through the dialog.
    if (fileName_.isEmpty()) return saveAs();
    return saveTo(fileName_);
}

bool CaseFileActions::saveAs() {
    const QString folder = lastFolder();
    // Suggests the current file; without one, case.json in the last folder; without that, a bare
    // case.json. For example, a most recent file of /data/a.json gives /data/case.json.
    const QString suggested = !fileName_.isEmpty() ? fileName_
                              : folder.isEmpty()   ? QStringLiteral("case.json")
                                                   : QDir(folder).filePath("case.json");
    const QString path =
        window_.dialogs().saveFile(QStringLiteral("Save the case"), suggested, kFilter);
    if (path.isEmpty()) return false;
    return saveTo(path);
}

bool CaseFileActions::saveTo(const QString& path) {
    QString text;
    try {
        // Building the text may throw. It is caught before any file is opened, so a failure writes
        // nothing.
        const SgCase sg = window_.shownCase();
        text = CaseText(sg, window_.currentResults(), window_.geometry());
    } catch (const std::exception& e) {
        window_.reporter()(ErrorBoxText(QString::fromUtf8(e.what())));
        return false;
    }
    // The name, flag and recent list change only after the whole write has succeeded.
    if (!writeFile(path, text.toUtf8())) return false;
    fileName_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    remember(fileName_);
    emit changed();
    return true;
}

bool CaseFileActions::writeFile(const QString& path, const QByteArray& bytes) {
    const QString error = WriteWhole(path, bytes);
    if (error.isEmpty()) return true;
    window_.reporter()(ErrorBoxText(error));
    return false;
}

QStringList CaseFileActions::recentFiles() const {
    return QSettings().value(kRecentKey).toStringList();
}

QString CaseFileActions::lastFolder() const {
    const QStringList files = recentFiles();
    // The folder of the first, newest entry; for example, /data/run/a.json gives /data/run.
    return files.isEmpty() ? QString() : QFileInfo(files.front()).absolutePath();
}

// Moves the path to the front, dropping any earlier copy, then trims the list to kRecentCount.
// With [b,a,c,d,e], adding a gives [a,b,c,d,e]; adding f then gives [f,a,b,c,d].
void CaseFileActions::remember(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentCount) files.removeLast();
    QSettings().setValue(kRecentKey, files);
}

}  // namespace orvanta
