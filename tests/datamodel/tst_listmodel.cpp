// The list model over an observable list: its roles, its rows, the signals views rely on,
// and QML delegates that read the entities' properties by name.

#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"

#include "core/valueObjects/Keyword.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

using namespace datamodel;
using valueObjects::Keyword;

namespace {

// Drives an EntityListModel from the side of its data and checks what it shows and signals. The
// helpers build lists of Keyword entities, column() reads one property back through the model's
// roles, and SignalLog turns signals into short texts. A test typically hands a list to the model,
// changes the list or an entity in it, and compares the signals and the rows. Spies and logs are
// attached after setList() where the reset from that call must not be counted. The last test reads
// the same roles from delegates in a QML Repeater.
std::shared_ptr<Keyword> keyword(const QString &text, bool complete = true)
{
    auto made = std::make_shared<Keyword>();
    made->setKeyword(text);
    made->setComplete(complete);
    return made;
}

// Each text becomes a new entity with complete set to true and uid left at its default, so these
// rows differ just in their keyword.
ListPtr keywords(const QStringList &texts)
{
    const ListPtr list = ObservableList::create();
    for (const QString &text : texts)
        list->append(keyword(text));
    return list;
}

// Takes the path a view takes: look up the role, then ask data() row by row. A null value comes
// out equal to "", so a test for null has to look at the QVariant itself.
QStringList column(const EntityListModel &model, const char *property)
{
    const int role = model.roleForProperty(QLatin1String(property));
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row).data(role).toString();
    return values;
}

// Rows written "7 seo" (uid 7, keyword "seo", complete) or "7 seo ~" (still running).
ListPtr rowsOf(const QStringList &rowTexts)
{
    const ListPtr list = ObservableList::create();
    for (const QString &rowText : rowTexts) {
        const QStringList parts = rowText.split(u' ');
        // value(2) gives a null string when there is no third part, where at(2) would assert. "7
        // seo" therefore yields complete = true and "7 seo ~" yields false. The space is the
        // separator, so a keyword in these rows has to be a single word.
        auto row = keyword(parts.at(1), parts.value(2) != u"~");
        row->setUid(parts.at(0).toInt());
        list->append(row);
    }
    return list;
}

// What a model tells its views, one entry a signal.
struct SignalLog
{
    explicit SignalLog(EntityListModel &model)
    {
        // Both ends are inclusive, as in Qt's signals: a single row reads "changed 1-1", and two
        // rows added after row 0 read "inserted 1-2".
        const auto range = [this](const char *what, int first, int last) {
            told << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
        };
        // With context as the receiver, the connections end when the log is destroyed, even if the
        // model lives on.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context,
            [range](const QModelIndex &, int first, int last) { range("inserted", first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &context,
            [range](const QModelIndex &, int first, int last) { range("removed", first, last); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &context,
            [range](const QModelIndex &first, const QModelIndex &last) {
                range("changed", first.row(), last.row());
            });
        // Logged so that a full reset cannot pass unnoticed where a test expects single ranges.
        QObject::connect(
            &model, &QAbstractItemModel::modelReset, &context, [this] { told << "reset"; });
    }

    QObject context;
    QStringList told;
};

} // namespace

class ListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void rolesAreThePropertyNames();
    void rowsReadTheEntities();
    void followsTheListContent();
    void followsThePropertiesOfItsRows();
    void stopsFollowingWhatItNoLongerShows();
    void swappingTheListResets();
    void swappingKeepingRowsTellsOnlyWhatDiffers_data();
    void swappingKeepingRowsTellsOnlyWhatDiffers();
    void modelsHearOnlyTheirOwnRows();
    void listOfTexts();
    void qmlDelegatesReadRolesByName();
};

void ListModelTest::rolesAreThePropertyNames()
{
    const EntityListModel model(&Keyword::staticEntityClass());
    QStringList names;
    for (const QByteArray &name : model.roleNames())
        names << QString::fromUtf8(name);
    // roleNames() is a hash with no fixed order, so the names are sorted before they are compared.
    names.sort();
    QCOMPARE(names, QStringList({"complete", "entity", "group", "keyword", "uid"}));
    QCOMPARE(model.roleNames().value(model.roleForProperty(QStringLiteral("group"))), "group");
    QCOMPARE(model.roleForProperty(QStringLiteral("nosuch")), -1);
}

void ListModelTest::rowsReadTheEntities()
{
    EntityListModel model(&Keyword::staticEntityClass());
    // Watches the model's signals and checks that rows, indexes and data stay consistent with
    // them; a violation fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ListPtr list = keywords({"seo", "ads"});
    auto up = std::make_shared<Keyword>();
    up->setGroup(QStringLiteral(".."));
    // This entity has just its group set, so row 0 offers a null text, a set text and a default
    // number side by side.
    list->insert(0, entityVariant(up));
    model.setList(list);

    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.count(), 3);
    const QModelIndex first = model.index(0);
    QVERIFY(!first.data(model.roleForProperty(QStringLiteral("keyword"))).isValid()); // null
    QCOMPARE(first.data(model.roleForProperty(QStringLiteral("group"))), QVariant(".."));
    QCOMPARE(first.data(model.roleForProperty(QStringLiteral("uid"))), QVariant(0));
    QCOMPARE(
        model.index(1).data(model.roleForProperty(QStringLiteral("complete"))), QVariant(true));
    // Compared by address: the role hands out the entity in the list and not a copy of it.
    QCOMPARE(entityFromVariant(first.data(EntityListModel::EntityRole)), up.get());
    QCOMPARE(model.entityAt(0), up);
    // Three rows, so 3 is one past the end, and the answer is null instead of an error.
    QCOMPARE(model.entityAt(3), nullptr);
    // A model with an entity class has nothing under the display role; listOfTexts() shows the
    // opposite case.
    QVERIFY(!model.index(1).data(Qt::DisplayRole).isValid());
}

void ListModelTest::followsTheListContent()
{
    EntityListModel model(&Keyword::staticEntityClass());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ListPtr list = keywords({"a", "b"});
    model.setList(list);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counted(&model, &EntityListModel::countChanged);

    list->insert(1, entityVariant(keyword(QStringLiteral("x"))));
    QCOMPARE(inserted.size(), 1);
    // The arguments of rowsInserted and rowsRemoved are parent, first and last, so index 1 is the
    // first row.
    QCOMPARE(inserted[0][1].toInt(), 1);
    QCOMPARE(column(model, "keyword"), QStringList({"a", "x", "b"}));

    list->replace(2, entityVariant(keyword(QStringLiteral("B"))));
    // A replacement is told as a change of row 2 and not as a removal with an insertion, so a view
    // can keep that row.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].value<QModelIndex>().row(), 2);
    QCOMPARE(column(model, "keyword"), QStringList({"a", "x", "B"}));

    list->removeAt(0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 0);
    QCOMPARE(column(model, "keyword"), QStringList({"x", "B"}));

    list->reset({entityVariant(keyword(QStringLiteral("only")))});
    QCOMPARE(reset.size(), 1);
    QCOMPARE(column(model, "keyword"), QStringList({"only"}));
    QCOMPARE(counted.size(), 3); // insert, remove, reset; the replacement kept the count
}

void ListModelTest::followsThePropertiesOfItsRows()
{
    EntityListModel model(&Keyword::staticEntityClass());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto shared = keyword(QStringLiteral("twice"));
    const ListPtr list = keywords({"a"});
    list->append(shared);
    list->append(shared); // the same entity in two rows
    model.setList(list);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.entityAt(0)->setValue(QStringLiteral("complete"), false);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].value<QModelIndex>().row(), 0);
    // Argument 2 of dataChanged is the list of roles. It has to name the one property that
    // changed, so that views need not read the whole row again.
    QCOMPARE(changed[0][2].value<QList<int>>(),
        QList<int>({model.roleForProperty(QStringLiteral("complete"))}));

    changed.clear();
    shared->setKeyword(QStringLiteral("renamed"));
    QList<int> rows;
    // Reads just the first row of each signal, so rows 1 and 2 must arrive as two signals; one
    // signal for the range 1-2 would give {1}. Their order is left open, hence the sort.
    for (const QList<QVariant> &signal : changed)
        rows << signal[0].value<QModelIndex>().row();
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, QList<int>({1, 2}));
    QCOMPARE(column(model, "keyword"), QStringList({"a", "renamed", "renamed"}));
}

void ListModelTest::stopsFollowingWhatItNoLongerShows()
{
    EntityListModel model(&Keyword::staticEntityClass());
    const auto removed = keyword(QStringLiteral("removed"));
    const auto replaced = keyword(QStringLiteral("replaced"));
    const ListPtr list = keywords({"a"});
    list->append(removed);
    list->append(replaced);
    model.setList(list);
    list->removeAt(1);
    // After the removal the entity to be replaced has moved from row 2 to row 1.
    list->replace(1, entityVariant(keyword(QStringLiteral("new"))));
    // Created after the replacement, which emits dataChanged itself; from here on the count must
    // stay at zero.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    removed->setKeyword(QStringLiteral("x"));
    replaced->setKeyword(QStringLiteral("y"));
    QCOMPARE(changed.size(), 0);

    const ListPtr old = list;
    model.setList(keywords({"b"}));
    // The old list is still alive and still changes, both in its content and in the entity at its
    // row 0. Neither may reach the model, which now shows another list.
    old->append(keyword(QStringLiteral("late")));
    std::static_pointer_cast<Keyword>(old->entityPtrAt(0))->setKeyword(QStringLiteral("z"));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(column(model, "keyword"), QStringList({"b"}));
}

// Several models at once, as the screens on the stacks have them: a change reaches the models
// that show the entity, and no model that is gone.
void ListModelTest::modelsHearOnlyTheirOwnRows()
{
    const auto shared = keyword(QStringLiteral("shared"));
    const auto onlyFirst = keyword(QStringLiteral("first"));
    const ListPtr firstList = keywords({});
    firstList->append(shared);
    firstList->append(onlyFirst);
    const ListPtr secondList = keywords({"other"});
    // shared sits in row 0 of the first list and in row 1 of the second, so a model that reported
    // the other's row number would be caught.
    secondList->append(shared);

    EntityListModel first(&Keyword::staticEntityClass());
    // On the heap, so that it can be destroyed in the middle of the test.
    auto second = std::make_unique<EntityListModel>(&Keyword::staticEntityClass());
    first.setList(firstList);
    second->setList(secondList);
    QSignalSpy firstChanged(&first, &QAbstractItemModel::dataChanged);
    QSignalSpy secondChanged(second.get(), &QAbstractItemModel::dataChanged);

    onlyFirst->setKeyword(QStringLiteral("first, renamed"));
    QCOMPARE(firstChanged.size(), 1);
    QCOMPARE(firstChanged[0][0].value<QModelIndex>().row(), 1);
    QCOMPARE(secondChanged.size(), 0);

    shared->setComplete(false);
    QCOMPARE(firstChanged.size(), 2);
    QCOMPARE(firstChanged[1][0].value<QModelIndex>().row(), 0);
    QCOMPARE(secondChanged.size(), 1);
    QCOMPARE(secondChanged[0][0].value<QModelIndex>().row(), 1);

    // The first model's views drop the second model while they hear of a change.
    QObject::connect(&first, &QAbstractItemModel::dataChanged, &first, [&] { second.reset(); });
    // Both models show this entity. The slot above destroys the second one while the change is
    // still being delivered, so delivery has to cope with a listener that vanishes on the way.
    // secondChanged is not read after this point.
    shared->setKeyword(QStringLiteral("shared, renamed"));
    QVERIFY(!second);
    QCOMPARE(firstChanged.size(), 3);
    shared->setKeyword(QStringLiteral("again"));
    QCOMPARE(firstChanged.size(), 4);

    // New content in place of the old: only the new rows are heard.
    const auto fresh = keyword(QStringLiteral("fresh"));
    firstList->reset({entityVariant(fresh)});
    onlyFirst->setKeyword(QStringLiteral("gone"));
    // Still 4: the new content is told as a reset and not as dataChanged, and the entity that left
    // the list is no longer followed.
    QCOMPARE(firstChanged.size(), 4);
    fresh->setKeyword(QStringLiteral("fresh, renamed"));
    QCOMPARE(firstChanged.size(), 5);
    QCOMPARE(column(first, "keyword"), QStringList({"fresh, renamed"}));
}

void ListModelTest::swappingTheListResets()
{
    EntityListModel model(&Keyword::staticEntityClass());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Both spies are attached before the first setList(), so its reset and its change of count
    // from 0 to 2 are the ones counted below.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy counted(&model, &EntityListModel::countChanged);
    const ListPtr list = keywords({"a", "b"});
    model.setList(list);
    model.setList(list); // the same list again: nothing to do
    QCOMPARE(reset.size(), 1);
    QCOMPARE(counted.size(), 1);
    // A null list is allowed and leaves the model empty, again with a reset.
    model.setList(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.size(), 2);
    list->append(keyword(QStringLiteral("unseen")));
    QCOMPARE(model.rowCount(), 0);
}

void ListModelTest::swappingKeepingRowsTellsOnlyWhatDiffers_data()
{
    QTest::addColumn<bool>("keyed"); // rows are told apart by uid, else by all their values
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("next");
    QTest::addColumn<QStringList>("told");
    const QStringList abc {"1 a", "2 b", "3 c"};
    QTest::newRow("the same rows again") << true << abc << abc << QStringList {};
    QTest::newRow("the same rows, unkeyed") << false << abc << abc << QStringList {};
    QTest::newRow("a research completes")
        << true << QStringList {"1 a", "2 b ~", "3 c"} << abc << QStringList {"changed 1-1"};
    // Row 1 between them is equal on both sides, so two separate ranges are expected and not one
    // range 0-2.
    QTest::newRow("two complete, apart") << true << QStringList {"1 a ~", "2 b", "3 c ~"} << abc
                                         << QStringList {"changed 0-0", "changed 2-2"};
    // Without a key, rows match just when all their values agree. "2 b ~" and "2 b" differ in
    // complete, so they count as two different rows and the first is taken out before the second
    // goes in.
    QTest::newRow("a research completes, unkeyed")
        << false << QStringList {"1 a", "2 b ~", "3 c"} << abc
        << QStringList {"removed 1-1", "inserted 1-1"};
    QTest::newRow("a new one at the top")
        << true << QStringList {"1 a", "2 b"} << QStringList {"9 n ~", "1 a", "2 b"}
        << QStringList {"inserted 0-0"};
    // Neighbouring new rows are joined into one signal.
    QTest::newRow("two new ones at the end")
        << true << QStringList {"1 a"} << QStringList {"1 a", "8 x", "9 y"}
        << QStringList {"inserted 1-2"};
    QTest::newRow("one gone from the middle")
        << true << abc << QStringList {"1 a", "3 c"} << QStringList {"removed 1-1"};
    // The position is the same but the uid goes from 2 to 4, so this is a different row and not a
    // changed one.
    QTest::newRow("one in another's place") << true << abc << QStringList {"1 a", "4 d", "3 c"}
                                            << QStringList {"removed 1-1", "inserted 1-1"};
    // The removal comes first: rows 0 and 1 go, and the new row then enters the empty model at 0.
    QTest::newRow("nothing alike") << true << QStringList {"1 a", "2 b"} << QStringList {"3 c"}
                                   << QStringList {"removed 0-1", "inserted 0-0"};
    QTest::newRow("from no rows") << true << QStringList {} << QStringList {"1 a"}
                                  << QStringList {"inserted 0-0"};
    QTest::newRow("to no rows") << true << abc << QStringList {} << QStringList {"removed 0-2"};
}

// A reload that lists the rows again tells views only of what differs, so that they keep
// their delegates and where they were scrolled to; afterwards the model shows and follows
// the new list alone.
void ListModelTest::swappingKeepingRowsTellsOnlyWhatDiffers()
{
    QFETCH(bool, keyed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, next);
    QFETCH(QStringList, told);
    EntityListModel model(&Keyword::staticEntityClass());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The key must be in place before setListKeepingRows() matches the rows. Without one the model
    // falls back to comparing values.
    if (keyed)
        model.setRowKey([](const Entity &row) { return row.value(QStringLiteral("uid")); });
    const ListPtr before = rowsOf(shown);
    model.setList(before);
    // Attached after setList(), so the reset of the first fill stays out of the log.
    SignalLog log(model);
    QSignalSpy counted(&model, &EntityListModel::countChanged);
    // rowsOf() builds new entities each time, so even rows that read the same are different
    // objects in the two lists. Matching has to go by key or value, not by address.
    const ListPtr after = rowsOf(next);
    model.setListKeepingRows(after);

    QCOMPARE(log.told, told);
    // At most one signal for the whole swap. "one in another's place" removes and inserts, but
    // goes from 3 rows to 3 and must give none; "nothing alike" goes from 2 to 1 and gives one.
    QCOMPARE(counted.size(), shown.size() == next.size() ? 0 : 1);
    QCOMPARE(model.list(), after);
    QStringList texts;
    // Takes the second field of the row text: "2 b ~" gives "b".
    for (const QString &row : next)
        texts << row.section(u' ', 1, 1);
    QCOMPARE(column(model, "keyword"), texts);
    // Rows for which nothing was told must also hand out the entity from the new list, although
    // their values are the same as before.
    for (int row = 0; row < after->size(); ++row)
        QCOMPARE(model.entityAt(row).get(), after->entityAt(row));

    // The new rows' changes are told, the old rows' are not, and so are the list's.
    for (int row = 0; row < before->size(); ++row)
        before->entityAt(row)->setValue(QStringLiteral("keyword"), QStringLiteral("old"));
    QCOMPARE(log.told, told);
    if (!after->isEmpty()) {
        after->entityAt(0)->setValue(QStringLiteral("keyword"), QStringLiteral("renamed"));
        QCOMPARE(log.told.constLast(), QString("changed 0-0"));
    }
    after->append(keyword(QStringLiteral("appended")));
    QCOMPARE(model.rowCount(), next.size() + 1);
    before->append(keyword(QStringLiteral("unseen")));
    QCOMPARE(model.rowCount(), next.size() + 1);
}

void ListModelTest::listOfTexts()
{
    // No entity class: the list holds plain texts, which appear under the display role, the
    // default role of data().
    EntityListModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ListPtr categories
        = ObservableList::create({QStringLiteral("news"), QStringLiteral("apps")});
    model.setList(categories);
    QCOMPARE(model.roleNames().value(Qt::DisplayRole), "display");
    QCOMPARE(model.index(1).data(), QVariant("apps"));
    categories->append(QStringLiteral("seo"));
    QCOMPARE(model.rowCount(), 3);
}

void ListModelTest::qmlDelegatesReadRolesByName()
{
    EntityListModel model(&Keyword::staticEntityClass());
    const ListPtr list = keywords({"seo"});
    auto group = std::make_shared<Keyword>();
    group->setGroup(QStringLiteral("Clients"));
    list->append(group);
    model.setList(list);

    QQmlEngine engine;
    // Set before the component is created, so that keywordsModel resolves in the delegates. The
    // model is declared before the engine and therefore outlives it.
    engine.rootContext()->setContextProperty(QStringLiteral("keywordsModel"), &model);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            property alias rows: repeater
            Repeater {
                id: repeater
                model: keywordsModel
                delegate: Item {
                    property var label: group ? group : keyword
                    property bool done: complete
                    property var word: keyword
                }
            }
        })",
        QUrl());
    const std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // The alias rows in the root item makes the Repeater reachable from here.
    QObject *repeater = root->property("rows").value<QObject *>();
    // itemAt() is called by name through the meta-object, so this code needs no C++ declaration of
    // the Repeater's class.
    const auto delegate = [&](int row) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(
            repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    };
    QCOMPARE(repeater->property("count").toInt(), 2);
    // Row 0 has no group, so the expression falls through to keyword; row 1 has one and shows
    // "Clients".
    QCOMPARE(delegate(0)->property("label"), QVariant("seo"));
    QCOMPARE(delegate(0)->property("done"), QVariant(true));
    QCOMPARE(delegate(1)->property("label"), QVariant("Clients"));
    QVERIFY(!delegate(1)->property("word").isValid()); // null text reads as undefined

    // Changes the entity and not the delegate: the binding on label has to be evaluated again
    // because of the model's dataChanged.
    std::static_pointer_cast<Keyword>(model.entityAt(0))->setKeyword(QStringLiteral("seo tools"));
    QCOMPARE(delegate(0)->property("label"), QVariant("seo tools"));
    list->append(keyword(QStringLiteral("running"), false));
    QCOMPARE(repeater->property("count").toInt(), 3);
    QCOMPARE(delegate(2)->property("done"), QVariant(false));
}

// Qt Quick items need a GUI application, so the variant without one would not do here.
QTEST_MAIN(ListModelTest)
#include "tst_listmodel.moc"
