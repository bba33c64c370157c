// The password against a real Secret Service (gnome-keyring in a private D-Bus session, as
// scripts/test starts it): it survives a restart, never lands in the INI file, and a password
// written in the clear by an earlier version moves into the credential store.
#include "StoreFolder.h"

#include <QEventLoop>
#include <QSettings>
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
    void plainPasswordMovesToTheCredentialStore();
    void appEntryIsServiceOrvaneMobileKeyPassword();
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
        auto firstRun = folder.newRun();
        QVERIFY(firstRun->load());
        QVERIFY(firstRun->credentialStoreAvailable());
        firstRun->setValue(QStringLiteral("username"), QStringLiteral("alice"));
        firstRun->setValue(QStringLiteral("password"), password);
        QVERIFY(firstRun->save());
        verifyFileHoldsNoPassword(folder, password);
    } // leaving the run waits for the write
    verifyFileHoldsNoPassword(folder, password);

    auto secondRun = folder.newRun();
    QVERIFY(secondRun->load());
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
        auto run = folder.newRun();
        run->setValue(QStringLiteral("password"), QStringLiteral("first"));
        run->save();
        run->setValue(QStringLiteral("password"), QStringLiteral("second"));
        run->save(); // while the first write may still be under way
    }
    {
        auto run = folder.newRun();
        QCOMPARE(run->value(QStringLiteral("password")).toString(), QStringLiteral("second"));
        run->setValue(QStringLiteral("password"), QStringLiteral("third"));
        run->save();
    }
    QCOMPARE(
        folder.newRun()->value(QStringLiteral("password")).toString(), QStringLiteral("third"));
}

void SettingsKeychainTest::removedPasswordStaysRemoved()
{
    StoreFolder folder;
    for (const QVariant &password : {QVariant(QStringLiteral("s3cret")), QVariant(), QVariant()}) {
        auto run = folder.newRun();
        run->setValue(QStringLiteral("password"), password);
        run->save();
    } // the last run removes an entry that is already gone
    auto run = folder.newRun();
    QVERIFY(!run->value(QStringLiteral("password")).isValid());
    QVERIFY(run->credentialStoreAvailable());
}

void SettingsKeychainTest::plainPasswordMovesToTheCredentialStore()
{
    StoreFolder folder;
    folder.writeIni("[General]\nusername=alice\npassword=legacy-secret\n");
    {
        auto run = folder.newRun();
        QVERIFY(run->load());
        // Moved at once, before anything else is saved.
        verifyFileHoldsNoPassword(folder, QStringLiteral("legacy-secret"));
        QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
        QCOMPARE(
            run->value(QStringLiteral("password")).toString(), QStringLiteral("legacy-secret"));
    }
    auto nextRun = folder.newRun();
    QCOMPARE(
        nextRun->value(QStringLiteral("password")).toString(), QStringLiteral("legacy-secret"));
    QCOMPARE(nextRun->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    verifyFileHoldsNoPassword(folder, QStringLiteral("legacy-secret"));
}

void SettingsKeychainTest::appEntryIsServiceOrvaneMobileKeyPassword()
{
    StoreFolder folder;
    {
        SettingsStore run(folder.dir.path(), SettingsStore::credentialService);
        run.setValue(QStringLiteral("password"), QStringLiteral("app-secret"));
        run.save();
    }
    QKeychain::Error error;
    const QString stored
        = readEntry(QStringLiteral("OrvaneMobile"), QStringLiteral("password"), &error);
    deleteEntry(QStringLiteral("OrvaneMobile"), QStringLiteral("password"));
    QCOMPARE(error, QKeychain::NoError);
    QCOMPARE(stored, QStringLiteral("app-secret"));
}

QTEST_GUILESS_MAIN(SettingsKeychainTest)
#include "tst_settingskeychain.moc"
