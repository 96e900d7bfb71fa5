/*
 * Builds the window's menu bar. Each command is a named QAction whose triggered signal calls the
 * window, its CaseFileActions or a free command from window_commands. The recent-files submenu is
 * rebuilt just before it shows, once at build time and, queued, after each changed() signal. The
 * digit and language choices are exclusive checkable groups that start from the window's current
 * state. The Help texts are built each time they are asked for, and the shortcut table reads its
 * keys from the menu actions themselves.
 */
#include "app/commands/menu_bar.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>

#include "app/commands/case_file_actions.h"
#include "app/commands/window_commands.h"
#include "app/window/U_LR1.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

// Uses the menu as the connection's context, so the connection ends when the menu is destroyed. A
// shortcut is set only when one is given.
template <typename Slot>
QAction* Add(QMenu* menu, const char* name, const QString& text, Slot slot,
             const QKeySequence& keys = {}) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    if (!keys.isEmpty()) a->setShortcut(keys);
    QObject::connect(a, &QAction::triggered, menu, slot);
    return a;
}

// Every menu command's keys as the menus carry them, then the window's own.
QString ShortcutsText(const QMenuBar& bar) {
    QString rows;
    const auto row = [&rows](const QString& keys, const QString& what) {
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(keys, what);
    };
    // findChildren also finds submenus, so their actions are listed too. Mnemonic ampersands and
    // the ellipsis are stripped, so "&Open…" becomes "Open".
    for (const QMenu* menu : bar.findChildren<QMenu*>())
        for (const QAction* a : menu->actions())
            if (!a->shortcut().isEmpty())
                row(a->shortcut().toString(QKeySequence::NativeText),
                    a->text().remove(u'&').remove(QString::fromUtf8("…")));
    // These rows are fixed text and are not read from any action.
    row(QStringLiteral("F9"), QStringLiteral("Calk"));
    row(QStringLiteral("Return"), QStringLiteral("Calk, from any input or option"));
    row(QStringLiteral("Tab, Shift+Tab"),
        QStringLiteral("The next or previous field, column by column"));
    row(QStringLiteral("Alt+C"), QStringLiteral("Close"));
    return QStringLiteral("<table>") + rows + QStringLiteral("</table>");
}

// Clears and refills the submenu. Entry i is labelled i+1 with a mnemonic, for example "&1
// case.json", and its tooltip holds the full path.
void FillRecent(QMenu* recent, Tfm_LR1& window) {
    recent->clear();
    const QStringList files = window.caseFile().recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* a =
            recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        a->setToolTip(path);
        // The path is captured by value because the list ends with this function. The window is
        // captured by reference; the menu bar is its child.
        QObject::connect(a, &QAction::triggered, recent, [&window, path] {
            // Asks about unsaved changes as open() does, then opens the path without the file
            // dialog.
            if (window.caseFile().maySetAside()) window.caseFile().openFile(path);
        });
    }
    // An empty list leaves the submenu disabled rather than empty.
    recent->setEnabled(!files.isEmpty());
}

}  // namespace

// Any value other than English gets the "Specified" item's name.
QString LanguageActionName(Language language) {
    return language == Language::English ? QStringLiteral("actionLanguageEnglish")
                                         : QStringLiteral("actionLanguageSpecified");
}

// The version is the ORVANTA_VERSION macro, fixed at build time.
QString AboutText() {
    return QStringLiteral(
               "<h3>Orvanta %1</h3>"
               "<p>The thermal design of a nuclear power plant's steam generator: the heat "
               "balance of its sections and the temperature–heat diagram.</p>"
               "<p>Water and steam: IAPWS-IF97 (the industrial formulation 1997 of the "
               "International Association for the Properties of Water and Steam).</p>"
               "<p>Coolants: water (IAPWS-IF97), sodium, potassium, lead, helium, carbon "
               "dioxide, lead–bismuth (44.5 % Pb + 55.5 % Bi) and sodium–potassium "
               "(44 % Na + 56 % K) by their heat-capacity correlations in temperature.</p>")
        .arg(QStringLiteral(ORVANTA_VERSION));
}

QMenuBar* CreateMenuBar(Tfm_LR1& w) {
    auto* bar = new QMenuBar(&w);
    bar->setObjectName("MenuBar");
    CaseFileActions& files = w.caseFile();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName("FileMenu");
    Add(
        file, "actionNew", QStringLiteral("&New"), [&files] { files.newCase(); },
        QKeySequence::New);
    Add(
        file, "actionOpen", QStringLiteral("&Open…"), [&files] { files.open(); },
        QKeySequence(Qt::CTRL | Qt::Key_O));
    Add(
        file, "actionSave", QStringLiteral("&Save"), [&files] { files.save(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    Add(
        file, "actionSaveAs", QStringLiteral("Save &As…"), [&files] { files.saveAs(); },
        QKeySequence::SaveAs);
    QMenu* recent = file->addMenu(QStringLiteral("Recent &files"));
    recent->setObjectName("RecentMenu");
    // Rebuilding just before the submenu shows picks up the settings as they are stored at that
    // moment. The call just after it sets the enabled state before the first showing.
    QObject::connect(recent, &QMenu::aboutToShow, recent, [recent, &w] { FillRecent(recent, w); });
    FillRecent(recent, w);
    // Queued: a recent file's own action may be what opened the file.
    QObject::connect(
        &files, &CaseFileActions::changed, recent, [recent, &w] { FillRecent(recent, w); },
        Qt::QueuedConnection);
    file->addSeparator();
    Add(file, "actionReport", QStringLiteral("&Report…"), [&w] { WriteReportAs(w); });
    Add(
        file, "actionPrint", QStringLiteral("&Print…"), [&w] { PrintWithDialog(w); },
        QKeySequence::Print);
    Add(file, "actionExport", QStringLiteral("&Export results…"), [&w] { ExportResultsAs(w); });
    file->addSeparator();
    Add(
        file, "actionQuit", QStringLiteral("&Quit"), [&w] { w.close(); },
        QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName("EditMenu");
    Add(
        edit, "actionCopyResults", QStringLiteral("&Copy results"), [&w] { CopyResults(w); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName("ViewMenu");
    QMenu* digits = view->addMenu(QStringLiteral("&Digits"));
    digits->setObjectName("DigitsMenu");
    auto* digitChoice = new QActionGroup(digits);
    // kFullDigits comes first, then 6 and 4. The entry equal to w.digits() starts checked; if none
    // equals it, none is checked. The group keeps at most one entry checked.
    for (int n : {kFullDigits, 6, 4}) {
        QAction* a = digits->addAction(QString::number(n));
        a->setObjectName(QStringLiteral("actionDigits%1").arg(n));
        a->setCheckable(true);
        a->setChecked(n == w.digits());
        digitChoice->addAction(a);
        // Uses triggered, not toggled, so the setChecked calls made while building do not call
        // setDigits.
        QObject::connect(a, &QAction::triggered, digits, [&w, n] { w.setDigits(n); });
    }

    // Each language named in itself; the window follows at once.
    QMenu* language = view->addMenu(QStringLiteral("&Language"));
    language->setObjectName("LanguageMenu");
    auto* languageChoice = new QActionGroup(language);
    for (auto [choice, text] : {std::pair{Language::Specified, "Русский / as specified"},
                                std::pair{Language::English, "English"}}) {
        QAction* a = language->addAction(QString::fromUtf8(text));
        a->setObjectName(LanguageActionName(choice));
        a->setCheckable(true);
        a->setChecked(choice == CurrentLanguage());
        languageChoice->addAction(a);
        // The structured binding is copied into a named capture, since C++17 lambdas cannot
        // capture structured bindings.
        QObject::connect(a, &QAction::triggered, language,
                         [&w, choice = choice] { w.setLanguage(choice); });
    }

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName("ToolsMenu");
    Add(tools, "actionStudy", QStringLiteral("&Study…"), [&w] { w.openStudy(); });
    Add(tools, "actionGoalSeek", QStringLiteral("&Goal seek…"), [&w] { w.openGoalSeek(); });
    Add(tools, "actionTubeGeometry", QStringLiteral("&Tube geometry…"), [&w] { w.openGeometry(); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName("HelpMenu");
    // The bar is captured so that the table is built when the command runs, from the shortcuts the
    // actions carry then.
    Add(help, "actionShortcuts", QStringLiteral("&Keyboard shortcuts"), [&w, bar] {
        w.dialogs().inform(QStringLiteral("Keyboard shortcuts"), ShortcutsText(*bar));
    });
    Add(help, "actionAbout", QStringLiteral("&About Orvanta"),
        [&w] { w.dialogs().inform(QStringLiteral("About Orvanta"), AboutText()); });
    return bar;
}

}  // namespace orvanta
