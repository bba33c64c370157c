#pragma once

#include "Account.h"
#include "StandInData.h"

#include <QList>

namespace standin {

// The accounts every stand-in starts with (see StandInData.h), the large research with this
// many results. Result uids are taken from nextResultUid upwards.
QList<Account> seedAccounts(int &nextResultUid, int largeResults = seed::largeResearchResultCount);

} // namespace standin
