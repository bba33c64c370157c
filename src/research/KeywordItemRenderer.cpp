/*
 * Derives label, icon and spoken name from the row alone; a non-empty group outranks the keyword
 * and its completeness.
 */
#include "research/KeywordItemRenderer.h"

#include "core/valueObjects/Keyword.h"

QString KeywordItemRenderer::getLabel(const valueObjects::Keyword &row)
{
    return row.group().isEmpty() ? row.keyword() : row.group();
}

QString KeywordItemRenderer::getIcon(const valueObjects::Keyword &row)
{
    const QString &group = row.group();
    // Tested before the non-empty check, which ".." would also pass, showing as a plain folder.
    if (group == u"..")
        return QStringLiteral("folderup");
    if (!group.isEmpty())
        return QStringLiteral("folder");
    return row.complete() ? QStringLiteral("key") : QStringLiteral("spinner");
}

QString KeywordItemRenderer::getSpokenName(const valueObjects::Keyword &row)
{
    // The wording follows getIcon's names, so change them in both methods: an unmatched name is
    // spoken as still running.
    const QString icon = getIcon(row);
    if (icon == u"folderup")
        return tr("Up one level");
    if (icon == u"folder")
        return tr("%1, group").arg(row.group());
    return icon == u"key" ? tr("%1, finished research").arg(row.keyword())
                          : tr("%1, research still running").arg(row.keyword());
}
