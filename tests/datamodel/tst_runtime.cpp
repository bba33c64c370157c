// The data-model runtime on its own: event delivery, observable lists, validators.

#include "core/datamodel/ObservableList.h"
#include "core/datamodel/PropertyChangeSource.h"
#include "core/datamodel/PropertyIterator.h"
#include "core/datamodel/Validator.h"

#include <QtTest>

using namespace datamodel;

namespace {

// A property change source that tests can fire at will.
class Source : public PropertyChangeSource
{
public:
    // Sends the same pair of values for every name, old 1 and new 2, so a handler can check both
    // without knowing which property was fired.
    void fire(const QString &property) { notifyPropertyChange(property, 1, 2); }
};

// Writes a change as kind, first index and count: one item appended to a two-item list becomes
// "added 2+1".
QString describe(const ListChange &change)
{
    // Indexed by the integer value of change.kind, so the order here must match the enumerators; a
    // kind without an entry would read past the end of the array.
    static const char *const kinds[] = {"added", "removed", "replaced", "reset"};
    return QStringLiteral("%1 %2+%3")
        .arg(QLatin1String(kinds[int(change.kind)]))
        .arg(change.first)
        .arg(change.count);
}

// Ignores its first two arguments and judges only the value. A passing value gives an empty list,
// not a null pointer, and an invalid QVariant fails like an empty string because both convert to
// empty text.
ValidationFailures failWhenEmpty(void *, int, const QVariant &value)
{
    auto failures = std::make_shared<QList<ValidationFailure>>();
    if (value.toString().isEmpty())
        failures->append(ValidationFailure::error(QStringLiteral("name is required")));
    return failures;
}

} // namespace

class RuntimeTest : public QObject
{
    Q_OBJECT

private slots:
    void deliversToAllAndToNamedSubscribers();
    void cancellingDuringDeliveryStopsLaterDelivery();
    void subscribingDuringDeliveryWaitsForTheNextEvent();
    void handleOutlivesItsSource();
    void listAnnouncesEveryChangeBeforeAndAfter();
    void listStateIsOldBeforeAndNewAfter();
    void validatorReportsFailures();
    void iteratorWalksOnce();
};

void RuntimeTest::deliversToAllAndToNamedSubscribers()
{
    Source source;
    QStringList heard;
    const Subscription all = source.subscribe([&](const PropertyChangeEvent &event) {
        // QCOMPARE leaves only this lambda when it fails, so the test body goes on and the entry
        // below is missing from heard as well.
        QCOMPARE(event.source, &source);
        heard << QStringLiteral("all:") + event.property;
    });
    const Subscription named
        = source.subscribe(QStringLiteral("icon"), [&](const PropertyChangeEvent &event) {
              QCOMPARE(event.oldValue, QVariant(1));
              QCOMPARE(event.newValue, QVariant(2));
              heard << QStringLiteral("icon:") + event.property;
          });
    source.fire(QStringLiteral("icon"));
    // Reaches only the subscriber without a name filter, hence three entries from two events.
    source.fire(QStringLiteral("cpc"));
    QCOMPARE(heard, QStringList({"all:icon", "icon:icon", "all:cpc"}));
}

void RuntimeTest::cancellingDuringDeliveryStopsLaterDelivery()
{
    Source source;
    QStringList heard;
    // Declared ahead of the first handler, which captures it by reference, and assigned before
    // anything is fired.
    Subscription second;
    Subscription first = source.subscribe([&](const PropertyChangeEvent &) {
        heard << QStringLiteral("first");
        first.cancel(); // cancels itself while it runs
        // The second handler is still waiting for the same event at this point, so the
        // cancellation has to count for the delivery already in progress, not just for the next
        // one.
        second.cancel();
    });
    second
        = source.subscribe([&](const PropertyChangeEvent &) { heard << QStringLiteral("second"); });
    source.fire(QStringLiteral("a"));
    source.fire(QStringLiteral("b"));
    QCOMPARE(heard, QStringList({"first"}));
    QVERIFY(!source.hasSubscribers());
}

void RuntimeTest::subscribingDuringDeliveryWaitsForTheNextEvent()
{
    Source source;
    QStringList heard;
    // Keeps the new handles alive after the handler returns. Being non-empty also tells the
    // handler that the subscriptions were made, so event "b" adds no more.
    std::vector<Subscription> late;
    const Subscription first = source.subscribe([&](const PropertyChangeEvent &event) {
        heard << QStringLiteral("first:") + event.property;
        if (late.empty()) {
            // Enough subscriptions to make the subscriber list grow while this handler runs.
            for (int i = 0; i < 32; ++i)
                late.push_back(source.subscribe([&, i](const PropertyChangeEvent &event) {
                    // One of the 32 handlers records, so a single "late:b" entry is expected
                    // instead of 32.
                    if (i == 0)
                        heard << QStringLiteral("late:") + event.property;
                }));
        }
    });
    source.fire(QStringLiteral("a"));
    source.fire(QStringLiteral("b"));
    QCOMPARE(heard, QStringList({"first:a", "first:b", "late:b"}));
}

void RuntimeTest::handleOutlivesItsSource()
{
    Subscription subscription;
    {
        Source source;
        // The handle lives outside this block and the source inside it, so the closing brace
        // destroys the source while the handle still refers to it.
        subscription = source.subscribe([](const PropertyChangeEvent &) {});
        QVERIFY(subscription.isActive());
    }
    QVERIFY(!subscription.isActive());
    subscription.cancel(); // harmless
}

void RuntimeTest::listAnnouncesEveryChangeBeforeAndAfter()
{
    const ListPtr list = ObservableList::create({QStringLiteral("a"), QStringLiteral("b")});
    QStringList heard;
    const Subscription before = list->subscribeAboutToChange(
        [&](const ListChange &change) { heard << QStringLiteral("before ") + describe(change); });
    const Subscription after = list->subscribe([&](const ListChange &change) {
        QCOMPARE(change.source, list.get());
        heard << describe(change);
    });

    // The contents go from a b to a b c, z a b c, z A b c, z A b, x and finally nothing; the
    // indexes in the expected text follow from these steps.
    list->append(QStringLiteral("c"));
    list->insert(0, QStringLiteral("z"));
    list->replace(1, QStringLiteral("A"));
    list->removeAt(3);
    list->reset({QStringLiteral("x")});
    // Clearing is announced as a reset to zero items, not as a removal. The count of a reset is
    // the new size, so the earlier reset from three items to one reads 0+1.
    list->clear();

    QCOMPARE(heard,
        QStringList({"before added 2+1", "added 2+1", "before added 0+1", "added 0+1",
            "before replaced 1+1", "replaced 1+1", "before removed 3+1", "removed 3+1",
            "before reset 0+1", "reset 0+1", "before reset 0+0", "reset 0+0"}));
    QVERIFY(list->isEmpty());
}

void RuntimeTest::listStateIsOldBeforeAndNewAfter()
{
    const ListPtr list = ObservableList::create({QStringLiteral("a"), QStringLiteral("b")});
    QStringList seen;
    // Both handlers read the list itself and not the change, which shows when the contents switch.
    // Two starting items are needed so that first() still has something to return after the
    // removal.
    const Subscription before = list->subscribeAboutToChange(
        [&](const ListChange &) { seen << list->items().first().toString(); });
    const Subscription after
        = list->subscribe([&](const ListChange &) { seen << list->items().first().toString(); });
    list->removeAt(0);
    QCOMPARE(seen, QStringList({"a", "b"}));
}

void RuntimeTest::validatorReportsFailures()
{
    const Validator::Rule rule {&failWhenEmpty, 0, true, QStringLiteral("name is required")};
    const Validator validator(&rule, nullptr);
    QVERIFY(validator.required());
    QCOMPARE(validator.requiredFieldError(), QStringLiteral("name is required"));

    QVERIFY(!validator.validate(QStringLiteral("x")).hasFailures());
    // A null string also converts to empty text, so the rule reports it.
    const ValidationOutcome outcome = validator.validate(QString());
    QVERIFY(outcome.hasFailures());
    // Checked before first() is called: a mismatch returns from the test, so an empty list is
    // never accessed.
    QCOMPARE(outcome.results->size(), 1);
    // Refers into the list held by outcome, which therefore has to stay in scope for the checks
    // below.
    const ValidationFailure &failure = outcome.results->first();
    QVERIFY(failure.isError);
    QVERIFY(failure.subField.isEmpty());
    QVERIFY(failure.errorCode.isEmpty());
    QCOMPARE(failure.errorMessage, QStringLiteral("name is required"));
}

void RuntimeTest::iteratorWalksOnce()
{
    PropertyIterator names({QStringLiteral("uid"), QStringLiteral("keyword")});
    QStringList walked;
    while (names.hasNext())
        walked << names.next();
    QCOMPARE(walked, QStringList({"uid", "keyword"}));
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(RuntimeTest)
#include "tst_runtime.moc"
