// Writing entity properties: which writes notify, what the notification carries, how values
// of other types are converted, and that subscriptions end with the objects involved.

#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityError.h"
#include "core/datamodel/EntityMetadata.h"
#include "core/datamodel/ObservableList.h"
#include "core/valueObjects/Entities.h"

#include "core/valueObjects/Account.h"
#include "core/valueObjects/GetKeywordsResponse.h"
#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/Result.h"

#include <QtTest>

using namespace datamodel;

namespace {

// Takes the class name without its prefix: "Keyword" asks for "valueObjects.Keyword".
EntityPtr make(const char *entity)
{
    return valueObjects::create(QStringLiteral("valueObjects.") + QLatin1String(entity));
}

// Compares values the way the entities do: references and lists by identity.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Checked first so that null stays apart from an empty text or a zero: QVariant() against
    // QVariant("") ends here as different.
    if (a.isValid() != b.isValid())
        return false;
    // One entity is enough to enter this branch. Against anything else the pointers differ, and
    // two entities match if they are the same object, whatever they hold.
    if (entityFromVariant(a) || entityFromVariant(b))
        return entityFromVariant(a) == entityFromVariant(b);
    if (listFromVariant(a) || listFromVariant(b))
        return listFromVariant(a) == listFromVariant(b);
    return a == b;
}

} // namespace

class WritesTest : public QObject
{
    Q_OBJECT

private slots:
    void writesNotifyOnlyOnChange_data();
    void writesNotifyOnlyOnChange();
    void plainArrayAlwaysCounts();
    void typedAndGenericAccessAgree();
    void conversions_data();
    void conversions();
    void referenceOfAnotherClassIsNull();
    void entityStopsHearingItsListWhenGone();
};

// Each row writes first and then second to one property, and says whether the second write must
// notify. The entity is built here, one for each row, so no row starts from values written by
// another.
void WritesTest::writesNotifyOnlyOnChange_data()
{
    QTest::addColumn<EntityPtr>("entity");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<bool>("notifies");

    const EntityPtr account = make("Account");
    const EntityPtr otherAccount = make("Account"); // equal content, another object
    const ListPtr list = ObservableList::create();
    const QString text = QStringLiteral("seo tools");

    QTest::newRow("int same") << make("Result") << "uid" << QVariant(3) << QVariant(3) << false;
    QTest::newRow("int default") << make("Result") << "niche" << QVariant(0) << QVariant(0)
                                 << false;
    QTest::newRow("int changed") << make("Result") << "niche" << QVariant(3) << QVariant(4) << true;
    QTest::newRow("bool same") << make("Keyword") << "complete" << QVariant(true) << QVariant(true)
                               << false;
    QTest::newRow("bool changed") << make("Keyword") << "complete" << QVariant(false)
                                  << QVariant(true) << true;
    // This QString constructor copies the characters into a buffer of its own, so the texts are
    // equal without sharing memory. Comparing data pointers instead of content would notify here.
    QTest::newRow("text equal content")
        << make("Keyword") << "keyword" << QVariant(text)
        << QVariant(QString(text.constData(), text.size())) << false;
    QTest::newRow("text changed") << make("Keyword") << "keyword" << QVariant("a") << QVariant("b")
                                  << true;
    QTest::newRow("null over null")
        << make("Keyword") << "group" << QVariant() << QVariant() << false;
    // Null and empty are two different values of a text property, so this row and the next expect
    // a notification in both directions.
    QTest::newRow("empty over null")
        << make("Keyword") << "group" << QVariant() << QVariant("") << true;
    QTest::newRow("null over empty")
        << make("Keyword") << "group" << QVariant("") << QVariant() << true;
    QTest::newRow("validated text changed")
        << make("Result") << "icon" << QVariant() << QVariant("icon_key") << true;
    // Two variants, but both refer to one Account. The next row writes otherAccount, which has
    // equal content and must still notify: the object counts, not what it holds.
    QTest::newRow("reference same object")
        << make("GetAccountResponse") << "data" << entityVariant(account) << entityVariant(account)
        << false;
    QTest::newRow("reference other object")
        << make("GetAccountResponse") << "data" << entityVariant(account)
        << entityVariant(otherAccount) << true;
    QTest::newRow("reference to null")
        << make("GetAccountResponse") << "data" << entityVariant(account) << QVariant() << true;
    QTest::newRow("list same object")
        << make("GetKeywordsResponse") << "data" << listVariant(list) << listVariant(list) << false;
    QTest::newRow("list null over null")
        << make("GetKeywordsResponse") << "data" << QVariant() << QVariant() << false;
    QTest::newRow("list other object") << make("GetKeywordsResponse") << "data" << listVariant(list)
                                       << listVariant(ObservableList::create()) << true;
    QTest::newRow("list to null") << make("Channel") << "item" << listVariant(list) << QVariant()
                                  << true;
}

// The first write happens before anyone subscribes, so a notification it causes is not among those
// heard. What is recorded comes from the second write alone.
void WritesTest::writesNotifyOnlyOnChange()
{
    QFETCH(EntityPtr, entity);
    QFETCH(QString, property);
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(bool, notifies);

    entity->setValue(property, first);
    // Read back instead of taken from first: the event's old value has to match what the entity
    // held, which can be a converted form of what was written.
    const QVariant before = entity->value(property);
    // Declared before the subscription and so destroyed after it, since the callback appends to
    // this list by reference.
    QList<PropertyChangeEvent> heard;
    const Subscription recording
        = entity->subscribe([&](const PropertyChangeEvent &event) { heard << event; });
    entity->setValue(property, second);

    // A failing QCOMPARE returns from the function, so heard.first() below is reached only with
    // exactly one event in the list.
    QCOMPARE(heard.size(), notifies ? 1 : 0);
    if (!notifies)
        return;
    const PropertyChangeEvent &event = heard.first();
    QCOMPARE(event.source, entity.get());
    QCOMPARE(event.property, property);
    QVERIFY(sameValue(event.oldValue, before));
    QVERIFY(sameValue(event.newValue, entity->value(property)));
    // Holds because the rows write values that need no conversion. A row writing "4x" to an int
    // property would store 0 and fail here.
    QVERIFY(sameValue(event.newValue, second));
}

// A bare array has no identity to compare: it is wrapped in a new list when written, so it
// notifies even if its items equal those already there.
void WritesTest::plainArrayAlwaysCounts()
{
    valueObjects::GetKeywordsResponse answer;
    answer.setData(QVariantList {entityVariant(make("Keyword"))});
    const ListPtr first = answer.data();
    QCOMPARE(first->size(), 1);

    int notifications = 0;
    const Subscription counting = answer.subscribe(
        QStringLiteral("data"), [&](const PropertyChangeEvent &) { ++notifications; });
    // The very array the stored list wraps: still a new list, still a change.
    answer.metadata()->setValue(QStringLiteral("data"), first->items());
    QCOMPARE(notifications, 1);
    QVERIFY(answer.data() != first);
    QCOMPARE(answer.data()->items(), first->items());

    // A QStringList is taken as an array too, one item for each string, so index 1 gives the text
    // "b".
    answer.metadata()->setValue(QStringLiteral("data"), QStringList {"a", "b"});
    QCOMPARE(notifications, 2);
    QCOMPARE(answer.data()->at(1), QVariant("b"));
}

// What is written through one kind of access is read through the other: monthlysearches by index
// and then by its getter, cpc by its setter and then by name.
void WritesTest::typedAndGenericAccessAgree()
{
    valueObjects::Result result;
    const int monthly = result.entityClass().indexOf(QStringLiteral("monthlysearches"));
    // Pins the position as well as the lookup: counted from 0, this is the third property, and one
    // inserted before it breaks the check.
    QCOMPARE(monthly, 2);
    result.setValue(monthly, 1200);
    result.setCpc(QStringLiteral("0.85"));
    QCOMPARE(result.monthlysearches(), 1200);
    QCOMPARE(result.value(QStringLiteral("cpc")), QVariant("0.85"));
    QVERIFY(result.icon().isNull());
    QCOMPARE(result.entityClass().indexOf(QStringLiteral("nosuch")), -1);

    valueObjects::Keyword up;
    up.setGroup(QStringLiteral(".."));
    QCOMPARE(up.uid(), 0);
    QVERIFY(up.keyword().isNull());
    QVERIFY(!up.complete());
}

// Rows name the class as text, since conversions() builds the entity itself. An invalid QVariant
// in the stored column stands for null.
void WritesTest::conversions_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("stored");

    // Integers (Result.niche).
    QTest::newRow("int from whole double") << "Result"
                                           << "niche" << QVariant(12.0) << QVariant(12);
    // Truncated towards zero: -12.7 gives -12, where rounding or flooring would give -13.
    QTest::newRow("int from fraction") << "Result"
                                       << "niche" << QVariant(-12.7) << QVariant(-12);
    // 1e12 is beyond the range of a 32-bit int, which ends at 2147483647. The result is 0, not the
    // nearest limit.
    QTest::newRow("int from huge double") << "Result"
                                          << "niche" << QVariant(1e12) << QVariant(0);
    QTest::newRow("int from long long") << "Result"
                                        << "niche" << QVariant(qint64(42)) << QVariant(42);
    // White space around the number is ignored, but the rest must be a number as a whole: "4x" in
    // the next row gives 0, not 4.
    QTest::newRow("int from text") << "Result"
                                   << "niche" << QVariant(" 42 ") << QVariant(42);
    QTest::newRow("int from bad text") << "Result"
                                       << "niche" << QVariant("4x") << QVariant(0);
    QTest::newRow("int from bool") << "Result"
                                   << "niche" << QVariant(true) << QVariant(1);
    QTest::newRow("int from null") << "Result"
                                   << "niche" << QVariant() << QVariant(0);
    // Booleans (Keyword.complete).
    QTest::newRow("bool from text true") << "Keyword"
                                         << "complete" << QVariant("True") << QVariant(true);
    QTest::newRow("bool from text 1") << "Keyword"
                                      << "complete" << QVariant("1") << QVariant(true);
    QTest::newRow("bool from text false") << "Keyword"
                                          << "complete" << QVariant("false") << QVariant(false);
    QTest::newRow("bool from number") << "Keyword"
                                      << "complete" << QVariant(2.0) << QVariant(true);
    QTest::newRow("bool from zero") << "Keyword"
                                    << "complete" << QVariant(0) << QVariant(false);
    QTest::newRow("bool from null") << "Keyword"
                                    << "complete" << QVariant() << QVariant(false);
    // Texts (Keyword.keyword).
    QTest::newRow("text from double") << "Keyword"
                                      << "keyword" << QVariant(12.0) << QVariant("12");
    QTest::newRow("text from int") << "Keyword"
                                   << "keyword" << QVariant(-3) << QVariant("-3");
    QTest::newRow("text from bool") << "Keyword"
                                    << "keyword" << QVariant(true) << QVariant("true");
    // The five bytes are read as UTF-8: the last two, 0xC3 0xA9, form one character, so four
    // characters are stored.
    QTest::newRow("text from bytes") << "Keyword"
                                     << "keyword" << QVariant(QByteArray("caf\xc3\xa9"))
                                     << QVariant(QString::fromUtf8("caf\xc3\xa9"));
    // A variant holding a null QString is itself valid, yet it is stored as null and read back as
    // an invalid variant.
    QTest::newRow("text from null QString") << "Keyword"
                                            << "keyword" << QVariant(QString()) << QVariant();
    // A list is not turned into a text, even with a single item: null is stored, not "1".
    QTest::newRow("text from list") << "Keyword"
                                    << "keyword" << QVariant(QVariantList {1}) << QVariant();
}

void WritesTest::conversions()
{
    QFETCH(QString, entity);
    QFETCH(QString, property);
    QFETCH(QVariant, written);
    QFETCH(QVariant, stored);
    const EntityPtr made = make(qPrintable(entity));
    if (made->entityClass().property(made->entityClass().indexOf(property)).typeName == "String")
        made->setValue(property, QStringLiteral("before")); // so that null shows as a change
    made->setValue(property, written);
    const QVariant value = made->value(property);
    QCOMPARE(value.isValid(), stored.isValid());
    QCOMPARE(value, stored);
}

void WritesTest::referenceOfAnotherClassIsNull()
{
    const EntityPtr answer = make("GetAccountResponse");
    answer->setValue(QStringLiteral("data"), entityVariant(make("Account")));
    // Makes sure the reference was stored; otherwise the null at the end could be the starting
    // value and prove nothing.
    QVERIFY(answer->value(QStringLiteral("data")).isValid());
    // A Keyword does not fit here. The write is not ignored, which would leave the Account in
    // place: the property becomes null.
    answer->setValue(QStringLiteral("data"), entityVariant(make("Keyword")));
    QVERIFY(!answer->value(QStringLiteral("data")).isValid());
}

// The inner block destroys the entity while the list it was given lives on, so the append
// afterwards reaches a list whose former holder is gone.
void WritesTest::entityStopsHearingItsListWhenGone()
{
    const ListPtr list = ObservableList::create();
    {
        valueObjects::GetKeywordsResponse answer;
        answer.setData(list);
        QVERIFY(answer._model()->dataIsValid());
    }
    // The counter is static, not kept by one entity, so it is read after the block: validation
    // done for answer is then left out of the comparison.
    const quint64 runs = Entity::validationRoutineRuns();
    list->append(entityVariant(make("Keyword"))); // no entity left to tell: must not crash
    QCOMPARE(Entity::validationRoutineRuns(), runs);
}

// QCoreApplication is enough for these tests. The moc output is included below because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(WritesTest)
#include "tst_writes.moc"
