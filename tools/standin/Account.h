/*
 * Plain record of one user's credentials, names, plan and keyword entries, with no behaviour of
 * its own.
 */
#pragma once

#include "KeywordEntry.h"

#include <QList>
#include <QString>

namespace standin {

struct Account
{
    enum class Plan { Full, NoNewResearches };

    QString user;
    QString password;
    QString forename;
    QString lastname;
    Plan plan = Plan::Full;
    QList<KeywordEntry> entries; // in list order
};

} // namespace standin
