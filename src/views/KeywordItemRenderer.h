#pragma once

#include <QString>

namespace valueObjects {
class Keyword;
}

// How a row of the keyword list looks: its label and the base name of its multi-density icon.
class KeywordItemRenderer
{
public:
    // The group's name for a group row (".." for the up row), else the research's keyword.
    static QString getLabel(const valueObjects::Keyword &row);
    // "folderup" for the up row, "folder" for a group, else "key" when the research is complete
    // and "spinner" while it runs.
    static QString getIcon(const valueObjects::Keyword &row);
};
