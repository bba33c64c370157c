#pragma once

#include <QString>

namespace standin {

// One keyword result of a completed research, as getResults sends it.
struct ResultRow
{
    int uid = 0;
    QString icon;
    int monthlysearches = 0;
    QString cpc;
    int niche = 0;
    QString keyword;
    int competition = 0;
};

} // namespace standin
