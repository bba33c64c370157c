// The password when no credential store can be used. Run twice by CTest: with no session bus
// at all (every job fails at once), and with a fake bus that accepts the connection and never
// answers, as a locked keyring waiting for its prompt does (every job runs out of time).
// Either way the password lasts for this run only and never reaches the INI file.
#include "StoreFolder.h"

#include <QLocalServer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class SettingsUnavailableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordLastsForThisRunOnly();
    void plainPasswordStaysUntilItCanMove_data();
    void plainPasswordStaysUntilItCanMove();

private:
    std::unique_ptr<SettingsStore> newRun(const StoreFolder &folder);

    QTemporaryDir m_busFolder;
    QLocalServer m_fakeHangingBus;
    std::chrono::milliseconds m_timeout = 60s;
};

void SettingsUnavailableTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("SETTINGS_TEST_HANGING_BUS")) {
        // Listening is enough: the kernel accepts the connection, nobody ever answers.
        const QString socket = m_busFolder.filePath(QStringLiteral("bus"));
        QVERIFY(m_fakeHangingBus.listen(socket));
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.toLocal8Bit());
        m_timeout = 300ms;
    }
    // Without a bus the limit is long on purpose: only failing at once keeps the test
    // inside CTest's time limit.
}

std::unique_ptr<SettingsStore> SettingsUnavailableTest::newRun(const StoreFolder &folder)
{
    auto store = folder.newRun();
    store->setCredentialTimeout(m_timeout);
    return store;
}

void SettingsUnavailableTest::passwordLastsForThisRunOnly()
{
    StoreFolder folder;
    {
        auto run = newRun(folder);
        QSignalSpy availability(run.get(), &SettingsStore::credentialStoreAvailableChanged);
        QVERIFY(run->load());
        QVERIFY(!run->credentialStoreAvailable());
        QCOMPARE(availability.size(), 1);

        run->setValue(QStringLiteral("username"), QStringLiteral("alice"));
        run->setValue(QStringLiteral("password"), QStringLiteral("s3cret"));
        QVERIFY(run->save());
        QCOMPARE(run->value(QStringLiteral("password")).toString(), QStringLiteral("s3cret"));
        QVERIFY(!run->credentialStoreAvailable());
    }
    QVERIFY(!folder.iniBytes().contains("s3cret"));
    QVERIFY(!QSettings(folder.iniPath(), QSettings::IniFormat).contains("password"));

    auto nextRun = newRun(folder);
    QCOMPARE(nextRun->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    QVERIFY(!nextRun->value(QStringLiteral("password")).isValid());
}

void SettingsUnavailableTest::plainPasswordStaysUntilItCanMove_data()
{
    QTest::addColumn<QString>("signedInWith");
    QTest::addColumn<bool>("fileKeepsIt");
    // Signing in again with the same password changes nothing on disk; a new password
    // makes the old clear text useless, so it goes, and the new one stays in memory.
    QTest::newRow("same password") << QStringLiteral("legacy-secret") << true;
    QTest::newRow("new password") << QStringLiteral("newer-secret") << false;
}

void SettingsUnavailableTest::plainPasswordStaysUntilItCanMove()
{
    QFETCH(QString, signedInWith);
    QFETCH(bool, fileKeepsIt);
    StoreFolder folder;
    const QByteArray original("[General]\npassword=legacy-secret\nusername=alice\n");
    folder.writeIni(original);
    {
        auto run = newRun(folder);
        QVERIFY(run->load());
        QVERIFY(!run->credentialStoreAvailable());
        QCOMPARE(folder.iniBytes(), original);
        QCOMPARE(
            run->value(QStringLiteral("password")).toString(), QStringLiteral("legacy-secret"));

        run->setValue(QStringLiteral("username"), QStringLiteral("alice"));
        run->setValue(QStringLiteral("password"), signedInWith);
        QVERIFY(run->save());
        QCOMPARE(run->value(QStringLiteral("password")).toString(), signedInWith);
    }
    QVERIFY(!folder.iniBytes().contains("newer-secret"));
    QCOMPARE(folder.iniBytes().contains("legacy-secret"), fileKeepsIt);

    auto nextRun = newRun(folder);
    QCOMPARE(nextRun->value(QStringLiteral("password")).isValid(), fileKeepsIt);
    QCOMPARE(nextRun->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
}

QTEST_GUILESS_MAIN(SettingsUnavailableTest)
#include "tst_settingsunavailable.moc"
