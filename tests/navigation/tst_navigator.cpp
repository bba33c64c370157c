/*
 * Drives a Navigator through pushes, pops, tab changes, pop-ups, page openings and notices, and
 * checks what it and its screens report. Every test starts with a new navigator showing Home and
 * an emptied log. Commands go through run(), which acts on a live screen or on the navigator and
 * then carries out the pending deletions. The screens append their creation, activation and
 * destruction to one shared log, which the tests compare with the expected lines, order included.
 * Tests of the tab bar, pop-ups and notices read the navigator's properties and signals instead.
 */
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Screen.h"
#include "core/navigation/StackEntry.h"
#include "core/navigation/TabStack.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// A screen that writes what happens to it into a shared log.
class LoggingScreen : public Screen
{
    Q_OBJECT

public:
    explicit LoggingScreen(QStringList *log)
        : m_log(log)
    { }
    // The Screen part is destroyed after this body has run, so screenName() can still be asked
    // here.
    ~LoggingScreen() override { m_log->append("destroy " + screenName()); }

    QString pushOnCreation;
    using Screen::openPopUp;
    using Screen::popScreen;
    using Screen::pushScreen;

protected:
    // Gate pushes from inside its own creation, before it has been activated; this is how the
    // tests reach a push nested in another one.
    void creationComplete() override
    {
        // An invalid QVariant means no data was given: a push with 7 logs "create Detail(7)", one
        // without logs "create Detail". The local variable hides the method of the same name,
        // hence this->.
        const QString data
            = this->data().isValid() ? "(" + this->data().toString() + ")" : QString();
        // Logged before Gate pushes, so "create Gate" stands ahead of the lines its push causes.
        m_log->append("create " + screenName() + data);
        if (screenName() == "Gate")
            pushScreen("Detail", "from gate");
    }
    void activate() override { m_log->append("activate " + screenName()); }

private:
    // Borrowed from the test object. It is written to as late as the destructor, so it has to
    // outlive the screen.
    QStringList *m_log;
};

class TestNavigator : public QObject
{
    Q_OBJECT

private:
    // Shared by all screens of the current navigator. Cleared by init() once the first screen is
    // up, and again inside tests that look at the last command only.
    QStringList log;
    Navigator *navigator = nullptr;

    // Searches the tabs in order, each stack from its first screen upwards, and returns the first
    // live screen of that name. Gives nullptr when there is none, which the callers don't check,
    // so they may ask only for screens that are alive at that moment.
    LoggingScreen *alive(const QString &name)
    {
        for (int tab = 0; tab < navigator->tabCount(); ++tab) {
            TabStack *stack = navigator->stack(tab);
            for (int i = 0; i < stack->depth(); ++i) {
                Screen *screen = stack->at(i)->screen();
                // An entry stays on its stack after its screen has been discarded, so screen() can
                // be null. The cast holds because the factory registered in init() makes nothing
                // but LoggingScreen.
                if (screen && screen->screenName() == name)
                    return static_cast<LoggingScreen *>(screen);
            }
        }
        return nullptr;
    }

    // Runs one command: "push X [data]" and "pop" act from the active screen, "popFrom X" from
    // the live screen X, "tab N" shows tab N. A discarded screen is deleted once the command
    // has run (it may be the screen whose handler gave the command), so its "destroy" follows.
    void run(const QString &command)
    {
        // Words are split at single spaces, so data is one word and arrives as a string: "push
        // Form 3" passes the text "3".
        const QStringList words = command.split(' ');
        auto *active = static_cast<LoggingScreen *>(navigator->activeScreen());
        if (words[0] == "push")
            active->pushScreen(words[1], words.size() > 2 ? QVariant(words[2]) : QVariant());
        else if (words[0] == "pop")
            active->popScreen();
        else if (words[0] == "popFrom")
            alive(words[1])->popScreen();
        else if (words[0] == "tab")
            navigator->setCurrentTab(words[1].toInt());
        // No event loop runs between two commands, so deleteLater() would not take effect by
        // itself and the "destroy" lines would be absent from the log or come too late.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // Qt Test calls this before each test function and, for those with data, before each row, so
    // no row sees the stacks or the log of another.
    void init()
    {
        log.clear();
        navigator = new Navigator;
        // Home and News live on while hidden; the others are made afresh each time.
        const QList<ScreenInfo> screens = {
            {"Home", "Home", true, true, {}, {}},
            {"News", "News", true, true, {}, {}},
            {"Options", "Options", true, false, {}, {}},
            {"Detail", "Detail", false, false,
                {{"backBtn", BarButton::Area::Navigation, {}, "<", "Back"}}, {}},
            {"Form", "Form", false, false, {}, {}},
            {"Gate", "Gate", false, false, {}, {}},
        };
        // The factory runs whenever a screen has to be made, not here, and hands each new screen
        // the same log.
        for (const ScreenInfo &info : screens)
            navigator->registerScreen(info, [this] { return new LoggingScreen(&log); });
        // The order gives the indexes that "tab N" and stack(N) use: Home is 0, News 1, Options 2.
        for (const char *name : {"Home", "News", "Options"})
            navigator->addTab({name, name, name, name});
        navigator->start(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Starting has already logged Home's creation and activation; the expected lists begin
        // after that.
        log.clear();
    }

    void cleanup()
    {
        // Screens destroyed along with the navigator still write to the log, which exists as long
        // as the test object does.
        delete navigator;
        navigator = nullptr;
    }

    // Each row starts on Home with an empty log and names the complete log its commands leave, so
    // an extra line fails the row just as an absent one does.
    void lifecycle_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("push shows the new screen with its data")
            << QStringList {"push Detail 7"} << QStringList {"create Detail(7)", "activate Detail"};
        // The uncovered Home is activated before Detail is destroyed, since the deletion waits for
        // the end of the command. There is no second "create Home", because Home was kept.
        QTest::newRow("pop to a kept-alive screen reactivates the same object")
            << QStringList {"push Detail", "pop"}
            << QStringList {"create Detail", "activate Detail", "activate Home", "destroy Detail"};
        // Form goes when Detail covers it, but its entry keeps the data: the pop makes a second
        // Form with the same 3.
        QTest::newRow("a covered screen is discarded and made afresh with its first data")
            << QStringList {"push Form 3", "push Detail", "pop"}
            << QStringList {"create Form(3)", "activate Form", "create Detail", "activate Detail",
                   "destroy Form", "create Form(3)", "activate Form", "destroy Detail"};
        // Options is destroyed on leaving tab 2. News and Home survive being hidden, so the return
        // to tab 0 logs only an activation.
        QTest::newRow("leaving a tab discards its top unless it is kept alive")
            << QStringList {"tab 2", "tab 1", "tab 0"}
            << QStringList {"create Options", "activate Options", "create News", "activate News",
                   "destroy Options", "activate Home"};
        QTest::newRow("coming back to a tab makes its discarded screen afresh")
            << QStringList {"tab 2", "tab 0", "tab 2"}
            << QStringList {"create Options", "activate Options", "activate Home",
                   "destroy Options", "create Options", "activate Options"};
        // Detail is already on top when Gate's creation ends, so Gate is never activated and is
        // discarded as a covered screen.
        QTest::newRow("a screen pushed during creation is the only one activated")
            << QStringList {"push Gate"}
            << QStringList {
                   "create Gate", "create Detail(from gate)", "activate Detail", "destroy Gate"};
        // Home is still alive under Detail, so alive() finds it and its popScreen() is really
        // called; Detail has to stay.
        QTest::newRow("a screen not on top pops nothing") << QStringList {
            "push Detail", "popFrom Home"} << QStringList {"create Detail", "activate Detail"};
        QTest::newRow("the first screen of a tab cannot be popped")
            << QStringList {"pop"} << QStringList {};
        QTest::newRow("the same tab again changes nothing")
            << QStringList {"tab 0"} << QStringList {};
    }

    void lifecycle()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, expected);
        for (const QString &command : commands)
            run(command);
        QCOMPARE(log, expected);
    }

    // The pointer to Home stays valid while another tab is shown because Home is kept alive when
    // hidden.
    void hiddenTabScreensWaitUntilShown()
    {
        // Home pushes while the user looks at another tab: the new screen appears on return.
        LoggingScreen *home = alive("Home");
        run("tab 1");
        // Drops the lines about News being made and shown.
        log.clear();
        home->pushScreen("Detail", "late");
        QCOMPARE(log, QStringList {});
        // The push has added its entry at once, but the screen itself is not made yet: depth 2
        // with an empty log.
        QCOMPARE(navigator->stack(0)->depth(), 2);
        run("tab 0");
        // Home is not activated on the way back, as Detail now covers it.
        QCOMPARE(log, (QStringList {"create Detail(late)", "activate Detail"}));
    }

    void tabBarFollowsTheTopScreen()
    {
        QSignalSpy changes(navigator, &Navigator::topChanged);
        QVERIFY(navigator->tabBarVisible());
        run("push Detail");
        QVERIFY(!navigator->tabBarVisible());
        QCOMPARE(navigator->currentEntry()->title(), QString("Detail"));
        // Detail is registered with one button, in the navigation area, so it counts here and the
        // action buttons stay empty.
        QCOMPARE(navigator->currentEntry()->navigationButtons().size(), 1);
        QCOMPARE(navigator->currentEntry()->navigationButtons().first()->accessibleName(),
            QString("Back"));
        QVERIFY(navigator->currentEntry()->actionButtons().isEmpty());
        run("pop");
        QVERIFY(navigator->tabBarVisible());
        run("tab 2");
        QVERIFY(navigator->tabBarVisible());
        // One change each for the push, the pop and the tab.
        QCOMPARE(changes.count(), 3);
    }

    // Covering Form is enough to close its pop-up; Form need not be popped. openPopUp() can be
    // called from here because LoggingScreen makes it public.
    void popUpClosesWithItsScreen()
    {
        run("push Form");
        QObject popUp;
        alive("Form")->openPopUp(&popUp);
        QCOMPARE(navigator->popUp(), &popUp);
        run("push Detail");
        QCOMPARE(navigator->popUp(), nullptr);
    }

    // In record-only mode a valid page counts as opened: open() returns true, the signal comes and
    // the address is kept. An empty URL is turned down without a record, a signal or a notice.
    void browserRecordsInsteadOfOpening()
    {
        navigator->browser()->setRecordOnly(true);
        QSignalSpy opened(navigator->browser(), &BrowserOpener::opened);
        QVERIFY(navigator->browser()->open(QUrl("https://www.example.org/a")));
        QVERIFY(!navigator->browser()->open(QUrl()));
        QCOMPARE(
            navigator->browser()->openedUrls(), QList<QUrl> {QUrl("https://www.example.org/a")});
        QCOMPARE(opened.count(), 1);
        QCOMPARE(navigator->notice(), QString());
    }

    // The offscreen platform these tests run on has no browser, as a phone may have none: the
    // system's own answer is what the user is told.
    void aPageNoBrowserTakesIsNoticed()
    {
        // Checked first because the rest depends on it: on a platform with a browser, open() would
        // succeed and start it.
        QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
        QSignalSpy refused(navigator->browser(), &BrowserOpener::refused);
        QSignalSpy changed(navigator, &Navigator::noticeChanged);
        QSignalSpy shown(navigator, &Navigator::noticeShown);
        const QUrl page("https://www.example.org/a");

        QVERIFY(!navigator->browser()->open(page));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(navigator->notice(), QString("No browser could open the page."));
        QVERIFY(!navigator->browser()->open(page)); // tried again: shown again, same words
        QCOMPARE(shown.count(), 2);
        // noticeChanged follows the text, which is the same the second time, while noticeShown
        // comes with each showing.
        QCOMPARE(changed.count(), 1);
        // Refused pages are recorded too, repeats included.
        QCOMPARE(navigator->browser()->openedUrls(), (QList<QUrl> {page, page}));
        QVERIFY(log.isEmpty()); // the screens stay as they are
    }

    // A tab started again: every screen of its stack goes, the first one too although it lives
    // on while hidden, and a new first screen is made when the tab is shown, at once when it
    // is. The other tabs keep theirs.
    void aTabStartsAgain_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("topChanges");
        // Detail was already discarded when tab 2 covered it, so only Home is left to destroy. The
        // shown tab's top is not touched, hence no change.
        QTest::newRow("a hidden tab, a screen above its first")
            << QStringList {"push Detail", "tab 2"} << "restart 0" << QStringList {"destroy Home"}
            << 0;
        QTest::newRow("shown afterwards: its first screen is made")
            << QStringList {"push Detail", "tab 2", "restart 0"} << "tab 0"
            << QStringList {"create Home", "activate Home", "destroy Options"} << 1;
        // The stack is Home, Gate, Detail, with Gate's screen already gone. The new Home is made
        // and activated before the old screens are deleted, and dropping three entries counts as
        // one change of the top.
        QTest::newRow("the shown tab, its first screen pushing another")
            << QStringList {"push Gate"} << "restart 0"
            << QStringList {"create Home", "activate Home", "destroy Detail", "destroy Home"} << 1;
        QTest::newRow("a tab never shown") << QStringList {} << "restart 1" << QStringList {} << 0;
        // An index past the last tab is ignored.
        QTest::newRow("no such tab")
            << QStringList {"push Detail"} << "restart 7" << QStringList {} << 0;
    }

    void aTabStartsAgain()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, command);
        QFETCH(QStringList, expected);
        QFETCH(int, topChanges);
        // run() has no restart command. mid(8) cuts off "restart " with its space, so "restart 0"
        // leaves "0".
        const auto runOrRestart = [this](const QString &line) {
            if (line.startsWith("restart ")) {
                navigator->restartTab(line.mid(8).toInt());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } else {
                run(line);
            }
        };
        for (const QString &line : std::as_const(before))
            runOrRestart(line);
        // A QPointer turns null when its object is deleted, so a stale address is never compared
        // further down.
        QPointer<Screen> news = navigator->topScreen(1);
        // The log and the spy start only now, so the preparing commands don't count.
        log.clear();
        QSignalSpy top(navigator, &Navigator::topChanged);
        runOrRestart(command);
        QCOMPARE(log, expected);
        QCOMPARE(top.count(), topChanges);
        if (command == "restart 0" || command == "tab 0") {
            QCOMPARE(navigator->stack(0)->depth(), 1);
            QCOMPARE(navigator->stack(0)->at(0)->screenName(), QString("Home"));
        }
        QCOMPARE(navigator->topScreen(1), news.data()); // another tab's, untouched
        QCOMPARE(navigator->activeScreen(), navigator->topScreen(navigator->currentTab()));
    }

    // Only the notice of a page no browser took offers to copy its address, and the address
    // copied is the one of the page refused last, query and fragment included.
    void theNoticeOfARefusedPageOffersItsLink()
    {
        const QUrl first("https://www.example.org/a");
        // The escaped letter shows whether the address is copied fully encoded; a decoded form
        // would hold the letter itself.
        const QUrl second("https://www.example.org/b?id=7&x=%C3%A9#part");
        QCOMPARE(navigator->noticeAction(), QString());
        navigator->takeNoticeAction(); // nothing to copy: nothing happens
        QCOMPARE(navigator->notice(), QString());

        QSignalSpy shown(navigator, &Navigator::noticeShown);
        QVERIFY(!navigator->browser()->open(first));
        QCOMPARE(navigator->noticeAction(), QString("Copy link"));
        QVERIFY(!navigator->browser()->open(second)); // same words, another page
        QCOMPARE(shown.count(), 2);
        // Gives the clipboard known other text, so the comparison below can only hold if the link
        // was copied.
        QGuiApplication::clipboard()->setText("something else");
        navigator->takeNoticeAction();
        QCOMPARE(QGuiApplication::clipboard()->text(), second.toString(QUrl::FullyEncoded));
        // Copying replaces the notice by one that has no action of its own.
        QCOMPARE(navigator->notice(), QString("Link copied"));
        QCOMPARE(navigator->noticeAction(), QString());

        // Another notice has no action; one put away takes its action along.
        QVERIFY(!navigator->browser()->open(first));
        navigator->showNotice("Something else happened.");
        QCOMPARE(navigator->noticeAction(), QString());
        QVERIFY(!navigator->browser()->open(first));
        navigator->dismissNotice();
        QCOMPARE(navigator->noticeAction(), QString());
        navigator->takeNoticeAction();
        QCOMPARE(navigator->notice(), QString());
        // The first page was refused after the copy, yet the clipboard still holds the second: a
        // dismissed notice leaves nothing to copy.
        QCOMPARE(QGuiApplication::clipboard()->text(), second.toString(QUrl::FullyEncoded));
    }

    void theNoticeGoes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("another screen is shown") << "push Detail";
        QTest::newRow("another tab is shown") << "tab 1";
        QTest::newRow("a page opens") << "open";
        QTest::newRow("it is tapped away") << "dismiss";
        QTest::newRow("after a while") << "wait";
    }

    void theNoticeGoes()
    {
        QFETCH(QString, command);
        QElapsedTimer shownFor;
        // Started before the notice is shown, so the measured time is never shorter than the
        // notice's own.
        shownFor.start();
        navigator->showNotice("Something happened.");
        QCOMPARE(navigator->notice(), QString("Something happened."));
        if (command == "open") {
            // Without this the offscreen platform would refuse the page and put up another notice.
            navigator->browser()->setRecordOnly(true);
            navigator->browser()->open(QUrl("https://www.example.org/a"));
        } else if (command == "dismiss") {
            navigator->dismissNotice();
        } else if (command != "wait") {
            run(command);
        }
        // Returns as soon as the notice is empty; the limit is reached only if it stays.
        QTRY_COMPARE_WITH_TIMEOUT(
            navigator->notice(), QString(), 4 * Navigator::noticeMilliseconds);
        // A tenth of slack lets a timer that fires slightly early pass.
        if (command == "wait") // long enough to be read
            QVERIFY(shownFor.elapsed() >= Navigator::noticeMilliseconds * 9 / 10);
    }
};

// Creates a GUI application, which the clipboard and the platform name need.
QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
