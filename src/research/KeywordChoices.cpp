#include "research/KeywordChoices.h"

#include "core/valueObjects/ListItem.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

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
    static const Lists read = [] {
        QFile file(QStringLiteral(":/choices/KeywordChoices.json"));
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

// The entries with their names in the app's language. Translated names read in the order of
// that language, but for the first entry, the default, which stays first; untranslated ones
// keep the order of the file.
QVariantList shown(const QVariantList &entries)
{
    QVariantList items = entries;
    bool translated = false;
    for (QVariant &entry : items) {
        auto item = entry.value<valueObjects::ListItem>();
        const QString name
            = QCoreApplication::translate("KeywordChoices", item.name.toUtf8().constData());
        if (name != item.name) {
            item.name = name;
            entry = QVariant::fromValue(item);
            translated = true;
        }
    }
    if (translated && items.size() > 2) {
        const QCollator collator; // the default locale's
        std::stable_sort(items.begin() + 1, items.end(), [&](const QVariant &a, const QVariant &b) {
            return collator.compare(a.value<valueObjects::ListItem>().name,
                       b.value<valueObjects::ListItem>().name)
                < 0;
        });
    }
    return items;
}

} // namespace

QVariantList languages()
{
    return shown(lists().languages);
}

QVariantList countries()
{
    return shown(lists().countries);
}

} // namespace KeywordChoices
