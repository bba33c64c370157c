/*
 * Checks that ResultsProxyModel shows the right rows of a list of Result entities, in the right
 * order, under a filter text and an Order. Each test builds a list from "keyword|searches|cpc"
 * strings, puts it in an EntityListModel, lays the proxy over that and reads the keywords back
 * through shownKeywords(). Expected rows are written out by hand, taken from a freshly made proxy,
 * or worked out with a separate QCollator sort. The collator follows the default locale, so that
 * locale has to be set before a proxy is made and put back after a test that changes it.
 */
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/valueObjects/Result.h"
#include "research/results/ResultsProxyModel.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using datamodel::EntityListModel;
using datamodel::ListPtr;
using datamodel::ObservableList;
using valueObjects::Result;
using Order = ResultsProxyModel::Order;

// Qt Test carries the values of a data row by their meta type, so addColumn<Order>() and
// QFETCH(Order, ...) need this declaration, outside any namespace.
Q_DECLARE_METATYPE(ResultsProxyModel::Order)

namespace {

// A row written "keyword|searches|cpc"; searches 0 and cpc "0.10" unless given.
std::shared_ptr<Result> resultOf(const QString &spec)
{
    // Empty parts are kept by split(), so "ﬁtness shoes|900|" has three parts and its cost is the
    // empty third one. The default "0.10" applies only where the second bar is missing, as in
    // "boots|1".
    const QStringList parts = spec.split(u'|');
    auto result = std::make_shared<Result>();
    result->setKeyword(parts.at(0));
    result->setMonthlysearches(parts.value(1, QStringLiteral("0")).toInt());
    result->setCpc(parts.value(2, QStringLiteral("0.10")));
    return result;
}

// The rows keep the order of the strings, so a position in the list is the position "as sent" that
// ties are checked against.
ListPtr listOf(const QStringList &specs)
{
    const ListPtr list = ObservableList::create();
    for (const QString &spec : specs)
        list->append(resultOf(spec));
    return list;
}

// Reads each row twice, once through the keyword role and once through entityAt(), because a proxy
// could map the two differently. A mismatch gives back a list with just a message, which equals no
// expected list, so the calling QCOMPARE fails and prints the row at fault.
QStringList shownKeywords(const ResultsProxyModel &shown)
{
    QStringList keywords;
    const int role = shown.rows()->roleForProperty(QStringLiteral("keyword"));
    for (int row = 0; row < shown.rowCount(); ++row) {
        keywords << shown.index(row, 0).data(role).toString();
        const auto entity = std::static_pointer_cast<Result>(shown.entityAt(row));
        if (!entity || entity->keyword() != keywords.constLast())
            return {QStringLiteral("entityAt(%1) is not the row shown").arg(row)};
    }
    return keywords;
}

// Ties under every order: "Trail Shoes" and "trail shoes" are one keyword to the collator,
// 300 searches and the cost 0.50 come twice, two costs are no number.
const QStringList fixture {
    "trail shoes|300|0.50",
    "Crème brûlée|20|1.20",
    "road shoes|300|abc",
    "Trail Shoes|50|0.50",
    "ﬁtness shoes|900|",
    "kids’ shoes|10|0.05",
    "boots|5|2.00",
};

// What the screen hears of its rows: how many resets, and any finer change.
struct Announcements
{
    explicit Announcements(QAbstractItemModel *model)
        : resets(model, &QAbstractItemModel::modelReset)
        , layouts(model, &QAbstractItemModel::layoutChanged)
        , inserts(model, &QAbstractItemModel::rowsInserted)
        , removes(model, &QAbstractItemModel::rowsRemoved)
    { }
    QSignalSpy resets;
    QSignalSpy layouts;
    QSignalSpy inserts;
    QSignalSpy removes;
    // Layout changes are counted with the resets, so a reorder told as layoutChanged still shows
    // up as a change. Once onlyResets() holds, this number is the number of resets.
    int changes() const { return int(resets.size() + layouts.size()); }
    bool onlyResets() const { return layouts.isEmpty() && inserts.isEmpty() && removes.isEmpty(); }
    void clear()
    {
        resets.clear();
        layouts.clear();
        inserts.clear();
        removes.clear();
    }
};

} // namespace

// Rows named in the data functions run the slot without the "_data" ending once each, and every
// such run builds its own list, model and proxy, so no row depends on an earlier one.
class TestShownRows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, and the orders expected in filterAndOrder()
    // rely on it.
    void initTestCase()
    {
        // The keyword orders follow the collator of the default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void filterAndOrder_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<Order>("order");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no filter, as sent")
            << "" << Order::AsSent
            << QStringList {"trail shoes", "Crème brûlée", "road shoes", "Trail Shoes",
                   "ﬁtness shoes", "kids’ shoes", "boots"};
        QTest::newRow("letter case") << "SHOES" << Order::AsSent
                                     << QStringList {"trail shoes", "road shoes", "Trail Shoes",
                                            "ﬁtness shoes", "kids’ shoes"};
        // Accents and letter case are ignored together: "creme BRULEE" has neither the accents nor
        // the case of the keyword, and still finds it.
        QTest::newRow("accents") << "creme BRULEE" << Order::AsSent << QStringList {"Crème brûlée"};
        // The keyword begins with the single character "ﬁ", while the filter is typed with the two
        // letters "f" and "i".
        QTest::newRow("a ligature") << "fitness" << Order::AsSent << QStringList {"ﬁtness shoes"};
        QTest::newRow("a typed apostrophe")
            << "kids'" << Order::AsSent << QStringList {"kids’ shoes"};
        // Keywords are matched one by one, never across the end of one and the start of the
        // next: "shoes" + "Crème" holds no "sc".
        QTest::newRow("across two keywords") << "sc" << Order::AsSent << QStringList();
        QTest::newRow("nothing") << "sandals" << Order::AsSent << QStringList();
        // "trail shoes" is at position 0 of the fixture and "Trail Shoes" at position 3. The
        // collator sees them as equal, so position decides, and they stand in this same order in
        // the Z-A row below: descending is not the ascending list read backwards.
        QTest::newRow("keyword A-Z, ties as sent")
            << "" << Order::KeywordAscending
            << QStringList {"boots", "Crème brûlée", "ﬁtness shoes", "kids’ shoes", "road shoes",
                   "trail shoes", "Trail Shoes"};
        QTest::newRow("keyword Z-A, ties as sent")
            << "" << Order::KeywordDescending
            << QStringList {"trail shoes", "Trail Shoes", "road shoes", "kids’ shoes",
                   "ﬁtness shoes", "Crème brûlée", "boots"};
        // Both "trail shoes" and "road shoes" have 300 searches and stay in the order sent,
        // position 0 before position 2.
        QTest::newRow("most searches, ties as sent")
            << "" << Order::SearchesDescending
            << QStringList {"ﬁtness shoes", "trail shoes", "road shoes", "Trail Shoes",
                   "Crème brûlée", "kids’ shoes", "boots"};
        QTest::newRow("fewest searches, filtered")
            << "shoes" << Order::SearchesAscending
            << QStringList {
                   "kids’ shoes", "Trail Shoes", "trail shoes", "road shoes", "ﬁtness shoes"};
        // Costs are compared as numbers: 0.05, 0.50 twice, 1.20, 2.00. The cost "abc" and the
        // empty one come after them, in the order sent, and the next row expects the same two at
        // the end although its numbers run the other way.
        QTest::newRow("lowest cost, no number last")
            << "" << Order::CpcAscending
            << QStringList {"kids’ shoes", "trail shoes", "Trail Shoes", "Crème brûlée", "boots",
                   "road shoes", "ﬁtness shoes"};
        QTest::newRow("highest cost, no number last")
            << "" << Order::CpcDescending
            << QStringList {"boots", "Crème brûlée", "trail shoes", "Trail Shoes", "kids’ shoes",
                   "road shoes", "ﬁtness shoes"};
    }

    // Set in either order, filter then order or order then filter, the same rows.
    void filterAndOrder()
    {
        QFETCH(QString, filter);
        QFETCH(Order, order);
        QFETCH(QStringList, expected);
        EntityListModel rows(&Result::staticEntityClass());
        rows.setList(listOf(fixture));
        ResultsProxyModel filterFirst(&rows);
        // The tester stays attached while filter and order change, and fails the test if the
        // model's signals and its contents break the rules of QAbstractItemModel.
        QAbstractItemModelTester tester(&filterFirst);
        filterFirst.setFilterText(filter);
        filterFirst.setOrder(order);
        QCOMPARE(shownKeywords(filterFirst), expected);
        QCOMPARE(filterFirst.count(), expected.size());

        // A second proxy over the same source model, so that nothing from the first one's steps
        // can help it to the result.
        ResultsProxyModel orderFirst(&rows);
        orderFirst.setOrder(order);
        orderFirst.setFilterText(filter);
        QCOMPARE(shownKeywords(orderFirst), expected);
    }

    // Typing and deleting letter by letter, under an order: each step shows what the whole
    // text shows when set at once, and is told as one reset, or not at all when the rows stay.
    void keystrokes()
    {
        EntityListModel rows(&Result::staticEntityClass());
        rows.setList(listOf(fixture));
        ResultsProxyModel typed(&rows);
        typed.setOrder(Order::KeywordDescending);
        Announcements told(&typed);
        // The steps cover narrowing, a text that matches nothing, deleting, a jump to another
        // text, and a change of letter case alone. Going from "sh" to "sho" keeps the same five
        // rows and expects no announcement, while "s" to "sh" drops "boots" and expects one. "TR"
        // to "tr" again expects none.
        const QStringList steps {
            "s", "sh", "sho", "shoes", "shoesx", "shoes", "sh", "r", "", "T", "TR", "tr", ""};
        for (const QString &text : steps) {
            const QStringList before = shownKeywords(typed);
            // Cleared just before the change, so that the counts below belong to this step only.
            told.clear();
            typed.setFilterText(text);
            // This proxy has no earlier filter to narrow down from, so comparing with it shows any
            // row that the typed one wrongly kept or lost on the way.
            ResultsProxyModel fresh(&rows);
            fresh.setOrder(Order::KeywordDescending);
            fresh.setFilterText(text);
            const QStringList after = shownKeywords(typed);
            QCOMPARE(after, shownKeywords(fresh));
            QVERIFY2(told.onlyResets(), qPrintable(text));
            QCOMPARE(told.changes(), after == before ? 0 : 1);
        }
        QCOMPARE(typed.count(), fixture.size());
        told.clear();
        // The same seven rows in another order. That too has to be told as one reset, not as a
        // layout change.
        typed.setOrder(Order::SearchesAscending);
        QVERIFY(told.onlyResets());
        QCOMPARE(told.changes(), 1);
    }

    void followsTheList_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        // Filter "shoes", fewest searches first.
        QTest::newRow("another list") << "setList" << QStringList {"snow shoes", "boat shoes"};
        // With 800 searches "beach shoes" falls between "road shoes" at 300 and "ﬁtness shoes" at
        // 900, though it was appended at the end of the list.
        QTest::newRow("a row added") << "append"
                                     << QStringList {"kids’ shoes", "Trail Shoes", "trail shoes",
                                            "road shoes", "beach shoes", "ﬁtness shoes"};
        QTest::newRow("a row removed")
            << "removeAt"
            << QStringList {"kids’ shoes", "Trail Shoes", "road shoes", "ﬁtness shoes"};
        // Position 6 is "boots", which the filter hides. Its replacement matches and has 5000
        // searches, so a row appears at the end where none was shown before.
        QTest::newRow("a row replaced") << "replace"
                                        << QStringList {"kids’ shoes", "Trail Shoes", "trail shoes",
                                               "road shoes", "ﬁtness shoes", "tennis shoes"};
        // "trail shoes" becomes "trail boots" and no longer matches "shoes", so an edit of one
        // entity has to take its row away.
        QTest::newRow("a keyword changed")
            << "setKeyword"
            << QStringList {"kids’ shoes", "Trail Shoes", "road shoes", "ﬁtness shoes"};
        // "kids’ shoes" goes from 10 searches, the fewest shown, to 1000, the most, and so moves
        // from first to last.
        QTest::newRow("a figure changed") << "setMonthlysearches"
                                          << QStringList {"Trail Shoes", "trail shoes",
                                                 "road shoes", "ﬁtness shoes", "kids’ shoes"};
    }

    // While filtered and sorted, a change of the list model shows the rows the filter and the
    // order give for the list as it is now.
    void followsTheList()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        EntityListModel rows(&Result::staticEntityClass());
        const ListPtr list = listOf(fixture);
        rows.setList(list);
        ResultsProxyModel shown(&rows);
        QAbstractItemModelTester tester(&shown);
        shown.setFilterText(QStringLiteral("SHOES"));
        shown.setOrder(Order::SearchesAscending);
        // Five of the seven fixture rows contain "shoes". This pins the starting point, so that
        // the comparison at the end measures the change alone.
        QCOMPARE(shown.count(), 5);
        const auto first = std::static_pointer_cast<Result>(list->entityPtrAt(0));
        // Each branch makes one kind of change. A name that fits no branch would leave the five
        // rows as they were, which none of the expected lists equals, so a mistyped name fails
        // instead of passing.
        if (change == u"setList")
            rows.setList(listOf({"boots|1", "snow shoes|40", "boat shoes|70"}));
        else if (change == u"append")
            list->append(resultOf("beach shoes|800"));
        else if (change == u"removeAt")
            list->removeAt(0);
        else if (change == u"replace")
            list->replace(6, datamodel::entityVariant(resultOf("tennis shoes|5000")));
        else if (change == u"setKeyword")
            first->setKeyword(QStringLiteral("trail boots"));
        else if (change == u"setMonthlysearches")
            kidsShoes(list)->setMonthlysearches(1000);
        // Read back at once, with no events run in between: the proxy may not put its update off
        // to the event loop.
        QCOMPARE(shownKeywords(shown), expected);
    }

    void longListByKeyword_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("rows");
        // "apple" is there twice and once more as "APPLE" to make ties, and the accented words
        // sort among the plain ones by the collator but not by their bytes.
        const QStringList letters {
            "Zebra", "apple", "Äpfel", "apple", "éclair", "Eclair", "b", "APPLE"};
        // Lower-cased, their bytes are in the collator's order.
        const QStringList plain {"zebra", "Apple", "apple", "b", "running shoes", "running",
            "Running Shoes", "10 shoes", "9 shoes", "a b", "ab"};
        // Bytes that the collator orders otherwise: "," before "-", "_" after the digits.
        const QStringList punctuation {
            "shoes-cheap", "shoes,cheap", "shoes_2", "shoes 2", "Shoes.com", "shoes!"};
        // Danish "aa" is "å", after "z".
        const QStringList danish {"aarhus", "Aalborg", "zebra", "abc", "b"};
        QTest::newRow("letters, long") << "en_US" << letters << 45001;
        QTest::newRow("letters, short") << "en_US" << letters << 300;
        QTest::newRow("plain ASCII, long") << "en_US" << plain << 45001;
        QTest::newRow("plain ASCII, short") << "en_US" << plain << 300;
        QTest::newRow("ASCII punctuation, long") << "en_US" << punctuation << 45001;
        QTest::newRow("ASCII punctuation, short") << "en_US" << punctuation << 300;
        QTest::newRow("Danish, long") << "da_DK" << danish << 45001;
        // Mixes the Danish words with the plain ones, so that texts with and without "aa" have to
        // be ordered against each other in one list.
        QTest::newRow("Danish, short") << "da_DK" << (danish + plain) << 300;
    }

    // Long lists (past the length at which they are sorted in parts on several threads) and
    // short ones, of texts the collator orders as their bytes and of others: the order by
    // keyword is the collator's of the language, ties in the answer's order, both ways.
    void longListByKeyword()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, words);
        QFETCH(int, rows);
        QLocale::setDefault(QLocale(locale));
        // QCOMPARE and QFAIL return from the function when they fail, so a guard puts the locale
        // back on every way out. Without it a failed Danish row would leave its collation to later
        // tests.
        const auto restore = qScopeGuard(
            [] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        QStringList specs;
        // The number after the word repeats every 97 rows, which makes equal keywords, and the
        // searches are the row's own position, which tells them apart. With the words of
        // "letters", rows 1 and 195 both read "apple 1" but have 1 and 195 searches, so a swapped
        // tie is noticed.
        for (int i = 0; i < rows; ++i)
            specs << QStringLiteral("%1 %2|%3").arg(words[i % words.size()]).arg(i % 97).arg(i);
        EntityListModel model(&Result::staticEntityClass());
        model.setList(listOf(specs));
        // Made after the default locale was set, because a QCollator without arguments takes the
        // locale that is the default at that moment.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (const bool ascending : {true, false}) {
            QList<std::pair<QString, QString>> expected; // keyword, the row as written
            for (const QString &spec : specs)
                expected.append({spec.section('|', 0, 0), spec});
            // Descending turns the comparison round instead of reversing the sorted list. Equal
            // keywords give false both ways, so the stable sort leaves them in the order sent.
            std::stable_sort(expected.begin(), expected.end(), [&](const auto &a, const auto &b) {
                const int order = collator.compare(a.first, b.first);
                return ascending ? order < 0 : order > 0;
            });
            ResultsProxyModel shown(&model);
            shown.setOrder(ascending ? Order::KeywordAscending : Order::KeywordDescending);
            // Checked first, as the loop below uses the shown row numbers to index the expected
            // list.
            QCOMPARE(shown.count(), specs.size());
            for (int row = 0; row < shown.count(); ++row) {
                const auto result = std::static_pointer_cast<Result>(shown.entityAt(row));
                const QString was = expected.at(row).second;
                // The keyword alone would not reveal two ties in the wrong order; the searches do,
                // being different in every row.
                if (result->keyword() != was.section('|', 0, 0)
                    || result->monthlysearches() != was.section('|', 1).toInt())
                    QFAIL(qPrintable(QStringLiteral("row %1: %2|%3, expected %4")
                                         .arg(row)
                                         .arg(result->keyword())
                                         .arg(result->monthlysearches())
                                         .arg(was)));
            }
        }
    }

private:
    // Position 5 of the fixture. It holds only for a list made from the fixture whose first six
    // rows have not moved.
    static std::shared_ptr<Result> kidsShoes(const ListPtr &list)
    {
        return std::static_pointer_cast<Result>(list->entityPtrAt(5));
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestShownRows)
#include "tst_shownrows.moc"
