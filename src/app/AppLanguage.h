#pragma once

#include <QLocale>

class QTranslator;

// The language the app speaks: its own texts in the language of the user's locale where the
// app has a translation for it, the English source texts otherwise.
namespace AppLanguage {

// Loads the translation for the locale's languages (the user's preferred ones first) into the
// translator and installs it in the application; false when the app has none of them, and
// the texts stay English.
bool install(QTranslator *translator, const QLocale &locale);

} // namespace AppLanguage
