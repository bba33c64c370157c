#include "FeedService.h"
#include "StandInData.h"
#include "UiDriver.h"
#include "core/navigation/Navigator.h"
#include "research/KeywordsView.h"

#include <QAccessible>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using namespace standin::seed;

namespace {

enum class Pointer { Mouse, Touch };

// The two lists that a pull refreshes, by the tab they are on.
struct RefreshedList
{
    const char *tab;
    const char *list;
    const char *firstRow;
    const char *operation;
};

const RefreshedList keywordsScreen {"tab_keywords", "keywordsList", "keywordRow_0", "getKeywords"};
const RefreshedList newsScreen {"tab_news", "newsList", "newsRow_0", "getData"};

} // namespace

Q_DECLARE_METATYPE(Pointer)
Q_DECLARE_METATYPE(standin::Fault)

// Pulling the keyword list and the news list down to load them again, by finger, mouse,
// keyboard and screen reader, in the real scene.
class TestRefreshUi : public QObject
{
    Q_OBJECT

private:
    // The columns of a table over both screens: the tab, its list, its first row and the
    // operation that loads the list.
    static void addScreenColumns()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<QString>("operation");
    }
    static QTestData &addScreenRow(const QString &name, const RefreshedList &screen)
    {
        return QTest::newRow(qPrintable(name))
            << QString::fromLatin1(screen.tab) << QString::fromLatin1(screen.list)
            << QString::fromLatin1(screen.firstRow) << QString::fromLatin1(screen.operation);
    }

    // Signed in, on the tab, its rows shown, and nothing on its way.
    static bool open(UiDriver &ui, const QString &tab, const QString &firstRow)
    {
        if (!ui.startSignedIn() || !ui.rowReads(0, "Gardening"))
            return false;
        if (tab != QLatin1String(keywordsScreen.tab) && !ui.tap(tab))
            return false;
        if (!ui.waitFor(firstRow))
            return false;
        ui.settle(200);
        return true;
    }

    // Drags from near the list's top edge straight down by this much (up when negative), in
    // small steps as a finger moves, and lets go; with a name, takes a picture before.
    static void drag(UiDriver &ui, const QString &list, int distance, Pointer pointer,
        const QString &shotWhileHeld = {})
    {
        static QPointingDevice *const touchScreen = QTest::createTouchDevice();
        QQuickItem *area = ui.find(list);
        QVERIFY(area);
        const int startY = distance > 0 ? 20 : int(area->height()) - 20;
        const QPoint start = area->mapToScene(QPointF(area->width() / 2, startY)).toPoint();
        QWindow *window = ui.window();
        if (pointer == Pointer::Mouse)
            QTest::mousePress(window, Qt::LeftButton, {}, start);
        else
            QTest::touchEvent(window, touchScreen).press(0, start, window);
        constexpr int steps = 16;
        QPoint at = start;
        for (int step = 1; step <= steps; ++step) {
            QTest::qWait(15);
            at = start + QPoint(0, distance * step / steps);
            if (pointer == Pointer::Mouse)
                QTest::mouseMove(window, at);
            else
                QTest::touchEvent(window, touchScreen).move(0, at, window);
        }
        QTest::qWait(15);
        if (!shotWhileHeld.isEmpty())
            QVERIFY(ui.shoot(shotWhileHeld));
        if (pointer == Pointer::Mouse)
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        else
            QTest::touchEvent(window, touchScreen).release(0, at, window);
        ui.settle();
    }

    static constexpr int longPull = 260;

private slots:
    void initTestCase() { QQuickStyle::setStyle("Material"); }

    void aPullLoadsOnceWhileItsIndicatorShows_data()
    {
        addScreenColumns();
        QTest::addColumn<Pointer>("pointer");
        for (const auto &[name, screen] :
            {std::pair {"keywords", keywordsScreen}, std::pair {"news", newsScreen}}) {
            addScreenRow(QStringLiteral("%1, finger").arg(name), screen) << Pointer::Touch;
            addScreenRow(QStringLiteral("%1, mouse").arg(name), screen) << Pointer::Mouse;
        }
    }

    // One request; the indicator from the release until the answer, and no second request
    // from a pull while the first is on its way.
    void aPullLoadsOnceWhileItsIndicatorShows()
    {
        QFETCH(QString, tab);
        QFETCH(QString, list);
        QFETCH(QString, firstRow);
        QFETCH(QString, operation);
        QFETCH(Pointer, pointer);
        UiDriver ui;
        QVERIFY(open(ui, tab, firstRow));
        QVERIFY(!ui.find("refreshIndicator"));
        standin::StandInService &service = ui.fixture().service();
        service.setSlowAnswerDelay(std::chrono::milliseconds(3000));
        service.setFault(operation, standin::Fault::SlowAnswer);
        const int before = ui.fixture().requestCount(operation);

        drag(ui, list, longPull, pointer, QStringLiteral("pulled-") + list);
        QVERIFY(ui.find("refreshIndicator"));
        QTRY_COMPARE(ui.fixture().requestCount(operation), before + 1);
        // The pull's indicator alone: the rows stay as they are, undimmed, under it.
        ui.settle(KeywordsView::slowLoadMs + 100);
        QVERIFY(ui.find("refreshIndicator"));
        QVERIFY(!ui.find("keywordsBusyIndicator"));
        QVERIFY(!ui.find("newsBusyIndicator"));
        QVERIFY(ui.find(firstRow));
        QCOMPARE(ui.find(list)->opacity(), 1.0);
        QVERIFY(ui.shoot(QStringLiteral("refreshing-") + list));

        drag(ui, list, longPull, pointer);
        QVERIFY(QTest::qWaitFor([&] { return !ui.find("refreshIndicator"); }, 8000));
        ui.settle(200);
        QCOMPARE(ui.fixture().requestCount(operation), before + 1);
        QVERIFY(ui.find(firstRow));
        QVERIFY(!ui.find("failureBar"));
    }

    void whatSendsNothing_data()
    {
        addScreenColumns();
        QTest::addColumn<int>("distance");
        for (const auto &[name, screen] :
            {std::pair {"keywords", keywordsScreen}, std::pair {"news", newsScreen}}) {
            // Not far enough to be let go as a pull.
            addScreenRow(QStringLiteral("%1, a short pull").arg(name), screen) << 80;
            // A drag the other way scrolls the list, if it can.
            addScreenRow(QStringLiteral("%1, a drag up").arg(name), screen) << -longPull;
            // No gesture: the tab shown again, a while on it.
            addScreenRow(QStringLiteral("%1, no gesture").arg(name), screen) << 0;
        }
    }

    void whatSendsNothing()
    {
        QFETCH(QString, tab);
        QFETCH(QString, list);
        QFETCH(QString, firstRow);
        QFETCH(QString, operation);
        QFETCH(int, distance);
        UiDriver ui;
        QVERIFY(open(ui, tab, firstRow));
        const int before = ui.fixture().requestCount(operation);
        if (distance != 0) {
            drag(ui, list, distance, Pointer::Touch);
        } else {
            QVERIFY(ui.tap("tab_settings"));
            QVERIFY(ui.tap(tab));
        }
        ui.settle(1000);
        QVERIFY(!ui.find("refreshIndicator"));
        QCOMPARE(ui.fixture().requestCount(operation), before);
        QVERIFY(!ui.find("failureBar"));
    }

    void aFailedRefreshShowsWhatAFailedLoadShows_data()
    {
        addScreenColumns();
        QTest::addColumn<standin::Fault>("fault");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("note");
        const QString offline = QString::fromUtf8("Offline \u00b7 as of ");
        const QString notUpdated = QString::fromUtf8("Could not be updated \u00b7 as of ");
        addScreenRow("keywords, out of reach", keywordsScreen)
            << standin::Fault::RefuseConnection << "Could not load the list." << offline;
        addScreenRow("keywords, an error", keywordsScreen)
            << standin::Fault::Http500 << "Could not load the list." << notUpdated;
        addScreenRow("news, out of reach", newsScreen)
            << standin::Fault::RefuseConnection << "Could not load the news." << offline;
        addScreenRow("news, an error", newsScreen)
            << standin::Fault::Http500 << "Could not load the news." << notUpdated;
    }

    // The failure bar over the rows kept, under the line that says since when; Retry and a
    // pull bring the live rows back.
    void aFailedRefreshShowsWhatAFailedLoadShows()
    {
        QFETCH(QString, tab);
        QFETCH(QString, list);
        QFETCH(QString, firstRow);
        QFETCH(QString, operation);
        QFETCH(standin::Fault, fault);
        QFETCH(QString, failure);
        QFETCH(QString, note);
        UiDriver ui;
        QVERIFY(open(ui, tab, firstRow));
        const QString firstLabel = ui.find(firstRow)->property("label").toString();
        ui.fixture().service().setFault(operation, fault);
        const int before = ui.fixture().requestCount(operation);

        drag(ui, list, longPull, Pointer::Touch);
        QVERIFY(ui.waitFor("failureBar"));
        QVERIFY2(ui.text("failureLabel").startsWith(failure), qPrintable(ui.text("failureLabel")));
        QVERIFY(ui.waitFor("offlineLabel"));
        QVERIFY2(ui.text("offlineLabel").startsWith(note), qPrintable(ui.text("offlineLabel")));
        QVERIFY(QTest::qWaitFor([&] { return !ui.find("refreshIndicator"); }, 8000));
        QCOMPARE(ui.find(firstRow)->property("label").toString(), firstLabel);
        // A connection closed without an answer, Qt's network stack sends the request again
        // by itself: one call still.
        if (fault != standin::Fault::RefuseConnection)
            QCOMPARE(ui.fixture().requestCount(operation), before + 1);

        ui.fixture().service().clearFaults();
        const int beforeLive = ui.fixture().requestCount(operation);
        drag(ui, list, longPull, Pointer::Touch);
        QTRY_VERIFY(!ui.find("failureBar"));
        QTRY_VERIFY(!ui.find("offlineLabel"));
        QCOMPARE(ui.fixture().requestCount(operation), beforeLive + 1);
    }

    // A list with no rows at all (an empty level, an empty feed) is pulled like any other.
    void anEmptyListIsPulledToo_data()
    {
        addScreenColumns();
        addScreenRow("keywords, an empty level", keywordsScreen);
        addScreenRow("news, an empty feed", newsScreen);
    }

    void anEmptyListIsPulledToo()
    {
        QFETCH(QString, tab);
        QFETCH(QString, list);
        QFETCH(QString, operation);
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().setFeedPath(QString::fromLatin1(standin::FeedService::emptyFeedPath));
        ui.fixture().storeCredentials(newcomerUser, newcomerPassword);
        QVERIFY(ui.start());
        QVERIFY(ui.waitFor("noResultsLabel"));
        if (tab == QLatin1String(newsScreen.tab)) {
            QVERIFY(ui.tap(tab));
            QVERIFY(ui.waitFor("noNewsLabel"));
        }
        ui.settle(200);
        ui.fixture().service().setSlowAnswerDelay(std::chrono::milliseconds(1000));
        ui.fixture().service().setFault(operation, standin::Fault::SlowAnswer);
        const int before = ui.fixture().requestCount(operation);
        drag(ui, list, longPull, Pointer::Touch);
        QVERIFY(ui.find("refreshIndicator"));
        QVERIFY(QTest::qWaitFor([&] { return !ui.find("refreshIndicator"); }, 8000));
        QCOMPARE(ui.fixture().requestCount(operation), before + 1);
        QVERIFY(ui.find(tab == QLatin1String(newsScreen.tab) ? "noNewsLabel" : "noResultsLabel"));
    }

    void keysAndScreenReaders_data()
    {
        addScreenColumns();
        QTest::addColumn<QString>("how");
        for (const auto &[name, screen] :
            {std::pair {"keywords", keywordsScreen}, std::pair {"news", newsScreen}}) {
            for (const char *how : {"F5", "Ctrl+R", "scroll up"})
                addScreenRow(QStringLiteral("%1, %2").arg(name, how), screen) << how;
        }
    }

    // The pull without a pointer: a key of the active screen, and a screen reader's "scroll
    // up" at the top of the list.
    void keysAndScreenReaders()
    {
        QFETCH(QString, tab);
        QFETCH(QString, list);
        QFETCH(QString, firstRow);
        QFETCH(QString, operation);
        QFETCH(QString, how);
        QAccessible::setActive(true);
        UiDriver ui;
        QVERIFY(open(ui, tab, firstRow));
        ui.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(ui.window()));
        const int before = ui.fixture().requestCount(operation);
        const int otherBefore = ui.fixture().requestCount(
            operation == u"getData" ? QStringLiteral("getKeywords") : QStringLiteral("getData"));
        if (how == u"scroll up") {
            QAccessibleInterface *listAccess = QAccessible::queryAccessibleInterface(ui.find(list));
            QVERIFY(listAccess && listAccess->actionInterface());
            QVERIFY(listAccess->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::scrollUpAction()));
            listAccess->actionInterface()->doAction(QAccessibleActionInterface::scrollUpAction());
        } else {
            QTest::keySequence(ui.window(), QKeySequence(how));
        }
        QTRY_COMPARE(ui.fixture().requestCount(operation), before + 1);
        QVERIFY(QTest::qWaitFor([&] { return !ui.find("refreshIndicator"); }, 8000));
        // The other list, alive but hidden, is left alone.
        QCOMPARE(ui.fixture().requestCount(operation == u"getData" ? QStringLiteral("getKeywords")
                                                                   : QStringLiteral("getData")),
            otherBefore);
    }

    // Away from the top, the screen reader's "scroll up" scrolls a page up; only at the top
    // does it refresh.
    void aScreenReaderScrollsUpBeforeItRefreshes()
    {
        QAccessible::setActive(true);
        UiDriver ui;
        ui.fixture().setFeedPath(QString::fromLatin1(standin::FeedService::variedFeedPath));
        QVERIFY(open(ui, newsScreen.tab, newsScreen.firstRow));
        QQuickItem *list = ui.find("newsList");
        // At its end: rows differ in height, so the list knows where its end is only once
        // the rows before it have been made; it is asked twice.
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
            ui.settle();
        }
        QVERIFY(!list->property("atYBeginning").toBool());
        QAccessibleActionInterface *actions
            = QAccessible::queryAccessibleInterface(list)->actionInterface();
        const int before = ui.fixture().requestCount("getData");
        // Rows differ in height, so where the list begins (originY) is known better as rows
        // are made: the list says whether it is at its top.
        int pages = 0;
        while (!list->property("atYBeginning").toBool()) {
            const qreal previous = list->property("contentY").toReal();
            actions->doAction(QAccessibleActionInterface::scrollUpAction());
            ui.settle();
            QVERIFY2(list->property("contentY").toReal() < previous, "scrolled up");
            QCOMPARE(ui.fixture().requestCount("getData"), before);
            QVERIFY(++pages < 20);
        }
        QVERIFY(pages > 0);
        actions->doAction(QAccessibleActionInterface::scrollUpAction());
        QTRY_COMPARE(ui.fixture().requestCount("getData"), before + 1);
    }

    // Over a pushed screen the list below does not take the key.
    void aCoveredListTakesNoKey()
    {
        UiDriver ui;
        QVERIFY(open(ui, keywordsScreen.tab, keywordsScreen.firstRow));
        QVERIFY(ui.rowReads(3, "keyword research tool"));
        QVERIFY(ui.tap("keywordRow_3"));
        QVERIFY(ui.waitFor("resultRow_0"));
        ui.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(ui.window()));
        const int before = ui.fixture().requestCount("getKeywords");
        QTest::keyClick(ui.window(), Qt::Key_F5);
        ui.settle(500);
        QCOMPARE(ui.fixture().requestCount("getKeywords"), before);
    }
};

QTEST_MAIN(TestRefreshUi)
#include "tst_refreshui.moc"
