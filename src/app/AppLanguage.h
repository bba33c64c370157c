#pragma once

#include <QLocale>

class QTranslator;

// The language the app speaks: its own texts in the language of the user's locale where the
// app has a translation for it, the English source texts otherwise. Its numbers and dates go
// with that language, so that a screen never mixes another language's digits into its texts.
namespace AppLanguage {

// Loads the translation for the locale's languages (the user's preferred ones first) into the
// translator and installs it in the application, and makes the default locale the one of
// formatsFor(); false when the app has no translation, and the texts stay English. Called
// once at the start, before any screen formats a number or a date.
bool install(QTranslator *translator, const QLocale &locale);

// The locale whose number and date formats go with the language shown: the user's own where
// it is that language (the translation's, or English where none is loaded, as for en_GB or
// C), the translation's language where the user's locale is of another language, and else
// English (United States): an Arabic or French locale without a translation shows the English
// texts with English formats. `translation` is the loaded translation's language, empty when
// none is loaded.
QLocale formatsFor(const QLocale &locale, const QString &translation);

} // namespace AppLanguage
