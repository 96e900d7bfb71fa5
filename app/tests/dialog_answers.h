// Answers to the window's dialogs, queued by a test, and what they were asked.
#pragma once

#include <QStringList>
#include <deque>

#include "app/window/U_LR1.h"

namespace orvanta::testing {

struct DialogAnswers {
    std::deque<QString> files;  // for open and save dialogs, in turn; none: cancelled
    std::deque<QMessageBox::StandardButton> prompts;
    QStringList questions;
    QStringList openedIn;  // the folder each open dialog started in
    QStringList informed;
    QString printTo;  // the printer's output file; none: the print dialog is cancelled

    void install(Tfm_LR1& w) {
        WindowDialogs d;
        d.openFile = [this](const QString&, const QString& folder, const QString&) {
            openedIn << folder;
            return next();
        };
        d.saveFile = [this](const QString&, const QString&, const QString&) { return next(); };
        d.askSave = [this](const QString& question) {
            questions << question;
            if (prompts.empty()) return QMessageBox::Cancel;
            const QMessageBox::StandardButton b = prompts.front();
            prompts.pop_front();
            return b;
        };
        d.inform = [this](const QString& title, const QString&) { informed << title; };
        d.choosePrinter = [this](QPrinter& printer) {
            if (printTo.isEmpty()) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
            return true;
        };
        w.setDialogs(std::move(d));
    }

private:
    QString next() {
        if (files.empty()) return {};
        const QString f = files.front();
        files.pop_front();
        return f;
    }
};

}  // namespace orvanta::testing
