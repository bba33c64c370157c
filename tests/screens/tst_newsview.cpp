/*
 * Checks the news tab from the outside: a test app is started against a local service, the tab is
 * opened, and the view's rows, labels and busy indicator are compared with what the chosen feed or
 * fault should give. Most tests build their own app through onNewsTab(), because request counts
 * and faults have to start from a known state. The tap and plain-text tests share one app on the
 * varied feed, made in initTestCase(), so they have to allow for what earlier runs left behind.
 * Answers arrive asynchronously, so tests wait for a visible state before reading rows, and settle
 * for a while before claiming that something did not happen.
 */
#include "AppUnderTest.h"
#include "FeedService.h"
#include "core/datamodel/EntityListModel.h"
#include "core/navigation/BrowserOpener.h"
#include "core/network/PendingCallHolder.h"
#include "news/NewsView.h"

#include <QTest>

using standin::Fault;
using standin::FeedService;

namespace {

// A role of a row, as the row's delegate reads it.
QString role(const NewsView *view, int row, const char *name)
{
    // Roles are looked up by name in reverse, from roleNames(). The fallback is -1 because the
    // default, 0, is Qt::DisplayRole, and a misspelt name would then read a real role.
    datamodel::EntityListModel *rows = view->rows();
    const int role = rows->roleNames().key(name, -1);
    return rows->data(rows->index(row), role).toString();
}

// Gives the first row whose label matches exactly, or -1 if there is none, so a title that occurs
// twice always finds the upper row.
int rowTitled(const NewsView *view, const QString &label)
{
    for (int i = 0; i < view->rows()->count(); ++i) {
        if (role(view, i, "label") == label)
            return i;
    }
    return -1;
}

// True once loading has ended with something to show. An empty feed never satisfies this, so a
// test that expects no rows has to wait on the busy indicator alone.
bool listed(const NewsView *view)
{
    return view->rows()->count() > 0 && !view->newsBusyIndicator->isVisible();
}

} // namespace

// The news tab against the stand-in's feeds: one request per run, rows, taps that open pages,
// an empty feed, failures and Retry.
class TestNewsView : public QObject
{
    Q_OBJECT

private:
    // The app with the news tab shown (its list made), on one of the stand-in's feeds.
    static std::unique_ptr<AppUnderTest> onNewsTab(const QString &feedPath = {},
        const std::function<void(standin::StandInService &)> &setUp = {})
    {
        // The order matters: the service has to run before setUp can configure it, and faults and
        // the feed path have to be in place before the app starts, or the first request could miss
        // them. Null means the service did not start, which callers check first.
        auto app = std::make_unique<AppUnderTest>();
        if (!app->startService())
            return nullptr;
        // The default argument is an empty std::function, which tests false here; calling it would
        // throw.
        if (setUp)
            setUp(app->service());
        app->setFeedPath(feedPath);
        app->start();
        app->navigator()->setCurrentTab(Main::NewsTab);
        return app;
    }

    static NewsView *news(const AppUnderTest &app)
    {
        return app.screenOnTab<NewsView>(Main::NewsTab, 0);
    }

    static const QList<QUrl> &opened(const AppUnderTest &app)
    {
        // The list grows as long as the app lives, so tests on a shared app compare only the part
        // added since they began.
        return app.navigator()->browser()->openedUrls();
    }

    // Shared by tests that only read rows or tap them. Selection and opened pages carry over from
    // one data row to the next.
    std::unique_ptr<AppUnderTest> m_varied;

private slots:
    void initTestCase()
    {
        // Rows show dates in the user's locale.
        QLocale::setDefault(QLocale("en_US"));
        // Made after the locale is set, so that its rows are formatted with it. If a check fails
        // here, QtTest runs none of the test functions, so they can dereference m_varied without
        // testing it.
        m_varied = onNewsTab(FeedService::variedFeedPath);
        QVERIFY(m_varied);
        QVERIFY(AppUnderTest::waitFor([&] { return listed(news(*m_varied)); }));
    }
    void cleanupTestCase() { m_varied.reset(); }

    void listsTheFeedOnceInFeedOrder()
    {
        auto app = onNewsTab();
        QVERIFY(app);
        NewsView *view = news(*app);
        QVERIFY(view);
        QCOMPARE(app->activeScreenName(), QString("NewsView"));
        QCOMPARE(view->title(), QString("News"));
        QVERIFY(view->newsBusyIndicator->isVisible());
        QVERIFY(AppUnderTest::waitFor([&] { return listed(view); }));
        QCOMPARE(view->rows()->count(), 8);
        QCOMPARE(role(view, 0, "label"), QString("Orvane Mobile 1.0 is out"));
        QCOMPARE(role(view, 4, "label"),
            QString("Gruppen, Ordner & Ordnung: organising 200 researches"));
        QCOMPARE(role(view, 7, "label"), QString("Brask turns ten"));
        // The author stands between a first-strong isolate and its closing mark, so that a
        // right-to-left name cannot reorder the date and the dot before it.
        QCOMPARE(role(view, 0, "byline"), QString(u"3/10/26 · \u2068Mira Holt\u2069"_qs));
        QVERIFY(role(view, 0, "excerpt").startsWith("Your keyword researches now fit"));
        QVERIFY(role(view, 0, "excerpt").endsWith(u"[…]"_qs));
        QCOMPARE(role(view, 0, "pageNote"), QString());
        QVERIFY(!view->noNewsLabel->isVisible());
        QVERIFY(!view->failureLabel->isVisible());
        // Gives a surplus request time to arrive; without the pause the count could be read too
        // early and pass.
        app->settle(200);
        QCOMPARE(app->requestCount("getData"), 1);
    }

    void busyUntilTheDecodedItemsReachTheList()
    {
        // The answer is held for 1500 ms, well beyond the 200 ms pause below, so the checks in
        // between see the loading state.
        auto app = onNewsTab({}, [](standin::StandInService &service) {
            service.setSlowAnswerDelay(std::chrono::milliseconds(1500));
            service.setFault("getData", Fault::SlowAnswer);
        });
        QVERIFY(app);
        NewsView *view = news(*app);
        // The request has arrived and is held: the list is still loading.
        QVERIFY(AppUnderTest::waitFor([&] { return app->requestCount("getData") == 1; }));
        app->settle(200);
        QVERIFY(view->getDataResult()->isPending());
        QVERIFY(view->newsBusyIndicator->isVisible());
        QCOMPARE(view->rows()->count(), 0);
        QVERIFY(!view->noNewsLabel->isVisible());

        // Starts as true so that the test also fails if the model never reports a reset.
        bool busyWhenRowsCame = true;
        // The lambda runs inside the modelReset signal and so records the indicator at the very
        // moment the rows come in: it has to be hidden by then, not shortly after.
        QObject::connect(view->rows(), &QAbstractItemModel::modelReset, view,
            [&] { busyWhenRowsCame = view->newsBusyIndicator->isVisible(); });
        QVERIFY(AppUnderTest::waitFor([&] { return listed(view); }));
        QVERIFY(!busyWhenRowsCame);
        QCOMPARE(view->rows()->count(), 8);
    }

    void leavingTheTabKeepsRowsAndSelection()
    {
        auto app = onNewsTab();
        QVERIFY(app);
        NewsView *view = news(*app);
        QVERIFY(AppUnderTest::waitFor([&] { return listed(view); }));
        view->newsList->select(2);
        QCOMPARE(opened(*app).size(), 1);

        app->navigator()->setCurrentTab(Main::SettingsTab);
        app->settle(50);
        app->navigator()->setCurrentTab(Main::KeywordsTab);
        app->settle(50);
        app->navigator()->setCurrentTab(Main::NewsTab);
        app->settle(200);
        // The same pointer shows that the screen was kept, not rebuilt with equal contents.
        QCOMPARE(news(*app), view);
        QCOMPARE(app->activeScreenName(), QString("NewsView"));
        QCOMPARE(view->newsList->selectedIndex(), 2);
        QCOMPARE(view->rows()->count(), 8);
        QVERIFY(!view->newsBusyIndicator->isVisible());
        QCOMPARE(app->requestCount("getData"), 1);
        // Coming back with row 2 still selected must not count as another tap, so the page opened
        // earlier remains the only one.
        QCOMPARE(opened(*app).size(), 1);
    }

    void tapOpensTheItemsPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page"); // empty: opens nothing

        QTest::newRow("a long title")
            << "Everything you always wanted to know about long tail keywords, seasonal searches, "
               "cost per click and the niche and competition bars, in one headline far too long "
               "for two lines of a phone screen"
            << "https://www.brask.example/2026/03/everything-about-long-tail-keywords/";
        QTest::newRow("right-to-left title")
            << u"أدوات البحث عن الكلمات المفتاحية للمبتدئين: دليل كامل من البداية حتى أول صفحة ناجحة"_qs
            << "https://www.brask.example/ar/2026/03/keyword-tools/";
        // A permanent guid takes the place of a link that is missing. The next row shows that it
        // does not replace a link that is present but unusable.
        QTest::newRow("no link, permanent guid")
            << "No link, a permanent guid"
            << "https://www.brask.example/2026/02/permanent-guid/";
        QTest::newRow("javascript link, guid not used") << "A script address instead of a page"
                                                        << "";
        QTest::newRow("empty link") << "An empty link"
                                    << "";
        QTest::newRow("guid that is no permanent link")
            << "No link, a guid that is no permanent link"
            << "";
        QTest::newRow("relative address") << "A relative address"
                                          << "";
        QTest::newRow("file address") << "A local file"
                                      << "";
        QTest::newRow("data address") << "A data address"
                                      << "";
        // The label is a substitute for the missing title; the item still opens its page.
        QTest::newRow("untitled item with a link") << "Untitled"
                                                   << "https://www.brask.example/2026/02/untitled/";
    }

    void tapOpensTheItemsPage()
    {
        QFETCH(QString, title);
        QFETCH(QString, page);
        AppUnderTest &app = *m_varied;
        NewsView *view = news(app);
        const int row = rowTitled(view, title);
        QVERIFY2(row >= 0, qPrintable(title));
        // Selecting the row that is already selected opens nothing, so a selection left by an
        // earlier run could hide the tap.
        view->newsList->setSelectedIndex(-1);
        // Run in table order, three pages are open before the javascript row: before is 3, and
        // mid(3) has to be empty.
        const qsizetype before = opened(app).size();

        view->newsList->select(row);
        const QList<QUrl> expected = page.isEmpty() ? QList<QUrl>() : QList<QUrl> {QUrl(page)};
        QCOMPARE(opened(app).mid(before), expected);
        // The row carries a note exactly when it has no page to open, so the two sides are
        // opposites.
        QCOMPARE(role(view, row, "pageNote").isEmpty(), !page.isEmpty());
        QCOMPARE(view->newsList->selectedIndex(), row);
        QCOMPARE(app.activeScreenName(), QString("NewsView"));

        // The row that is already selected opens nothing.
        view->newsList->select(row);
        QCOMPARE(opened(app).mid(before), expected);
    }

    void rowsShowPlainText()
    {
        NewsView *view = news(*m_varied);
        QCOMPARE(view->rows()->count(), 18);
        // The title keeps its tags and entity as literal characters, whereas the excerpts below
        // have their markup removed.
        const int tips = rowTitled(view, "Tips & tricks: <b>not bold</b> &amp; &Alt shortcuts");
        QVERIFY(tips >= 0);
        QVERIFY(rowTitled(view, u"Release day 🎉🚀 Orvane Mobile 1.1 — café crème brûlée edition"_qs)
            >= 0);

        const QString first = role(view, 0, "excerpt");
        QVERIFY2(
            first.startsWith(
                u"A long read with links, line breaks and an image that is never fetched. Second paragraph – with “quotes” & an ellipsis…"_qs),
            qPrintable(first));
        QVERIFY(!first.contains("never shown") && !first.contains("color") && !first.contains('<'));
        QCOMPARE(role(view, 1, "excerpt"),
            QString(
                u"Eine Gruppe pro Kunde, eine Untergruppe pro Website & eine Gruppe „Erledigt“ am Ende."_qs));
        QCOMPARE(role(view, 6, "excerpt"),
            QString(u"Высокая ниша Низкая конкуренция Пишите эту страницу."_qs));

        // A right-to-left title puts the whole row on the right.
        QCOMPARE(role(view, 3, "rightToLeft"), QString("true"));
        QCOMPARE(role(view, 4, "rightToLeft"), QString("true"));
        QCOMPARE(role(view, 0, "rightToLeft"), QString("false"));
        QCOMPARE(role(view, 2, "rightToLeft"), QString("false"));

        // Dates that cannot be read are left out; the author stays.
        const int noSuchDay = rowTitled(view, "A date that does not exist");
        // With the date gone the separating dot goes too, leaving just the isolated author.
        QCOMPARE(role(view, noSuchDay, "byline"), QString(u"\u2068Mira Holt\u2069"_qs));
        QCOMPARE(role(view, rowTitled(view, "A date in another format"), "byline"), QString());
        const int untitled = rowTitled(view, "Untitled");
        QCOMPARE(role(view, untitled, "excerpt"), QString());
        QCOMPARE(role(view, untitled, "byline"), QString());
    }

    void emptyFeedSaysSo()
    {
        auto app = onNewsTab(FeedService::emptyFeedPath);
        QVERIFY(app);
        NewsView *view = news(*app);
        // Waits on the indicator, since listed() needs at least one row.
        QVERIFY(AppUnderTest::waitFor([&] { return !view->newsBusyIndicator->isVisible(); }));
        QCOMPARE(view->rows()->count(), 0);
        QVERIFY(view->noNewsLabel->isVisible());
        QCOMPARE(view->noNewsLabel->text(), QString("No news yet."));
        QVERIFY(!view->failureLabel->isVisible());
        // Retry is only for failures: an empty feed is an answer.
        view->retryBtn_clickHandler();
        // The handler is called directly, whether or not the button is shown, so the handler
        // itself has to ignore the call.
        app->settle(200);
        QCOMPARE(app->requestCount("getData"), 1);
    }

    void failureIsToldAndRetryLoads_data()
    {
        QTest::addColumn<Fault>("fault");

        // The faults strike at different stages, from the connection to the status and the body,
        // yet all have to end in the same visible state.
        QTest::newRow("server error") << Fault::Http500;
        QTest::newRow("not a feed") << Fault::GarbageBody;
        QTest::newRow("cut off") << Fault::TruncatedBody;
        QTest::newRow("connection closed") << Fault::RefuseConnection;
    }

    void failureIsToldAndRetryLoads()
    {
        QFETCH(Fault, fault);
        // Capturing fault by reference is fine because onNewsTab() calls the lambda before it
        // returns.
        auto app = onNewsTab(
            {}, [&](standin::StandInService &service) { service.setFault("getData", fault); });
        QVERIFY(app);
        NewsView *view = news(*app);
        QVERIFY(AppUnderTest::waitFor([&] { return view->failureLabel->isVisible(); }, 15000));
        const QString text = view->failureLabel->text();
        // The fixed sentence with its trailing space is 25 characters long, so more than 26
        // demands at least two characters of reason after it.
        QVERIFY2(
            text.startsWith("Could not load the news. ") && text.size() > 26, qPrintable(text));
        // Qt's own network error strings often quote the requested URL, which must not reach the
        // user.
        QVERIFY2(!text.contains("127.0.0.1") && !text.contains("http") && !text.contains("feed/"),
            qPrintable(text));
        QVERIFY(!view->newsBusyIndicator->isVisible());
        QVERIFY(!view->noNewsLabel->isVisible());
        QCOMPARE(view->rows()->count(), 0);

        // Nothing but Retry asks again.
        app->navigator()->setCurrentTab(Main::SettingsTab);
        app->navigator()->setCurrentTab(Main::NewsTab);
        app->settle(300);
        // A failed load may have taken more than one request, so Retry is measured against this
        // count instead of a fixed number.
        const int before = app->requestCount("getData");
        QVERIFY(before >= 1);
        QVERIFY(view->failureLabel->isVisible());

        app->service().clearFaults();
        view->retryBtn_clickHandler();
        // Checked without waiting: the handler itself has to swap the failure for the busy
        // indicator, before any answer comes.
        QVERIFY(view->newsBusyIndicator->isVisible());
        QVERIFY(!view->failureLabel->isVisible());
        QVERIFY(AppUnderTest::waitFor([&] { return listed(view); }));
        QCOMPARE(app->requestCount("getData"), before + 1);
        QCOMPARE(view->rows()->count(), 8);
        QVERIFY(!view->failureLabel->isVisible());
        // Hiding the label is not enough; the old message has to be cleared as well.
        QCOMPARE(view->failureLabel->text(), QString());
    }
};

// The Q_OBJECT class is defined in a source file, so moc's output has to be included after it.
QTEST_MAIN(TestNewsView)
#include "tst_newsview.moc"
