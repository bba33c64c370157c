// The generated entity classes against the app's definition of the twelve entities: declared
// properties, type names, collection bases, defaults, the errors of misuse, the registry and
// the alias hooks.

#include "EntityCatalogue.h"
#include "core/datamodel/AliasHookProbe.h"
#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityError.h"
#include "core/datamodel/EntityMetadata.h"
#include "core/datamodel/ObservableList.h"
#include "core/valueObjects/Entities.h"

#include "core/valueObjects/Account.h"
#include "core/valueObjects/AddKeywordResponse.h"
#include "core/valueObjects/Atom_link.h"
#include "core/valueObjects/Channel.h"
#include "core/valueObjects/GetAccountResponse.h"
#include "core/valueObjects/GetKeywordsResponse.h"
#include "core/valueObjects/GetResultsResponse.h"
#include "core/valueObjects/GetRssResponse.h"
#include "core/valueObjects/Guid.h"
#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/Result.h"
#include "core/valueObjects/RssFeedItem.h"

#include <QtTest>

#include <functional>

using namespace datamodel;

// Holds the entity classes against a catalogue of expectations, partly at compile time through the
// assertions on leaf types, otherwise at run time. Several data functions turn the catalogue into
// one row an entity or a property; the tests create a new entity by name with make() and question
// it through its metadata. errorOf() turns a raised EntityError into text, so a refusal is
// compared like any other value. initTestCase() has to run first, because the hook test counts
// calls and must not see those of a class's first use. Further tests cover change notification and
// ownership.
static_assert(std::is_same_v<valueObjects::_Super_GetKeywordsResponse::_internal_data_leaf,
    valueObjects::Keyword>);
static_assert(std::is_same_v<valueObjects::_Super_GetResultsResponse::_internal_data_leaf,
    valueObjects::Result>);
static_assert(
    std::is_same_v<valueObjects::_Super_Channel::_internal_item_leaf, valueObjects::RssFeedItem>);

namespace {

// Callers use the result without a check, since a failed creation ends the program with the
// entity's name. QVERIFY would not work here: on failure it returns without a value, which a
// function with a result cannot do.
EntityPtr make(const QString &entity)
{
    EntityPtr made = valueObjects::create(QStringLiteral("valueObjects.") + entity);
    if (!made)
        qFatal("cannot create %s", qPrintable(entity));
    return made;
}

// The message of the EntityError that call raises, or "no error".
QString errorOf(const std::function<void()> &call)
{
    // Just EntityError is turned into text; another exception passes through and fails the test.
    // When nothing is raised the result is "no error", so a missing refusal shows up as an
    // ordinary mismatch of texts.
    try {
        call();
    } catch (const EntityError &error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

// Walks the catalogue in its own order and calls row once for each property of each entity. The
// callback chooses the columns, so the tests of types, collection bases and defaults share this
// loop.
void addRowPerProperty(
    const std::function<void(const ExpectedEntity &, const ExpectedProperty &)> &row)
{
    for (const ExpectedEntity &entity : expectedEntities()) {
        for (const ExpectedProperty &property : entity.properties)
            row(entity, property);
    }
}

} // namespace

class MetadataTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises this slot by its name and runs it before the other tests and their data
    // functions.
    void initTestCase();

    void declaredProperties_data();
    void declaredProperties();
    void propertyTypes_data();
    void propertyTypes();
    void collectionBases_data();
    void collectionBases();
    void defaults_data();
    void defaults();
    void misuseIsRefused_data();
    void misuseIsRefused();
    void wrongCollectionValueChangesNothing_data();
    void wrongCollectionValueChangesNothing();
    void typedMembersAnswerLikeTheGenericOnes();

    void registryCreatesEveryEntityByName();
    void aliasHooksReachTheRelatedClasses_data();
    void aliasHooksReachTheRelatedClasses();

    void changedObjectsHoldTheEntityWithoutOwningIt();
    void writingTheModelNotifies();
};

void MetadataTest::initTestCase()
{
    // Every class used once, so that the alias hooks of their first use are behind us.
    for (const ExpectedEntity &entity : expectedEntities())
        make(entity.name);
}

void MetadataTest::declaredProperties_data()
{
    QTest::addColumn<QString>("entity");
    for (const ExpectedEntity &entity : expectedEntities())
        QTest::newRow(qPrintable(entity.name)) << entity.name;
}

void MetadataTest::declaredProperties()
{
    QFETCH(QString, entity);
    const ExpectedEntity &expected = expectedEntity(entity);
    const EntityPtr made = make(entity);
    EntityMetadata *metadata = made->metadata();

    QCOMPARE(metadata->getEntityName(), entity);
    // Four queries with one expected list: in these entities each property counts as data, as not
    // derived and as unguarded. The order is compared as well.
    QCOMPARE(metadata->getProperties(), expected.propertyNames());
    QCOMPARE(metadata->getDataProperties(), expected.propertyNames());
    QCOMPARE(metadata->getNonDerivedProperties(), expected.propertyNames());
    QCOMPARE(metadata->getUnguardedProperties(), expected.propertyNames());
    QCOMPARE(metadata->getRequiredProperties(), expected.requiredNames());
    QCOMPARE(metadata->getCollectionProperties(), expected.collectionNames());

    // getAvailableProperties() returns an iterator, so it is drained into a list before the
    // comparison. A new entity must already offer its full set of properties.
    QStringList available;
    for (PropertyIterator it = metadata->getAvailableProperties(); it.hasNext();)
        available << it.next();
    QCOMPARE(available, expected.propertyNames());
}

void MetadataTest::propertyTypes_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("type");
    addRowPerProperty([](const ExpectedEntity &entity, const ExpectedProperty &property) {
        QTest::addRow("%s.%s", qPrintable(entity.name), qPrintable(property.name))
            << entity.name << property.name << property.type;
    });
}

void MetadataTest::propertyTypes()
{
    QFETCH(QString, entity);
    QFETCH(QString, property);
    QFETCH(QString, type);
    const EntityPtr made = make(entity);
    // The type can be asked of the object's metadata or of the class's map, and both routes must
    // agree.
    QCOMPARE(made->metadata()->getPropertyType(property), type);
    QCOMPARE(made->entityClass().propertyTypeMap().value(property), type);
}

void MetadataTest::collectionBases_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("outcome");
    addRowPerProperty([](const ExpectedEntity &entity, const ExpectedProperty &property) {
        // One column serves both results: the base name for a collection, or else the text of the
        // refusal. For Keyword's text property keyword it is "keyword is not a collection property
        // of entity Keyword".
        const QString outcome = !property.collectionBase.isEmpty() ? property.collectionBase
                                                                   : property.name
                + QStringLiteral(" is not a collection property of entity ") + entity.name;
        QTest::addRow("%s.%s", qPrintable(entity.name), qPrintable(property.name))
            << entity.name << property.name << outcome;
    });
    // A name that is no property at all gets the same message as a property that is no collection.
    QTest::newRow("Keyword.nosuch") << "Keyword"
                                    << "nosuch"
                                    << "nosuch is not a collection property of entity Keyword";
}

void MetadataTest::collectionBases()
{
    QFETCH(QString, entity);
    QFETCH(QString, property);
    QFETCH(QString, outcome);
    const EntityPtr made = make(entity);
    QString answer;
    // If the call raises, answer stays empty and the next line compares the message instead. A
    // call that succeeded with an empty base would appear there as "no error".
    const QString error = errorOf([&] { answer = made->metadata()->getCollectionBase(property); });
    QCOMPARE(answer.isEmpty() ? error : answer, outcome);
}

void MetadataTest::defaults_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    addRowPerProperty([](const ExpectedEntity &entity, const ExpectedProperty &property) {
        QVariant value; // null for text, references and collections
        if (property.type == QLatin1String("int"))
            value = 0;
        else if (property.type == QLatin1String("Boolean"))
            value = false;
        QTest::addRow("%s.%s", qPrintable(entity.name), qPrintable(property.name))
            << entity.name << property.name << value;
    });
}

void MetadataTest::defaults()
{
    QFETCH(QString, entity);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    // The entity is a temporary that is gone after this statement; the value is kept in a QVariant
    // of its own.
    const QVariant stored = make(entity)->metadata()->getValue(property);
    // Validity is compared first, so a null where 0 or false is expected fails here. The values
    // are compared just when there is one.
    QCOMPARE(stored.isValid(), value.isValid());
    if (value.isValid())
        QCOMPARE(stored, value);
}

void MetadataTest::misuseIsRefused_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const struct
    {
        // Also the key under which misuseIsRefused() finds the call to make; a name without an
        // entry there would make calls.at() throw.
        const char *query;
        // The middle of the message, with its own spaces on both sides.
        const char *text;
        bool withEntityWord;
    } queries[] = {
        {"getDependants", " is not a data property of entity ", true},
        {"getDependantInvalidConstraints", " is not a data property of entity ", true},
        {"getCollectionBase", " is not a collection property of entity ", true},
        {"getPropertyType", " is not a property of ", false},
        {"getValue", " does not exist for entity ", true},
        {"isAvailable", " does not exist for entity ", true},
        {"setValue", " is not a modifiable property of entity ", true},
    };
    // Three entities by seven queries give 21 rows. For Keyword and getValue the expected text is
    // "colour does not exist for entity Keyword".
    for (const char *entity : {"Keyword", "Result", "RssFeedItem"}) {
        for (const auto &query : queries) {
            const QString message
                = QStringLiteral("colour") + QLatin1String(query.text) + QLatin1String(entity);
            QTest::addRow("%s.%s", entity, query.query)
                << QString::fromLatin1(entity) << QString::fromLatin1(query.query) << "colour"
                << message;
        }
    }
    // A property of one entity is no property of another.
    QTest::newRow("Keyword.getValue(icon)") << "Keyword"
                                            << "getValue"
                                            << "icon"
                                            << "icon does not exist for entity Keyword";
    // The entity has a property keyword, in lower case. Asking for Keyword must fail, so the
    // lookup distinguishes case.
    QTest::newRow("Keyword.getPropertyType(Keyword)") << "Keyword"
                                                      << "getPropertyType"
                                                      << "Keyword"
                                                      << "Keyword is not a property of Keyword";
}

void MetadataTest::misuseIsRefused()
{
    QFETCH(QString, entity);
    QFETCH(QString, query);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const EntityPtr made = make(entity);
    EntityMetadata *metadata = made->metadata();
    // The seven calls are wrapped but not run here; a row runs just the one it names. The lambdas
    // refer to this function's locals, which is fine because the map does not outlive them.
    const std::map<QString, std::function<void()>> calls {
        {"getDependants", [&] { metadata->getDependants(name); }},
        {"getDependantInvalidConstraints", [&] { metadata->getDependantInvalidConstraints(name); }},
        {"getCollectionBase", [&] { metadata->getCollectionBase(name); }},
        {"getPropertyType", [&] { metadata->getPropertyType(name); }},
        {"getValue", [&] { metadata->getValue(name); }},
        {"isAvailable", [&] { metadata->isAvailable(name); }},
        {"setValue", [&] { metadata->setValue(name, QStringLiteral("red")); }},
    };
    QCOMPARE(errorOf(calls.at(query)), message);
    // A refused call must not have caused the validation state to be computed as a side effect.
    QVERIFY(!made->_cacheInitialized_isValid());
}

void MetadataTest::wrongCollectionValueChangesNothing_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("GetKeywordsResponse.data number") << "GetKeywordsResponse"
                                                     << "data" << QVariant(7);
    QTest::newRow("GetKeywordsResponse.data text") << "GetKeywordsResponse"
                                                   << "data" << QVariant("x");
    QTest::newRow("GetResultsResponse.data text") << "GetResultsResponse"
                                                  << "data" << QVariant("x");
    // A single item where a list of items belongs: the right element type does not make up for the
    // missing list.
    QTest::newRow("Channel.item entity")
        << "Channel"
        << "item" << entityVariant(make(QStringLiteral("RssFeedItem")));
    QTest::newRow("RssFeedItem.category text") << "RssFeedItem"
                                               << "category" << QVariant("news");
}

void MetadataTest::wrongCollectionValueChangesNothing()
{
    QFETCH(QString, entity);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    const EntityPtr made = make(entity);
    // A list of one text serves every row, even for properties meant to hold entities. What
    // matters for the write is that the value is a list at all.
    const ListPtr list = ObservableList::create({QStringLiteral("kept")});
    made->setValue(property, listVariant(list));
    // Counting starts after the good list has been stored, so the refused write alone is measured
    // and has to leave the count at 0.
    int notifications = 0;
    const Subscription counting
        = made->subscribe([&](const PropertyChangeEvent &) { ++notifications; });

    QCOMPARE(errorOf([&] { made->setValue(property, value); }),
        QStringLiteral("value of ") + property + QStringLiteral(" must be a collection"));
    // Compared by address: the property still holds the very list stored before, not an equal or
    // emptied one.
    QCOMPARE(listFromVariant(made->value(property)), list.get());
    QCOMPARE(notifications, 0);
}

void MetadataTest::typedMembersAnswerLikeTheGenericOnes()
{
    valueObjects::Result result;
    auto *metadata = result._model();
    // Despite its name, the null style is a real object, as the next check shows, so callers get a
    // pointer they can follow.
    QCOMPARE(metadata->uidStyle(), EntityMetadata::_nullStyle());
    QVERIFY(metadata->uidStyle() != nullptr);
    // Two different properties return the same style object; it is not made for each property.
    QCOMPARE(metadata->iconStyle(), metadata->competitionStyle());
    QVERIFY(metadata->isUidAvailable() && metadata->isIconAvailable());
    QVERIFY(metadata->iconValidator().required());
    QCOMPARE(metadata->iconValidator().requiredFieldError(), QStringLiteral("icon is required"));
    QCOMPARE(
        metadata->keywordValidator().requiredFieldError(), QStringLiteral("keyword is required"));
    // Names just some of Result's properties: uid, niche and competition are absent. Guid, further
    // down, has an empty list.
    QCOMPARE(result._changeWatcherArray(), QStringList({"icon", "cpc", "keyword"}));

    valueObjects::Guid guid;
    QVERIFY(guid._model()->isIsPermaLinkAvailable());
    QVERIFY(guid._changeWatcherArray().isEmpty());

    valueObjects::GetAccountResponse answer;
    const auto account = std::make_shared<valueObjects::Account>();
    account->setUser(QStringLiteral("demo"));
    answer.setData(account);
    // The typed getter must return the same object that was stored, and the generic read at the
    // end of this test must lead to that same address.
    QCOMPARE(answer.data(), account);
    QCOMPARE(answer.data()->user(), QStringLiteral("demo"));
    QCOMPARE(entityFromVariant(answer.metadata()->getValue(QStringLiteral("data"))), account.get());
}

void MetadataTest::registryCreatesEveryEntityByName()
{
    QStringList names;
    for (const ExpectedEntity &entity : expectedEntities()) {
        const EntityPtr made = valueObjects::create(entity.typeName());
        QVERIFY2(made, qPrintable(entity.typeName()));
        QCOMPARE(made->metadata()->getEntityName(), entity.name);
        QCOMPARE(made->entityClass().typeName(), entity.typeName());
        names << entity.typeName();
    }
    // Compares the full list of names, so a surplus class, a missing one or another order in the
    // registry fails here.
    QCOMPARE(valueObjects::entityRegistry().typeNames(), names);
    // The checks above would also pass for a general entity with fitting metadata; the cast proves
    // that the concrete class was built.
    QVERIFY(
        dynamic_cast<valueObjects::Result *>(valueObjects::create("valueObjects.Result").get()));
    // A name without the valueObjects prefix, a name that is not registered and a null name each
    // give a null pointer and no exception.
    QCOMPARE(valueObjects::create(QStringLiteral("Result")), nullptr);
    QCOMPARE(valueObjects::create(QStringLiteral("valueObjects.ListItem")), nullptr);
    QCOMPARE(valueObjects::create(QString()), nullptr);
}

void MetadataTest::aliasHooksReachTheRelatedClasses_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QStringList>("related");
    for (const ExpectedEntity &entity : expectedEntities())
        QTest::newRow(qPrintable(entity.name)) << entity.name << entity.related;
}

void MetadataTest::aliasHooksReachTheRelatedClasses()
{
    QFETCH(QString, entity);
    QFETCH(QStringList, related);
    using namespace valueObjects;
    // Pairs each entity name with two static functions: the one that runs the hooks of the related
    // classes, and the class's own. Static members cannot be looked up by name at run time, so the
    // table is written out. An entity in the catalogue needs an entry here, or hooks.at() throws.
    const std::map<QString, std::pair<void (*)(), void (*)()>> hooks {
        {"Keyword",
            {&_Super_Keyword::initRemoteClassAliasAllRelated, &Keyword::_initRemoteClassAlias}},
        {"Result",
            {&_Super_Result::initRemoteClassAliasAllRelated, &Result::_initRemoteClassAlias}},
        {"Account",
            {&_Super_Account::initRemoteClassAliasAllRelated, &Account::_initRemoteClassAlias}},
        {"GetKeywordsResponse",
            {&_Super_GetKeywordsResponse::initRemoteClassAliasAllRelated,
                &GetKeywordsResponse::_initRemoteClassAlias}},
        {"GetResultsResponse",
            {&_Super_GetResultsResponse::initRemoteClassAliasAllRelated,
                &GetResultsResponse::_initRemoteClassAlias}},
        {"GetAccountResponse",
            {&_Super_GetAccountResponse::initRemoteClassAliasAllRelated,
                &GetAccountResponse::_initRemoteClassAlias}},
        {"AddKeywordResponse",
            {&_Super_AddKeywordResponse::initRemoteClassAliasAllRelated,
                &AddKeywordResponse::_initRemoteClassAlias}},
        {"GetRssResponse",
            {&_Super_GetRssResponse::initRemoteClassAliasAllRelated,
                &GetRssResponse::_initRemoteClassAlias}},
        {"Channel",
            {&_Super_Channel::initRemoteClassAliasAllRelated, &Channel::_initRemoteClassAlias}},
        {"Atom_link",
            {&_Super_Atom_link::initRemoteClassAliasAllRelated, &Atom_link::_initRemoteClassAlias}},
        {"RssFeedItem",
            {&_Super_RssFeedItem::initRemoteClassAliasAllRelated,
                &RssFeedItem::_initRemoteClassAlias}},
        {"Guid", {&_Super_Guid::initRemoteClassAliasAllRelated, &Guid::_initRemoteClassAlias}},
    };
    QStringList reached;
    // Records the class of each hook in the order the hooks run, so the comparisons below check
    // order and repetition too.
    AliasHookProbe::setObserver([&](const EntityClass &cls) { reached << cls.entityName(); });
    const auto [allRelated, initAlias] = hooks.at(entity);

    // The entity's own hook must not run on this path; just the related classes may appear.
    allRelated();
    QCOMPARE(reached, related);

    reached.clear();
    initAlias();
    // The class itself comes first and its related classes follow in catalogue order. An entity
    // without related classes yields just its own name.
    QCOMPARE(reached, QStringList(entity) + related);
    AliasHookProbe::setObserver({});
    // Registering nothing: the registry still holds exactly the schema's classes.
    QCOMPARE(valueObjects::entityRegistry().typeNames().size(), expectedEntities().size());
}

void MetadataTest::changedObjectsHoldTheEntityWithoutOwningIt()
{
    // Watches the entity without keeping it alive, so the last line can tell whether something
    // else still does.
    std::weak_ptr<Entity> watcher;
    {
        const EntityPtr keyword = make(QStringLiteral("Keyword"));
        watcher = keyword;
        keyword->getChangedObjects();
        // Each call adds the entity to the list once more before returning it. With the call
        // above, whose result is dropped, that makes two entries for the same entity.
        const QVariantList &changed = keyword->getChangedObjects();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(entityFromVariant(changed.at(0)), keyword.get());
        QCOMPARE(entityFromVariant(changed.at(1)), keyword.get());
        keyword->clearChangedObjects();
        QVERIFY(changed.isEmpty()); // the list's own storage, not a copy
        // Leaves an entry in the list when the scope ends. If that entry owned the entity, the
        // entity would keep itself alive and the check below would fail.
        keyword->getChangedObjects();
    }
    QVERIFY(watcher.expired());
}

void MetadataTest::writingTheModelNotifies()
{
    valueObjects::Keyword keyword;
    auto *before = keyword._model();
    QList<PropertyChangeEvent> heard;
    // Subscribed before the swap, so the one event expected below is that of set_model().
    const Subscription recording
        = keyword.subscribe([&](const PropertyChangeEvent &event) { heard << event; });
    auto replacement = std::make_unique<valueObjects::_KeywordEntityMetadata>(&keyword);
    // Taken before the move, because replacement is empty once set_model() has the object.
    auto *after = replacement.get();
    keyword.set_model(std::move(replacement));

    QCOMPARE(keyword._model(), after);
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].property, QStringLiteral("_model"));
    // The old metadata may be gone by now, so before is compared as an address and not followed.
    QCOMPARE(heard[0].oldValue.value<EntityMetadata *>(), before);
    QCOMPARE(heard[0].newValue.value<EntityMetadata *>(), after);
}

// These tests need no window system, so a plain core application is enough.
QTEST_GUILESS_MAIN(MetadataTest)
#include "tst_metadata.moc"
