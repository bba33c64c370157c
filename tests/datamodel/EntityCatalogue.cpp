/*
 * Builds the table of expected entities and answers questions about it. The small helpers at the
 * top turn short entries into property records and message lists, and build() puts them together
 * once, on the first call of expectedEntities(). After that the table is handed out by const
 * reference. The name lists are filtered from the properties of one entity and keep their order,
 * which matters because the tests compare whole lists.
 */
#include "EntityCatalogue.h"

namespace {

const QString Int = QStringLiteral("int");
const QString Boolean = QStringLiteral("Boolean");
const QString Text = QStringLiteral("String");
// Says just that the value is a list; what the list holds goes into the base of the property.
const QString List = QStringLiteral("datamodel.ObservableList");

// The prefix has to match the one in ExpectedEntity::typeName(): ref("Guid") gives
// "valueObjects.Guid".
QString ref(const char *entity)
{
    return QStringLiteral("valueObjects.") + QLatin1String(entity);
}

// A base is passed for collections alone, and may be a plain type, as for the texts in "category".
// Left out, it stays empty, which marks the property as no collection.
ExpectedProperty required(const char *name, const QString &type, const QString &base = {})
{
    return {QLatin1String(name), type, true, base};
}

ExpectedProperty optional(const char *name, const QString &type)
{
    return {QLatin1String(name), type, false, {}};
}

// Keeps the order of the names: {"href", "rel"} becomes "href is required", "rel is required".
QStringList requiredMessages(const QStringList &names)
{
    QStringList messages;
    for (const QString &name : names)
        messages << name + QStringLiteral(" is required");
    return messages;
}

QList<ExpectedEntity> build()
{
    // Despite the name, these are all ten properties of Channel, among them the reference
    // "atom_link" and the list "item", since each of them starts out null.
    const QStringList channelTexts {"title", "atom_link", "link", "description", "lastBuildDate",
        "language", "sy_updatePeriod", "sy_updateFrequency", "generator", "item"};
    const QStringList itemTexts {"title", "link", "comments", "pubDate", "dc_creator", "category",
        "guid", "description", "content_encoded", "wfw_commentRss", "slash_comments"};
    // Being required and failing in a new entity are two things. Result requires seven properties
    // but lists three messages, because its numbers start at 0 and count as present, while the
    // texts start as null. The related classes include indirect ones: GetRssResponse names Guid,
    // which it reaches through its channel's items. The order of the entities counts too, as the
    // registry test compares it.
    return {
        {QStringLiteral("Keyword"),
            {required("uid", Int), optional("keyword", Text), optional("group", Text),
                optional("complete", Boolean)},
            {}, {}},
        {QStringLiteral("Result"),
            {required("uid", Int), required("icon", Text), required("monthlysearches", Int),
                required("cpc", Text), required("niche", Int), required("keyword", Text),
                required("competition", Int)},
            requiredMessages({"icon", "cpc", "keyword"}), {}},
        {QStringLiteral("Account"),
            {optional("forename", Text), optional("lastname", Text), optional("user", Text)}, {},
            {}},
        {QStringLiteral("GetKeywordsResponse"),
            {required("data", List, ref("Keyword")), required("success", Boolean)},
            requiredMessages({"data"}), {"Keyword"}},
        {QStringLiteral("GetResultsResponse"),
            {required("data", List, ref("Result")), required("success", Boolean)},
            requiredMessages({"data"}), {"Result"}},
        {QStringLiteral("GetAccountResponse"),
            {required("errorMessage", Text), optional("data", ref("Account")),
                optional("success", Boolean)},
            requiredMessages({"errorMessage"}), {"Account"}},
        {QStringLiteral("AddKeywordResponse"),
            {required("errorMessage", Text), optional("uid", Int), required("errorCode", Int),
                optional("success", Boolean)},
            requiredMessages({"errorMessage"}), {}},
        {QStringLiteral("GetRssResponse"),
            {required("version", Text), required("channel", ref("Channel"))},
            requiredMessages({"version", "channel"}),
            {"Channel", "Atom_link", "RssFeedItem", "Guid"}},
        {QStringLiteral("Channel"),
            {required("title", Text), required("atom_link", ref("Atom_link")),
                required("link", Text), required("description", Text),
                required("lastBuildDate", Text), required("language", Text),
                required("sy_updatePeriod", Text), required("sy_updateFrequency", Text),
                required("generator", Text), required("item", List, ref("RssFeedItem"))},
            requiredMessages(channelTexts), {"Atom_link", "RssFeedItem", "Guid"}},
        {QStringLiteral("Atom_link"),
            {required("href", Text), required("rel", Text), required("type", Text)},
            requiredMessages({"href", "rel", "type"}), {}},
        {QStringLiteral("RssFeedItem"),
            {required("title", Text), required("link", Text), required("comments", Text),
                required("pubDate", Text), required("dc_creator", Text),
                required("category", List, Text), required("guid", ref("Guid")),
                required("description", Text), required("content_encoded", Text),
                required("wfw_commentRss", Text), required("slash_comments", Text)},
            requiredMessages(itemTexts), {"Guid"}},
        {QStringLiteral("Guid"), {optional("isPermaLink", Text), optional("guid", Text)}, {}, {}},
    };
}

} // namespace

QStringList ExpectedEntity::propertyNames() const
{
    QStringList names;
    for (const ExpectedProperty &property : properties)
        names << property.name;
    return names;
}

QStringList ExpectedEntity::requiredNames() const
{
    QStringList names;
    for (const ExpectedProperty &property : properties) {
        if (property.required)
            names << property.name;
    }
    return names;
}

// Goes by the base, not by the type: a list entered without a base would be missing here. For
// RssFeedItem the result is "category".
QStringList ExpectedEntity::collectionNames() const
{
    QStringList names;
    for (const ExpectedProperty &property : properties) {
        if (!property.collectionBase.isEmpty())
            names << property.name;
    }
    return names;
}

const QList<ExpectedEntity> &expectedEntities()
{
    // Built on first use, when the type names at file scope are ready, as long as no other static
    // object asks for it during start-up. References into the list stay valid for the rest of the
    // run.
    static const QList<ExpectedEntity> entities = build();
    return entities;
}

// Takes the short name, without "valueObjects.".
const ExpectedEntity &expectedEntity(const QString &name)
{
    for (const ExpectedEntity &entity : expectedEntities()) {
        if (entity.name == name)
            return entity;
    }
    // qFatal ends the process, so no path leaves this function without a result.
    qFatal("no expected entity %s", qPrintable(name));
}
