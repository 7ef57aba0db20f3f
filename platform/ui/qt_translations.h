// Qt's own texts in Polish: the standard buttons, the file and colour dialogs and the
// context menus of text boxes speak the program's language instead of English.
#pragma once

class QTranslator;

namespace ui {

// Loads Qt's Polish translations (qtbase) from Qt's translations folder and installs them
// into the application. Answers the installed translator, owned by the application, or
// nullptr when the translations are missing (the texts then stay in English).
QTranslator* installQtTranslations();

} // namespace ui
