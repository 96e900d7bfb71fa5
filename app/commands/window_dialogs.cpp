/*
 * Builds the WindowDialogs used outside tests. Each member wraps a static Qt dialog or message
 * box, modal to the parent captured by value, so the parent must outlive every call through the
 * returned object.
 */
#include "app/commands/window_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>

namespace orvanta {

WindowDialogs StandardDialogs(QWidget* parent) {
    WindowDialogs d;
    d.openFile = [parent](const QString& title, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    };
    d.saveFile = [parent](const QString& title, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    };
    // Save is the default button; Escape gives Cancel, which maySetAside treats as stop.
    d.askSave = [parent](const QString& question) {
        return QMessageBox::warning(parent, QCoreApplication::applicationName(), question,
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                    QMessageBox::Save);
    };
    d.inform = [parent](const QString& title, const QString& text) {
        QMessageBox::about(parent, title, text);
    };
    // Only an accepted dialog counts; the printer keeps whatever settings the user made.
    d.choosePrinter = [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return d;
}

}  // namespace orvanta
