#include "KeywordListProbe.h"
#include "StandInData.h"
#include "UiDriver.h"
#include "core/datamodel/EntityListModel.h"
#include "core/display/TextScale.h"
#include "research/KeywordsView.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using namespace standin::seed;

// Signing in and browsing the keyword list in the real scene, by taps and typing.
class TestKeywordsUi : public QObject
{
    Q_OBJECT

private:
    // Signed in with the demo account, the root level on screen.
    static bool startSignedIn(UiDriver &ui)
    {
        return ui.startSignedIn() && ui.rowReads(0, "Gardening") && ui.rowReads(1, "Travel");
    }

    // The picture each kind of row of the open level shows, by the end of its spoken name.
    static void collectRowIcons(UiDriver &ui, QMap<QString, QUrl> &icons)
    {
        // Row numbers run without a gap, so the first one without an item ends the loop. A list
        // view need not make items for rows out of sight, so this covers only the rows it has
        // made.
        for (int row = 0; QQuickItem *item = ui.find(QStringLiteral("keywordRow_%1").arg(row));
             ++row) {
            const QString spoken = item->property("spokenName").toString();
            // "Gardening, group" gives "group" and "keyword research tool, finished research"
            // gives "finished research". Taking the last part keeps a name that has a comma of its
            // own from upsetting this.
            const QString kind = spoken == "Up one level" ? spoken : spoken.section(", ", -1);
            // A kind met twice keeps the picture of the later row. The map is not emptied here, so
            // calls on two levels add up.
            icons[kind]
                = ui.find(QStringLiteral("keywordRowIcon_%1").arg(row))->property("source").toUrl();
        }
    }

private slots:
    void initTestCase() { QQuickStyle::setStyle("Material"); }

    void storedCredentialsShowTheRows()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().storeCredentials(demoUser, demoPassword);
        QVERIFY(ui.start());
        QVERIFY(ui.rowReads(0, "Gardening"));
        QVERIFY(ui.rowReads(3, "keyword research tool"));
        QCOMPARE(ui.title(), QString("Keywords"));
        QVERIFY(!ui.find("noResultsLabel"));
    }

    void busyFromTheFirstFrameUntilTheRows()
    {
        // Slow answers keep the sign-in and the first list call pending for many frames.
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        standin::StandInService &service = ui.fixture().service();
        // Set before the application starts, or the first requests could be answered at full speed
        // and leave hardly a frame to look at.
        service.setSlowAnswerDelay(std::chrono::milliseconds(700));
        service.setFault("getAccount", standin::Fault::SlowAnswer);
        service.setFault("getKeywords", standin::Fault::SlowAnswer);
        ui.fixture().storeCredentials(demoUser, demoPassword);
        int framesBeforeRows = 0;
        QStringList framesWithoutIndicator;
        bool rowsShown = false;
        ui.onEveryFrame([&] {
            // Once the rows have been seen the flag stays set, so later frames, when the indicator
            // may rightly be gone, are not counted.
            if (rowsShown || (rowsShown = ui.find("keywordRow_0") != nullptr))
                return;
            ++framesBeforeRows;
            // The request counts tell which stage lacked the indicator: "frame 3 (getAccount 1,
            // getKeywords 0)" means that the sign-in was asked for but the list was not yet.
            if (!ui.find("keywordsBusyIndicator"))
                framesWithoutIndicator << QString("frame %1 (getAccount %2, getKeywords %3)")
                                              .arg(framesBeforeRows)
                                              .arg(ui.fixture().requestCount("getAccount"))
                                              .arg(ui.fixture().requestCount("getKeywords"));
        });
        QVERIFY(ui.start());
        QVERIFY(ui.rowReads(0, "Gardening"));
        // Without a frame before the rows, the list of bad frames would be empty for lack of
        // evidence and the next check would pass for nothing.
        QVERIFY(framesBeforeRows > 0);
        QVERIFY2(framesWithoutIndicator.isEmpty(), qPrintable(framesWithoutIndicator.join(", ")));
        QCOMPARE(ui.fixture().requestCount("getAccount"), 1);
        QTRY_VERIFY(!ui.find("keywordsBusyIndicator"));
    }

    void signInOnTheLoginScreen()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        QVERIFY(ui.start());
        QVERIFY(ui.waitFor("usernameInput"));
        QCOMPARE(ui.title(), QString("Login / SignUp"));
        QVERIFY(!ui.find("tabBar"));
        QVERIFY(!ui.find("backBtn"));

        QVERIFY(ui.type("usernameInput", demoUser));
        QVERIFY(ui.type("passwordInput", "wrong"));
        QVERIFY(ui.tap("loginBtn"));
        QTRY_COMPARE(ui.text("errLabel"), QString("Wrong user name or password."));
        QVERIFY(ui.shoot("login-refused"));

        QVERIFY(ui.type("passwordInput", demoPassword));
        QVERIFY(ui.tap("loginBtn"));
        QVERIFY(ui.rowReads(0, "Gardening"));
        QCOMPARE(ui.title(), QString("Keywords"));
        QVERIFY(ui.find("tabBar"));
    }

    // Help explains the rows by the very pictures the list shows, one for each kind of row.
    void helpShowsTheListsIcons()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().storeCredentials(demoUser, demoPassword);
        QVERIFY(ui.start());
        QVERIFY(ui.rowReads(3, "keyword research tool"));
        QMap<QString, QUrl> shown;
        collectRowIcons(ui, shown);
        // The up row exists only inside a group, so a second level has to be read before all four
        // kinds are in the map.
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(0, ".."));
        collectRowIcons(ui, shown);
        // QMap returns its keys sorted by character code, capitals first, which is why "Up one
        // level" leads the expected list.
        QCOMPARE(shown.keys(),
            QStringList({"Up one level", "finished research", "group", "research still running"}));

        QVERIFY(ui.tap("tab_settings"));
        QVERIFY(ui.tap("helpBtn"));
        QVERIFY(ui.waitFor("legendIcon_folder"));
        const QMap<QString, QString> legend {{"Up one level", "folderup"},
            {"finished research", "key"}, {"group", "folder"},
            {"research still running", "spinner"}};
        for (auto kind = legend.cbegin(); kind != legend.cend(); ++kind) {
            QQuickItem *icon = ui.find("legendIcon_" + kind.value());
            QVERIFY2(icon, qPrintable(kind.key()));
            QCOMPARE(icon->property("source").toUrl(), shown.value(kind.key()));
            QVERIFY(!ui.text("legendText_" + kind.value()).isEmpty());
        }
        QVERIFY(ui.shoot("help"));
    }

    void theEmptyLevelSaysWhereNewResearchesGo_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("groupRow"); // -1: the root
        QTest::addColumn<QString>("text");
        QTest::newRow("the root of a new account")
            << newcomerUser << newcomerPassword << -1
            << "Nothing here yet. Tap + to start a research.";
        QTest::newRow("an empty group") << demoUser << demoPassword << 2
                                        << "This group is empty. New researches appear at "
                                           "the top level.";
    }

    void theEmptyLevelSaysWhereNewResearchesGo()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, groupRow);
        QFETCH(QString, text);
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().storeCredentials(user, password);
        QVERIFY(ui.start());
        if (groupRow >= 0) {
            QVERIFY(ui.rowReads(groupRow, "Archive"));
            QVERIFY(ui.tap(QStringLiteral("keywordRow_%1").arg(groupRow)));
            // An empty group is not an empty list: its up row is there, and the notice has to
            // appear all the same.
            QVERIFY(ui.rowReads(0, ".."));
        }
        QVERIFY(ui.waitFor("noResultsLabel"));
        QCOMPARE(ui.text("noResultsLabel"), text);
        QVERIFY(ui.shoot(groupRow >= 0 ? "empty-group" : "empty-root"));
    }

    void openAGroupAndClimbBack()
    {
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(0, ".."));
        QVERIFY(ui.rowReads(1, "Vegetables"));
        // Two levels deep, so that the climb shows whether one step leads to the parent and not
        // straight to the root.
        QVERIFY(ui.tap("keywordRow_1"));
        QVERIFY(ui.rowReads(1, "Tomatoes"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(1, "Vegetables"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(0, "Gardening"));
    }

    // Back on a phone, Escape and Alt+Left on a desktop climb out of a group; at the root
    // they leave the list as it is.
    void deviceBackClimbsOutOfGroups_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Back") << int(Qt::Key_Back) << int(Qt::NoModifier);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }

    void deviceBackClimbsOutOfGroups()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(1, "Vegetables"));
        QVERIFY(ui.tap("keywordRow_1"));
        QVERIFY(ui.rowReads(1, "Tomatoes"));
        const auto back
            = [&] { QTest::keyClick(ui.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
        back();
        QVERIFY(ui.rowReads(1, "Vegetables"));
        back();
        QVERIFY(ui.rowReads(0, "Gardening"));
        // Taken at the root, after the climb, so that a request sent by the third press stands
        // out.
        const int requests = ui.fixture().requestCount("getKeywords");
        back();
        // That nothing happens cannot be polled for, so the test waits a fixed time in which a
        // stray request would show.
        ui.settle(200);
        QCOMPARE(ui.fixture().requestCount("getKeywords"), requests);
        QCOMPARE(ui.label("keywordRow_0"), QString("Gardening"));
        QCOMPARE(ui.title(), QString("Keywords"));
    }

    // A group that cannot be opened shows its up row under the failure bar, not the rows of
    // the level it was tapped in.
    void aGroupThatFailsToOpen()
    {
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        // Set after signing in, so the root loads as usual and only opening the group fails.
        ui.fixture().service().setFault("getKeywords", standin::Fault::Http500);
        QVERIFY(ui.tap("keywordRow_1"));
        QVERIFY(ui.waitFor("failureBar"));
        QVERIFY(ui.rowReads(0, ".."));
        QVERIFY(!ui.find("keywordRow_1"));
        // A level that failed to load is not known to be empty, so the empty notice would be
        // misleading.
        QVERIFY(!ui.find("noResultsLabel"));
        ui.fixture().service().clearFaults();
        QVERIFY(ui.tap("retryBtn"));
        QVERIFY(ui.rowReads(1, "cheap flights to lisbon"));
        QTRY_VERIFY(!ui.find("failureBar"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(1, "Travel"));
    }

    // With the service out of reach, a group seen before shows its rows as they were, under a
    // note that they are not current and over the failure bar; Settings says what is kept.
    void keptRowsWhileOffline()
    {
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        // The first visit, while the service still answers, is what gives the application rows to
        // keep.
        QVERIFY(ui.tap("keywordRow_1"));
        QVERIFY(ui.rowReads(1, "cheap flights to lisbon"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(1, "Travel"));
        QVERIFY(!ui.find("offlineLabel"));
        for (const QString &operation : standin::StandInService::operations())
            ui.fixture().service().setFault(operation, standin::Fault::RefuseConnection);
        QVERIFY(ui.tap("keywordRow_1"));
        QVERIFY(ui.waitFor("offlineLabel"));
        // Only the start is compared, since the time after it differs from run to run.
        QVERIFY(ui.text("offlineLabel").startsWith(QString::fromUtf8("Offline \u00b7 as of ")));
        QVERIFY(ui.find("failureBar"));
        QVERIFY(ui.rowReads(1, "cheap flights to lisbon"));
        // The note does not cover the first row.
        QQuickItem *note = ui.find("offlineLabel");
        QQuickItem *upRow = ui.find("keywordRow_0");
        // One unit of slack allows for rounding: with the row at 96, a note that ends at 96.5
        // passes and one that ends at 98 does not.
        QVERIFY(note->mapToScene(QPointF(0, note->height())).y()
            <= upRow->mapToScene(QPointF(0, 0)).y() + 1);

        QVERIFY(ui.tap("tab_settings"));
        QVERIFY(ui.waitFor("keptDataLabel"));
        // A digit shows that an amount is stated; after clearing, the text has to say "nothing"
        // instead.
        QTRY_VERIFY(ui.text("keptDataLabel").contains(QRegularExpression("[0-9]")));
        QVERIFY(ui.tap("clearKeptBtn"));
        QTRY_COMPARE(ui.text("keptDataLabel"), QString("Kept for offline use: nothing"));

        // The group stays open behind the Settings tab, so after the return the retry loads that
        // same level.
        ui.fixture().service().clearFaults();
        QVERIFY(ui.tap("tab_keywords"));
        QVERIFY(ui.tap("retryBtn"));
        QTRY_VERIFY(!ui.find("offlineLabel"));
        QTRY_VERIFY(!ui.find("failureBar"));
        QVERIFY(ui.rowReads(1, "cheap flights to lisbon"));
    }

    // The poll of a level that lists a running research: a quick one draws nothing at all,
    // and the rows it lists again keep their delegates and the place the list is scrolled to.
    // A slow one dims the list and shows the indicator once it has taken half a second.
    void pollsAreQuietUnlessSlow()
    {
        // Large text, so that the root level scrolls.
        const QFont normalFont = QGuiApplication::font();
        TextScale::scaleDefaultFont(2);
        const auto restoreFont = qScopeGuard([&] { QGuiApplication::setFont(normalFont); });
        UiDriver ui;
        int frames = 0;
        ui.onEveryFrame([&] { ++frames; });
        QVERIFY(startSignedIn(ui));
        auto *view = ui.fixture().screenOnTab<KeywordsView>(0, 0);
        QVERIFY(view->refreshTimer().isActive()); // the root lists running researches
        QQuickItem *list = ui.find("keywordsList");
        QVERIFY(list->property("contentHeight").toReal() > list->height() + 100);
        const qreal scrolled = list->property("originY").toReal()
            + list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", scrolled);
        const QString lastRow = QStringLiteral("keywordRow_%1").arg(view->rows()->count() - 1);
        QVERIFY(ui.waitFor(lastRow));
        QQuickItem *row = ui.find(lastRow);
        // The spinners of the running researches on screen turn only while the app is in
        // front: another window takes the focus, so that only the poll could draw a frame.
        QWindow elsewhere;
        elsewhere.show();
        elsewhere.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(ui.window()->isExposed());
        ui.settle(1500); // the scroll indicator fades

        const int requests = ui.fixture().requestCount("getKeywords");
        frames = 0;
        view->refreshTimerHandler();
        QVERIFY(ui.fixture().waitFor([&] { return listLoaded(view); }));
        ui.settle(300);
        QCOMPARE(ui.fixture().requestCount("getKeywords"), requests + 1);
        QCOMPARE(frames, 0);
        QCOMPARE(list->property("contentY").toReal(), scrolled);
        QCOMPARE(ui.find(lastRow), row);

        ui.fixture().service().setSlowAnswerDelay(std::chrono::milliseconds(1500));
        ui.fixture().service().setFault("getKeywords", standin::Fault::SlowAnswer);
        view->refreshTimerHandler();
        ui.settle(KeywordsView::slowLoadMs / 2);
        QVERIFY(!ui.find("keywordsBusyIndicator"));
        QCOMPARE(list->opacity(), 1.0);
        QVERIFY(ui.waitFor("keywordsBusyIndicator", KeywordsView::slowLoadMs * 2));
        QVERIFY(list->opacity() < 1);
        QVERIFY(ui.shoot("slow-poll"));
        QVERIFY(ui.fixture().waitFor([&] { return listLoaded(view); }));
        ui.settle();
        QVERIFY(!ui.find("keywordsBusyIndicator"));
        QCOMPARE(list->opacity(), 1.0);
        QCOMPARE(list->property("contentY").toReal(), scrolled);
        QCOMPARE(ui.find(lastRow), row);
    }
};

QTEST_MAIN(TestKeywordsUi)
#include "tst_keywordsui.moc"
