/*
 * Reads the built-in JSON on first use and from then on hands out references to the two lists made
 * from it. An unusable entry is dropped, and a list that ends up empty gets its one default entry.
 */
#include "views/KeywordChoices.h"

#include "valueObjects/ListItem.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace KeywordChoices {

namespace {

struct Lists
{
    QVariantList languages;
    QVariantList countries;
};

QVariantList listItems(const QJsonArray &entries, const valueObjects::ListItem &fallback)
{
    QVariantList items;
    items.reserve(entries.size());
    for (const QJsonValue &entry : entries) {
        const QJsonObject fields = entry.toObject();
        valueObjects::ListItem item {fields.value(QLatin1String("code")).toString(),
            fields.value(QLatin1String("name")).toString()};
        // An entry that is no object, or lacks a field, yields empty strings here and is left out.
        if (!item.code.isEmpty() && !item.name.isEmpty())
            items.append(QVariant::fromValue(item));
    }
    // The data is built in; should it ever be unreadable, the form still has its defaults.
    if (items.isEmpty())
        items.append(QVariant::fromValue(fallback));
    return items;
}

const Lists &lists()
{
    // Static, so the file is read once and the references handed out stay valid until the program
    // ends.
    static const Lists read = [] {
        QFile file(QStringLiteral(":/choices/KeywordChoices.json"));
        // Each failure ends in the same place: an unopened or unparsable file gives an empty
        // object, its missing keys give empty arrays, and listItems() then puts in the fallback.
        const QJsonObject data = file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll()).object()
            : QJsonObject();
        return Lists {listItems(data.value(QLatin1String("languages")).toArray(),
                          {QStringLiteral("en"), QStringLiteral("English")}),
            listItems(data.value(QLatin1String("countries")).toArray(),
                {QStringLiteral("US"), QStringLiteral("United States")})};
    }();
    return read;
}

} // namespace

const QVariantList &languages()
{
    return lists().languages;
}

const QVariantList &countries()
{
    return lists().countries;
}

} // namespace KeywordChoices
