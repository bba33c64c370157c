#pragma once

#include "Account.h"

#include <QList>

namespace standin {

// The accounts every stand-in starts with (see StandInData.h). Result uids are taken from
// nextResultUid upwards.
QList<Account> seedAccounts(int &nextResultUid);

} // namespace standin
