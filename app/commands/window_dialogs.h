// The dialogs the window's file commands open, as function objects, so that
// tests answer them.
#pragma once

#include <QMessageBox>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <functional>

namespace orvanta {

struct WindowDialogs {
    // A file to open, starting in folder (empty: the working folder); empty when cancelled.
    std::function<QString(const QString& title, const QString& folder, const QString& filter)>
        openFile;
    // A file to write, starting from suggested; empty when cancelled.
    std::function<QString(const QString& title, const QString& suggested, const QString& filter)>
        saveFile;
    // Unsaved changes: Save, Discard or Cancel.
    std::function<QMessageBox::StandardButton(const QString& question)> askSave;
    // A box that only tells.
    std::function<void(const QString& title, const QString& text)> inform;
    // The printer and its settings; false when cancelled.
    std::function<bool(QPrinter& printer)> choosePrinter;
};

// The standard file dialogs and message boxes.
WindowDialogs StandardDialogs(QWidget* parent);

}  // namespace orvanta
