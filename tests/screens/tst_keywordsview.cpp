/*
 * Drives a keyword list screen inside the whole application, against a local service that records
 * its requests and can be told to fail or to answer late. The private slots run as separate tests,
 * and a slot ending in _data supplies the rows for the one it is named after. Tests that need a
 * filled list get it from signedIn(), while those about start-up, an empty account or a failing
 * first call build the application themselves. They then tap rows or call handlers, wait for the
 * reload to end, and compare the rows, the open group, its stack of ancestors and the recorded
 * calls.
 */
#include "AppUnderTest.h"
#include "KeywordListProbe.h"
#include "StandInData.h"
#include "account/Login.h"
#include "account/SettingsView.h"
#include "core/datamodel/EntityListModel.h"
#include "core/network/PendingCallHolder.h"
#include "core/valueObjects/Keyword.h"
#include "research/KeywordItemRenderer.h"
#include "research/KeywordsView.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace standin::seed;

namespace {

// Gives -1 when no row has the label, and the first match when several do. Look rows up again
// after a level change, because the up row shifts the others down by one below the root.
int rowOf(const KeywordsView *view, const QString &label)
{
    return int(rowLabels(view).indexOf(label));
}

// The demo account's levels as the service lists them (their first rows).
QStringList levelStart(int groupId)
{
    // Row texts must match the service's data exactly, since callers compare them with the first
    // three rows on display. A group without a case gives an empty list, so incoherence() accepts
    // such a group only while it shows the up row alone.
    switch (groupId) {
    case 0:
        return {"Gardening", "Travel", "Archive"};
    case gardeningGroupId:
        return {"..", "Vegetables", "organic fertilizer"};
    case vegetablesGroupId:
        return {"..", "Tomatoes", "raised bed vegetable garden"};
    case travelGroupId:
        return {"..", "cheap flights to lisbon", "qwertyuiop asdfgh"};
    default:
        return {};
    }
}

// The rows on display belong to the open level: its own rows, or, when it could not be
// loaded, nothing but the up row below the root.
QString incoherence(const KeywordsView *view)
{
    // An empty result means the level is coherent; otherwise the text says what is wrong, ready
    // for a test's failure message. Rows left over from another level are caught by the comparison
    // with levelStart(): Gardening open with "Gardening, Travel, Archive" still on display gives a
    // message.
    const QStringList shown = rowLabels(view);
    const bool atRoot = view->groupIdStack().isEmpty();
    // The root is the one level with an empty stack, and its group is 0. Either sign without the
    // other means that a level change was only half done.
    if (atRoot != (view->groupId() == 0))
        return "group and stack disagree";
    if (shown == (atRoot ? QStringList {} : QStringList {".."}))
        return {};
    if (shown.mid(0, 3) == levelStart(view->groupId()))
        return {};
    return QString("group %1 shows %2").arg(view->groupId()).arg(shown.join(", "));
}

// The group each list call asked for, in order.
QList<int> requestedGroups(AppUnderTest &app)
{
    // Groups come in the order in which the service recorded the calls, so last() is the newest. A
    // missing or non-numeric groupid turns into 0 and reads as a call for the root.
    QList<int> groups;
    for (const standin::RecordedRequest &request : app.service().requests())
        if (request.operation == "getKeywords")
            groups << request.queryValue(u"groupid").toInt();
    return groups;
}

} // namespace

// The keyword list against the stand-in service: sign-in at start, groups, polling, flags.
class TestKeywordsView : public QObject
{
    Q_OBJECT

private:
    // A signed-in list at the root, ready to be driven.
    std::unique_ptr<AppUnderTest> signedIn(int refreshMs = 15000)
    {
        // The default period of 15 seconds keeps polls out of tests that count calls; tests about
        // polling pass a short one. Failures come back as a null pointer, because QVERIFY returns
        // without a value and cannot be used in a function that returns one. Callers therefore
        // check the pointer first.
        auto app = std::make_unique<AppUnderTest>(refreshMs);
        if (!app->startService())
            return nullptr;
        app->storeCredentials(demoUser, demoPassword);
        app->start();
        // The screen is tested for null before its rows are read. An account with an empty root
        // would run into the timeout here, which is why emptyRootLevel() does its own start.
        if (!AppUnderTest::waitFor([&] {
                return list(*app) && listLoaded(list(*app)) && list(*app)->rows()->count() > 0;
            }))
            return nullptr;
        return app;
    }

    static KeywordsView *list(const AppUnderTest &app)
    {
        return app.screenOnTab<KeywordsView>(0, 0);
    }

    // Taps a row and waits for the reload it starts.
    static void open(AppUnderTest &app, const QString &label)
    {
        // A failed check here returns from this helper only, and the calling test carries on with
        // its next line. The label must be that of a group or the up row, since tapping a research
        // does not change the level.
        KeywordsView *view = list(app);
        const int row = rowOf(view, label);
        QVERIFY2(row >= 0, qPrintable(label + " is not listed: " + rowLabels(view).join(", ")));
        view->keywordsList->select(row);
        // This relies on the tap marking the list as loading before select() returns; otherwise
        // the wait would end at once on the old rows.
        QVERIFY(AppUnderTest::waitFor([&] { return listLoaded(view); }));
    }

private slots:
    void startUp_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<bool>("asksService");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("loginOK");

        // A null QString stands for nothing stored and makes startUp() skip storeCredentials(),
        // while "" is stored as an empty value. Both have to end at Login without a call to the
        // service, unlike the wrong password, which only the service can refuse.
        QTest::newRow("stored credentials sign in and list the root")
            << demoUser << demoPassword << true << "KeywordsView" << true;
        QTest::newRow("no stored credentials")
            << QString() << QString() << false << "Login" << false;
        QTest::newRow("an empty user name counts as missing")
            << "" << demoPassword << false << "Login" << false;
        QTest::newRow("an empty password counts as missing")
            << demoUser << "" << false << "Login" << false;
        QTest::newRow("refused credentials") << demoUser << "wrong" << true << "Login" << false;
    }

    void startUp()
    {
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(bool, asksService);
        QFETCH(QString, shown);
        QFETCH(bool, loginOK);

        AppUnderTest app;
        QVERIFY(app.startService());
        // Tests for null and not for empty, so that the rows with "" do reach the credential
        // store.
        if (!user.isNull())
            app.storeCredentials(user, pass);
        app.start();
        // The stored password comes from the event loop: until then the list is busy and
        // has neither signed in nor given up.
        QVERIFY(!app.app()->pm()->isLoaded());
        QCOMPARE(app.activeScreenName(), QString("KeywordsView"));
        QVERIFY(list(app)->keywordsBusyIndicator->isVisible());
        // The call is counted when the service gets it, which can be before its answer is back, so
        // the wait also needs the login result to be settled. Reading loginOK() earlier could see
        // the state before the answer.
        if (asksService)
            QVERIFY(app.waitFor([&] {
                return app.requestCount("getAccount") == 1
                    && !list(app)->loginResult()->isPending();
            }));
        // Leaves time for a second sign-in or an unwanted screen change to show up. The count of 0
        // for missing credentials would prove nothing if it were read straight after the start.
        app.settle(100);
        QCOMPARE(app.requestCount("getAccount"), asksService ? 1 : 0);
        QCOMPARE(app.activeScreenName(), shown);
        QCOMPARE(app.app()->loginOK(), loginOK);
        if (!loginOK)
            QVERIFY(!list(app)->keywordsBusyIndicator->isVisible());
        if (loginOK) {
            QVERIFY(app.waitFor([&] { return listLoaded(list(app)); }));
            QCOMPARE(rowLabels(list(app)).mid(0, 4),
                (QStringList {"Gardening", "Travel", "Archive", "keyword research tool"}));
            QVERIFY(!list(app)->noResultsLabel->isVisible());
            QVERIFY(list(app)->refreshTimer().isActive()); // two researches are running
        }
        QCOMPARE(app.app()->refreshKeywords(), false);
    }

    void emptyRootLevel()
    {
        AppUnderTest app;
        QVERIFY(app.startService());
        app.storeCredentials(newcomerUser, newcomerPassword);
        app.start();
        KeywordsView *view = list(app);
        // A list that has not loaded yet has no rows either, so the row count cannot tell when the
        // answer is in. The wait asks for the one list call as well as for the end of loading.
        QVERIFY(
            app.waitFor([&] { return app.requestCount("getKeywords") == 1 && listLoaded(view); }));
        QCOMPARE(view->rows()->count(), 0); // no up row at the root
        QVERIFY(view->noResultsLabel->isVisible());
        QVERIFY(!view->refreshTimer().isActive());
    }

    void descendAndClimbGroups()
    {
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);

        // The stack holds the ancestors of the open group, outermost first, without the group
        // itself. Going from the root to Gardening gives {0}, and on to Vegetables {0, Gardening}.
        // The up row takes the last entry off and opens it, so two climbs lead back to group 0
        // with an empty stack.
        open(*app, "Gardening");
        QCOMPARE(view->groupId(), gardeningGroupId);
        QCOMPARE(view->groupIdStack(), QList<int> {0});
        QCOMPARE(rowLabels(view),
            (QStringList {"..", "Vegetables", "organic fertilizer", "compost bin"}));
        QVERIFY(!view->refreshTimer().isActive()); // nothing runs at this level

        open(*app, "Vegetables");
        QCOMPARE(view->groupIdStack(), (QList<int> {0, gardeningGroupId}));
        open(*app, "..");
        QCOMPARE(view->groupId(), gardeningGroupId);
        QCOMPARE(view->groupIdStack(), QList<int> {0});
        open(*app, "..");
        QCOMPARE(view->groupId(), 0);
        QVERIFY(view->groupIdStack().isEmpty());
        QCOMPARE(rowLabels(view).first(), QString("Gardening"));
    }

    void levelContentAndTheUpRow_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("noResults");
        QTest::addColumn<bool>("polling");
        // The no-results label goes by the level's own rows: Archive has one row on display, the
        // up row, and still counts as empty.
        QTest::newRow("an empty group shows the up row alone")
            << QStringList {"Archive"} << QStringList {".."} << true << false;
        // The running research is the last of four rows, so a check of only the first rows of a
        // level would miss it and leave the timer stopped.
        QTest::newRow("a running research three rows down starts polling")
            << QStringList {"Travel"}
            << QStringList {"..", "cheap flights to lisbon", "qwertyuiop asdfgh",
                   "weekend trips europe"}
            << false << true;
        QTest::newRow("a group of one research shows it below the up row")
            << QStringList {"Gardening", "Vegetables", "Herbs"}
            << QStringList {"..", "basil varieties"} << false << true;
        QTest::newRow("two levels down")
            << QStringList {"Gardening", "Vegetables", "Tomatoes"}
            << QStringList {"..", "heirloom tomato seeds", "tomato blight"} << false << true;
    }

    void levelContentAndTheUpRow()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, rows);
        QFETCH(bool, noResults);
        QFETCH(bool, polling);
        auto app = signedIn();
        QVERIFY(app);
        // The path has to name at least one group, because the checks below expect the up row at
        // index 0 and the root has none.
        for (const QString &group : path)
            open(*app, group);
        KeywordsView *view = list(*app);
        QCOMPARE(rowLabels(view), rows);
        QCOMPARE(view->noResultsLabel->isVisible(), noResults);
        QCOMPARE(view->refreshTimer().isActive(), polling);
        // The up row is an entity of the same type as the real rows, recognisable by uid 0 and a
        // null keyword. The ".." that rowLabels() gives is therefore not stored in keyword(). It
        // must also count as not complete, although nothing runs in it.
        const auto up = std::static_pointer_cast<valueObjects::Keyword>(view->rows()->entityAt(0));
        QCOMPARE(up->uid(), 0);
        QVERIFY(up->keyword().isNull());
        QCOMPARE(up->complete(), false);
        QCOMPARE(KeywordItemRenderer::getIcon(*up), QString("folderup"));
    }

    void pollingFollowsRunningResearches()
    {
        auto app = signedIn(200);
        QVERIFY(app);
        // The research lasts 600 ms against a period of 200 ms, so it takes several polls to see
        // it finish. That is what the check for more than one extra call relies on.
        app->service().setResearchDuration(std::chrono::milliseconds(600));
        KeywordsView *view = list(*app);
        open(*app, "Travel");
        const int before = app->requestCount("getKeywords");
        // The row number is taken once and reused, as the reloads list the same level in the same
        // order. The entity itself is fetched anew on each pass, because a reload may put another
        // object in that row.
        const int running = rowOf(view, "weekend trips europe");
        // Each answer that still lists the running research schedules one more reload, until
        // the service reports it complete.
        QVERIFY(app->waitFor([&] {
            auto row
                = std::static_pointer_cast<valueObjects::Keyword>(view->rows()->entityAt(running));
            return listLoaded(view) && row && row->complete();
        }));
        QVERIFY(app->requestCount("getKeywords") > before + 1);
        QVERIFY(!view->refreshTimer().isActive());
        const int settled = app->requestCount("getKeywords");
        // Three whole periods without another call show that polling has stopped and is not merely
        // between two ticks.
        app->settle(600);
        QCOMPARE(app->requestCount("getKeywords"), settled);
    }

    void tapsOnRows()
    {
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        // Taken before the first tap and compared at the end, so that one number covers both taps
        // and the way back: none of them may reload the list.
        const int requests = app->requestCount("getKeywords");

        // A running research ignores the tap and stays selected.
        view->keywordsList->select(rowOf(view, "home espresso machine"));
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("KeywordsView"));
        QCOMPARE(view->keywordsList->selectedIndex(), rowOf(view, "home espresso machine"));

        // A completed research opens its results with its Keyword; back clears the selection
        // and does not reload.
        view->keywordsList->select(rowOf(view, "running shoes"));
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("KeywordView"));
        QCOMPARE(app->navigator()->currentEntry()->title(), QString("running shoes"));
        app->navigator()->activeScreen()->barButtonClicked("backBtn");
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("KeywordsView"));
        // Without the cleared selection the finished research would still be marked after coming
        // back. The running one above keeps its selection because its tap opened no screen.
        QCOMPARE(view->keywordsList->selectedIndex(), -1);
        QCOMPARE(app->requestCount("getKeywords"), requests);
    }

    void tapsAreIgnoredWhileLoading()
    {
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        app->service().setSlowAnswerDelay(std::chrono::milliseconds(400));
        app->service().setFault("getKeywords", standin::Fault::SlowAnswer);
        // Starts a reload that stays open for 400 ms. The tap follows without a wait in between,
        // so it is sure to meet a list that is still loading.
        view->showKeywords();
        view->keywordsList->select(rowOf(view, "Gardening"));
        // A tap that was accepted would change the group at once, before any answer, so this can
        // be checked without waiting.
        QCOMPARE(view->groupId(), 0);
        view->addKeywordBtn_clickHandler(); // still works
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("KeywordAddView"));
    }

    void flagsOnActivation_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("toRoot");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<int>("groupAfter");
        // The refresh flag decides whether anything happens, and the root flag only chooses where.
        // With both set the list reloads group 0, with refresh alone it reloads Gardening, and
        // with the root flag alone it makes no call.
        QTest::newRow("no flag: no reload") << false << false << false << int(gardeningGroupId);
        QTest::newRow("refresh reloads the open group")
            << true << false << true << int(gardeningGroupId);
        QTest::newRow("a new research returns to the root") << true << true << true << 0;
        QTest::newRow("the root flag alone does nothing")
            << false << true << false << int(gardeningGroupId);
    }

    void flagsOnActivation()
    {
        QFETCH(bool, refresh);
        QFETCH(bool, toRoot);
        QFETCH(bool, reloads);
        QFETCH(int, groupAfter);
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        open(*app, "Gardening");
        // Puts another screen on top, so that the flags are set while the list is covered and
        // going back activates it again.
        view->addKeywordBtn_clickHandler();
        app->settle();
        const int requests = app->requestCount("getKeywords");
        app->app()->setRefreshKeywords(refresh);
        app->app()->setShowRootLevelKeywords(toRoot);
        app->navigator()->activeScreen()->barButtonClicked("backBtn");
        // When no reload is due, this wait ends at once. The pause after it gives an unexpected
        // call time to be counted.
        QVERIFY(app->waitFor([&] { return listLoaded(view); }));
        app->settle(100);
        QCOMPARE(app->requestCount("getKeywords"), requests + (reloads ? 1 : 0));
        QCOMPARE(view->groupId(), groupAfter);
        QCOMPARE(app->app()->refreshKeywords(), false);
        // The root flag is used up only together with the refresh flag. Set alone, it stays true
        // and takes effect at a later activation that also has refresh set, which the last data
        // row expects: toRoot true and refresh false leave it true.
        QCOMPARE(app->app()->showRootLevelKeywords(), toRoot && !refresh);
    }

    void lateAnswerForAnotherGroupIsDropped()
    {
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        app->service().setSlowAnswerDelay(std::chrono::milliseconds(500));
        app->service().setFault("getKeywords", standin::Fault::SlowAnswer);
        // Two answers are made to arrive in reverse order: the call for Gardening is held for 500
        // ms, and once the fault is cleared the later call for the root is answered first.
        view->keywordsList->select(rowOf(view, "Gardening")); // slow reload of Gardening
        app->service().clearFaults();
        // A research was started meanwhile: back to the root, which answers at once.
        app->app()->setRefreshKeywords(true);
        app->app()->setShowRootLevelKeywords(true);
        // Leaving the tab and returning activates the list, which is when it reads the two flags.
        app->navigator()->setCurrentTab(1);
        app->navigator()->setCurrentTab(0);
        QVERIFY(app->waitFor([&] { return listLoaded(view); }));
        // Waits beyond the 500 ms delay, so that the answer for Gardening has come in. If it were
        // applied, the first row would be ".." instead of "Gardening".
        app->settle(800);
        QCOMPARE(view->groupId(), 0);
        QCOMPARE(rowLabels(view).first(), QString("Gardening"));
    }

    void transportFailuresLeaveTheListUsable_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("fault");
        // The two operations fail at different stages: after a failed sign-in no list has been
        // asked for yet, whereas a failed reload comes after a good sign-in. The same Retry has to
        // lead to a filled list from both.
        QTest::newRow("sign-in, HTTP 500") << "getAccount" << int(standin::Fault::Http500);
        QTest::newRow("sign-in, garbage") << "getAccount" << int(standin::Fault::GarbageBody);
        QTest::newRow("reload, HTTP 500") << "getKeywords" << int(standin::Fault::Http500);
        QTest::newRow("reload, truncated") << "getKeywords" << int(standin::Fault::TruncatedBody);
    }

    void transportFailuresLeaveTheListUsable()
    {
        QFETCH(QString, operation);
        QFETCH(int, fault);
        AppUnderTest app;
        QVERIFY(app.startService());
        app.storeCredentials(demoUser, demoPassword);
        // The fault is set before the start, so the very first call of that operation meets it.
        // signedIn() is no help here, since it waits for rows that cannot come.
        app.service().setFault(operation, standin::Fault(fault));
        app.start();
        KeywordsView *view = list(app);
        QVERIFY(app.waitFor([&] { return view->failureLabel->isVisible(); }));
        QCOMPARE(app.activeScreenName(), QString("KeywordsView")); // no Login on a failure
        QVERIFY(!view->keywordsBusyIndicator->isVisible());
        QVERIFY(view->keywordsList->isEnabled());
        const QString message = view->failureLabel->text();
        QVERIFY(!message.isEmpty());
        // The message is shown on screen, so it must not repeat the credentials or the service's
        // host. Request details are a likely source, as the user name travels in the query of the
        // list call.
        QVERIFY(!message.contains(demoPassword) && !message.contains(demoUser)
            && !message.contains("127.0.0.1"));

        app.service().clearFaults();
        view->retryBtn_clickHandler();
        QVERIFY(app.waitFor([&] { return listLoaded(view) && view->rows()->count() > 0; }));
        QVERIFY(!view->failureLabel->isVisible());
        QVERIFY(app.app()->loginOK());
    }

    // Steps: a row's label taps that row, "#n" taps row n wherever it is, "back" is the
    // device's back control, "retry" the failure bar's Retry, "down" makes every list call
    // fail and "up" brings the service back.
    void failedLevelChangesLeaveACoherentLevel_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("groupAfter");
        QTest::addColumn<QList<int>>("stackAfter");
        // After the failed tap Gardening is open with the up row alone, so "#0" taps that row and
        // climbs to the root. This fails too and leaves no rows, and Retry then loads group 0 with
        // an empty stack.
        QTest::newRow("two failed taps on a group, then Retry")
            << QStringList {"down", "Gardening", "#0", "up", "retry"} << 0 << QList<int> {};
        QTest::newRow("a failed tap, Retry opens the group, the up row leads to the root")
            << QStringList {"down", "Gardening", "up", "retry", "..", "Travel"}
            << int(travelGroupId) << QList<int> {0};
        // The climb out of the unloaded group fails as well, but the level has already changed to
        // the root. Retry therefore loads the root, where "Gardening" can be tapped again.
        QTest::newRow("a failed tap, the up row of the unloaded group leads to the root")
            << QStringList {"down", "Gardening", "..", "up", "retry", "Gardening"}
            << int(gardeningGroupId) << QList<int> {0};
        QTest::newRow("a failed tap, back climbs to the root")
            << QStringList {"down", "Gardening", "back", "up", "retry"} << 0 << QList<int> {};
        // The climb fails after the list has moved from Vegetables to Gardening, so the stack is
        // {0} and Retry loads Gardening. Tapping Vegetables then brings the stack to {0,
        // Gardening}.
        QTest::newRow("a failed climb stays in the level it reached")
            << QStringList {"Gardening", "Vegetables", "down", "..", "up", "retry", "Vegetables"}
            << int(vegetablesGroupId) << QList<int> {0, gardeningGroupId};
        QTest::newRow("Retry fails again, then opens the group")
            << QStringList {"down", "Gardening", "retry", "up", "retry", "Vegetables"}
            << int(vegetablesGroupId) << QList<int> {0, gardeningGroupId};
    }

    void failedLevelChangesLeaveACoherentLevel()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, groupAfter);
        QFETCH(QList<int>, stackAfter);
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        bool down = false;
        for (const QString &step : steps) {
            // Taken anew for each step, because a step that taps, goes back or retries must cause
            // exactly one list call. "down" and "up" only switch the fault and skip the checks
            // below.
            const int requests = app->requestCount("getKeywords");
            if (step == "down") {
                down = true;
                app->service().setFault("getKeywords", standin::Fault::Http500);
                continue;
            }
            if (step == "up") {
                down = false;
                app->service().clearFaults();
                continue;
            }
            if (step == "retry") {
                QVERIFY(view->failureLabel->isVisible());
                view->retryBtn_clickHandler();
            } else if (step == "back") {
                app->navigator()->deviceBack();
            } else {
                const int row = step.startsWith('#') ? step.mid(1).toInt() : rowOf(view, step);
                QVERIFY2(
                    row >= 0, qPrintable(step + " is not listed: " + rowLabels(view).join(", ")));
                view->keywordsList->select(row);
            }
            // The count must be equal and not merely higher, so a step that calls twice fails by
            // timeout. The 15 second period of signedIn() keeps polls from adding to it. The
            // failure bar has to match the state of the service: visible while it is down, gone
            // after a good answer.
            QVERIFY2(app->waitFor([&] {
                return app->requestCount("getKeywords") == requests + 1 && listLoaded(view)
                    && view->failureLabel->isVisible() == down;
            }),
                qPrintable("after " + step));
            QVERIFY2(incoherence(view).isEmpty(), qPrintable(step + ": " + incoherence(view)));
            // The group on display and the group last asked for must agree, or Retry and the polls
            // would load a level other than the one the user sees.
            QCOMPARE(requestedGroups(*app).last(), view->groupId());
            QVERIFY(view->keywordsList->isEnabled());
            // An unloaded level is not said to be empty.
            if (down)
                QVERIFY(!view->noResultsLabel->isVisible());
        }
        QCOMPARE(view->groupId(), groupAfter);
        QCOMPARE(view->groupIdStack(), stackAfter);
        QCOMPARE(rowLabels(view).mid(0, 3), levelStart(groupAfter).mid(0, 3));
    }

    // The root lists running researches, so a tick is due when a level change fails: the
    // rows of the root must not come back under the group. The list keeps trying the group
    // it is in, and shows it once the service answers.
    void aFailedLevelChangeWhileATickIsDue()
    {
        // With a period of 250 ms the timer started by the root's running researches is still
        // active when the tap changes the level.
        auto app = signedIn(250);
        QVERIFY(app);
        KeywordsView *view = list(*app);
        QVERIFY(view->refreshTimer().isActive());
        app->service().setFault("getKeywords", standin::Fault::Http500);
        view->keywordsList->select(rowOf(view, "Gardening"));
        QVERIFY(app->waitFor([&] { return view->failureLabel->isVisible() && listLoaded(view); }));
        const int failed = app->requestCount("getKeywords");
        QString wrong;
        // The rows are checked on each pass of the wait, and the first mismatch is kept, so that
        // wrong rows count even if a later reload replaces them. The two further calls come from
        // the timer, since nobody taps Retry.
        QVERIFY(app->waitFor([&] {
            if (wrong.isEmpty())
                wrong = incoherence(view);
            return app->requestCount("getKeywords") >= failed + 2;
        }));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(rowLabels(view), QStringList {".."});
        app->service().clearFaults();
        QVERIFY(app->waitFor([&] { return listLoaded(view) && !view->failureLabel->isVisible(); }));
        QCOMPARE(rowLabels(view).mid(0, 3), levelStart(gardeningGroupId));
        // The first call is the root's, made at sign-in. A later 0 would mean that a tick still
        // asked for the level that was left.
        for (int group : requestedGroups(*app).mid(1))
            QCOMPARE(group, int(gardeningGroupId));
    }

    // Inside a group the device's back control climbs as the up row does; at the root, and
    // while a level loads, it does nothing.
    void deviceBackClimbs()
    {
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        const int atRootRequests = app->requestCount("getKeywords");
        app->navigator()->deviceBack();
        // Doing nothing can only be seen after a pause, in which a wrongly started reload would
        // have been counted.
        app->settle(100);
        QCOMPARE(app->requestCount("getKeywords"), atRootRequests);
        QCOMPARE(view->groupId(), 0);

        open(*app, "Gardening");
        open(*app, "Vegetables");
        app->service().setSlowAnswerDelay(std::chrono::milliseconds(400));
        app->service().setFault("getKeywords", standin::Fault::SlowAnswer);
        app->navigator()->deviceBack();
        // Group and stack change as soon as back is pressed, while the answer is still 400 ms
        // away. If the second press were not ignored, it would climb on from Gardening to the
        // root.
        QCOMPARE(view->groupId(), int(gardeningGroupId));
        QCOMPARE(view->groupIdStack(), QList<int> {0});
        app->navigator()->deviceBack(); // ignored while Gardening loads
        QCOMPARE(view->groupId(), int(gardeningGroupId));
        QVERIFY(app->waitFor([&] { return listLoaded(view); }));
        QCOMPARE(rowLabels(view).mid(0, 3), levelStart(gardeningGroupId));
        app->service().clearFaults();
        app->navigator()->deviceBack();
        QVERIFY(app->waitFor([&] { return listLoaded(view); }));
        QCOMPARE(view->groupId(), 0);
        QCOMPARE(rowLabels(view).mid(0, 3), levelStart(0));

        // A pushed screen still goes back as its back button does.
        view->keywordsList->select(rowOf(view, "running shoes"));
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("KeywordView"));
        const int requests = app->requestCount("getKeywords");
        app->navigator()->deviceBack();
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("KeywordsView"));
        QCOMPARE(app->requestCount("getKeywords"), requests);
    }

    void failedReloadKeepsRowsAndPolling()
    {
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        const QStringList before = rowLabels(view);
        app->service().setFault("getKeywords", standin::Fault::Http500);
        // Reloads the level that is already open, so its rows stay valid when the call fails. A
        // failed change of level differs: there the old rows belong elsewhere and have to go.
        view->showKeywords();
        QVERIFY(app->waitFor([&] { return view->failureLabel->isVisible(); }));
        QCOMPARE(rowLabels(view), before);
        QVERIFY(view->keywordsList->isEnabled());
        QVERIFY(view->refreshTimer().isActive()); // the root lists running researches
    }

    // With a stored user the connection to the service opens at the start, whether or not the
    // password then lets the sign-in go; a first start opens none. Nothing but the sign-in and
    // the list goes on the wire either way.
    void connectionOpensAheadOfTheSignIn_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<int>("connections");
        QTest::addColumn<QString>("shown");
        QTest::newRow("user and password") << demoUser << demoPassword << 1 << "KeywordsView";
        // Shows that the connection depends on the user name alone: it is opened although the
        // missing password means no sign-in is sent. Connections and calls are therefore counted
        // separately.
        QTest::newRow("user, no password") << demoUser << QString() << 1 << "Login";
        QTest::newRow("nothing stored") << QString() << QString() << 0 << "Login";
    }

    void connectionOpensAheadOfTheSignIn()
    {
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(int, connections);
        QFETCH(QString, shown);
        AppUnderTest app;
        QVERIFY(app.startService());
        app.storeCredentials(user, pass);
        app.start();
        QVERIFY(app.waitFor([&] {
            return app.activeScreenName() == shown
                && (shown == u"Login" || list(app)->rows()->count() > 0);
        }));
        // The Login screen can appear before the service has accepted the connection, so its count
        // gets a wait of its own. The pause after it would reveal one connection too many, or one
        // where none is expected.
        if (connections > 0)
            QVERIFY(
                app.waitFor([&] { return app.service().acceptedConnections() == connections; }));
        app.settle(200);
        QCOMPARE(app.service().acceptedConnections(), connections);
        QCOMPARE(app.requestCount("getAccount"), pass.isEmpty() ? 0 : 1);
        QCOMPARE(app.requestCount("getKeywords"), pass.isEmpty() ? 0 : 1);
    }

    // One connection carries the sign-in, the list and the polling after it: no second
    // handshake.
    void signInListAndPollingShareOneConnection()
    {
        auto app = signedIn(100);
        QVERIFY(app);
        QVERIFY(list(*app)->refreshTimer().isActive());
        // Three list calls are the one from the sign-in and at least two polls, enough to show
        // that the connection outlives the gap between polls.
        QVERIFY(app->waitFor([&] { return app->requestCount("getKeywords") >= 3; }));
        QCOMPARE(app->requestCount("getAccount"), 1);
        QCOMPARE(app->service().acceptedConnections(), 1);
    }

    // The next poll comes a whole period after the answer that lists a running research,
    // never a little early, tick after tick.
    void pollsComeAPeriodAfterTheAnswer()
    {
        constexpr int periodMs = 1000;
        auto app = signedIn(periodMs);
        QVERIFY(app);
        KeywordsView *view = list(*app);
        QElapsedTimer clock;
        clock.start();
        qint64 answeredAt = 0;
        QList<qint64> waits;
        // Declared after the variables that the lambdas capture by reference, so it is destroyed
        // first and takes both connections with it. Moving it above them would let a late signal
        // write to variables that are gone.
        QObject context;
        connect(view->getKeywordsResult(), &PendingCallHolder::result, &context,
            [&] { answeredAt = clock.nsecsElapsed(); });
        // Nanoseconds divided by 1000 give microseconds, so a tick that comes early by a fraction
        // of a millisecond is not rounded away.
        connect(&view->refreshTimer(), &QTimer::timeout, &context,
            [&] { waits << (clock.nsecsElapsed() - answeredAt) / 1000; });
        // answeredAt starts at 0, which is no answer's time. This reload, made after the
        // connections, stamps it with a real one.
        view->showKeywords();
        // Five waits of one second need at least 5 seconds, so the time limit is set to 9.
        QVERIFY(app->waitFor([&] { return waits.size() >= 5; }, 5 * periodMs + 4000));
        // Within the millisecond that timers count in.
        for (const qint64 microseconds : std::as_const(waits))
            QVERIFY2(
                microseconds >= (periodMs - 1) * 1000, qPrintable(QString::number(microseconds)));
    }

    // Another user signs in from the settings tab: the previous user's rows, and the group
    // that was open, leave the hidden list at once, and an answer still on its way for the
    // previous user is not shown. The new user's root comes with the next activation.
    void anotherUserClearsTheList()
    {
        auto app = signedIn();
        QVERIFY(app);
        KeywordsView *view = list(*app);
        open(*app, "Gardening");
        // Makes sure there is something to clear. Gardening has nothing running, so it is the row
        // count of four that satisfies this.
        QVERIFY(view->refreshTimer().isActive() || view->rows()->count() > 1);
        app->service().setSlowAnswerDelay(std::chrono::milliseconds(800));
        app->service().setFault("getKeywords", standin::Fault::SlowAnswer);
        // Calls the timer's handler directly instead of waiting out the 15 second period. The
        // fault covers list calls only, so the new user's sign-in overtakes this answer.
        view->refreshTimerHandler(); // a poll for the demo user, answered late

        app->navigator()->setCurrentTab(2);
        app->active<SettingsView>()->loginBtn_clickHandler();
        app->settle();
        Login *login = app->active<Login>();
        QVERIFY(login);
        login->usernameInput->setText(newcomerUser);
        login->passwordInput->setText(newcomerPassword);
        login->loginBtn_clickHandler();
        QVERIFY(app->waitFor([&] { return app->activeScreenName() == "SettingsView"; }));
        // Checked before the list is activated again: the rows have to go at sign-in, not when the
        // user returns to the tab.
        QCOMPARE(view->rows()->count(), 0);
        QCOMPARE(view->groupId(), 0);
        QVERIFY(view->groupIdStack().isEmpty());
        QVERIFY(view->groupPath().isEmpty());
        QVERIFY(!view->groupPathLabel->isVisible());
        QVERIFY(!view->offlineLabel->isVisible());
        QVERIFY(!view->failureLabel->isVisible());
        QVERIFY(!view->refreshTimer().isActive());
        // Longer than the 800 ms delay, so the late answer has arrived by the next check. Rows
        // that appeared now would be the previous user's.
        app->settle(1200); // the demo user's answer has come
        QCOMPARE(view->rows()->count(), 0);

        app->service().clearFaults();
        app->navigator()->setCurrentTab(0);
        // The new user's root is empty, so the no-results label is the sign that its answer has
        // come; the row count is 0 before and after.
        QVERIFY(
            app->waitFor([&] { return listLoaded(view) && view->noResultsLabel->isVisible(); }));
        QCOMPARE(view->rows()->count(), 0);
        // An empty list alone would not show whose list was loaded, so the last call itself must
        // name the new user and the root.
        const standin::RecordedRequest last = app->service().requests().last();
        QCOMPARE(last.operation, QString("getKeywords"));
        QCOMPARE(last.queryValue(u"groupid"), QString("0"));
        QCOMPARE(last.queryValue(u"user"), QString(newcomerUser));
    }
};

// Supplies main() and runs the private slots as tests. The moc file is included after it because a
// Q_OBJECT class defined in a source file needs its generated code in the same file.
QTEST_MAIN(TestKeywordsView)
#include "tst_keywordsview.moc"
