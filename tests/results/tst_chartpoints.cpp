/*
 * Checks how the chart turns result rows into dots, quarter counts, axis marks and tap targets.
 * Each test builds its own chain: a list of results goes into an EntityListModel, a
 * ResultsProxyModel filters it, and ChartPoints reads the rows that are left. ChartPoints computes
 * only while active, so the tests call setActive(true) before reading it.
 */
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/valueObjects/Result.h"
#include "research/results/ChartPoints.h"
#include "research/results/ResultsProxyModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using datamodel::EntityListModel;
using datamodel::ListPtr;
using datamodel::ObservableList;
using valueObjects::Result;

namespace {

// One result's values as the tests write them, unchecked, so they may lie outside the usual
// ranges.
struct Row
{
    QString keyword;
    int searches;
    int competition;
    int niche;
};

// Makes one Result per row, in the same order, so a row's index in the input is also its index in
// the unfiltered model.
ListPtr listOf(const QList<Row> &rows)
{
    const ListPtr list = ObservableList::create();
    for (const Row &row : rows) {
        auto result = std::make_shared<Result>();
        result->setKeyword(row.keyword);
        result->setMonthlysearches(row.searches);
        result->setCompetition(row.competition);
        result->setNiche(row.niche);
        // Cost and icon are the same for every row; the tests here don't vary them.
        result->setCpc(QStringLiteral("0.10"));
        result->setIcon(QString());
        list->append(result);
    }
    return list;
}

// The rows around both lines of the quarters: 1,000 searches and competition 50.
const QList<Row> edges {
    {"a", 999, 49, 0},
    {"b", 1000, 49, 25},
    {"c", 999, 50, 50},
    {"d", 1000, 50, 75},
    {"e", 0, -5, 100},
    {"f", -20, 130, 140},
    {"g", 2147483647, 0, -30},
};

} // namespace

// The chart's points of the rows shown: where each stands, its colour's level, the counts per
// quarter that screen readers hear, and that they follow the filter only while the chart is open.
class TestChartPoints : public QObject
{
    Q_OBJECT

private slots:
    void quartersSplitAtTheirLines()
    {
        // Each object takes a pointer to the one before. Declared in this order they are destroyed
        // in reverse, so none outlives what it points to.
        EntityListModel rows(&Result::staticEntityClass());
        ResultsProxyModel shown(&rows);
        ChartPoints points(&shown);
        rows.setList(listOf(edges));
        points.setActive(true);
        const ChartPoints::Quarters quarters = points.quarters();
        // The lines belong to the upper side: 1,000 searches already count as many and competition
        // 50 as high. So b (1000, 49) is many and low, while c (999, 50) is few and high.
        QCOMPARE(quarters.manyLow, 2); // b, g
        QCOMPARE(quarters.manyHigh, 1); // d
        QCOMPARE(quarters.fewLow, 2); // a, e
        QCOMPARE(quarters.fewHigh, 2); // c, f
        QCOMPARE(points.quarterTexts(),
            QStringList({"Many searches, low competition: 2", "Many searches, high competition: 1",
                "Few searches, low competition: 2", "Few searches, high competition: 2"}));
        QVERIFY(points.summary().contains("Few searches, high competition: 2"));
    }

    void placesOfThePoints_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("up");
        QTest::addColumn<int>("nicheStep");

        // The largest int needs 10 powers of ten: the axis spans 1 to 10^10.
        QTest::newRow("999 searches, competition 49") << 0 << std::log10(999.0) / 10 << 0.49 << 0;
        // 1,000 is 10^3 on an axis of 10 powers, so 3 / 10 = 0.3 across; competition 49 of 100
        // gives 0.49 up.
        QTest::newRow("1,000 searches, niche 25") << 1 << 0.3 << 0.49 << 1;
        // Zero has no logarithm, so row e is put at the start; its competition of -5 is raised to
        // 0.
        QTest::newRow("no searches: at the axis' start, below 0 at 0") << 4 << 0.0 << 0.0 << 4;
        QTest::newRow("fewer than none, competition past 100 at the top, niche past 100")
            << 5 << 0.0 << 1.0 << 4;
        // log10(2147483647) is about 9.33, so the dot stands at about 0.933, just short of the
        // axis' end at 10^10.
        QTest::newRow("the most searches at the end, a negative niche the lowest")
            << 6 << std::log10(2147483647.0) / 10 << 0.0 << 0;
    }

    void placesOfThePoints()
    {
        QFETCH(int, row);
        QFETCH(double, across);
        QFETCH(double, up);
        QFETCH(int, nicheStep);
        EntityListModel rows(&Result::staticEntityClass());
        ResultsProxyModel shown(&rows);
        ChartPoints points(&shown);
        rows.setList(listOf(edges));
        points.setActive(true);
        QCOMPARE(points.decades(), 10);
        const ChartPoints::Point point = points.points().at(size_t(row));
        // An absolute tolerance, because several expected places are 0.0, where QCOMPARE's
        // relative comparison of doubles doesn't work.
        QVERIFY2(std::abs(point.x - across) < 1e-6, qPrintable(QString::number(point.x)));
        QVERIFY2(std::abs(point.y - up) < 1e-6, qPrintable(QString::number(point.y)));
        QCOMPARE(int(point.nicheStep), nicheStep);
    }

    // A short axis still reaches past "many searches", with a mark per power of ten.
    void theAxisReachesPastManySearches()
    {
        EntityListModel rows(&Result::staticEntityClass());
        ResultsProxyModel shown(&rows);
        ChartPoints points(&shown);
        rows.setList(listOf({{"a", 20, 10, 10}}));
        points.setActive(true);
        // 20 searches alone would fit below 10^2, but the axis keeps at least 4 powers. The line
        // at 1,000 then stands at 3 / 4 = 0.75, and 4 powers need 5 marks, the last at 1.0.
        QCOMPARE(points.decades(), 4);
        QCOMPARE(points.manySearchesAt(), 0.75);
        QCOMPARE(points.searchMarkLabels(), QStringList({"1", "10", "100", "1,000", "10,000"}));
        QCOMPARE(points.searchMarkAt(4), 1.0);
    }

    // Worked out when opened, then with each change of the rows shown; nothing while closed.
    void followsTheShownRowsWhileActive()
    {
        EntityListModel rows(&Result::staticEntityClass());
        ResultsProxyModel shown(&rows);
        ChartPoints points(&shown);
        rows.setList(listOf(edges));
        // The rows are there, but the chart has not been opened.
        QCOMPARE(points.count(), 0);
        points.setActive(true);
        QCOMPARE(points.count(), edges.size());
        // Only the keyword of row d contains the letter, and d is the one with many searches and
        // high competition.
        shown.setFilterText(QStringLiteral("d"));
        QCOMPARE(points.count(), 1);
        QCOMPARE(points.quarters().manyHigh, 1);
        points.setActive(false);
        // Created after closing, so a signal from setActive(false) itself is not counted.
        QSignalSpy changes(&points, &ChartPoints::changed);
        shown.setFilterText(QString());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(points.count(), 0);
        points.setActive(true);
        // Reopening works the points out again from the filter as it is now, not as it was on
        // closing.
        QCOMPARE(points.count(), edges.size());
    }

    void tapFindsTheNearestDot_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("expected");

        QTest::newRow("on the dot") << QPointF(0, 0) << false << 1;
        // 20 across and 10 down is about 22.4 away, within the 24 passed to rowAt(); 30 and 30 in
        // the next row is about 42.4, beyond it, so -1 comes back for no row.
        QTest::newRow("a finger's width beside it") << QPointF(20, 10) << false << 1;
        QTest::newRow("too far") << QPointF(30, 30) << false << -1;
        QTest::newRow("mirrored, on its mirrored place") << QPointF(0, 0) << true << 1;
    }

    void tapFindsTheNearestDot()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, mirrored);
        QFETCH(int, expected);
        EntityListModel rows(&Result::staticEntityClass());
        ResultsProxyModel shown(&rows);
        ChartPoints points(&shown);
        // Two dots far apart: 10 searches at competition 10, 100,000 at 90.
        rows.setList(listOf({{"few", 10, 10, 0}, {"many", 100000, 90, 0}}));
        points.setActive(true);
        const QSizeF plot(300, 200);
        // place() and rowAt() must get the same plot size, third argument and mirroring, or the
        // tap would be measured against a dot drawn elsewhere.
        const QPointF dot = ChartPoints::place(points.points().at(1), plot, 3, mirrored);
        if (mirrored)
            QVERIFY(dot.x() < 150); // many searches stand to the left
        QCOMPARE(points.rowAt(dot + offset, plot, 3, mirrored, 24), expected);
    }
};

// Runs without a GUI application; points and sizes are plain values that need none.
QTEST_GUILESS_MAIN(TestChartPoints)
#include "tst_chartpoints.moc"
