/*
 * Chooses a row's label and icon by whether it has a group, which takes precedence over the
 * keyword.
 */
#include "views/KeywordItemRenderer.h"

#include "valueObjects/Keyword.h"

QString KeywordItemRenderer::getLabel(const valueObjects::Keyword &row)
{
    return row.group().isEmpty() ? row.keyword() : row.group();
}

QString KeywordItemRenderer::getIcon(const valueObjects::Keyword &row)
{
    const QString &group = row.group();
    // Has to precede the general group test, as ".." is a non-empty group too.
    if (group == u"..")
        return QStringLiteral("folderup");
    if (!group.isEmpty())
        return QStringLiteral("folder");
    return row.complete() ? QStringLiteral("key") : QStringLiteral("spinner");
}
