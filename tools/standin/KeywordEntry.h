#pragma once

#include "ResultRow.h"

#include <QList>
#include <QString>

namespace standin {

// One entry of an account's keyword list: a group (non-empty group name) or a research.
struct KeywordEntry
{
    int uid = 0;
    int parentId = 0; // the enclosing group; 0 is the root level
    QString group;
    QString keyword;
    bool complete = false;
    // For a running research: when it completes, in milliseconds of the service's clock;
    // -1 until the research has first been seen (listed, asked for or started).
    qint64 completesAtMs = -1;
    QList<ResultRow> results;

    bool isGroup() const { return !group.isEmpty(); }
};

} // namespace standin
