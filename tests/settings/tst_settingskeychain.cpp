// The password against a real Secret Service (gnome-keyring in a private D-Bus session, as
// scripts/test starts it): it survives a restart, never lands in the INI file, is still read
// when the file is damaged, and a password written in the clear by an earlier version moves
// into the credential store.
#include "AppProcess.h"
#include "StoreFolder.h"

#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <qt6keychain/keychain.h>

namespace {

// Reads an entry straight from the credential store, bypassing SettingsStore.
// Runs a credential store job for one key to its end.
void run(QKeychain::Job &job, const QString &key)
{
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

QString readEntry(const QString &service, const QString &key, QKeychain::Error *error)
{
    QKeychain::ReadPasswordJob job(service);
    run(job, key);
    *error = job.error();
    return job.textData();
}

void deleteEntry(const QString &service, const QString &key)
{
    QKeychain::DeletePasswordJob job(service);
    run(job, key);
}

void verifyFileHoldsNoPassword(const StoreFolder &folder, const QString &password)
{
    QVERIFY(!QSettings(folder.iniPath(), QSettings::IniFormat).contains("password"));
    if (!password.isEmpty())
        QVERIFY2(!folder.iniBytes().contains(password.toUtf8()), "password in the clear");
}

} // namespace

class SettingsKeychainTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordSurvivesARestartOutsideTheFile_data();
    void passwordSurvivesARestartOutsideTheFile();
    void latestPasswordWins();
    void removedPasswordStaysRemoved();
    void passwordSetDuringTheLoadWins();
    void plainPasswordMovesToTheCredentialStore_data();
    void plainPasswordMovesToTheCredentialStore();
    void passwordTypedBeforeTheMoveWins_data();
    void passwordTypedBeforeTheMoveWins();
    void damagedFileStillGivesUserAndPassword();
    void appEntryIsServiceOrvaneMobileKeyPassword();
    void plainPasswordMovesBeforeTheAppQuits();
};

void SettingsKeychainTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
        "needs a session bus with an unlocked Secret Service (scripts/test starts one)");
}

void SettingsKeychainTest::passwordSurvivesARestartOutsideTheFile_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QStringLiteral("s3cret");
    QTest::newRow("empty") << QString("");
    QTest::newRow("awkward") << QStringLiteral(" pässwörd, = ; # [x] \"y\" ");
}

void SettingsKeychainTest::passwordSurvivesARestartOutsideTheFile()
{
    QFETCH(QString, password);
    StoreFolder folder;
    {
        StoreRun firstRun = folder.loadedRun();
        QVERIFY(firstRun->credentialStoreAvailable());
        firstRun->setValue(QStringLiteral("username"), QStringLiteral("alice"));
        firstRun->setValue(QStringLiteral("password"), password);
        QVERIFY(StoreFolder::save(*firstRun));
        verifyFileHoldsNoPassword(folder, password);
    }
    verifyFileHoldsNoPassword(folder, password);

    StoreRun secondRun = folder.loadedRun();
    QVERIFY(secondRun->credentialStoreAvailable());
    QCOMPARE(secondRun->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    const QVariant stored = secondRun->value(QStringLiteral("password"));
    QVERIFY(stored.isValid());
    QCOMPARE(stored.toString(), password);
}

void SettingsKeychainTest::latestPasswordWins()
{
    StoreFolder folder;
    {
        StoreRun run = folder.newRun();
        run->setValue(QStringLiteral("password"), QStringLiteral("first"));
        run->save();
        run->setValue(QStringLiteral("password"), QStringLiteral("second"));
        run->save(); // while the first write is still under way
    } // the end of the run lets both end, in order
    {
        StoreRun run = folder.loadedRun();
        QCOMPARE(run->value(QStringLiteral("password")).toString(), QStringLiteral("second"));
        run->setValue(QStringLiteral("password"), QStringLiteral("third"));
        run->save();
    }
    QCOMPARE(
        folder.loadedRun()->value(QStringLiteral("password")).toString(), QStringLiteral("third"));
}

void SettingsKeychainTest::removedPasswordStaysRemoved()
{
    StoreFolder folder;
    for (const QVariant &password : {QVariant(QStringLiteral("s3cret")), QVariant(), QVariant()}) {
        StoreRun run = folder.newRun();
        run->setValue(QStringLiteral("password"), password);
        run->save();
    } // the last run removes an entry that is already gone
    StoreRun run = folder.loadedRun();
    QVERIFY(!run->value(QStringLiteral("password")).isValid());
    QVERIFY(run->credentialStoreAvailable());
}

void SettingsKeychainTest::passwordSetDuringTheLoadWins()
{
    StoreFolder folder;
    {
        StoreRun run = folder.newRun();
        run->setValue(QStringLiteral("password"), QStringLiteral("stored"));
        run->save();
    }
    StoreRun run = folder.newRun();
    run->load();
    QVERIFY(!run->isLoaded()); // the stored password is still being read
    run->setValue(QStringLiteral("password"), QStringLiteral("typed"));
    run->save();
    QTRY_VERIFY_WITH_TIMEOUT(run->isLoaded() && !run->isBusy(), 60000);
    QCOMPARE(run->value(QStringLiteral("password")).toString(), QStringLiteral("typed"));
    run.reset();
    QCOMPARE(
        folder.loadedRun()->value(QStringLiteral("password")).toString(), QStringLiteral("typed"));
}

void SettingsKeychainTest::plainPasswordMovesToTheCredentialStore_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("good file") << QByteArray("[General]\nusername=alice\npassword=legacy-secret\n");
    QTest::newRow("damaged tail") << QByteArray(
        "[General]\nusername=alice\npassword=legacy-secret\n[addcountry\n");
}

void SettingsKeychainTest::plainPasswordMovesToTheCredentialStore()
{
    QFETCH(QByteArray, ini);
    StoreFolder folder;
    folder.writeIni(ini);
    {
        StoreRun run = folder.loadedRun();
        QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
        QCOMPARE(
            run->value(QStringLiteral("password")).toString(), QStringLiteral("legacy-secret"));
        // Moved a moment after the load, before anything else is saved; till then it stays
        // where it was.
        QVERIFY(run->isBusy());
        QVERIFY(folder.iniBytes().contains("legacy-secret"));
        QTRY_VERIFY_WITH_TIMEOUT(!run->isBusy(), 60000);
        QVERIFY(run->credentialStoreAvailable());
        verifyFileHoldsNoPassword(folder, QStringLiteral("legacy-secret"));
    }
    StoreRun nextRun = folder.loadedRun();
    QCOMPARE(
        nextRun->value(QStringLiteral("password")).toString(), QStringLiteral("legacy-secret"));
    QCOMPARE(nextRun->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    verifyFileHoldsNoPassword(folder, QStringLiteral("legacy-secret"));
    for (const QString &aside : folder.keptAside())
        QVERIFY(!StoreFolder::bytesOf(folder.dir.filePath(aside)).contains("legacy-secret"));
}

// A password typed in while the one in the clear waits for its move replaces it: the old one
// never reaches the credential store, and still leaves the file.
void SettingsKeychainTest::passwordTypedBeforeTheMoveWins_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved") << true;
    QTest::newRow("not saved") << false;
}

void SettingsKeychainTest::passwordTypedBeforeTheMoveWins()
{
    QFETCH(bool, saved);
    StoreFolder folder;
    folder.writeIni("[General]\nusername=alice\npassword=legacy-secret\n");
    {
        StoreRun run = folder.newRun();
        run->setPasswordMoveDelay(std::chrono::milliseconds(300));
        StoreFolder::load(*run);
        QSignalSpy idle(run.get(), &SettingsStore::idle);
        run->setValue(QStringLiteral("password"), QStringLiteral("typed-secret"));
        if (saved)
            run->save();
        QTRY_VERIFY_WITH_TIMEOUT(!run->isBusy(), 60000);
        // Said when the wait for the move was the last thing left.
        QTRY_VERIFY(!idle.isEmpty());
        verifyFileHoldsNoPassword(folder, QStringLiteral("legacy-secret"));
    }
    QKeychain::Error error;
    const QString stored = readEntry(folder.service, SettingsStore::passwordKey, &error);
    deleteEntry(folder.service, SettingsStore::passwordKey);
    QCOMPARE(error, saved ? QKeychain::NoError : QKeychain::EntryNotFound);
    QCOMPARE(stored, saved ? QStringLiteral("typed-secret") : QString());
    verifyFileHoldsNoPassword(folder, QStringLiteral("typed-secret"));
}

void SettingsKeychainTest::damagedFileStillGivesUserAndPassword()
{
    StoreFolder folder;
    {
        StoreRun run = folder.loadedRun();
        run->setValue(QStringLiteral("username"), QStringLiteral("alice"));
        run->setValue(QStringLiteral("password"), QStringLiteral("s3cret"));
        run->save();
    }
    QFile file(folder.iniPath());
    QVERIFY(file.open(QIODevice::Append));
    file.write("[addcountry\ncode=f"); // a tail cut off while it was written
    file.close();

    StoreRun run = folder.loadedRun();
    QVERIFY(run->loadSucceeded());
    QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    QCOMPARE(run->value(QStringLiteral("password")).toString(), QStringLiteral("s3cret"));
}

void SettingsKeychainTest::appEntryIsServiceOrvaneMobileKeyPassword()
{
    StoreFolder folder;
    {
        SettingsStore run(folder.dir.path(), SettingsStore::credentialService);
        run.setValue(QStringLiteral("password"), QStringLiteral("app-secret"));
        run.save();
        run.flush();
    }
    QKeychain::Error error;
    const QString stored
        = readEntry(QStringLiteral("OrvaneMobile"), QStringLiteral("password"), &error);
    deleteEntry(QStringLiteral("OrvaneMobile"), QStringLiteral("password"));
    QCOMPARE(error, QKeychain::NoError);
    QCOMPARE(stored, QStringLiteral("app-secret"));
}

// The app itself, started on a file of an earlier version and quitting as soon as its first
// frame is drawn: the password must be in the credential store, and only there.
void SettingsKeychainTest::plainPasswordMovesBeforeTheAppQuits()
{
    const QString service = SettingsStore::credentialService;
    const QString key = SettingsStore::passwordKey;
    deleteEntry(service, key);
    QTemporaryDir config, cache;
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Orvane")));
    const QString ini = config.filePath(QStringLiteral("Orvane/OrvaneMobile.ini"));
    StoreFolder::writeFile(ini, "[General]\nusername=alice\npassword=legacy-secret\n");

    QProcess app;
    app.setProcessEnvironment(appEnvironment(config.path(), cache.path()));
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Nothing answers on these: the sign-in at start fails at once, without leaving the machine.
    app.start(QStringLiteral(ORVANE_MOBILE_EXECUTABLE),
        {QStringLiteral("--self-test"), QStringLiteral("--api-origin"),
            QStringLiteral("http://127.0.0.1:1"), QStringLiteral("--feed-url"),
            QStringLiteral("http://127.0.0.1:1/feed/")});
    QVERIFY(app.waitForFinished(60000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);

    QKeychain::Error error;
    const QString stored = readEntry(service, key, &error);
    deleteEntry(service, key);
    QCOMPARE(error, QKeychain::NoError);
    QCOMPARE(stored, QStringLiteral("legacy-secret"));
    const QByteArray left = StoreFolder::bytesOf(ini);
    QVERIFY2(!left.contains("legacy-secret"), "password in the clear");
    QVERIFY(left.contains("username=alice"));
}

QTEST_GUILESS_MAIN(SettingsKeychainTest)
#include "tst_settingskeychain.moc"
