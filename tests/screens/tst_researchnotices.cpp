#include "AppUnderTest.h"
#include "KeywordListProbe.h"
#include "StandInData.h"
#include "core/datamodel/EntityListModel.h"
#include "research/KeywordAddView.h"
#include "research/KeywordsView.h"

#include <QTest>

using namespace standin::seed;

// What the keyword list tells of researches that finish and start, against the stand-in
// service: the notices, what their action opens, the row it marks.
class TestResearchNotices : public QObject
{
    Q_OBJECT

private:
    // Gives null when the service does not start or the list does not load in time. QVERIFY
    // returns without a value, so it cannot be used here; callers check the pointer with it before
    // anything else.
    std::unique_ptr<AppUnderTest> signedIn(int refreshMs = 15000)
    {
        auto app = std::make_unique<AppUnderTest>(refreshMs);
        if (!app->startService())
            return nullptr;
        app->storeCredentials(demoUser, demoPassword);
        app->start();
        if (!AppUnderTest::waitFor([&] { return listLoaded(list(*app)); }))
            return nullptr;
        return app;
    }

    // Entry 0 is the bottom of the tab's stack, so the list is found even while results or the
    // form lie over it.
    static KeywordsView *list(const AppUnderTest &app)
    {
        return app.screenOnTab<KeywordsView>(Main::KeywordsTab, 0);
    }

private slots:
    // Wherever the user is in the app, a research that the list saw running and now sees
    // complete is named in a notice, whose Open shows its results on the keywords tab.
    void aFinishedResearchIsAnnounced_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("on the list") << "list";
        QTest::newRow("on the news tab") << "news";
        QTest::newRow("over the results of another research") << "results";
        QTest::newRow("over the new research form") << "form";
    }

    void aFinishedResearchIsAnnounced()
    {
        QFETCH(QString, where);
        // Not through signedIn(): the research duration has to be set before start(), ahead of the
        // first answer.
        auto app = std::make_unique<AppUnderTest>(200);
        QVERIFY(app->startService());
        app->service().setResearchDuration(std::chrono::milliseconds(800));
        app->storeCredentials(demoUser, demoPassword);
        app->start();
        KeywordsView *view = list(*app);
        QVERIFY(app->waitFor([&] { return listLoaded(view) && view->rows()->count() > 0; }));
        // Complete from the first answer on: nothing to tell.
        QCOMPARE(app->navigator()->notice(), QString());
        // The "list" row matches no branch and stays where it is.
        if (where == "news") {
            app->navigator()->setCurrentTab(Main::NewsTab);
        } else if (where == "results") {
            view->keywordsList->select(int(rowLabels(view).indexOf("running shoes")));
        } else if (where == "form") {
            view->addKeywordBtn_clickHandler();
        }
        app->settle();
        // Taken once the move has settled, to show below that the notice by itself leaves the user
        // on the same screen.
        const QString before = app->activeScreenName();

        QVERIFY(app->waitFor([&] { return !app->navigator()->notice().isEmpty(); }));
        const QString notice = app->navigator()->notice();
        // Two researches may finish, and either may be the one named when the wait ends.
        QVERIFY2(
            notice == "“home espresso machine” is ready" || notice == "“standing desk” is ready",
            qPrintable(notice));
        QCOMPARE(app->navigator()->noticeAction(), QString("Open"));
        QCOMPARE(app->activeScreenName(), before);

        app->navigator()->takeNoticeAction();
        app->settle();
        QCOMPARE(app->navigator()->currentTab(), int(Main::KeywordsTab));
        QCOMPARE(app->activeScreenName(), QString("KeywordView"));
        // The list and the opened results only: a form or other results that lay over the list do
        // not stay beneath them.
        QCOMPARE(app->navigator()->stack(Main::KeywordsTab)->depth(), 2);
        // The text before the closing quote, less the opening one: “standing desk” is ready gives
        // standing desk.
        QCOMPARE(app->navigator()->currentEntry()->title(), notice.section(u'”', 0, 0).mid(1));
        QCOMPARE(app->navigator()->notice(), QString());
    }

    // Told once: the polls after it list the research as complete, which it was before them.
    void aFinishedResearchIsToldOnce()
    {
        auto app = signedIn(200);
        QVERIFY(app);
        app->service().setResearchDuration(std::chrono::milliseconds(300));
        KeywordsView *view = list(*app);
        // Seen running first in Travel, with the shorter duration.
        view->keywordsList->select(int(rowLabels(view).indexOf("Travel")));
        QVERIFY(app->waitFor(
            [&] { return app->navigator()->notice() == "“weekend trips europe” is ready"; }));
        // Cleared first, so that a notice found at the end can only be a new one.
        app->navigator()->dismissNotice();
        view->refreshTimerHandler();
        QVERIFY(app->waitFor([&] { return listLoaded(view); }));
        // Longer than the 200 ms refresh interval, which leaves room for a timed poll besides the
        // one asked for above.
        app->settle(300);
        QCOMPARE(app->navigator()->notice(), QString());
    }

    // A research just started: the reloaded root marks its row, found by the uid of the
    // service's answer or else by its text, and a notice says it started.
    void aStartedResearchIsMarked_data()
    {
        QTest::addColumn<bool>("throughTheForm");
        QTest::addColumn<int>("uid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marked");
        // The form's branch does not read the uid, so the 0 here is only a filler.
        QTest::newRow("by the answer's uid") << true << 0 << "desk lamp"
                                             << "desk lamp";
        QTest::newRow("by its text, without a uid") << false << -1 << "standing desk"
                                                    << "standing desk";
        QTest::newRow("by its text, where the uid names no row")
            << false << 99999 << "standing desk"
            << "standing desk";
        // Uid and text name different rows here; the uid's row is the one expected.
        QTest::newRow("by the uid before the text")
            << false << int(runningRootResearchId) << "standing desk"
            << "home espresso machine";
        QTest::newRow("no row of either") << false << 99999 << "no such research"
                                          << "";
    }

    void aStartedResearchIsMarked()
    {
        QFETCH(bool, throughTheForm);
        QFETCH(int, uid);
        QFETCH(QString, text);
        QFETCH(QString, marked);
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        view->keywordsList->select(int(rowLabels(view).indexOf("Gardening")));
        // Starting inside a group makes the later wait for group 0 prove a return to the root.
        QVERIFY(app->waitFor([&] { return listLoaded(view) && view->groupId() != 0; }));
        view->addKeywordBtn_clickHandler();
        app->settle();
        auto *form = app->active<KeywordAddView>();
        QVERIFY(form);
        if (throughTheForm) {
            form->phraseInput->setText(text);
            form->startSearchBtn_clickHandler();
        } else {
            // A negative uid in the data leaves the optional empty, as for an answer that carried
            // none.
            StartedResearch started {std::nullopt, text};
            if (uid >= 0)
                started.uid = uid;
            // Puts in place by hand what the list is to find on return, so it must come before the
            // back button. This allows uids that the form's own start would not yield.
            app->app()->setStartedResearch(started);
            app->app()->setRefreshKeywords(true);
            app->app()->setShowRootLevelKeywords(true);
            form->barButtonClicked("backBtn");
        }
        QVERIFY(app->waitFor([&] { return app->activeScreenName() == "KeywordsView"; }));
        QCOMPARE(app->navigator()->notice(), QString("Research started"));
        QVERIFY(app->waitFor([&] { return listLoaded(view) && view->groupId() == 0; }));
        app->settle();
        // The start is still announced, as checked above, but no row is marked.
        if (marked.isEmpty()) {
            QCOMPARE(view->markedRow(), -1);
            return;
        }
        QVERIFY(view->markedRow() >= 0);
        QCOMPARE(rowLabels(view).value(view->markedRow()), marked);
        // The mark goes by itself after markMs; the extra second is slack for the wait.
        QVERIFY(app->waitFor([&] { return view->markedRow() == -1; }, KeywordsView::markMs + 1000));
    }

    // Back from the form without a start, or after a refusal: nothing is marked or said.
    void noStartNoMark()
    {
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        view->addKeywordBtn_clickHandler();
        app->settle();
        auto *form = app->active<KeywordAddView>();
        QVERIFY(form);
        form->phraseInput->setText("");
        form->websiteInput->setText("no site");
        form->startSearchBtn_clickHandler();
        // The refusal has to be on screen before going back, or the test would only cover leaving
        // the form early.
        QVERIFY(app->waitFor([&] { return form->errorLabel->isVisible(); }));
        form->barButtonClicked("backBtn");
        app->settle(200);
        QCOMPARE(app->activeScreenName(), QString("KeywordsView"));
        QCOMPARE(view->markedRow(), -1);
        QCOMPARE(app->navigator()->notice(), QString());
    }
};

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file, not in a header.
QTEST_MAIN(TestResearchNotices)
#include "tst_researchnotices.moc"
