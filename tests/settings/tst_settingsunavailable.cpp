// The password when no credential store can be used. Run twice by CTest: with no session bus
// at all (every job fails at once), and with a fake bus that accepts the connection and never
// answers, as a locked keyring waiting for its prompt does (every job runs out of time).
// Either way the password lasts for this run only and never reaches the INI file, and a
// password that an earlier version wrote in the clear leaves the file (and any copy kept
// aside) as soon as the credential store has failed to take it, not before: the user is asked
// for it again at the next start.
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
    void plainPasswordLeavesTheFileWhenTheStoreFails_data();
    void plainPasswordLeavesTheFileWhenTheStoreFails();
    void plainPasswordStaysWhileTheStoreHasNotAnswered_data();
    void plainPasswordStaysWhileTheStoreHasNotAnswered();

private:
    StoreRun loadedRun(const StoreFolder &folder);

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

StoreRun SettingsUnavailableTest::loadedRun(const StoreFolder &folder)
{
    StoreRun store = folder.newRun();
    store->setCredentialTimeout(m_timeout);
    StoreFolder::load(*store);
    return store;
}

void SettingsUnavailableTest::passwordLastsForThisRunOnly()
{
    StoreFolder folder;
    {
        StoreRun run = folder.newRun();
        run->setCredentialTimeout(m_timeout);
        QSignalSpy availability(run.get(), &SettingsStore::credentialStoreAvailableChanged);
        StoreFolder::load(*run);
        QVERIFY(!run->credentialStoreAvailable());
        QCOMPARE(availability.size(), 1);

        run->setValue(QStringLiteral("username"), QStringLiteral("alice"));
        run->setValue(QStringLiteral("password"), QStringLiteral("s3cret"));
        QVERIFY(StoreFolder::save(*run));
        QCOMPARE(run->value(QStringLiteral("password")).toString(), QStringLiteral("s3cret"));
        QVERIFY(!run->credentialStoreAvailable());
    }
    QVERIFY(!folder.iniBytes().contains("s3cret"));
    QVERIFY(!QSettings(folder.iniPath(), QSettings::IniFormat).contains("password"));

    StoreRun nextRun = loadedRun(folder);
    QCOMPARE(nextRun->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    QVERIFY(!nextRun->value(QStringLiteral("password")).isValid());
}

void SettingsUnavailableTest::plainPasswordLeavesTheFileWhenTheStoreFails_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("passwordRead");
    QTest::addColumn<bool>("userKept");
    QTest::addColumn<bool>("keptAside");

    QTest::newRow("good file") << QByteArray("[General]\npassword=legacy-secret\nusername=alice\n")
                               << true << true << false;
    QTest::newRow("damaged tail") << QByteArray(
        "[General]\npassword=legacy-secret\nusername=alice\n[addcountry\n")
                                  << true << true << true;
    QTest::newRow("in a damaged section")
        << QByteArray("[General]\nusername=alice\n[General\npassword=legacy-secret\n") << false
        << true << true;
    const char binary[]
        = "\x89PNG\r\n\x1a\n\0\0\n[General]\npassword=legacy-secret\nusername=alice\n";
    QTest::newRow("binary data") << QByteArray(binary, sizeof binary - 1) << false << false << true;
}

void SettingsUnavailableTest::plainPasswordLeavesTheFileWhenTheStoreFails()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, passwordRead);
    QFETCH(bool, userKept);
    QFETCH(bool, keptAside);
    StoreFolder folder;
    folder.writeIni(ini);
    {
        StoreRun run = loadedRun(folder);
        // Still the password of this run, so the sign-in at start can use it.
        QCOMPARE(run->value(QStringLiteral("password")).isValid(), passwordRead);
        if (passwordRead)
            QCOMPARE(
                run->value(QStringLiteral("password")).toString(), QStringLiteral("legacy-secret"));
        QTRY_VERIFY_WITH_TIMEOUT(!run->isBusy(), 60000); // nothing else was saved
        QVERIFY(!run->credentialStoreAvailable());
        QVERIFY(!folder.iniBytes().contains("legacy-secret"));
    }
    const QStringList aside = folder.keptAside();
    QCOMPARE(aside.size(), keptAside ? 1 : 0);
    for (const QString &name : aside) {
        const QByteArray bytes = StoreFolder::bytesOf(folder.dir.filePath(name));
        QVERIFY(!bytes.contains("legacy-secret"));
        QVERIFY(bytes.contains("username=alice")); // all the rest is kept
    }

    StoreRun nextRun = loadedRun(folder);
    QVERIFY(!nextRun->value(QStringLiteral("password")).isValid());
    QCOMPARE(nextRun->value(QStringLiteral("username")).isValid(), userKept);
}

// A run that ends while the credential store has not yet answered (the app killed, the
// battery gone), or before the move was even due, leaves the password in the clear where it
// was, for the next run to move.
void SettingsUnavailableTest::plainPasswordStaysWhileTheStoreHasNotAnswered_data()
{
    QTest::addColumn<bool>("moveUnderWay");
    QTest::newRow("move under way") << true;
    QTest::newRow("move not yet due") << false;
}

void SettingsUnavailableTest::plainPasswordStaysWhileTheStoreHasNotAnswered()
{
    QFETCH(bool, moveUnderWay);
    if (!m_fakeHangingBus.isListening())
        QSKIP("needs a credential store that does not answer: run as settings_hangingbus");
    StoreFolder folder;
    const QByteArray legacy("[General]\npassword=legacy-secret\nusername=alice\n");
    folder.writeIni(legacy);
    {
        SettingsStore run(folder.dir.path(), folder.service);
        run.setCredentialTimeout(60s);
        run.setPasswordMoveDelay(moveUnderWay ? 0ms : 60s);
        run.setValue(QStringLiteral("username"), QStringLiteral("bob"));
        run.save();
        StoreFolder::load(run);
        QCOMPARE(run.value(QStringLiteral("password")).toString(), QStringLiteral("legacy-secret"));
        if (moveUnderWay)
            QTest::qWait(200); // the event loop starts the move, which never hears back
        QVERIFY(run.isBusy());
    } // ended without a flush, as a killed app is
    // Whatever the run had handed to the settings worker is done once this job is.
    SettingsFileWriter laterJob;
    laterJob.start([] { return true; });
    laterJob.flush();
    QCOMPARE(folder.iniBytes(), legacy);
}

QTEST_GUILESS_MAIN(SettingsUnavailableTest)
#include "tst_settingsunavailable.moc"
