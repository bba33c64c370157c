// Lazy required-field validation: nothing runs before the state is read, then the state
// follows every change, with the notifications in the order the entities send them.

#include "EntityCatalogue.h"
#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityError.h"
#include "core/datamodel/EntityMetadata.h"
#include "core/datamodel/ObservableList.h"
#include "core/valueObjects/Entities.h"

#include "core/valueObjects/AddKeywordResponse.h"
#include "core/valueObjects/Channel.h"
#include "core/valueObjects/GetAccountResponse.h"
#include "core/valueObjects/GetKeywordsResponse.h"
#include "core/valueObjects/GetRssResponse.h"
#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/Result.h"
#include "core/valueObjects/RssFeedItem.h"

#include <QtTest>

using namespace datamodel;

namespace {

// Records the notifications of an entity and of its metadata object as
// "<entity|metadata> <name>: <old> -> <new>", values written compactly.
class Recorder
{
public:
    // The handlers capture this, so a recorder has to stay where it was built. The subscriptions
    // are the last members: the list they write to exists before they can fire and is destroyed
    // after them.
    explicit Recorder(Entity &entity)
        : m_entity(&entity)
        , m_onEntity(entity.subscribe([this](const PropertyChangeEvent &e) { record(e); }))
        , m_onMetadata(
              entity.metadata()->subscribe([this](const PropertyChangeEvent &e) { record(e); }))
    { }

    // Empties the record while returning it, so each comparison covers only what was sent since
    // the previous call.
    QStringList take() { return std::exchange(m_heard, {}); }

private:
    static QString show(const QVariant &value)
    {
        // Stands for an invalid QVariant only. A null string inside a valid QVariant would come
        // out as empty text, so "null" in an expected line also checks how the value is passed on.
        if (!value.isValid())
            return QStringLiteral("null");
        // Needs its own branch because QVariant turns a string list into text only when it has
        // exactly one element. An empty list is written as [].
        if (value.metaType() == QMetaType::fromType<QStringList>())
            return QLatin1Char('[') + value.toStringList().join(QLatin1String(", "))
                + QLatin1Char(']');
        // Observable lists are written without their contents, so an expected line can't tell two
        // lists apart.
        if (listFromVariant(value))
            return QStringLiteral("list");
        return value.toString();
    }

    void record(const PropertyChangeEvent &event)
    {
        // Compares addresses. Whatever is not the entity is labelled metadata, which holds because
        // the constructor subscribes to just these two sources.
        const QString source
            = event.source == m_entity ? QStringLiteral("entity") : QStringLiteral("metadata");
        m_heard << QStringLiteral("%1 %2: %3 -> %4")
                       .arg(source, event.property, show(event.oldValue), show(event.newValue));
    }

    const Entity *m_entity;
    QStringList m_heard;
    Subscription m_onEntity;
    Subscription m_onMetadata;
};

// Takes the short name: "Result" is created as "valueObjects.Result".
EntityPtr make(const QString &entity)
{
    return valueObjects::create(QStringLiteral("valueObjects.") + entity);
}

} // namespace

class ValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleOnResult();
    void newEntityFailures_data();
    void newEntityFailures();
    void readingOnePropertyComputesOnlyIt();
    void entityThatIsOnlyFilledAndReadRunsNoRoutine();
    void overallValidityFollowsEveryProperty();
    void onlyNullIsMissing_data();
    void onlyNullIsMissing();
    void referenceCountsWhenNotNull();
    void entityWithoutValidatedPropertiesIsValidSilently();
    void collectionFollowsTheContentOfItsList();
    void addingAnItemToAValidChannelSendsNothing();
    void routineReusesItsListForTheSameValue();
    void namesWithoutValidation();
};

void ValidationTest::workedExampleOnResult()
{
    valueObjects::Result result;
    Recorder recorder(result);

    // This first read computes all three required properties and then the overall list. The
    // messages are announced from null, or from [] for the overall list, while the validity flags
    // get no notification of their own.
    QVERIFY(!result._model()->isValid());
    QCOMPARE(recorder.take(),
        QStringList({"metadata iconValidationFailureMessages: null -> [icon is required]",
            "metadata cpcValidationFailureMessages: null -> [cpc is required]",
            "metadata keywordValidationFailureMessages: null -> [keyword is required]",
            "metadata validationFailureMessages: [] -> [icon is required, cpc is "
            "required, keyword is required]"}));

    // The entity's own watcher runs first, so the validation state is current by the time
    // other subscribers hear of the change itself.
    result.setIcon(QStringLiteral("icon_key"));
    // The overall isValid is missing here because it stays false: cpc and keyword are still null,
    // so only the message list shrinks from three entries to two.
    QCOMPARE(recorder.take(),
        QStringList({"metadata iconIsValid: false -> true",
            "metadata iconValidationFailureMessages: [icon is required] -> []",
            "metadata validationFailureMessages: [icon is required, cpc is required, "
            "keyword is required] -> [cpc is required, keyword is required]",
            "entity icon: null -> icon_key"}));
    QVERIFY(!result._model()->isValid());
    // A repeated read is answered from the state already computed and therefore sends nothing.
    QVERIFY(recorder.take().isEmpty());
}

void ValidationTest::newEntityFailures_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QStringList>("failures");
    // Adds one row per catalogue entry, so a new entry there is tested without any change here.
    for (const ExpectedEntity &entity : expectedEntities())
        QTest::newRow(qPrintable(entity.name)) << entity.name << entity.newEntityFailures;
}

void ValidationTest::newEntityFailures()
{
    QFETCH(QString, entity);
    QFETCH(QStringList, failures);
    const EntityPtr made = make(entity);
    EntityMetadata *metadata = made->metadata();
    QCOMPARE(metadata->validationFailureMessages(), failures);
    QCOMPARE(metadata->isValid(), failures.isEmpty());
    // Stays empty even for entities with missing required properties; those show up as failure
    // messages only.
    QVERIFY(metadata->invalidConstraints().isEmpty());
    // Per property, each validated property reports its own message.
    QStringList perProperty;
    // Joins the messages in the order of getProperties(). The result must equal the overall list,
    // so that order matters too, and properties without validation must add nothing.
    for (const QString &name : metadata->getProperties())
        perProperty += metadata->getPropertyValidationFailureMessages(name);
    QCOMPARE(perProperty, failures);
}

void ValidationTest::readingOnePropertyComputesOnlyIt()
{
    valueObjects::Result result;
    Recorder recorder(result);
    // The counter is static and keeps its value from one test to the next, so tests remember a
    // starting value and compare against it, never against a fixed total.
    const quint64 runs = Entity::validationRoutineRuns();

    QVERIFY(!result._model()->iconIsValid());
    QCOMPARE(recorder.take(),
        QStringList({"metadata iconValidationFailureMessages: null -> [icon is required]"}));
    QCOMPARE(Entity::validationRoutineRuns(), runs + 1);
    // Reading one property leaves the overall state uncomputed, so a later isValid() still has the
    // other properties to work out.
    QVERIFY(!result._cacheInitialized_isValid());

    // cpc was never computed: a change of it computes nothing.
    result.setCpc(QStringLiteral("1.20"));
    QCOMPARE(Entity::validationRoutineRuns(), runs + 1);
    QCOMPARE(recorder.take(), QStringList({"entity cpc: null -> 1.20"}));
}

void ValidationTest::entityThatIsOnlyFilledAndReadRunsNoRoutine()
{
    const quint64 runs = Entity::validationRoutineRuns();
    for (const ExpectedEntity &expected : expectedEntities()) {
        const EntityPtr entity = make(expected.name);
        for (int i = 0; i < entity->entityClass().propertyCount(); ++i) {
            const PropertySpec &property = entity->entityClass().property(i);
            // Collections get a one-item list and every other kind except entity references gets
            // the text "1". References are left unset.
            if (property.kind == PropertyKind::Collection)
                entity->setValue(i, QVariantList {QStringLiteral("x")});
            else if (property.kind != PropertyKind::Entity)
                entity->setValue(i, QStringLiteral("1"));
            // The result is dropped on purpose: the read itself must not start a routine.
            entity->value(i);
        }
        // Gives nothing unless the first property holds a list. Where it does, the append changes
        // the list's content in place, which must not start validation either.
        if (auto list = listFromVariant(entity->value(0)))
            list->append(QStringLiteral("y"));
    }
    QCOMPARE(Entity::validationRoutineRuns(), runs);
}

void ValidationTest::overallValidityFollowsEveryProperty()
{
    valueObjects::Result result;
    result.setUid(-5); // integers never count
    // This read has to come before the setters. Validation follows changes only once it has been
    // computed, and the notifications below depend on that.
    QVERIFY(!result._model()->isValid());
    result.setIcon(QStringLiteral("icon_ruby"));
    result.setCpc(QStringLiteral("0.10"));
    // Created after icon and cpc are set, so their notifications are not recorded and keyword is
    // the only property still missing.
    Recorder recorder(result);
    result.setKeyword(QStringLiteral("seo"));
    // The last missing property flips the overall flag, which is announced after both message
    // lists. The entity's own notification comes last.
    QCOMPARE(recorder.take(),
        QStringList({"metadata keywordIsValid: false -> true",
            "metadata keywordValidationFailureMessages: [keyword is required] -> []",
            "metadata validationFailureMessages: [keyword is required] -> []",
            "metadata isValid: false -> true", "entity keyword: null -> seo"}));
    QVERIFY(result._model()->isValid());

    // A null string makes the property missing again, so the same sequence runs in the opposite
    // direction, with "0.10" as the old value.
    result.setCpc(QString());
    QCOMPARE(recorder.take(),
        QStringList({"metadata cpcIsValid: true -> false",
            "metadata cpcValidationFailureMessages: [] -> [cpc is required]",
            "metadata validationFailureMessages: [] -> [cpc is required]",
            "metadata isValid: true -> false", "entity cpc: 0.10 -> null"}));
    QCOMPARE(result._model()->getPropertyValidationFailureMessages(QStringLiteral("cpc")),
        QStringList({"cpc is required"}));
}

void ValidationTest::onlyNullIsMissing_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("failures");
    // Empty text counts as present, and so do negative integers; only null makes a required
    // property fail.
    QTest::newRow("Result texts empty, integers negative")
        << "Result"
        << QVariantMap {{"icon", ""}, {"cpc", ""}, {"keyword", ""}, {"uid", -1}, {"niche", -3}}
        << QStringList();
    // A successful answer is not excused from having an errorMessage: the rule looks at that
    // property alone and not at success.
    QTest::newRow("GetAccountResponse success without errorMessage")
        << "GetAccountResponse" << QVariantMap {{"success", true}}
        << QStringList({"errorMessage is required"});
    QTest::newRow("GetAccountResponse empty errorMessage")
        << "GetAccountResponse" << QVariantMap {{"errorMessage", ""}} << QStringList();
    // Setting the other properties makes no difference, as errorMessage is still null.
    QTest::newRow("AddKeywordResponse errorCode and uid set")
        << "AddKeywordResponse" << QVariantMap {{"errorCode", 400}, {"uid", 9}, {"success", true}}
        << QStringList({"errorMessage is required"});
    QTest::newRow("GetKeywordsResponse success without data")
        << "GetKeywordsResponse" << QVariantMap {{"success", true}}
        << QStringList({"data is required"});
    // An empty collection is a value, so data is not reported as missing.
    QTest::newRow("GetResultsResponse empty data")
        << "GetResultsResponse" << QVariantMap {{"data", QVariantList()}} << QStringList();
}

void ValidationTest::onlyNullIsMissing()
{
    QFETCH(QString, entity);
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, failures);
    const EntityPtr made = make(entity);
    // QVariantMap iterates in key order, so the first row sets cpc, icon, keyword, niche and uid,
    // whatever order the row was written in. The setters go by name here, not by index.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        made->setValue(it.key(), it.value());
    QCOMPARE(made->metadata()->validationFailureMessages(), failures);
    QCOMPARE(made->metadata()->isValid(), failures.isEmpty());
}

void ValidationTest::referenceCountsWhenNotNull()
{
    valueObjects::GetRssResponse feed;
    feed.setVersion(QStringLiteral("2.0"));
    const auto channel = std::make_shared<valueObjects::Channel>();
    // The channel is invalid by itself, which is the point of the test: the feed below is valid
    // all the same, because a reference is only checked for being null and the validity of its
    // target is not taken over.
    QVERIFY(!channel->_model()->isValid());
    feed.setChannel(channel);
    QVERIFY(feed._model()->isValid());
    QVERIFY(feed._model()->validationFailureMessages().isEmpty());
}

void ValidationTest::entityWithoutValidatedPropertiesIsValidSilently()
{
    valueObjects::Keyword keyword;
    Recorder recorder(keyword);
    const quint64 runs = Entity::validationRoutineRuns();
    QVERIFY(keyword._model()->isValid());
    QVERIFY(keyword._model()->validationFailureMessages().isEmpty());
    QVERIFY(keyword._model()->invalidConstraints().isEmpty());
    QVERIFY(recorder.take().isEmpty());
    // With no validated property there is no routine to run, so even the overall reads leave the
    // counter unchanged.
    QCOMPARE(Entity::validationRoutineRuns(), runs);
}

void ValidationTest::collectionFollowsTheContentOfItsList()
{
    valueObjects::GetKeywordsResponse answer;
    // Starts the validation of data. Without this read the list changes below would run no routine
    // and the counts would not move.
    QVERIFY(!answer._model()->dataIsValid());
    const ListPtr first = ObservableList::create();
    answer.setData(first);
    QVERIFY(answer._model()->dataIsValid());

    quint64 runs = Entity::validationRoutineRuns();
    first->append(entityVariant(make(QStringLiteral("Keyword"))));
    // Raises the expected total by one for each change of content, although an append or a removal
    // can't turn a non-null list into a missing one.
    QCOMPARE(Entity::validationRoutineRuns(), ++runs);
    first->removeAt(0);
    QCOMPARE(Entity::validationRoutineRuns(), ++runs);

    // Once replaced, the first list is no longer heard; the new one is.
    const ListPtr second = ObservableList::create();
    answer.setData(second);
    // Taken again after the swap, so a run caused by setData() itself is not counted.
    runs = Entity::validationRoutineRuns();
    first->append(QStringLiteral("gone"));
    QCOMPARE(Entity::validationRoutineRuns(), runs);
    second->reset({QStringLiteral("a")});
    QCOMPARE(Entity::validationRoutineRuns(), runs + 1);

    // Setting null runs the routine once more, which together with the reset of the second list
    // makes runs + 2. The clear() below must add nothing, since that list has been detached by
    // then.
    answer.setData(ListPtr());
    QVERIFY(!answer._model()->dataIsValid());
    QCOMPARE(answer._model()->dataValidationFailureMessages(), QStringList({"data is required"}));
    second->clear();
    QCOMPARE(Entity::validationRoutineRuns(), runs + 2);
}

void ValidationTest::addingAnItemToAValidChannelSendsNothing()
{
    valueObjects::Channel channel;
    // An empty list is enough to make item valid, as it is not null.
    channel.setItem(QVariantList());
    QVERIFY(channel._model()->itemIsValid());
    Recorder recorder(channel);
    const quint64 runs = Entity::validationRoutineRuns();
    // Changes the list in place, so the channel still holds the same list object and has no
    // property change to announce. The routine runs again, but its result equals the previous one
    // and the metadata stays silent too.
    channel.item()->append(entityVariant(make(QStringLiteral("RssFeedItem"))));
    QCOMPARE(Entity::validationRoutineRuns(), runs + 1);
    QVERIFY(recorder.take().isEmpty());
    QVERIFY(channel._model()->itemIsValid());
}

void ValidationTest::routineReusesItsListForTheSameValue()
{
    valueObjects::Result result;
    const Validator &validator = result._model()->iconValidator();
    // All three outcomes stay in scope until the end, so the lists they share can't be freed and
    // their addresses remain comparable.
    const ValidationOutcome first = validator.validate(QStringLiteral("icon_key"));
    const ValidationOutcome again = validator.validate(QStringLiteral("icon_key"));
    const ValidationOutcome other = validator.validate(QStringLiteral("icon_ruby"));
    // The stored value decides (still null), and the same value gives back the same list.
    QVERIFY(first.hasFailures());
    QCOMPARE(again.results.get(), first.results.get());
    QVERIFY(other.results.get() != first.results.get());
    // A different argument brings a separate list with the same message, because the icon stored
    // in the entity has not changed.
    QCOMPARE(other.results->first().errorMessage, QStringLiteral("icon is required"));
}

void ValidationTest::namesWithoutValidation()
{
    valueObjects::Result result;
    EntityMetadata *metadata = result._model();
    // "uid" exists but has no validation, and "nosuch" does not exist. Asking for messages treats
    // both alike and returns an empty list.
    QVERIFY(metadata->getPropertyValidationFailureMessages(QStringLiteral("uid")).isEmpty());
    QVERIFY(metadata->getPropertyValidationFailureMessages(QStringLiteral("nosuch")).isEmpty());
    QVERIFY(metadata->getDependantInvalidConstraints(QStringLiteral("icon")).isEmpty());
    // Unlike the message lookup, this one rejects an unknown name with an exception, so callers
    // can't use the two interchangeably for names they haven't checked.
    QVERIFY_THROWS_EXCEPTION(
        EntityError, metadata->getDependantInvalidConstraints(QStringLiteral("nosuch")));
    // None of the lookups above may compute the overall state as a side effect.
    QVERIFY(!result._cacheInitialized_isValid());
}

QTEST_GUILESS_MAIN(ValidationTest)
#include "tst_validation.moc"
