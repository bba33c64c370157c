#pragma once

#include <QString>

// Numbers in the texts of the results screen, in the reader's language. Where the app shows its
// English texts (it has no translation for the locale), they read as the English texts write
// them, "12,345", whatever the locale's digits and separators. Where it shows a translation,
// they follow the default locale: "12.345" in German.
namespace ReaderNumbers {

// Whether the app shows a translation of its texts rather than their English, as told by the
// default locale, which follows the language shown.
bool translated();
// A whole number: grouped by "," from 1,000 on in English, as the locale writes it otherwise.
QString integer(qint64 value);
// A number text of the service's ("3.40"), in the locale's form keeping its decimals ("3,40");
// a text that is no plain number is shown as it came.
QString decimalText(const QString &sent);
// A text about a count: the translation's plural form for it, or in English the source text
// with its "(s)" written out ("Saved 1 keyword", "Saved 3 keywords"). The source carries the
// count as %Ln; `context` and `source` are as tr() has them (QT_TR_N_NOOP).
QString counted(const char *context, const char *source, qint64 count);

} // namespace ReaderNumbers
