#include "views/KeywordItemRenderer.h"

#include "valueObjects/Keyword.h"

QString KeywordItemRenderer::getLabel(const QString &group, const QString &keyword)
{
    return group.isEmpty() ? keyword : group;
}

QString KeywordItemRenderer::getIcon(const QString &group, bool complete)
{
    if (group == u"..")
        return QStringLiteral("folderup");
    if (!group.isEmpty())
        return QStringLiteral("folder");
    return complete ? QStringLiteral("key") : QStringLiteral("spinner");
}

QString KeywordItemRenderer::getLabel(const valueObjects::Keyword &row)
{
    return getLabel(row.group(), row.keyword());
}

QString KeywordItemRenderer::getIcon(const valueObjects::Keyword &row)
{
    return getIcon(row.group(), row.complete());
}
