#pragma once

#include <QVariantList>

// The languages and countries a new research offers (KeywordChoices.json, built in): each a
// valueObjects::ListItem with an ISO 639-1 or ISO 3166-1 alpha-2 code and an English name,
// English and the United States first (the defaults), the rest by name. The stand-in service
// accepts the same codes. Read once; never empty.
namespace KeywordChoices {
const QVariantList &languages();
const QVariantList &countries();
} // namespace KeywordChoices
