#include "AppUnderTest.h"
#include "KeywordListProbe.h"
#include "StandInData.h"
#include "account/Login.h"
#include "account/SettingsView.h"
#include "core/cache/AnswerStore.h"
#include "core/datamodel/EntityListModel.h"
#include "core/navigation/Navigator.h"
#include "core/settings/CredentialStore.h"
#include "core/settings/SettingsStore.h"
#include "research/KeywordView.h"
#include "research/KeywordsView.h"

#include <QDirIterator>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <optional>

using namespace standin::seed;

namespace {

// The answers kept on disk, of every user.
QStringList keptFiles(const AppUnderTest &app)
{
    QStringList files;
    QDirIterator found(app.cacheFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    return files;
}

QByteArray settingsFile(const AppUnderTest &app)
{
    QFile file(app.config().settingsFolder + "/OrvaneMobile.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the app's entry in the credential store holds a password, asked afresh.
std::optional<CredentialStore::ReadStatus> credentialEntry(const AppUnderTest &app)
{
    CredentialStore store(app.config().credentialService);
    std::optional<CredentialStore::ReadStatus> status;
    QObject::connect(&store, &CredentialStore::readFinished,
        [&](const QString &, const CredentialStore::ReadResult &result) {
            status = result.status;
        });
    store.read(SettingsStore::passwordKey);
    AppUnderTest::waitFor([&] { return status.has_value(); });
    return status;
}

// Signed in as the demo user, with the root level and a research's results kept, on the
// settings tab.
bool signedInWithKeptAnswers(AppUnderTest &app)
{
    if (!app.startService())
        return false;
    app.storeCredentials(demoUser, demoPassword);
    app.start();
    auto *list = app.active<KeywordsView>();
    if (!list || !app.waitFor([&] { return listLoaded(list) && list->rows()->count() > 0; }))
        return false;
    list->keywordsList->select(int(rowLabels(list).indexOf("keyword research tool")));
    auto *results = app.active<KeywordView>();
    if (!results || !app.waitFor([&] { return results->rows()->count() > 0; }))
        return false;
    results->backBtn_clickHandler();
    app.settle();
    app.app()->answers()->waitForIdle();
    app.navigator()->setCurrentTab(Main::SettingsTab);
    return app.active<SettingsView>() && !keptFiles(app).isEmpty();
}

bool settled(AppUnderTest &app)
{
    return app.waitFor([&] { return !app.app()->pm()->isBusy(); });
}

} // namespace

// The Settings screen's offline row: how much is kept, in the units people read; signing
// out, against the real credential store, settings file and cache folder.
class TestSettingsView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // kB and MB are powers of 1000 and written so; KiB and MiB are not what a phone shows.
    void keptSizeInKilobytesAndMegabytes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << "en_US" << qint64(0) << "Kept for offline use: nothing";
        QTest::newRow("bytes") << "en_US" << qint64(999) << "Kept for offline use: 999 bytes";
        QTest::newRow("one kilobyte") << "en_US" << qint64(1000) << "Kept for offline use: 1.0 kB";
        QTest::newRow("16,160 bytes")
            << "en_US" << qint64(16160) << "Kept for offline use: 16.2 kB";
        QTest::newRow("1 MiB is 1.0 MB")
            << "en_US" << qint64(1 << 20) << "Kept for offline use: 1.0 MB";
        QTest::newRow("the 20 MB limit")
            << "en_US" << qint64(20'000'000) << "Kept for offline use: 20.0 MB";
        QTest::newRow("German decimal comma")
            << "de_DE" << qint64(16160) << "Kept for offline use: 16,2 kB";
    }

    void keptSizeInKilobytesAndMegabytes()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(SettingsView::keptText(bytes), shown);
    }

    // The row of the real screen, once a list and a research's results have been kept.
    void rowSaysWhatIsKeptInKilobytes()
    {
        AppUnderTest app;
        QVERIFY(app.startService());
        app.storeCredentials(demoUser, demoPassword);
        app.start();
        auto *list = app.active<KeywordsView>();
        QVERIFY(list);
        QVERIFY(app.waitFor([&] { return listLoaded(list) && list->rows()->count() > 0; }));
        // A research's results: some kilobytes.
        const int research = int(rowLabels(list).indexOf("keyword research tool"));
        QVERIFY(research >= 0);
        list->keywordsList->select(research);
        auto *results = app.active<KeywordView>();
        QVERIFY(results);
        QVERIFY(app.waitFor([&] { return results->rows()->count() > 0; }));
        results->backBtn_clickHandler();
        app.app()->answers()->waitForIdle();
        app.navigator()->setCurrentTab(Main::SettingsTab);
        auto *settings = app.active<SettingsView>();
        QVERIFY(settings);
        QVERIFY(app.waitFor([&] { return settings->clearKeptBtn->isEnabled(); }));
        static const QRegularExpression kept(
            QStringLiteral("^Kept for offline use: \\d+\\.\\d (kB|MB)$"));
        QVERIFY2(kept.match(settings->keptDataLabel->text()).hasMatch(),
            qPrintable(settings->keptDataLabel->text()));
    }

    // Asked first; Cancel, or the dialog closed by the back control, changes nothing at all.
    void cancellingTheSignOutKeepsEverything()
    {
        AppUnderTest app;
        QVERIFY(signedInWithKeptAnswers(app));
        QVERIFY(settled(app));
        auto *settings = app.active<SettingsView>();
        QVERIFY(settings->signOutBtn->isVisible());
        QVERIFY(!settings->signOutDialog->isVisible());
        const QStringList kept = keptFiles(app);
        const QByteArray file = settingsFile(app);
        const int calls = int(app.service().requests().size());

        settings->signOutCancelBtn_clickHandler(); // no dialog: nothing to cancel
        settings->signOutConfirmBtn_clickHandler(); // nor to confirm
        QCOMPARE(app.activeScreenName(), QString("SettingsView"));
        settings->signOutBtn_clickHandler();
        QVERIFY(settings->signOutDialog->isVisible());
        QVERIFY2(
            settings->signOutDialog->text().contains(QString("signed in as %1.").arg(demoUser)),
            qPrintable(settings->signOutDialog->text()));
        settings->signOutCancelBtn_clickHandler();
        QVERIFY(!settings->signOutDialog->isVisible());
        app.settle(100);
        QVERIFY(settled(app));

        QCOMPARE(app.activeScreenName(), QString("SettingsView"));
        QCOMPARE(settings->loginBtn->text(), QString(demoUser));
        QCOMPARE(app.app()->pm()->value("username").toString(), QString(demoUser));
        QCOMPARE(
            app.app()->pm()->value(SettingsStore::passwordKey).toString(), QString(demoPassword));
        QCOMPARE(credentialEntry(app), CredentialStore::ReadStatus::Found);
        QCOMPARE(settingsFile(app), file);
        app.app()->answers()->waitForIdle();
        QCOMPARE(keptFiles(app), kept);
        QVERIFY(app.screenOnTab<KeywordsView>(Main::KeywordsTab, 0)->rows()->count() > 0);
        QCOMPARE(int(app.service().requests().size()), calls);
        QCOMPARE(app.navigator()->notice(), QString());
    }

    // Signing out leaves nothing of the user on the device and asks for a sign-in as the
    // first run does; the next run, too.
    void signingOutRemovesTheUserFromTheDevice()
    {
        AppUnderTest app;
        QVERIFY(signedInWithKeptAnswers(app));
        auto *settings = app.active<SettingsView>();
        settings->signOutBtn_clickHandler();
        settings->signOutConfirmBtn_clickHandler();

        QCOMPARE(app.navigator()->currentTab(), int(Main::KeywordsTab));
        QCOMPARE(app.activeScreenName(), QString("Login"));
        auto *login = app.active<Login>();
        QCOMPARE(login->usernameInput->text(), QString());
        QCOMPARE(login->passwordInput->text(), QString());
        QCOMPARE(login->errLabel->text(), QString());
        QCOMPARE(app.navigator()->tabBarVisible(), false);
        // Under it a new list, with no row of the user's.
        QCOMPARE(app.navigator()->stack(Main::KeywordsTab)->depth(), 2);
        auto *list = app.screenOnTab<KeywordsView>(Main::KeywordsTab, 0);
        QVERIFY(list);
        QCOMPARE(list->rows()->count(), 0);

        QVERIFY(settled(app));
        QVERIFY(app.app()->pm()->value("username").isNull());
        QVERIFY(app.app()->pm()->value(SettingsStore::passwordKey).isNull());
        QCOMPARE(credentialEntry(app), CredentialStore::ReadStatus::Missing);
        const QSettings file(
            app.config().settingsFolder + "/OrvaneMobile.ini", QSettings::IniFormat);
        QVERIFY(!file.contains("username"));
        QVERIFY(!settingsFile(app).contains(demoUser));
        app.app()->answers()->waitForIdle();
        QCOMPARE(keptFiles(app), QStringList());
        QCOMPARE(app.navigator()->notice(), QString()); // the password went: nothing to say

        // The settings tab offers the sign-in and no sign-out.
        app.navigator()->setCurrentTab(Main::SettingsTab);
        settings = app.active<SettingsView>();
        QVERIFY(settings);
        QCOMPARE(settings->loginBtn->text(), QString());
        QVERIFY(!settings->signOutBtn->isVisible());
        settings->signOutBtn_clickHandler();
        QVERIFY(!settings->signOutDialog->isVisible());

        // The next run starts as the first did.
        app.restart();
        QVERIFY(app.waitFor([&] { return app.activeScreenName() == "Login"; }));
        QCOMPARE(app.active<Login>()->usernameInput->text(), QString());
        QCOMPARE(app.active<Login>()->passwordInput->text(), QString());
        QCOMPARE(app.requestCount("getAccount"), 1); // the one sign-in of the first run
    }

    // A research's results left open on the keyword tab go with the sign-out: that tab holds
    // the new list and the login screen only.
    void screensLeftOpenOnTheKeywordTabGo()
    {
        AppUnderTest app;
        QVERIFY(signedInWithKeptAnswers(app));
        app.navigator()->setCurrentTab(Main::KeywordsTab);
        auto *list = app.active<KeywordsView>();
        list->keywordsList->select(int(rowLabels(list).indexOf("keyword research tool")));
        QVERIFY(app.active<KeywordView>());
        app.navigator()->setCurrentTab(Main::SettingsTab);
        QCOMPARE(app.navigator()->stack(Main::KeywordsTab)->depth(), 2);
        QPointer<KeywordsView> oldList = list;

        auto *settings = app.active<SettingsView>();
        settings->signOutBtn_clickHandler();
        settings->signOutConfirmBtn_clickHandler();
        app.settle();
        QVERIFY(!oldList);
        TabStack *keywords = app.navigator()->stack(Main::KeywordsTab);
        QCOMPARE(keywords->depth(), 2);
        QCOMPARE(keywords->at(0)->screenName(), QString("KeywordsView"));
        QCOMPARE(keywords->at(1)->screenName(), QString("Login"));
        QCOMPARE(app.activeScreenName(), QString("Login"));
    }

    // The next user signs in on the login screen signing out brought up, and sees their own
    // rows, loaded afresh.
    void theNextUserSeesTheirOwnRows()
    {
        AppUnderTest app;
        QVERIFY(signedInWithKeptAnswers(app));
        auto *settings = app.active<SettingsView>();
        settings->signOutBtn_clickHandler();
        settings->signOutConfirmBtn_clickHandler();
        auto *login = app.active<Login>();
        QVERIFY(login);
        login->usernameInput->setText(limitedUser);
        login->passwordInput->setText(limitedPassword);
        login->loginBtn_clickHandler();
        QVERIFY(app.waitFor([&] { return app.activeScreenName() == "KeywordsView"; }));
        auto *list = app.active<KeywordsView>();
        QVERIFY(app.waitFor([&] { return listLoaded(list) && list->rows()->count() > 0; }));
        QVERIFY(!rowLabels(list).contains("keyword research tool")); // the demo user's
        QCOMPARE(app.service().requests().constLast().queryValue(u"user"), QString(limitedUser));
    }

    // A credential store that does not answer in time: the user is signed out on the device
    // all the same, and told that the password may still be in the store.
    void aCredentialStoreThatDoesNotAnswerIsSaidSo()
    {
        AppUnderTest app;
        QVERIFY(signedInWithKeptAnswers(app));
        QVERIFY(settled(app));
        app.app()->pm()->setCredentialTimeout(std::chrono::milliseconds(1));
        auto *settings = app.active<SettingsView>();
        settings->signOutBtn_clickHandler();
        settings->signOutConfirmBtn_clickHandler();
        QCOMPARE(app.activeScreenName(), QString("Login"));
        QCOMPARE(app.active<Login>()->passwordInput->text(), QString());
        QVERIFY(app.waitFor([&] { return !app.navigator()->notice().isEmpty(); }));
        QCOMPARE(app.navigator()->notice(),
            QString("Signed out, but the password could not be removed from this device's "
                    "credential store. It is replaced when you next sign in."));
        QCOMPARE(app.activeScreenName(), QString("Login"));
        QVERIFY(app.app()->pm()->value("username").isNull());
        QVERIFY(app.app()->pm()->value(SettingsStore::passwordKey).isNull());
        app.app()->answers()->waitForIdle();
        QCOMPARE(keptFiles(app), QStringList());
    }

    // What is on its way when the user signs out is not kept for them when it comes: the
    // news tab, which lives on, is loading its feed.
    void anAnswerAfterTheSignOutIsNotKept()
    {
        AppUnderTest app;
        QVERIFY(signedInWithKeptAnswers(app));
        app.service().setSlowAnswerDelay(std::chrono::milliseconds(300));
        app.service().setFault("getData", standin::Fault::SlowAnswer);
        app.navigator()->setCurrentTab(Main::NewsTab);
        QVERIFY(app.waitFor([&] { return app.requestCount("getData") == 1; }));
        app.navigator()->setCurrentTab(Main::SettingsTab);
        auto *settings = app.active<SettingsView>();
        settings->signOutBtn_clickHandler();
        settings->signOutConfirmBtn_clickHandler();
        app.settle(1000); // the feed has come
        app.app()->answers()->waitForIdle();
        QCOMPARE(keptFiles(app), QStringList());
    }
};

QTEST_MAIN(TestSettingsView)
#include "tst_settingsview.moc"
