#pragma once

#include <QCoreApplication>
#include <QString>

namespace valueObjects {
class Keyword;
}

// How a row of the keyword list looks: its label and the base name of its multi-density icon.
class KeywordItemRenderer
{
    Q_DECLARE_TR_FUNCTIONS(KeywordItemRenderer)

public:
    // The group's name for a group row (".." for the up row), else the research's keyword.
    static QString getLabel(const valueObjects::Keyword &row);
    // "folderup" for the up row, "folder" for a group, else "key" when the research is complete
    // and "spinner" while it runs.
    static QString getIcon(const valueObjects::Keyword &row);
    // What a screen reader says for the row: its label and what kind of row it is.
    static QString getSpokenName(const valueObjects::Keyword &row);
};
