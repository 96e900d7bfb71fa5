// The window's menus: File, Edit, View, Tools (study, goal seek),
// Help. Actions carry object names ("actionOpen", …) for the tests.
#pragma once

#include <QMenuBar>

#include "app/i18n/language.h"

namespace orvanta {

class Tfm_LR1;

QMenuBar* CreateMenuBar(Tfm_LR1& window);

// The object name of the language's item in View ▸ Language.
QString LanguageActionName(Language language);

// The text of Help ▸ About.
QString AboutText();

}  // namespace orvanta
