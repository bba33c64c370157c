#pragma once

#include "ResultRow.h"

#include <QList>

namespace standin {

// Makes plausible results for a seed phrase: the phrase itself first, then the phrase
// combined with qualifiers, audiences and places (10,000 combinations, then the same again
// with "part 2", "part 3", ...). The values depend on the phrase only, so every run shows the
// same data. Uids are taken from nextUid upwards.
QList<ResultRow> generateResults(const QString &phrase, int count, int &nextUid);

} // namespace standin
