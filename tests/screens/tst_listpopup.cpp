#include "platform/datamodel/ObservableList.h"
#include "platform/navigation/Navigator.h"
#include "platform/navigation/Screen.h"
#include "valueObjects/Keyword.h"
#include "valueObjects/ListItem.h"
#include "viewComponents/ListPopUp.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using datamodel::ListPtr;
using datamodel::ObservableList;
using datamodel::PropertyChangeEvent;
using valueObjects::ListItem;

namespace {

QVariant item(const QString &code, const QString &name)
{
    return QVariant::fromValue(ListItem {code, name});
}

ListPtr countries()
{
    return ObservableList::create(
        {item("US", "United States"), item("DE", "Germany"), item("FR", "France")});
}

QStringList rowLabels(const ListPopUp &popUp)
{
    QAbstractItemModel *model = popUp.list->model();
    const int role = model->roleNames().key("label");
    QStringList labels;
    for (int row = 0; row < model->rowCount(); ++row)
        labels << model->data(model->index(row, 0), role).toString();
    return labels;
}

// What the pop-up told its observers.
struct ChangeLog
{
    explicit ChangeLog(ListPopUp &popUp)
        : subscription(popUp.subscribe([this](const PropertyChangeEvent &e) { events << e; }))
    { }
    QStringList names() const
    {
        QStringList result;
        for (const PropertyChangeEvent &e : events)
            result << e.property;
        return result;
    }
    QList<PropertyChangeEvent> events;
    datamodel::Subscription subscription;
};

struct Closing
{
    bool commit = false;
    QVariantList data;
    int count = 0;
};

Closing *watchClose(ListPopUp *popUp, Closing *closing)
{
    QObject::connect(popUp, &ListPopUp::closed, [closing](bool commit, const QVariantList &data) {
        closing->commit = commit;
        closing->data = data;
        ++closing->count;
    });
    return closing;
}

// A navigator whose one tab shows a plain screen, the opener of the pop-ups.
struct OneScreen
{
    OneScreen()
    {
        navigator.registerScreen({"Screen", "Opener", false, false, {}}, [] { return new Screen; });
        navigator.addTab({"tab", "Tab", {}, "Screen"});
        navigator.start(0);
    }
    Screen *opener() const { return navigator.activeScreen(); }
    Navigator navigator;
};

} // namespace

// The list picker on its own: its properties and their notifications, its rows, and the two
// ways it closes.
class TestListPopUp : public QObject
{
    Q_OBJECT

private slots:
    void changesAreNotifiedWithOldAndNewValue()
    {
        Screen opener;
        ListPopUp popUp(&opener);
        ChangeLog log(popUp);
        const ListPtr first = countries();
        const ListPtr second = countries();

        popUp.setDataProvider(first);
        popUp.setDataProvider(first); // the same collection again: nothing to tell
        popUp.setDataProvider(second); // an equal collection is another one
        popUp.setLabelField("name");
        popUp.setLabelField(QString("na") + "me"); // an equal text is no change
        popUp.setAllowMultipleSelection(false); // as it starts
        popUp.setAllowMultipleSelection(true);
        QCOMPARE(log.names(),
            (QStringList {"dataProvider", "dataProvider", "labelField", "allowMultipleSelection"}));

        const PropertyChangeEvent &firstList = log.events[0];
        QCOMPARE(firstList.source, &popUp);
        QVERIFY(!firstList.oldValue.isValid());
        QCOMPARE(firstList.newValue.value<ListPtr>(), first);
        QCOMPARE(log.events[1].oldValue.value<ListPtr>(), first);
        QCOMPARE(log.events[1].newValue.value<ListPtr>(), second);
        QCOMPARE(log.events[2].oldValue.toString(), QString());
        QCOMPARE(log.events[2].newValue.toString(), QString("name"));
        QCOMPARE(log.events[3].oldValue.toBool(), false);
        QCOMPARE(log.events[3].newValue.toBool(), true);
        QCOMPARE(popUp.dataProvider(), second);
    }

    void selectedItemIsTheFirstOfSelectedItems()
    {
        Screen opener;
        ListPopUp popUp(&opener);
        QVERIFY(!popUp.selectedItem().isValid()); // unset
        const ListPtr items = countries();
        const ListPtr selection = ObservableList::create({});
        ChangeLog log(popUp);

        popUp.setSelectedItems(selection);
        QVERIFY(!popUp.selectedItem().isValid()); // empty
        popUp.setSelectedItem(items->at(1));
        QCOMPARE(popUp.selectedItems(), selection); // stored in it, not in a new list
        QCOMPARE(selection->size(), 1);
        popUp.setSelectedItem(items->at(1)); // the same item again
        popUp.setSelectedItem(item("DE", "Germany")); // an equal record made elsewhere
        QCOMPARE(log.names(), (QStringList {"selectedItems", "selectedItem", "selectedItem"}));
        QVERIFY(!log.events[1].oldValue.isValid());
        QCOMPARE(log.events[1].newValue.value<ListItem>().code, QString("DE"));

        popUp.setSelectedItem(items->at(2));
        QCOMPARE(selection->size(), 1); // replaces the first element
        QCOMPARE(popUp.selectedItem().value<ListItem>().name, QString("France"));
        QCOMPARE(log.events.last().oldValue.value<ListItem>().name, QString("Germany"));

        popUp.setSelectedItems(countries());
        QCOMPARE(popUp.selectedItem().value<ListItem>().code, QString("US"));
        QCOMPARE(log.names().last(), QString("selectedItems"));
    }

    void entitiesAreTheSameItemOnlyWhenTheSameObject()
    {
        Screen opener;
        ListPopUp popUp(&opener);
        popUp.setSelectedItems(ObservableList::create({}));
        const auto keyword = valueObjects::Keyword::staticEntityClass().create();
        const auto twin = valueObjects::Keyword::staticEntityClass().create();
        ChangeLog log(popUp);
        popUp.setSelectedItem(datamodel::entityVariant(keyword));
        popUp.setSelectedItem(datamodel::entityVariant(keyword));
        popUp.setSelectedItem(datamodel::entityVariant(twin));
        QCOMPARE(log.events.size(), 2);
    }

    void rowsShowTheLabelField_data()
    {
        QTest::addColumn<QString>("labelField");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("name") << "name" << QStringList {"United States", "Germany", "France"};
        QTest::newRow("code") << "code" << QStringList {"US", "DE", "FR"};
        QTest::newRow("no such field") << "flag" << QStringList {"", "", ""};
    }

    void rowsShowTheLabelField()
    {
        QFETCH(QString, labelField);
        QFETCH(QStringList, labels);
        Screen opener;
        ListPopUp popUp(&opener);
        popUp.setLabelField(labelField);
        popUp.setDataProvider(countries());
        QCOMPARE(rowLabels(popUp), labels);
    }

    void rowsFollowTheCollection()
    {
        Screen opener;
        ListPopUp popUp(&opener);
        const ListPtr items = countries();
        popUp.setDataProvider(items);
        popUp.setLabelField("name");
        items->append(item("IT", "Italy"));
        items->removeAt(0);
        items->replace(0, item("AT", "Austria"));
        QCOMPARE(rowLabels(popUp), (QStringList {"Austria", "France", "Italy"}));
        popUp.setDataProvider(nullptr);
        QCOMPARE(popUp.list->model()->rowCount(), 0);
    }

    void tappingARowClosesWithItsItem_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first row") << 0;
        QTest::newRow("last row") << 2;
    }

    void tappingARowClosesWithItsItem()
    {
        QFETCH(int, row);
        OneScreen shown;
        QPointer<ListPopUp> popUp = new ListPopUp(shown.opener());
        Closing closing;
        watchClose(popUp, &closing);
        const ListPtr items = countries();
        popUp->setDataProvider(items);
        popUp->setLabelField("name");
        shown.navigator.openPopUp(shown.opener(), popUp);
        QCOMPARE(popUp->list->selectedIndex(), -1); // opens with nothing selected

        popUp->list->select(row);
        QCOMPARE(closing.count, 1);
        QVERIFY(closing.commit);
        QCOMPARE(closing.data.size(), 1);
        QVERIFY(closing.data.first().constData() == items->at(row).constData()); // the item itself
        QVERIFY(popUp->isClosed());
        QCOMPARE(shown.navigator.popUp(), nullptr);

        popUp->list->select(row == 0 ? 1 : 0); // a closed pop-up closes no more
        popUp->closePopUp(true);
        QCOMPARE(closing.count, 1);
        QTRY_VERIFY(popUp.isNull()); // it serves one choice
    }

    void theCloseLabelAndTheBackKeyCloseWithoutCommit_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::addColumn<bool>("empty");
        QTest::newRow("close label") << false << false;
        QTest::newRow("back key") << true << false;
        QTest::newRow("close label, nothing listed") << false << true;
    }

    void theCloseLabelAndTheBackKeyCloseWithoutCommit()
    {
        QFETCH(bool, backKey);
        QFETCH(bool, empty);
        Screen opener;
        auto *popUp = new ListPopUp(&opener);
        Closing closing;
        watchClose(popUp, &closing);
        popUp->setDataProvider(empty ? ObservableList::create({}) : countries());
        popUp->setLabelField("name");
        if (backKey)
            popUp->backKey_pressHandler();
        else
            popUp->closeLabel_clickHandler();
        QCOMPARE(closing.count, 1);
        QVERIFY(!closing.commit);
        QVERIFY(closing.data.isEmpty()); // the list's selection: none
    }

    void itIsClosedBeforeItTells()
    {
        OneScreen shown;
        auto *popUp = new ListPopUp(shown.opener());
        QSignalSpy changes(&shown.navigator, &Navigator::popUpChanged);
        shown.navigator.openPopUp(shown.opener(), popUp);
        QCOMPARE(shown.navigator.popUp(), popUp);
        Navigator *navigator = &shown.navigator;
        QObject *heldWhenTold = popUp;
        connect(popUp, &ListPopUp::closed, [&] { heldWhenTold = navigator->popUp(); });
        popUp->closeLabel_clickHandler();
        QCOMPARE(heldWhenTold, nullptr); // closed first, then told
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestListPopUp)
#include "tst_listpopup.moc"
