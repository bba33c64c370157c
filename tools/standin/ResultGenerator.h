#pragma once

#include "ResultRow.h"

#include <QList>

namespace standin {

// Makes plausible results for a seed phrase: the phrase itself first, then the phrase
// combined with qualifiers, audiences and places (up to 10,000 distinct keywords). The
// values depend on the phrase only, so every run shows the same data. Uids are taken
// from nextUid upwards.
QList<ResultRow> generateResults(const QString &phrase, int count, int &nextUid);

} // namespace standin
