/*
 * Exercises a list picker pop-up through its public surface: setters, search input, list selection
 * and close handlers. Most tests put a pop-up on a bare Screen; those that need it really open go
 * through OneScreen, whose navigator opens it and lets go of it when it closes. ChangeLog records
 * property notifications and Closing records the outcome of the closed signal, while rowLabels
 * reads what is shown and rowLabelsOf what the collection holds, so a test can compare the two.
 * Methods ending in _data supply the table rows that the test of the same name fetches, column by
 * column.
 */
#include "core/datamodel/ObservableList.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Screen.h"
#include "core/ui/ListPopUp.h"
#include "core/ui/ListPopUpFilter.h"
#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/ListItem.h"
#include "research/KeywordChoices.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using datamodel::ListPtr;
using datamodel::ObservableList;
using datamodel::PropertyChangeEvent;
using valueObjects::ListItem;

namespace {

// Collections hold QVariants, so each record is wrapped here. Every call makes a new record, equal
// in content to another with the same arguments but not the same instance; several tests depend on
// that difference.
QVariant item(const QString &code, const QString &name)
{
    return QVariant::fromValue(ListItem {code, name});
}

// Each call builds a new collection, so two calls give lists with equal content that are still two
// different lists.
ListPtr countries()
{
    return ObservableList::create(
        {item("US", "United States"), item("DE", "Germany"), item("FR", "France")});
}

// Names as a country list writes them, accents and all.
ListPtr manyCountries()
{
    QVariantList items;
    // The code is just the first two letters in upper case, so "United Kingdom" and "United
    // States" both get "UN" and tests on this list must identify rows by name. The order matters
    // as well: tests use fixed positions such as 3 for Germany, 6 for United Kingdom and 7 for
    // United States.
    for (const char *name : {"Åland Islands", "Côte d’Ivoire", "Curaçao", "Germany", "Réunion",
             "Türkiye", "United Kingdom", "United States", "Færøerne"})
        items << item(QString::fromUtf8(name).left(2).toUpper(), QString::fromUtf8(name));
    return ObservableList::create(items);
}

// Reads through the model behind the visible list, so the result is what remains after any search,
// in the order shown.
QStringList rowLabels(const ListPopUp &popUp)
{
    QAbstractItemModel *model = popUp.list->model();
    // The role number is looked up by its name, so the helper needs no knowledge of the model's
    // own constants.
    const int role = model->roleNames().key("label");
    QStringList labels;
    for (int row = 0; row < model->rowCount(); ++row)
        labels << model->data(model->index(row, 0), role).toString();
    return labels;
}

// Reads the collection directly, past the pop-up's model, which makes it the yardstick for rows
// that should be unfiltered or untouched.
QStringList rowLabelsOf(const ListPtr &items)
{
    QStringList names;
    for (qsizetype i = 0; i < items->size(); ++i)
        names << items->at(i).value<ListItem>().name;
    return names;
}

// What the pop-up told its observers.
struct ChangeLog
{
    // The callback captures this, so a log must stay where it was built and not be copied or
    // moved. Tests declare it after the pop-up, so it is destroyed first. Only changes made after
    // its construction are recorded.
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
    // Must stay declared before the subscription: members are built in this order and destroyed in
    // reverse, so the list exists for as long as the callback can write to it.
    QList<PropertyChangeEvent> events;
    datamodel::Subscription subscription;
};

struct Closing
{
    bool commit = false;
    QVariantList data;
    // Counts the signals, which tells "closed without commit" from "never closed", and shows a
    // second closing that the other two fields would hide.
    int count = 0;
};

// The connection lasts as long as the pop-up and writes through the bare pointer, so the Closing
// must still exist whenever the pop-up closes.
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
    // The order counts: the tab refers to its screen by the registered name "Screen", and only
    // after start is there an active screen for opener() to return.
    OneScreen()
    {
        navigator.registerScreen(
            {"Screen", "Opener", false, false, {}, {}}, [] { return new Screen; });
        navigator.addTab({"tab", "Tab", {}, "Screen"});
        navigator.start(0);
    }
    Screen *opener() const { return navigator.activeScreen(); }
    // A pop-up over the screen listing the items by name, as the new research form opens it.
    ListPopUp *open(const ListPtr &items, Closing *closing)
    {
        // The watcher is connected before the pop-up opens, so no closing can be missed. The
        // caller gets a plain pointer to an object that goes away by itself after closing; hold it
        // in a QPointer if it is used beyond that.
        auto *popUp = new ListPopUp(opener());
        watchClose(popUp, closing);
        popUp->setDataProvider(items);
        popUp->setLabelField("name");
        navigator.openPopUp(opener(), popUp);
        return popUp;
    }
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
        // Seven setter calls give four notifications, because setting a value already held is
        // silent. The indexes 0 to 3 used below follow this order.
        QCOMPARE(log.names(),
            (QStringList {"dataProvider", "dataProvider", "labelField", "allowMultipleSelection"}));

        const PropertyChangeEvent &firstList = log.events[0];
        QCOMPARE(firstList.source, &popUp);
        // No list was set before the first one, so the old value is an invalid variant and not an
        // empty collection.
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

    // There is one selection, seen in two ways: the single item is read from, and written to, the
    // first place of the selectedItems collection.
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
        // Four setter calls, three notifications: only the repeated items->at(1) is silent. The
        // record built separately has the same code and name, yet counts as a change, so sameness
        // here goes by instance and not by content.
        QCOMPARE(log.names(), (QStringList {"selectedItems", "selectedItem", "selectedItem"}));
        QVERIFY(!log.events[1].oldValue.isValid());
        QCOMPARE(log.events[1].newValue.value<ListItem>().code, QString("DE"));

        popUp.setSelectedItem(items->at(2));
        QCOMPARE(selection->size(), 1); // replaces the first element
        QCOMPARE(popUp.selectedItem().value<ListItem>().name, QString("France"));
        QCOMPARE(log.events.last().oldValue.value<ListItem>().name, QString("Germany"));

        // Swapping the whole collection changes the single item too, from France to United States,
        // but it is announced only as selectedItems; no selectedItem notification follows.
        popUp.setSelectedItems(countries());
        QCOMPARE(popUp.selectedItem().value<ListItem>().code, QString("US"));
        QCOMPARE(log.names().last(), QString("selectedItems"));
    }

    // Two keywords fresh from the same entity class count as different items. The log starts after
    // the empty selection is set, so of the three calls it holds two events: the first keyword and
    // its twin.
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
        // An unknown field still yields one row per item, each with an empty label, rather than no
        // rows or an error.
        QTest::newRow("no such field") << "flag" << QStringList {"", "", ""};
    }

    void rowsShowTheLabelField()
    {
        QFETCH(QString, labelField);
        QFETCH(QStringList, labels);
        Screen opener;
        ListPopUp popUp(&opener);
        // The label field is set before the list here and after it in other tests; the rows must
        // come out right in either order.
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
        // Starting from US, DE, FR, the append gives US, DE, FR, IT, the removal leaves DE, FR,
        // IT, and the replacement puts Austria where Germany stood. No setter is called again, so
        // the rows must follow the collection's own changes.
        QCOMPARE(rowLabels(popUp), (QStringList {"Austria", "France", "Italy"}));
        // Null is a valid list: the rows go, but the model stays and can still be asked for its
        // count.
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
        Closing closing;
        const ListPtr items = countries();
        // The QPointer turns null when the pop-up is deleted, which is how the last check of this
        // test sees it go.
        QPointer<ListPopUp> popUp = shown.open(items, &closing);
        QCOMPARE(popUp->list->selectedIndex(), -1); // opens with nothing selected

        popUp->list->select(row);
        QCOMPARE(closing.count, 1);
        QVERIFY(closing.commit);
        QCOMPARE(closing.data.size(), 1);
        // Compares addresses, not content: both variants must share the same stored record. An
        // equal copy built by the pop-up would pass a comparison by value but fail here.
        QVERIFY(closing.data.first().constData() == items->at(row).constData()); // the item itself
        QVERIFY(popUp->isClosed());
        QCOMPARE(shown.navigator.popUp(), nullptr);

        // Picks a row other than the one tapped before, so the selection really changes and the
        // count would rise if a closed pop-up still reacted.
        popUp->list->select(row == 0 ? 1 : 0); // a closed pop-up closes no more
        popUp->closePopUp(true);
        QCOMPARE(closing.count, 1);
        // Deletion comes later, through the event loop, so the pop-up could still be used in the
        // lines above. QTRY_VERIFY keeps processing events until the pointer is null or its
        // timeout is reached.
        QTRY_VERIFY(popUp.isNull()); // it serves one choice
    }

    void theCloseLabelAndTheBackKeyCloseWithoutCommit_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("searched");
        QTest::newRow("close label") << false << false << "";
        QTest::newRow("back key") << true << false << "";
        QTest::newRow("close label, nothing listed") << false << true << "";
        // One row left by the search, and still nothing chosen.
        QTest::newRow("close label after a search") << false << false << "germ";
        QTest::newRow("back key after a search") << true << false << "germ";
    }

    // The pop-up is never opened through a navigator here, so both handlers must be able to close
    // it without one. A search that leaves one row must not be taken for a choice.
    void theCloseLabelAndTheBackKeyCloseWithoutCommit()
    {
        QFETCH(bool, backKey);
        QFETCH(bool, empty);
        QFETCH(QString, searched);
        Screen opener;
        auto *popUp = new ListPopUp(&opener);
        Closing closing;
        watchClose(popUp, &closing);
        popUp->setDataProvider(empty ? ObservableList::create({}) : countries());
        popUp->setLabelField("name");
        popUp->filterInput->setText(searched);
        if (backKey)
            popUp->backKey_pressHandler();
        else
            popUp->closeLabel_clickHandler();
        QCOMPARE(closing.count, 1);
        QVERIFY(!closing.commit);
        QVERIFY(closing.data.isEmpty()); // the list's selection: none
    }

    void theSearchNarrowsTheRows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // The expected full list comes from the collection itself, so the unfiltered cases also
        // check the order.
        const QStringList all = rowLabelsOf(manyCountries());
        QTest::newRow("nothing typed") << "" << all;
        QTest::newRow("only spaces") << "   " << all;
        QTest::newRow("start of a name") << "germ" << QStringList {"Germany"};
        QTest::newRow("upper case") << "GERMANY" << QStringList {"Germany"};
        QTest::newRow("spaces around") << " germ " << QStringList {"Germany"};
        QTest::newRow("inside a name, in order")
            << "nited" << QStringList {"United Kingdom", "United States"};
        // Both the typed text and the names are reduced to plain lower-case letters before they
        // are compared, so accents may be present or absent on either side.
        QTest::newRow("accent in the name, none typed") << "cote" << QStringList {"Côte d’Ivoire"};
        QTest::newRow("cedilla") << "curacao" << QStringList {"Curaçao"};
        QTest::newRow("ring") << "aland" << QStringList {"Åland Islands"};
        QTest::newRow("accent typed") << "RÉUNION" << QStringList {"Réunion"};
        QTest::newRow("accent typed, none in the name") << "gérmany" << QStringList {"Germany"};
        // The letters æ and ø do not split into a base letter and an accent, so they need
        // replacements of their own: æ becomes "ae" and ø becomes "o", which turns Færøerne into
        // "faeroerne".
        QTest::newRow("letters without a separable accent")
            << "faeroerne" << QStringList {"Færøerne"};
        // The name has a typographic apostrophe and the typed text a straight one; they must count
        // as the same character.
        QTest::newRow("keyboard apostrophe") << "d'ivoire" << QStringList {"Côte d’Ivoire"};
        // The text runs across the gap between the words: the last letter of "United", the space,
        // then "States".
        QTest::newRow("two words") << "d states" << QStringList {"United States"};
        QTest::newRow("no match") << "atlantis" << QStringList {};
    }

    void theSearchNarrowsTheRows()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Screen opener;
        ListPopUp popUp(&opener);
        popUp.setDataProvider(manyCountries());
        popUp.setLabelField("name");
        popUp.filterInput->setText(typed);
        QCOMPARE(rowLabels(popUp), shown);
        // The list is never empty in this test, so the label must show exactly when the search
        // leaves no row.
        QCOMPARE(popUp.noMatchLabel->isVisible(), shown.isEmpty());
        popUp.filterInput->setText(QString()); // cleared: every row again
        QCOMPARE(rowLabels(popUp).size(), popUp.dataProvider()->size());
        QVERIFY(!popUp.noMatchLabel->isVisible());
    }

    // The search is presentation: the collection, the properties and their notifications
    // stay as they are, and the rules of closing hold for the rows shown.
    void aTapOnAShownRowChoosesThatRowsItem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("chosen");
        // "united" leaves United Kingdom in row 0 and United States in row 1, so a tap on row 1
        // must be mapped back to position 7 of the collection. Using the shown row directly would
        // pick Côte d’Ivoire.
        QTest::newRow("second of two") << "united" << 1 << "United States";
        QTest::newRow("only one") << "türk" << 0 << "Türkiye";
        QTest::newRow("nothing typed") << "" << 3 << "Germany";
    }

    void aTapOnAShownRowChoosesThatRowsItem()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, chosen);
        OneScreen shown;
        Closing closing;
        const ListPtr items = manyCountries();
        QPointer<ListPopUp> popUp = shown.open(items, &closing);
        // Started after open() has set the list and the label field, so any event recorded from
        // here on would come from the search or the tap.
        ChangeLog log(*popUp);

        popUp->filterInput->setText(typed);
        QCOMPARE(closing.count, 0); // typing chooses nothing
        popUp->list->select(row);
        QCOMPARE(closing.count, 1);
        QVERIFY(closing.commit);
        QCOMPARE(closing.data.size(), 1);
        QCOMPARE(closing.data.first().value<ListItem>().name, chosen);
        // Found by name because the codes in this list are not unique.
        const int at = rowLabelsOf(items).indexOf(chosen);
        QVERIFY(closing.data.first().constData() == items->at(at).constData()); // the item itself
        QVERIFY(log.events.isEmpty());
        QCOMPARE(popUp->dataProvider(), items);
        QCOMPARE(rowLabelsOf(items), rowLabelsOf(manyCountries())); // the collection untouched
    }

    // Two numbers are kept apart: markedIndex is a position in the collection and stays at 7,
    // while markedRow is where that item stands among the rows shown, or -1 when the search hides
    // it.
    void theCurrentChoiceIsMarkedWhereverItIsShown()
    {
        Screen opener;
        ListPopUp popUp(&opener);
        popUp.setDataProvider(manyCountries());
        popUp.setLabelField("name");
        popUp.setMarkedIndex(7); // United States
        // Created after the mark is set, so it counts only the moves caused by searching: 7 to 1,
        // 1 to -1 and -1 to 7. The check below asks for at least three, which leaves room for
        // extra signals.
        QSignalSpy moved(&popUp, &ListPopUp::markedRowChanged);
        QCOMPARE(popUp.markedRow(), 7);
        popUp.filterInput->setText("united");
        QCOMPARE(popUp.markedRow(), 1);
        popUp.filterInput->setText("germ");
        QCOMPARE(popUp.markedRow(), -1); // hidden by the search
        popUp.filterInput->setText("");
        QCOMPARE(popUp.markedRow(), 7);
        QVERIFY(moved.count() >= 3);
        QCOMPARE(popUp.markedIndex(), 7); // the opener's row, whatever is shown
    }

    void rowsFollowTheCollectionWhileSearched()
    {
        Screen opener;
        ListPopUp popUp(&opener);
        const ListPtr items = manyCountries();
        popUp.setDataProvider(items);
        popUp.setLabelField("name");
        popUp.filterInput->setText("united");
        // The four changes cover a new match, a new row that does not match, the loss of a shown
        // row, and a hidden row that becomes a match. The search stays in force throughout, and
        // the result keeps the collection's order, so Uruguay at position 0 comes first.
        items->append(item("AE", "United Arab Emirates"));
        items->append(item("IT", "Italy"));
        items->removeAt(6); // United Kingdom
        items->replace(0, item("UY", "Uruguay, United Republic")); // in place of Åland
        QCOMPARE(rowLabels(popUp),
            (QStringList {"Uruguay, United Republic", "United States", "United Arab Emirates"}));
        items->clear();
        QCOMPARE(rowLabels(popUp), QStringList {});
        QVERIFY(!popUp.noMatchLabel->isVisible()); // nothing to match: not the search's doing
    }

    // The search shows only when there are more rows than fit: 9 rows in a view of 9 do not need
    // it, 9 in a view of 8 do. A view of 0 means the size is not known yet, so even 249 rows do
    // not bring it up.
    void theSearchShowsForListsLongerThanTheView_data()
    {
        QTest::addColumn<int>("rowsInView"); // 0: not laid out yet
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not laid out") << 0 << 249 << false;
        QTest::newRow("all fit") << 10 << 9 << false;
        QTest::newRow("just fit") << 9 << 9 << false;
        QTest::newRow("one too many") << 8 << 9 << true;
        QTest::newRow("every country") << 9 << 249 << true;
        QTest::newRow("empty") << 9 << 0 << false;
    }

    void theSearchShowsForListsLongerThanTheView()
    {
        QFETCH(int, rowsInView);
        QFETCH(int, rows);
        QFETCH(bool, shown);
        Screen opener;
        ListPopUp popUp(&opener);
        QVariantList items;
        for (int i = 0; i < rows; ++i)
            items << item(QString::number(i), QString("Country %1").arg(i));
        popUp.setDataProvider(ObservableList::create(items));
        popUp.setLabelField("name");
        popUp.setRowsInView(rowsInView);
        QCOMPARE(popUp.filterInput->isVisible(), shown);
    }

    // Visibility has to be worked out again on three occasions: when the view's room changes, when
    // the text changes and when the collection changes.
    void theSearchFollowsTheRoomAndStaysWhileItHoldsText()
    {
        Screen opener;
        ListPopUp popUp(&opener);
        const ListPtr items = manyCountries(); // nine
        popUp.setDataProvider(items);
        popUp.setLabelField("name");
        popUp.setRowsInView(20);
        QVERIFY(!popUp.filterInput->isVisible());
        popUp.setRowsInView(5); // a smaller window
        QVERIFY(popUp.filterInput->isVisible());
        popUp.filterInput->setText("u");
        popUp.setRowsInView(20);
        QVERIFY(popUp.filterInput->isVisible()); // never hides what was typed
        // Nine rows fit in a view of 20, so once the text is gone nothing keeps the search open.
        popUp.filterInput->setText("");
        QVERIFY(!popUp.filterInput->isVisible());
        popUp.setRowsInView(5);
        // Five removals leave four rows for a view of five.
        for (int i = 0; i < 5; ++i) // the collection shrinks to fit
            items->removeAt(0);
        QVERIFY(!popUp.filterInput->isVisible());
    }

    // The new research form's real lists, in English and in German: a code or a short name
    // finds its row, above the rows whose name holds the text, which are those and in the
    // order a search by name alone shows.
    void codesAndShortNamesFindTheirRow_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("countryList");
        QTest::addColumn<QString>("typed");
        // The rows found only by a code or short name, first.
        QTest::addColumn<QStringList>("foundFirst");
        // A row the name search shows, among the rest; empty for none.
        QTest::addColumn<QString>("byName");
        // Fills one table row. The list of first-found names may be empty, and leaving out the
        // last argument means that no particular name is looked for among the name matches.
        const auto row = [](const char *tag, bool german, bool countries, const char *typed,
                             const QStringList &first, const char *byName = "") {
            QTest::newRow(tag) << german << countries << QString::fromUtf8(typed) << first
                               << QString::fromUtf8(byName);
        };
        // "United Kingdom" does not contain the letters "uk", so only its short name finds it and
        // it goes on top; "Ukraine" contains them and stays among the name matches.
        row("UK", false, true, "UK", {"United Kingdom"}, "Ukraine");
        row("uk in lower case", false, true, "uk", {"United Kingdom"}, "Ukraine");
        row("GB, the code", false, true, "GB", {"United Kingdom"});
        row("USA", false, true, "USA", {"United States"});
        row("US, code and start of USA", false, true, "US", {"United States"}, "Australia");
        row("DE", false, true, "DE", {"Germany"}, "Bangladesh");
        row("de, the code in lower case", false, true, "de", {"Germany"}, "Sweden");
        row("UAE", false, true, "uae", {"United Arab Emirates"});
        // The start of a short name is enough.
        row("start of a short name", false, true, "Holl", {"Netherlands"});
        row("short name with spaces around", false, true, " ivory coast ", {"Côte d'Ivoire"});
        // A German short name finds its row in the English list too, and the Russia case further
        // down shows the reverse. The sharp s is matched by "ss".
        row("German short name, sharp s typed plainly", false, true, "grossbrit",
            {"United Kingdom"});
        // A single letter is matched against names only; otherwise "U" would lift every row whose
        // code or short name starts with it above the rest.
        row("one letter finds no code", false, true, "U", {}, "United Kingdom");
        row("a code's second letter alone", false, true, "K", {}, "Kenya");
        row("a name search stays as it was", false, true, "united", {}, "United States");
        // A row whose name already contains the text is not lifted or listed twice, even if a
        // short name matches as well. The same holds for "EN", which lies within "English".
        row("a short name that the name holds", false, true, "emirates", {},
            "United Arab Emirates");
        row("no letters of a code", false, true, "U K", {});
        row("nothing at all", false, true, "zz", {});
        row("language code", false, false, "DE", {"German"});
        row("language code the name holds", false, false, "EN", {}, "English");
        row("language short name", false, false, "farsi", {"Persian"});
        row("ZH", false, false, "zh", {"Chinese"});
        row("UK in German", true, true, "UK", {"Vereinigtes Königreich"}, "Ukraine");
        row("USA in German", true, true, "USA", {"Vereinigte Staaten"});
        row("German short name", true, true, "VAE", {"Vereinigte Arabische Emirate"});
        row("German short name with an umlaut typed plainly", true, true, "elfenbeinkuste",
            {"Côte d'Ivoire"});
        row("English short name in German", true, true, "Russia", {"Russische Föderation"});
        row("German name, umlaut typed plainly", true, true, "osterr", {}, "Österreich");
        row("German name, umlaut typed", true, true, "ÖSTERR", {}, "Österreich");
        row("German name and its short name", true, true, "türkei", {}, "Türkei");
        row("language code in German", true, false, "fa", {"Persisch"});
        row("German language name holds the code", true, false, "DE", {}, "Deutsch");
    }

    void codesAndShortNamesFindTheirRow()
    {
        QFETCH(bool, german);
        QFETCH(bool, countryList);
        QFETCH(QString, typed);
        QFETCH(QStringList, foundFirst);
        QFETCH(QString, byName);
        QTranslator translator;
        // The translator must be in place before the lists are built below, since the German cases
        // expect their items to carry German names.
        if (german) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/orvane_de")));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        // A failing QCOMPARE or QVERIFY returns from the method at once, so the removal is tied to
        // the scope and not to the last line. Declared after the translator, the guard runs before
        // the translator is destroyed. In the English cases nothing was installed and the removal
        // has no effect.
        const auto removeTranslator
            = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        const ListPtr items = ObservableList::create(
            countryList ? KeywordChoices::countries() : KeywordChoices::languages());
        Screen opener;
        // Serves as the yardstick: same collection, label field and text, but no search terms. The
        // other pop-up must show exactly these rows, in this order, below those found by code or
        // short name.
        ListPopUp byNameAlone(&opener);
        byNameAlone.setDataProvider(items);
        byNameAlone.setLabelField("name");
        byNameAlone.filterInput->setText(typed);
        ListPopUp popUp(&opener);
        popUp.setDataProvider(items);
        popUp.setLabelField("name");
        popUp.setSearchTerms(&KeywordChoices::searchTerms);
        popUp.filterInput->setText(typed);

        const QStringList named = rowLabels(byNameAlone);
        QCOMPARE(rowLabels(popUp), foundFirst + named);
        // Without this check, a name search that wrongly found nothing would go unnoticed, because
        // both pop-ups would lack the same rows.
        if (!byName.isEmpty())
            QVERIFY2(named.contains(byName), qPrintable(named.join(", ")));
        // "zz" matches neither a name nor a term, so the label shows; a match of either kind is
        // enough to hide it.
        QCOMPARE(popUp.noMatchLabel->isVisible(), foundFirst.isEmpty() && named.isEmpty());
        // The rows found first are chosen by a tap as any other.
        if (!foundFirst.isEmpty()) {
            Closing closing;
            watchClose(&popUp, &closing);
            popUp.list->select(0);
            QCOMPARE(closing.count, 1);
            QVERIFY(closing.commit);
            QCOMPARE(closing.data.first().value<ListItem>().name, foundFirst.first());
        }
        // Cleared: every row in the collection's order.
        popUp.filterInput->setText(QString());
        QCOMPARE(rowLabels(popUp), rowLabelsOf(items));
    }

    // Each case pairs a text with the form used for comparing: lower case, accents dropped,
    // special letters and punctuation replaced by plain ones.
    void searchKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << "Germany"
                               << "germany";
        QTest::newRow("precomposed accents") << "Saint Barthélemy"
                                             << "saint barthelemy";
        // Here the accent is a separate character after the e, not part of one letter; both
        // spellings must give the same key.
        QTest::newRow("combining accent") << QString("Re\u0301union") << "reunion";
        QTest::newRow("sharp s") << "Straße"
                                 << "strasse";
        QTest::newRow("stroke letters") << "Łódź, Ørsted, Đakovo"
                                        << "lodz, orsted, dakovo";
        QTest::newRow("ligatures") << "Æro, Œuvre, ﬁnd"
                                   << "aero, oeuvre, find";
        QTest::newRow("dotless i") << "Iğdır"
                                   << "igdir";
        // Two different characters, an en dash and a non-breaking hyphen, both become the plain
        // hyphen.
        QTest::newRow("typographic apostrophe and dash") << "Côte d’Ivoire – Guinea‑Bissau"
                                                         << "cote d'ivoire - guinea-bissau";
        QTest::newRow("full-width letters") << "ＵＳＡ"
                                            << "usa";
        // The Greek accent is dropped, as in Latin text, but nothing is turned into Latin letters.
        QTest::newRow("other scripts keep their letters") << "Ελλάδα, 日本"
                                                          << "ελλαδα, 日本";
    }

    void searchKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(ListPopUpFilter::searchKey(text), key);
    }

    void itIsClosedBeforeItTells()
    {
        OneScreen shown;
        auto *popUp = new ListPopUp(shown.opener());
        // Connected before the pop-up opens, so the two changes counted at the end are the opening
        // and the closing.
        QSignalSpy changes(&shown.navigator, &Navigator::popUpChanged);
        shown.navigator.openPopUp(shown.opener(), popUp);
        QCOMPARE(shown.navigator.popUp(), popUp);
        Navigator *navigator = &shown.navigator;
        // Starts as the pop-up and not as null, so the check below fails if the signal never
        // arrives as well as if it arrives too early.
        QObject *heldWhenTold = popUp;
        connect(popUp, &ListPopUp::closed, [&] { heldWhenTold = navigator->popUp(); });
        popUp->closeLabel_clickHandler();
        QCOMPARE(heldWhenTold, nullptr); // closed first, then told
        QCOMPARE(changes.count(), 2);
    }
};

// Runs the tests with a QCoreApplication and no GUI, so they must not need a window or real input
// events; taps and keys are made by calling select and the handlers directly.
QTEST_GUILESS_MAIN(TestListPopUp)
#include "tst_listpopup.moc"
