/*
 * Supplies the languages and countries to pick from, and the extra words by which an entry can be
 * found. The entries are read once from a built-in JSON resource and kept with their original
 * names. Each request then translates a copy and, where names have changed, sorts it. Codes are
 * never translated, so they link an entry to its short names in every language.
 */
#include "research/KeywordChoices.h"

#include "core/valueObjects/ListItem.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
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

// Entries without a code or a name are dropped. The result is never empty, which callers taking
// its first entry as the default depend on.
QVariantList listItems(const QJsonArray &entries, const valueObjects::ListItem &fallback)
{
    QVariantList items;
    items.reserve(entries.size());
    for (const QJsonValue &entry : entries) {
        // An entry that is no object gives empty fields here and is dropped by the check below.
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
    // Read at the first call and kept for the whole run, fallbacks included.
    static const Lists read = [] {
        QFile file(QStringLiteral(":/choices/KeywordChoices.json"));
        // A missing file, broken JSON or a missing key all lead to an empty array, so each list
        // falls back on its own: without "countries", only United States is offered while the
        // languages stay complete.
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
    // Changing this copy leaves the cached entries alone; their names must stay as they are, since
    // they are the keys for the translation.
    QVariantList items = entries;
    bool translated = false;
    for (QVariant &entry : items) {
        auto item = entry.value<valueObjects::ListItem>();
        // translate() returns the source text when it finds no translation, so a different name is
        // what shows that one exists.
        const QString name
            = QCoreApplication::translate("KeywordChoices", item.name.toUtf8().constData());
        if (name != item.name) {
            item.name = name;
            entry = QVariant::fromValue(item);
            translated = true;
        }
    }
    // One translated name is enough to sort the whole list. English, French, German shown as
    // Englisch, Französisch, Deutsch becomes Englisch, Deutsch, Französisch. With two entries
    // there is only one behind the default, and nothing to sort.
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

// Short and former names, by code: country codes are upper case and language codes lower
// case, so one table serves both lists.
const QHash<QString, QStringList> &shortNames()
{
    // The lookup is case-sensitive, and must be: "id" finds Bahasa Indonesia for the language,
    // while "ID", a country code, finds nothing.
    static const QHash<QString, QStringList> names = {
        {QStringLiteral("GB"),
            {QStringLiteral("UK"), QStringLiteral("Great Britain"), QStringLiteral("Britain"),
                QStringLiteral("England"), QStringLiteral("Scotland"), QStringLiteral("Wales"),
                QStringLiteral("Northern Ireland"), QStringLiteral("Großbritannien")}},
        {QStringLiteral("US"),
            {QStringLiteral("USA"), QStringLiteral("America"),
                QStringLiteral("United States of America"), QStringLiteral("Amerika")}},
        {QStringLiteral("AE"),
            {QStringLiteral("UAE"), QStringLiteral("VAE"), QStringLiteral("Emirates")}},
        {QStringLiteral("NL"), {QStringLiteral("Holland")}},
        {QStringLiteral("CZ"),
            {QStringLiteral("Czech Republic"), QStringLiteral("Tschechische Republik")}},
        {QStringLiteral("RU"), {QStringLiteral("Russia"), QStringLiteral("Russland")}},
        {QStringLiteral("TR"), {QStringLiteral("Turkey"), QStringLiteral("Türkei")}},
        {QStringLiteral("CI"), {QStringLiteral("Ivory Coast"), QStringLiteral("Elfenbeinküste")}},
        {QStringLiteral("CV"), {QStringLiteral("Cape Verde"), QStringLiteral("Kap Verde")}},
        {QStringLiteral("SZ"), {QStringLiteral("Swaziland"), QStringLiteral("Swasiland")}},
        {QStringLiteral("MK"), {QStringLiteral("Macedonia"), QStringLiteral("Mazedonien")}},
        {QStringLiteral("MM"), {QStringLiteral("Burma"), QStringLiteral("Birma")}},
        {QStringLiteral("VN"), {QStringLiteral("Viet Nam")}},
        {QStringLiteral("fa"), {QStringLiteral("Farsi")}},
        {QStringLiteral("zh"), {QStringLiteral("Mandarin")}},
        {QStringLiteral("tl"), {QStringLiteral("Filipino")}},
        {QStringLiteral("ms"), {QStringLiteral("Bahasa Melayu")}},
        {QStringLiteral("id"), {QStringLiteral("Bahasa Indonesia")}},
        {QStringLiteral("sw"), {QStringLiteral("Kiswahili")}},
    };
    return names;
}

} // namespace

// Gives the code first, then its short names: "NL" gives NL and Holland, while a code that is not
// in the table gives just itself. The entry's own name is not among them.
QStringList searchTerms(const QVariant &item)
{
    if (item.metaType() != QMetaType::fromType<valueObjects::ListItem>())
        return {};
    const QString code = item.value<valueObjects::ListItem>().code;
    if (code.isEmpty())
        return {};
    return QStringList {code} + shortNames().value(code);
}

// Translated anew at each call, so the names follow the translation installed at that moment.
QVariantList languages()
{
    return shown(lists().languages);
}

QVariantList countries()
{
    return shown(lists().countries);
}

} // namespace KeywordChoices
