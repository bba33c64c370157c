#pragma once

#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The languages and countries a new research offers (KeywordChoices.json, built in): each a
// valueObjects::ListItem with an ISO 639-1 or ISO 3166-1 alpha-2 code and an English name,
// English and the United States first (the defaults), the rest by name. The stand-in service
// accepts the same codes. Read once; never empty. Each call gives the names in the app's
// language of the moment (translations/*.ts, context KeywordChoices), the codes as they are.
namespace KeywordChoices {
QVariantList languages();
QVariantList countries();
// The words besides its name that find a language or a country in the picker's search: its
// code and the short names people type for it ("UK", "USA", "UAE", "Holland"), English and
// German alike, whatever the language shown.
QStringList searchTerms(const QVariant &item);
} // namespace KeywordChoices
