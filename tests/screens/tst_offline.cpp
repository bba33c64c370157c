#include "AppUnderTest.h"
#include "KeywordListProbe.h"
#include "StandInData.h"
#include "account/SettingsView.h"
#include "core/cache/AnswerStore.h"
#include "core/datamodel/EntityListModel.h"
#include "core/valueObjects/Keyword.h"
#include "news/NewsView.h"
#include "research/KeywordAddView.h"
#include "research/KeywordItemRenderer.h"
#include "research/KeywordView.h"
#include "research/KeywordsView.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using namespace standin::seed;

namespace {

bool showsKept(const KeywordsView *view)
{
    return listLoaded(view) && view->offlineLabel->isVisible() && view->failureLabel->isVisible();
}

// Every file under a folder, with its bytes.
QHash<QString, QByteArray> filesUnder(const QString &folder)
{
    QHash<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

} // namespace

// The last known lists while the service cannot be reached, against the stand-in: kept by one
// run, shown by the next with a note that they are not current, replaced once it answers.
class TestOffline : public QObject
{
    Q_OBJECT

private:
    static KeywordsView *list(const AppUnderTest &app)
    {
        return app.screenOnTab<KeywordsView>(0, 0);
    }

    static bool tap(AppUnderTest &app, const QString &label)
    {
        KeywordsView *view = list(app);
        const int row = int(rowLabels(view).indexOf(label));
        if (row < 0)
            return false;
        view->keywordsList->select(row);
        return true;
    }

    // Signed in as the demo user, having seen the root, Gardening, a research's results and
    // the news.
    static bool browseOnline(AppUnderTest &app)
    {
        if (!app.startService())
            return false;
        app.storeCredentials(demoUser, demoPassword);
        app.start();
        KeywordsView *view = list(app);
        if (!app.waitFor([&] { return listLoaded(view) && view->rows()->count() > 0; }))
            return false;
        if (!tap(app, "Gardening") || !app.waitFor([&] { return listLoaded(view); }))
            return false;
        if (!tap(app, "..") || !app.waitFor([&] { return listLoaded(view); }))
            return false;
        if (!tap(app, "keyword research tool"))
            return false;
        auto *results = app.active<KeywordView>();
        if (!results || !app.waitFor([&] { return results->rows()->count() > 0; }))
            return false;
        results->backBtn_clickHandler();
        app.navigator()->setCurrentTab(1);
        auto *news = app.screenOnTab<NewsView>(1, 0);
        if (!news || !app.waitFor([&] { return news->rows()->count() > 0; }))
            return false;
        app.navigator()->setCurrentTab(0);
        app.app()->answers()->waitForIdle();
        return true;
    }

    // Lets the store's lookups end and their reports arrive, so that what is not shown now
    // will not be shown.
    static void settleStore(AppUnderTest &app)
    {
        app.app()->answers()->waitForIdle();
        app.settle();
    }

    static void goOffline(AppUnderTest &app)
    {
        for (const QString &operation : standin::StandInService::operations())
            app.service().setFault(operation, standin::Fault::RefuseConnection);
    }

private slots:
    void keptListsAfterARestartWithoutService()
    {
        AppUnderTest app;
        QVERIFY(browseOnline(app));
        goOffline(app);
        app.restart();
        KeywordsView *view = list(app);
        QVERIFY(app.waitFor([&] { return showsKept(view); }));
        QCOMPARE(rowLabels(view).mid(0, 3), (QStringList {"Gardening", "Travel", "Archive"}));
        // Hours and minutes, with the date only when it was kept on an earlier day.
        static const QRegularExpression note(QString::fromUtf8(
            "^Offline \u00b7 as of (.+ )?\\d{1,2}[:.]\\d{2}( ?[AaPp]\\.?[Mm]\\.?)?$"));
        QVERIFY2(note.match(view->offlineLabel->text()).hasMatch(),
            qPrintable(view->offlineLabel->text()));
        QVERIFY(!app.app()->loginOK());
        QCOMPARE(app.activeScreenName(), QString("KeywordsView"));

        // A kept group opens, and so does a group never seen: empty but for its up row.
        QVERIFY(tap(app, "Gardening"));
        QVERIFY(
            app.waitFor([&] { return showsKept(view) && view->groupId() == gardeningGroupId; }));
        QCOMPARE(rowLabels(view).mid(0, 2), (QStringList {"..", "Vegetables"}));
        QVERIFY(tap(app, "Vegetables"));
        QVERIFY(app.waitFor([&] {
            return listLoaded(view) && view->failureLabel->isVisible()
                && view->groupId() == vegetablesGroupId;
        }));
        settleStore(app);
        QCOMPARE(rowLabels(view), QStringList {".."});
        QVERIFY(!view->offlineLabel->isVisible());
        QVERIFY(!view->noResultsLabel->isVisible());
        QVERIFY(tap(app, ".."));
        QVERIFY(
            app.waitFor([&] { return showsKept(view) && view->groupId() == gardeningGroupId; }));
        QVERIFY(tap(app, ".."));
        QVERIFY(app.waitFor([&] { return showsKept(view) && view->groupId() == 0; }));

        // + opens the form all the same; its call fails as any call does, with the bar.
        view->addKeywordBtn_clickHandler();
        auto *form = app.active<KeywordAddView>();
        QVERIFY(form);
        form->phraseInput->setText("garden hose");
        form->startSearchBtn_clickHandler();
        QVERIFY(app.waitFor([&] { return form->failureLabel->isVisible(); }));
        QVERIFY(app.requestCount("addKeyword") > 0);
        QCOMPARE(app.activeScreenName(), QString("KeywordAddView"));
        form->backBtn_clickHandler();
        app.settle();

        // A kept research opens; its deletion is sent, fails, and can be tapped again.
        QVERIFY(tap(app, "keyword research tool"));
        auto *results = app.active<KeywordView>();
        QVERIFY(results);
        QVERIFY(app.waitFor([&] { return results->offlineLabel->isVisible(); }));
        QCOMPARE(results->rows()->count(), 29);
        QVERIFY(!results->keywordBusyIndicator->isVisible());
        results->deleteBtn_clickHandler();
        QVERIFY(app.waitFor([&] { return results->deleteBtn->isEnabled(); }));
        QVERIFY(results->failureLabel->text().contains("The research was not deleted."));
        const int deletes = app.requestCount("delKeyword");
        QVERIFY(deletes > 0);
        QCOMPARE(app.activeScreenName(), QString("KeywordView"));
        QVERIFY(results->offlineLabel->isVisible());
        QCOMPARE(results->rows()->count(), 29);
        results->deleteBtn_clickHandler();
        QVERIFY(app.waitFor([&] { return results->deleteBtn->isEnabled(); }));
        QVERIFY(app.requestCount("delKeyword") > deletes);
        QCOMPARE(app.activeScreenName(), QString("KeywordView"));
        results->backBtn_clickHandler();
        app.settle();

        // The news as last seen.
        app.navigator()->setCurrentTab(1);
        auto *news = app.screenOnTab<NewsView>(1, 0);
        QVERIFY(app.waitFor([&] { return news->offlineLabel->isVisible(); }));
        QVERIFY(news->rows()->count() > 0);
        QVERIFY(news->failureLabel->isVisible());
        QVERIFY(!news->newsBusyIndicator->isVisible());

        // The service is back: Retry brings live rows, and the notes go.
        app.service().clearFaults();
        news->retryBtn_clickHandler();
        QVERIFY(app.waitFor([&] { return !news->offlineLabel->isVisible(); }));
        QVERIFY(!news->failureLabel->isVisible());
        app.navigator()->setCurrentTab(0);
        view->retryBtn_clickHandler();
        QVERIFY(app.waitFor([&] { return listLoaded(view) && !view->offlineLabel->isVisible(); }));
        QVERIFY(app.app()->loginOK());
        QVERIFY(!view->failureLabel->isVisible());
        QCOMPARE(rowLabels(view).first(), QString("Gardening"));
        view->addKeywordBtn_clickHandler();
        QCOMPARE(app.activeScreenName(), QString("KeywordAddView"));
    }

    // Offline the list keeps trying, and signs in and shows live rows without a tap.
    void comesBackByItself()
    {
        AppUnderTest app(200);
        QVERIFY(browseOnline(app));
        goOffline(app);
        app.restart();
        KeywordsView *view = list(app);
        QVERIFY(app.waitFor([&] { return showsKept(view); }));
        QVERIFY(tap(app, "Gardening"));
        QVERIFY(
            app.waitFor([&] { return showsKept(view) && view->groupId() == gardeningGroupId; }));
        QVERIFY(app.waitFor([&] { return app.requestCount("getAccount") >= 4; }));
        app.service().clearFaults();
        QVERIFY(app.waitFor([&] {
            return app.app()->loginOK() && listLoaded(view) && !view->offlineLabel->isVisible()
                && !view->failureLabel->isVisible();
        }));
        QCOMPARE(view->groupId(), int(gardeningGroupId));
        QCOMPARE(rowLabels(view).mid(0, 2), (QStringList {"..", "Vegetables"}));
        // Online again, the list polls only while a running research is listed: Gardening
        // lists none.
        QVERIFY(!view->refreshTimer().isActive());
    }

    // Signed in before the connection went: the flags still act, on what is kept.
    void flagsWhileOffline()
    {
        AppUnderTest app;
        QVERIFY(browseOnline(app));
        KeywordsView *view = list(app);
        QVERIFY(tap(app, "Gardening"));
        QVERIFY(
            app.waitFor([&] { return listLoaded(view) && view->groupId() == gardeningGroupId; }));
        goOffline(app);
        app.app()->setRefreshKeywords(true);
        app.app()->setShowRootLevelKeywords(true);
        app.navigator()->setCurrentTab(1);
        app.navigator()->setCurrentTab(0);
        QVERIFY(app.waitFor([&] { return showsKept(view) && view->groupId() == 0; }));
        QCOMPARE(rowLabels(view).first(), QString("Gardening"));
        QVERIFY(!app.app()->refreshKeywords());
        QVERIFY(!app.app()->showRootLevelKeywords());
        QVERIFY(app.app()->loginOK());
    }

    // What a failed call shows of the kept rows, by the kind of failure, on each screen that
    // keeps them: "Offline" only when the service could not be reached at all.
    void keptRowsOnEveryTransportFailure_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("note");
        const QString offline = QString::fromUtf8("Offline \u00b7 as of ");
        const QString notUpdated = QString::fromUtf8("Could not be updated \u00b7 as of ");
        QTest::newRow("no connection") << int(standin::Fault::RefuseConnection) << offline;
        QTest::newRow("HTTP 500") << int(standin::Fault::Http500) << notUpdated;
        QTest::newRow("unreadable answer") << int(standin::Fault::GarbageBody) << notUpdated;
        QTest::newRow("broken off") << int(standin::Fault::TruncatedBody) << notUpdated;
    }

    void keptRowsOnEveryTransportFailure()
    {
        QFETCH(int, fault);
        QFETCH(QString, note);
        AppUnderTest app;
        QVERIFY(browseOnline(app));
        KeywordsView *view = list(app);
        for (const char *operation : {"getKeywords", "getResults", "getData"})
            app.service().setFault(operation, standin::Fault(fault));
        QVERIFY(tap(app, "Gardening"));
        QVERIFY(app.waitFor([&] { return showsKept(view); }));
        QCOMPARE(rowLabels(view).mid(0, 2), (QStringList {"..", "Vegetables"}));
        QVERIFY2(
            view->offlineLabel->text().startsWith(note), qPrintable(view->offlineLabel->text()));
        // A spoiled answer is not kept over the good one.
        app.app()->answers()->waitForIdle();
        QVERIFY(tap(app, ".."));
        QVERIFY(app.waitFor([&] { return showsKept(view) && view->groupId() == 0; }));
        QCOMPARE(rowLabels(view).first(), QString("Gardening"));

        // The same line over a research's kept results and over the kept news.
        QVERIFY(tap(app, "keyword research tool"));
        auto *results = app.active<KeywordView>();
        QVERIFY(results);
        QVERIFY(app.waitFor([&] { return results->offlineLabel->isVisible(); }));
        QVERIFY2(results->offlineLabel->text().startsWith(note),
            qPrintable(results->offlineLabel->text()));
        results->backBtn_clickHandler();
        app.settle();
        // The news loads once a run.
        app.restart();
        app.navigator()->setCurrentTab(1);
        auto *news = app.screenOnTab<NewsView>(1, 0);
        QVERIFY(app.waitFor([&] { return news->offlineLabel->isVisible(); }));
        QVERIFY2(
            news->offlineLabel->text().startsWith(note), qPrintable(news->offlineLabel->text()));
    }

    // Refused credentials are no failure of transport: the login screen comes, no kept rows.
    void refusedSignInShowsNothingKept()
    {
        AppUnderTest app;
        QVERIFY(browseOnline(app));
        app.storeCredentials(demoUser, "changed-elsewhere");
        app.restart();
        QVERIFY(app.waitFor([&] { return app.activeScreenName() == "Login"; }));
        settleStore(app);
        QCOMPARE(list(app)->rows()->count(), 0);
        QVERIFY(!list(app)->offlineLabel->isVisible());
    }

    // Another user on the same device is offered nothing of the first.
    void twoUsersOnOneDevice()
    {
        AppUnderTest app;
        QVERIFY(browseOnline(app));
        goOffline(app);
        app.storeCredentials(newcomerUser, newcomerPassword);
        app.restart();
        KeywordsView *view = list(app);
        QVERIFY(app.waitFor([&] { return listLoaded(view) && view->failureLabel->isVisible(); }));
        settleStore(app);
        QCOMPARE(view->rows()->count(), 0);
        QVERIFY(!view->offlineLabel->isVisible());
        app.navigator()->setCurrentTab(2);
        auto *settings = app.active<SettingsView>();
        QVERIFY(settings);
        QVERIFY(app.waitFor([&] { return !settings->clearKeptBtn->isEnabled(); }));
        settleStore(app);
        QCOMPARE(settings->keptDataLabel->text(), QString("Kept for offline use: nothing"));

        // The first user's lists are still there for the first user.
        app.storeCredentials(demoUser, demoPassword);
        app.restart();
        QVERIFY(app.waitFor([&] { return showsKept(list(app)); }));
        QCOMPARE(rowLabels(list(app)).first(), QString("Gardening"));
    }

    // Every byte kept: answer bodies only, never the password or a query, and no user name
    // in a file's name.
    void noSecretInTheStore()
    {
        AppUnderTest app;
        QVERIFY(browseOnline(app));
        const QHash<QString, QByteArray> files = filesUnder(app.cacheFolder());
        QVERIFY(files.size() >= 4); // two levels, one research, the news
        const QByteArray password = QByteArray(demoPassword);
        const QList<QByteArray> secrets {password, QUrl::toPercentEncoding(password),
            "pass=", "user=", "groupid=", "REQUEST_METHOD"};
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QVERIFY2(!it.key().contains(demoUser), qPrintable(it.key()));
            for (const QByteArray &secret : secrets)
                QVERIFY2(!it.value().contains(secret), qPrintable(it.key() + ": " + secret));
        }
    }

    // A kept body that no longer decodes is dropped without a word; a store that is no
    // folder is set aside and a fresh one made.
    void damagedStore_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("garbage") << QByteArray("\x00\xff not json", 12);
        QTest::newRow("cut short") << QByteArray(R"({"success":true,"data":[{"uid":10,)");
        QTest::newRow("not an answer") << QByteArray("[1,2,3]");
        QTest::newRow("empty") << QByteArray();
    }

    void damagedStore()
    {
        QFETCH(QByteArray, body);
        AppUnderTest app;
        QVERIFY(browseOnline(app));
        const QString folder = app.app()->answers()->userFolder(demoUser);
        const QString root = folder + "/keywords-0.answer";
        QFile file(root);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
        file.close();
        goOffline(app);
        app.restart();
        KeywordsView *view = list(app);
        QVERIFY(app.waitFor([&] { return listLoaded(view) && view->failureLabel->isVisible(); }));
        QVERIFY(app.waitFor([&] { return !QFile::exists(root); }));
        QCOMPARE(view->rows()->count(), 0);
        QVERIFY(!view->offlineLabel->isVisible());
        QCOMPARE(view->failureLabel->text().left(19), QString("Could not sign in. "));
    }

    void storeInTheWayOfAFile()
    {
        AppUnderTest app;
        QVERIFY(app.startService());
        const QString folder = AnswerStore(app.cacheFolder()).userFolder(demoUser);
        QVERIFY(QDir().mkpath(app.cacheFolder()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("in the way");
        blocker.close();
        app.storeCredentials(demoUser, demoPassword);
        app.start();
        KeywordsView *view = list(app);
        QVERIFY(app.waitFor([&] { return listLoaded(view) && view->rows()->count() > 0; }));
        app.app()->answers()->waitForIdle();
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFile::exists(folder + "/keywords-0.answer"));
        const QStringList aside = QDir(app.cacheFolder()).entryList({"*.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
    }

    // The Settings row says how much is kept and lets go of it.
    void settingsRowClearsWhatIsKept()
    {
        AppUnderTest app;
        QVERIFY(browseOnline(app));
        app.navigator()->setCurrentTab(2);
        auto *settings = app.active<SettingsView>();
        QVERIFY(settings);
        QVERIFY(app.waitFor([&] { return settings->clearKeptBtn->isEnabled(); }));
        QVERIFY(settings->keptDataLabel->text().startsWith("Kept for offline use: "));
        QVERIFY(settings->keptDataLabel->text().contains(QRegularExpression("[0-9]")));
        settings->clearKeptBtn_clickHandler();
        QVERIFY(app.waitFor(
            [&] { return settings->keptDataLabel->text() == "Kept for offline use: nothing"; }));
        QVERIFY(!settings->clearKeptBtn->isEnabled());
        QVERIFY(filesUnder(app.cacheFolder()).isEmpty());
        goOffline(app);
        app.restart();
        KeywordsView *view = list(app);
        QVERIFY(app.waitFor([&] { return listLoaded(view) && view->failureLabel->isVisible(); }));
        settleStore(app);
        QCOMPARE(view->rows()->count(), 0);
    }
};

QTEST_MAIN(TestOffline)
#include "tst_offline.moc"
