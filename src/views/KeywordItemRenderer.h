#pragma once

#include <QObject>
#include <QString>

namespace valueObjects {
class Keyword;
}

// How a row of the keyword list looks: its label and the base name of its multi-density icon.
class KeywordItemRenderer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The group's name for a group row (".." for the up row), else the research's keyword.
    Q_INVOKABLE static QString getLabel(const QString &group, const QString &keyword);
    // "folderup" for the up row, "folder" for a group, else "key" when the research is complete
    // and "spinner" while it runs.
    Q_INVOKABLE static QString getIcon(const QString &group, bool complete);

    static QString getLabel(const valueObjects::Keyword &row);
    static QString getIcon(const valueObjects::Keyword &row);
};
