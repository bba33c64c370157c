#pragma once

#include <QByteArray>
#include <QDateTime>

// An answer body as it was kept, and when.
struct KeptAnswer
{
    QByteArray body;
    QDateTime keptAt;
};
