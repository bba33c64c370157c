#include "AppUnderTest.h"
#include "KeywordListProbe.h"
#include "StandInData.h"
#include "core/datamodel/EntityListModel.h"
#include "core/network/PendingCallHolder.h"
#include "news/NewsView.h"
#include "research/KeywordsView.h"

#include <QTest>

using standin::Fault;
using namespace standin::seed;

// A pull on the keyword list and on the news list, through their handlers, when a call is
// already on its way and after calls that failed.
class TestPullRefresh : public QObject
{
    Q_OBJECT

private:
    static KeywordsView *keywords(const AppUnderTest &app)
    {
        return app.screenOnTab<KeywordsView>(Main::KeywordsTab, 0);
    }
    static NewsView *news(const AppUnderTest &app)
    {
        return app.screenOnTab<NewsView>(Main::NewsTab, 0);
    }
    static bool newsListed(const NewsView *view)
    {
        return view->rows()->count() > 0 && !view->newsBusyIndicator->isVisible()
            && !view->getDataResult()->isPending();
    }

private slots:
    // The first load is busy over an empty list: a pull sends nothing and leaves that look
    // as it is.
    void aPullDuringTheFirstLoadSendsNothing()
    {
        AppUnderTest app;
        QVERIFY(app.startService());
        app.service().setSlowAnswerDelay(std::chrono::milliseconds(1000));
        app.service().setFault("getAccount", Fault::SlowAnswer);
        app.service().setFault("getData", Fault::SlowAnswer);
        app.storeCredentials(demoUser, demoPassword);
        app.start();
        KeywordsView *list = keywords(app);
        QVERIFY(AppUnderTest::waitFor([&] { return list->loginResult()->isPending(); }));
        list->keywordsList_pullHandler();
        QVERIFY(!list->refreshIndicator->isVisible());
        QVERIFY(list->loadingDrawn());

        app.navigator()->setCurrentTab(Main::NewsTab);
        NewsView *feed = news(app);
        QVERIFY(AppUnderTest::waitFor([&] { return feed->getDataResult()->isPending(); }));
        feed->newsList_pullHandler();
        QVERIFY(!feed->refreshIndicator->isVisible());
        QVERIFY(feed->newsBusyIndicator->isVisible());

        QVERIFY(AppUnderTest::waitFor([&] { return newsListed(feed) && listLoaded(list); }));
        QCOMPARE(app.requestCount("getAccount"), 1);
        QCOMPARE(app.requestCount("getKeywords"), 1);
        QCOMPARE(app.requestCount("getData"), 1);
    }

    // A poll on its way unseen: the pull sends nothing more, but shows its indicator until
    // the poll's answer.
    void aPullDuringAQuietPollWaitsForIt()
    {
        AppUnderTest app;
        QVERIFY(app.startService());
        app.storeCredentials(demoUser, demoPassword);
        app.start();
        KeywordsView *list = keywords(app);
        QVERIFY(AppUnderTest::waitFor([&] { return listLoaded(list); }));
        app.service().setSlowAnswerDelay(std::chrono::milliseconds(1500));
        app.service().setFault("getKeywords", Fault::SlowAnswer);
        const int before = app.requestCount("getKeywords");
        list->refreshTimerHandler();
        list->keywordsList_pullHandler();
        QVERIFY(list->refreshIndicator->isVisible());
        QVERIFY(!list->loadingDrawn());
        app.settle(KeywordsView::slowLoadMs + 200);
        QVERIFY(!list->loadingDrawn()); // the pull's indicator instead
        QVERIFY(AppUnderTest::waitFor([&] { return listLoaded(list); }));
        QVERIFY(AppUnderTest::waitFor([&] { return !list->refreshIndicator->isVisible(); }));
        QCOMPARE(app.requestCount("getKeywords"), before + 1);
    }

    // After a sign-in that got no answer, the pull signs in and then loads the level; its
    // indicator stays through both and goes with the rows.
    void aPullAfterAFailedSignInSignsInAndLoads()
    {
        AppUnderTest app;
        QVERIFY(app.startService());
        app.service().setFault("getAccount", Fault::Http500);
        app.storeCredentials(demoUser, demoPassword);
        app.start();
        KeywordsView *list = keywords(app);
        QVERIFY(AppUnderTest::waitFor([&] { return list->failureLabel->isVisible(); }));
        app.service().clearFaults();
        bool hiddenBeforeRows = false;
        connect(list->refreshIndicator, &Control::visibleChanged, this, [&] {
            if (!list->refreshIndicator->isVisible() && list->rows()->count() == 0)
                hiddenBeforeRows = true;
        });
        list->keywordsList_pullHandler();
        QVERIFY(list->refreshIndicator->isVisible());
        QVERIFY(AppUnderTest::waitFor([&] { return !list->refreshIndicator->isVisible(); }));
        QVERIFY(!hiddenBeforeRows);
        QCOMPARE(rowLabels(list).value(0), QString("Gardening"));
        QVERIFY(!list->failureLabel->isVisible());
        QCOMPARE(app.requestCount("getAccount"), 2);
        QCOMPARE(app.requestCount("getKeywords"), 1);
    }
};

QTEST_MAIN(TestPullRefresh)
#include "tst_pullrefresh.moc"
