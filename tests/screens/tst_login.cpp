#include "AppUnderTest.h"
#include "StandInData.h"
#include "account/Login.h"
#include "account/SettingsView.h"
#include "core/datamodel/EntityListModel.h"
#include "core/navigation/BrowserOpener.h"
#include "core/network/PendingCallHolder.h"
#include "core/settings/SettingsStore.h"
#include "core/valueObjects/GetAccountResponse.h"
#include "core/valueObjects/Keyword.h"
#include "research/KeywordItemRenderer.h"
#include "research/KeywordsView.h"

#include <QTest>
#include <QTimer>

using namespace standin::seed;

// The login screen against the stand-in service, reached from the keyword list at start and
// from the settings tab.
class TestLogin : public QObject
{
    Q_OBJECT

private:
    // The app started with nothing stored, showing the login screen that the list pushed.
    std::unique_ptr<AppUnderTest> atLogin(const QString &user = {}, const QString &pass = {})
    {
        // Gives null when the service does not start or the login screen does not show up within
        // the wait, so callers check the result before they use it.
        auto app = std::make_unique<AppUnderTest>();
        if (!app->startService())
            return nullptr;
        // Being null, not being empty, decides here: the default arguments are null strings and
        // store nothing, while an empty but non-null user name would still be stored.
        if (!user.isNull())
            app->storeCredentials(user, pass);
        app->start();
        if (!AppUnderTest::waitFor([&] { return app->active<Login>(); }))
            return nullptr;
        return app;
    }

    // Types the credentials, presses the button through its handler and returns once the sign-in
    // is answered, which shows as another active screen or an enabled button. A failed QVERIFY
    // only returns from this helper, not from the test that called it.
    static void signIn(AppUnderTest &app, const QString &user, const QString &pass)
    {
        Login *login = app.active<Login>();
        QVERIFY(login);
        login->usernameInput->setText(user);
        login->passwordInput->setText(pass);
        login->loginBtn_clickHandler();
        // The handler disables the button before it returns. That has to hold before the wait
        // below, whose second condition would otherwise be met at once with the call still
        // unanswered.
        QVERIFY(!login->loginBtn->isEnabled());
        // The active screen is tested first, so the button is read only while a login screen is
        // still up; after an accepted sign-in the pointer taken above need not be good any more.
        QVERIFY(AppUnderTest::waitFor(
            [&] { return !app.active<Login>() || login->loginBtn->isEnabled(); }));
    }

    // Signed in with the demo account, the root level listed.
    static KeywordsView *startOnTheList(AppUnderTest &app)
    {
        // Null means that the service, the list screen or its rows did not come up. The caller
        // keeps the app and gets a plain pointer to the screen on its first tab.
        if (!app.startService())
            return nullptr;
        app.storeCredentials(demoUser, demoPassword);
        app.start();
        KeywordsView *list = app.screenOnTab<KeywordsView>(0, 0);
        if (!list || !app.waitFor([&] { return list->rows()->count() > 0; }))
            return nullptr;
        return list;
    }

    // Gives the first row whose keyword has this group name, or -1 when there is none. A row that
    // is not a Keyword makes the cast null and is passed over.
    static int rowOfGroup(const KeywordsView *list, const QString &group)
    {
        for (int i = 0; i < list->rows()->count(); ++i) {
            const auto row
                = std::dynamic_pointer_cast<valueObjects::Keyword>(list->rows()->entityAt(i));
            if (row && row->group() == group)
                return i;
        }
        return -1;
    }

    // An invalid QVariant means that nothing is stored under the key, which tells a missing value
    // from an empty one.
    static QVariant stored(AppUnderTest &app, const QString &key)
    {
        return app.app()->pm()->value(key);
    }

private slots:
    void inputsStartFromTheStore()
    {
        // Refused stored credentials bring the login screen up with them filled in, and with
        // no message: the screen says nothing until its own sign-in is answered.
        auto app = atLogin(demoUser, "old-pass");
        QVERIFY(app);
        Login *login = app->active<Login>();
        QCOMPARE(login->usernameInput->text(), QString(demoUser));
        QCOMPARE(login->passwordInput->text(), QString("old-pass"));
        QCOMPARE(login->errLabel->text(), QString());
        QVERIFY(!login->errLabel->isVisible());
        QVERIFY(!login->data().isValid());

        // A settings file with a damaged tail still gives the user name, and the credential
        // store the password.
        AppUnderTest damaged;
        QVERIFY(damaged.startService());
        damaged.storeCredentials(demoUser, "old-pass");
        // The file is changed after the credentials were stored and before the app starts and
        // reads it. Append mode keeps the earlier lines, so only the end is broken: a section
        // header without its closing bracket.
        QFile ini(damaged.config().settingsFolder + "/OrvaneMobile.ini");
        QVERIFY(ini.open(QIODevice::Append));
        ini.write("[addcountry\ncode=f");
        // Closing flushes the added bytes, so they are in the file when the app loads it.
        ini.close();
        damaged.start();
        QVERIFY(damaged.waitFor([&] { return damaged.active<Login>(); }));
        QCOMPARE(damaged.active<Login>()->usernameInput->text(), QString(demoUser));
        QCOMPARE(damaged.active<Login>()->passwordInput->text(), QString("old-pass"));

        auto empty = atLogin();
        QVERIFY(empty);
        QCOMPARE(empty->active<Login>()->usernameInput->text(), QString());
        QCOMPARE(empty->active<Login>()->passwordInput->text(), QString());
        QVERIFY(!empty->active<Login>()->errLabel->isVisible());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password shows the service's message")
            << demoUser << "nope"
            << "Wrong user name or password.";
        // Empty input is not stopped on the screen: it goes to the service, and the message comes
        // back from there.
        QTest::newRow("empty inputs are still sent") << ""
                                                     << ""
                                                     << "Wrong user name or password.";
    }

    void refusals()
    {
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(QString, message);
        auto app = atLogin();
        QVERIFY(app);
        signIn(*app, user, pass);
        Login *login = app->active<Login>();
        QVERIFY(login);
        QCOMPARE(login->errLabel->text(), message);
        QVERIFY(login->loginBtn->isEnabled());
        QCOMPARE(login->usernameInput->text(), user);
        // The check relies on the sign-in being the last request, with nothing sent after a
        // refusal. The request has to carry the input as it was typed.
        const standin::RecordedRequest request = app->service().requests().last();
        QCOMPARE(request.queryValue(u"user"), user);
        QCOMPARE(request.queryValue(u"pass"), pass);
        QVERIFY(!stored(*app, "username").isValid());
        QVERIFY(!stored(*app, "password").isValid());
        QVERIFY(!app->app()->loginOK());
        // A refused sign-in must not ask the keyword list to reload.
        QVERIFY(!app->app()->refreshKeywords());
    }

    void refusalWithoutAMessageSaysLoginError_data()
    {
        QTest::addColumn<QString>("errorMessage");
        QTest::newRow("absent") << QString();
        QTest::newRow("empty") << QString("");
    }

    // Hands a refusal built here straight to the result handler, so the message can be exactly
    // null or exactly empty without a request being answered.
    void refusalWithoutAMessageSaysLoginError()
    {
        QFETCH(QString, errorMessage);
        auto app = atLogin();
        QVERIFY(app);
        Login *login = app->active<Login>();
        const auto refusal = std::dynamic_pointer_cast<valueObjects::GetAccountResponse>(
            valueObjects::GetAccountResponse::staticEntityClass().create());
        QVERIFY(refusal);
        refusal->setSuccess(false);
        refusal->setErrorMessage(errorMessage);
        // Comparing two QStrings treats null and empty as equal, so nullness itself is compared.
        // This shows that the setter kept the difference and that the two rows really test
        // different input.
        QCOMPARE(refusal->errorMessage().isNull(), errorMessage.isNull());
        login->loginResult_resultHandler(datamodel::entityVariant(refusal));
        QCOMPARE(login->errLabel->text(), QString("Login error!"));
        QVERIFY(login->errLabel->isVisible());
        QVERIFY(login->loginBtn->isEnabled());
        QVERIFY(app->active<Login>());
    }

    void acceptedSignInStoresWhatWasSent()
    {
        auto app = atLogin();
        QVERIFY(app);
        Login *login = app->active<Login>();
        login->usernameInput->setText(demoUser);
        login->passwordInput->setText(demoPassword);
        // The handler returns before the answer is in, because the answer needs the event loop.
        // The edits below therefore fall between the sending and the answer.
        login->loginBtn_clickHandler();
        // Edits while the call is on its way change nothing of what is stored.
        login->usernameInput->setText("someone else");
        login->passwordInput->setText("typo");
        QVERIFY(app->waitFor([&] { return app->activeScreenName() == "KeywordsView"; }));
        QCOMPARE(stored(*app, "username").toString(), QString(demoUser));
        QCOMPARE(stored(*app, "password").toString(), QString(demoPassword));
        QVERIFY(app->app()->loginOK());
        // The list reloaded on its activation and cleared the flag.
        KeywordsView *list = app->active<KeywordsView>();
        // Rows are awaited first, so the reload has happened by the time the flag is read.
        QVERIFY(app->waitFor([&] { return list->rows()->count() > 0; }));
        QVERIFY(!app->app()->refreshKeywords());

        // A second run finds the credentials and signs in without the login screen.
        const AppConfig config = app->config();
        // A second store over the same folder and credential service reads what the first one
        // wrote, without sharing its memory. Loading ends later than the call, hence the retrying
        // check before any value is read.
        SettingsStore secondRun(config.settingsFolder, config.credentialService);
        secondRun.load();
        QTRY_VERIFY(secondRun.isLoaded());
        QVERIFY(secondRun.loadSucceeded());
        QCOMPARE(secondRun.value("password").toString(), QString(demoPassword));
    }

    void quittingRightAfterTheSignInKeepsTheCredentials()
    {
        auto app = atLogin();
        QVERIFY(app);
        Login *login = app->active<Login>();
        login->usernameInput->setText(demoUser);
        login->passwordInput->setText(demoPassword);
        // The app quits the moment the sign-in is accepted, its writes only just started.
        QObject::connect(
            app->app(), &Main::loginOKChanged, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        // The connection is in place before the click, so the signal cannot be missed. Being
        // queued, it lets the code that emitted the signal finish before the quit is handled.
        login->loginBtn_clickHandler();
        // Returns only after the quit, so the checks below see the state that the ended run left
        // behind.
        QCoreApplication::exec();
        QVERIFY(app->app()->loginOK());
        QVERIFY(!app->app()->pm()->isBusy()); // they ended before the run did

        const AppConfig config = app->config();
        SettingsStore nextRun(config.settingsFolder, config.credentialService);
        nextRun.load();
        QTRY_VERIFY(nextRun.isLoaded());
        QCOMPARE(nextRun.value("username").toString(), QString(demoUser));
        QCOMPARE(nextRun.value("password").toString(), QString(demoPassword));
    }

    void transportFailureReportsAndReenables()
    {
        auto app = atLogin();
        QVERIFY(app);
        // The fault is set once the login screen is up, so it hits the sign-in and not the start
        // of the app.
        app->service().setFault("getAccount", standin::Fault::Http500);
        signIn(*app, demoUser, demoPassword);
        Login *login = app->active<Login>();
        QVERIFY(login);
        QVERIFY(login->loginBtn->isEnabled());
        const QString text = login->errLabel->text();
        QVERIFY(!text.isEmpty());
        // The request carries the credentials as query values, so an error text that quoted the
        // requested address would show them on the screen.
        QVERIFY(!text.contains(demoPassword) && !text.contains(demoUser));
        QVERIFY(!app->app()->loginOK());
    }

    void signUpLinkOpensTheProductSite()
    {
        auto app = atLogin();
        QVERIFY(app);
        app->active<Login>()->createNewAccountLabel_clickHandler();
        // Comparing the whole list also fails if a second address was opened.
        QCOMPARE(app->navigator()->browser()->openedUrls(),
            QList<QUrl> {AppConfig::page(app->config().productSite, "/signup")});
        QVERIFY(app->active<Login>());
    }

    void signInFromSettingsReturnsThere()
    {
        AppUnderTest app;
        KeywordsView *list = startOnTheList(app);
        QVERIFY(list);
        QVERIFY(list->keywordsList->isEnabled());
        app.navigator()->setCurrentTab(2);
        app.active<SettingsView>()->loginBtn_clickHandler();
        app.settle();
        // This account differs from the one the app started with, so the button text and the user
        // in the later request show which of the two is in use.
        signIn(app, limitedUser, limitedPassword);
        QCOMPARE(app.activeScreenName(), QString("SettingsView"));
        QCOMPARE(app.active<SettingsView>()->loginBtn->text(), QString(limitedUser));
        QVERIFY(app.app()->refreshKeywords());
        // The list reloads, in the group that was open, when its tab is shown again.
        const int requests = app.requestCount("getKeywords");
        // The count was taken before the switch, so the wait below is met by the reload and not by
        // the request made at the start.
        app.navigator()->setCurrentTab(0);
        QVERIFY(app.waitFor([&] { return app.requestCount("getKeywords") == requests + 1; }));
        QVERIFY(app.waitFor([&] { return list->keywordsList->isEnabled(); }));
        QCOMPARE(list->groupId(), 0);
        QCOMPARE(app.service().requests().last().queryValue(u"user"), QString(limitedUser));
    }

    // Back leaves a login opened from the settings tab and changes nothing; the keyword list's
    // login at start has no way back.
    void deviceBack()
    {
        auto app = atLogin();
        QVERIFY(app);
        app->navigator()->deviceBack();
        // Settling gives a screen that closes with a delay the time to do so, which the next check
        // would then notice.
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("Login"));

        app->navigator()->setCurrentTab(Main::SettingsTab);
        app->active<SettingsView>()->loginBtn_clickHandler();
        app->settle();
        Login *login = app->active<Login>();
        QVERIFY(login);
        login->usernameInput->setText(demoUser);
        login->passwordInput->setText(demoPassword);
        app->navigator()->deviceBack();
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("SettingsView"));
        // The button carries the name of the signed-in user, so an empty text means that nobody is
        // signed in.
        QCOMPARE(app->active<SettingsView>()->loginBtn->text(), QString());
        QVERIFY(!stored(*app, "username").isValid());
        QVERIFY(!app->app()->loginOK());
        // Zero covers the whole run: the start sends no sign-in when nothing is stored, and the
        // typed credentials were never submitted.
        QCOMPARE(app->requestCount("getAccount"), 0);
    }

    void signInAgainFromSettingsKeepsTheOpenGroup()
    {
        AppUnderTest app;
        KeywordsView *list = startOnTheList(app);
        QVERIFY(list);
        const int gardening = rowOfGroup(list, "Gardening");
        QVERIFY(gardening >= 0);
        // Opening the group takes the list one level below the root, so a reload that fell back to
        // the root would show in the checks below.
        list->keywordsList->select(gardening);
        QVERIFY(app.waitFor([&] { return list->keywordsList->isEnabled(); }));
        QCOMPARE(list->groupId(), gardeningGroupId);

        app.navigator()->setCurrentTab(2);
        app.active<SettingsView>()->loginBtn_clickHandler();
        app.settle();
        signIn(app, demoUser, demoPassword);
        QCOMPARE(app.activeScreenName(), QString("SettingsView"));
        app.navigator()->setCurrentTab(0);
        // The flag is awaited first: right after the tab switch the list may still be enabled from
        // before, and the second wait alone could be met before the reload has begun.
        QVERIFY(app.waitFor([&] { return !app.app()->refreshKeywords(); }));
        QVERIFY(app.waitFor([&] { return list->keywordsList->isEnabled(); }));
        QCOMPARE(list->groupId(), gardeningGroupId);
        // The stack holds the levels above the open one, here just the root, 0. A longer stack
        // would mean that the reload had entered the group a second time.
        QCOMPARE(list->groupIdStack(), QList<int> {0});
        QCOMPARE(app.service().requests().last().queryValue(u"groupid"),
            QString::number(gardeningGroupId));
        QCOMPARE(KeywordItemRenderer::getLabel(
                     *std::dynamic_pointer_cast<valueObjects::Keyword>(list->rows()->entityAt(0))),
            QString(".."));
    }

    // Run in its own process with no session bus (see CMakeLists.txt).
    void credentialStoreUnavailable()
    {
        // Only a process started with this bus address goes on. In a normal session a credential
        // store may be reachable, and the checks below would not hold.
        if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") != "unix:path=/nonexistent")
            QSKIP("runs in the test without a session bus");
        auto app = atLogin();
        QVERIFY(app);
        signIn(*app, demoUser, demoPassword);
        QCOMPARE(app->activeScreenName(), QString("KeywordsView"));
        QVERIFY(app->app()->loginOK());
        // The password stays usable in memory for this run although the credential store cannot
        // keep it.
        QCOMPARE(app->app()->pm()->value("password").toString(), QString(demoPassword));
        QVERIFY(!app->app()->pm()->credentialStoreAvailable());
        // A login screen shown now says so.
        app->navigator()->setCurrentTab(2);
        app->active<SettingsView>()->loginBtn_clickHandler();
        app->settle();
        QVERIFY(app->active<Login>()->credentialNotice->isVisible());
        QFile ini(app->config().settingsFolder + "/OrvaneMobile.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // Without a credential store the password must not end up in the settings file as plain
        // text instead.
        QVERIFY(!ini.readAll().contains(demoPassword));
    }
};

// QTEST_MAIN creates the application object and runs the private slots as tests. The .moc include
// has to follow the class, because Q_OBJECT is used in a .cpp file and the generated code needs
// the full class definition.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
