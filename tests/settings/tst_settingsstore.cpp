// The plain part of the settings store: what survives a restart, how records are written and
// read back, and what happens to a settings file that cannot be read.
#include "StoreFolder.h"

#include <QDir>
#include <QSettings>
#include <QTest>

using valueObjects::ListItem;

// Not a record type the store may accept: its property would clash with the stored tag.
struct TaggedGadget
{
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
public:
    QString type;
};

namespace {

QVariant item(const QString &code, const QString &name)
{
    return QVariant::fromValue(ListItem {code, name});
}

} // namespace

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void valueSurvivesARestart_data();
    void valueSurvivesARestart();
    void absentKeysReadAsNothing();
    void recordIsWrittenAsPlainKeys();
    void recordComesBackOnlyUnderItsRegisteredTag_data();
    void recordComesBackOnlyUnderItsRegisteredTag();
    void onlyGadgetsWithoutATypePropertyRegister();
    void loadRunsOnceAndOnDemand();
    void saveKeepsKeysItDoesNotKnow();
    void unreadableFileIsKeptAsideBeforeItIsReplaced_data();
    void unreadableFileIsKeptAsideBeforeItIsReplaced();
    void failedSaveKeepsTheValuesForTheNextSave();
    void defaultFileIsInTheOrvaneConfigFolder();
};

void SettingsStoreTest::valueSurvivesARestart_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("user name") << "username" << QVariant(QStringLiteral("alice"));
    QTest::newRow("empty user name") << "username" << QVariant(QString(""));
    QTest::newRow("user name with INI syntax")
        << "username" << QVariant(QStringLiteral("[a] b=c; #d, \"e\""));
    QTest::newRow("user name like a Qt blob")
        << "username" << QVariant(QStringLiteral("@Variant(\\0\\0\\0\\x7f)"));
    QTest::newRow("user name with spaces and breaks")
        << "username" << QVariant(QStringLiteral("  two\nlines  "));
    QTest::newRow("user name in Unicode") << "username" << QVariant(QStringLiteral("Zoë 山田"));
    QTest::newRow("language") << "addlanguage" << item("en", "English");
    QTest::newRow("country with awkward name")
        << "addcountry" << item("ci", "Côte d'Ivoire, \"CI\" = [x]; #");
    QTest::newRow("record with empty texts") << "addcountry" << item("", "");
}

void SettingsStoreTest::valueSurvivesARestart()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    StoreFolder folder;
    {
        auto firstRun = folder.newRun();
        QVERIFY(firstRun->load());
        firstRun->setValue(key, value);
        QCOMPARE(firstRun->value(key), value);
        QVERIFY(firstRun->save());
    }
    auto secondRun = folder.newRun();
    QVERIFY(secondRun->load());
    const QVariant stored = secondRun->value(key);
    QCOMPARE(stored.metaType(), value.metaType());
    QCOMPARE(stored, value);
}

void SettingsStoreTest::absentKeysReadAsNothing()
{
    StoreFolder folder;
    auto firstRun = folder.newRun();
    QVERIFY(firstRun->load());
    for (const char *key : {"username", "password", "addlanguage", "addcountry"})
        QVERIFY2(!firstRun->value(QString::fromLatin1(key)).isValid(), key);
    firstRun->setValue(QStringLiteral("username"), QStringLiteral("alice"));
    QVERIFY(firstRun->save());

    auto secondRun = folder.newRun();
    QVERIFY(!secondRun->value(QStringLiteral("addlanguage")).isValid());
    secondRun->setValue(QStringLiteral("username"), QVariant());
    QVERIFY(secondRun->save());
    QVERIFY(!folder.newRun()->value(QStringLiteral("username")).isValid());
}

void SettingsStoreTest::recordIsWrittenAsPlainKeys()
{
    StoreFolder folder;
    {
        auto run = folder.newRun();
        run->setValue(QStringLiteral("addlanguage"), item("de", "Deutsch"));
        QVERIFY(run->save());
    }
    const QSettings file(folder.iniPath(), QSettings::IniFormat);
    QCOMPARE(file.value("addlanguage/type").toString(), QStringLiteral("ListItem"));
    QCOMPARE(file.value("addlanguage/code").toString(), QStringLiteral("de"));
    QCOMPARE(file.value("addlanguage/name").toString(), QStringLiteral("Deutsch"));
    QVERIFY(!folder.iniBytes().contains("@Variant"));
}

void SettingsStoreTest::recordComesBackOnlyUnderItsRegisteredTag_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QVariant>("expected");

    const QVariantMap listItemFields {{"type", "ListItem"}, {"code", "fr"}, {"name", "French"}};
    QTest::newRow("registered tag")
        << QByteArray("[addlanguage]\ntype=ListItem\ncode=fr\nname=French\n") << true
        << item("fr", "French");
    QTest::newRow("registered tag, field missing")
        << QByteArray("[addlanguage]\ntype=ListItem\ncode=fr\n") << true << item("fr", "");
    QTest::newRow("registered tag, unknown field ignored")
        << QByteArray("[addlanguage]\ntype=ListItem\ncode=fr\nname=French\nflag=blue\n") << true
        << item("fr", "French");
    QTest::newRow("tag not registered")
        << QByteArray("[addlanguage]\ntype=ListItem\ncode=fr\nname=French\n") << false
        << QVariant(listItemFields);
    QTest::newRow("other tag") << QByteArray("[addlanguage]\ntype=Region\ncode=fr\nname=French\n")
                               << true
                               << QVariant(QVariantMap {
                                      {"type", "Region"}, {"code", "fr"}, {"name", "French"}});
    QTest::newRow("no tag") << QByteArray("[addlanguage]\ncode=fr\nname=French\n") << true
                            << QVariant(QVariantMap {{"code", "fr"}, {"name", "French"}});
    QTest::newRow("plain text") << QByteArray("[General]\naddlanguage=fr\n") << true
                                << QVariant(QStringLiteral("fr"));
}

void SettingsStoreTest::recordComesBackOnlyUnderItsRegisteredTag()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, registered);
    QFETCH(QVariant, expected);
    StoreFolder folder;
    folder.writeIni(ini);
    auto run = folder.newRun(registered);
    QVERIFY(run->load());
    const QVariant stored = run->value(QStringLiteral("addlanguage"));
    QCOMPARE(stored.metaType(), expected.metaType());
    QCOMPARE(stored, expected);
}

void SettingsStoreTest::onlyGadgetsWithoutATypePropertyRegister()
{
    StoreFolder folder;
    auto run = folder.newRun(false);
    QVERIFY(run->registerClassAlias(QStringLiteral("ListItem"), QMetaType::fromType<ListItem>()));
    QVERIFY(!run->registerClassAlias(QStringLiteral("Text"), QMetaType::fromType<QString>()));
    QVERIFY(
        !run->registerClassAlias(QStringLiteral("Tagged"), QMetaType::fromType<TaggedGadget>()));
}

void SettingsStoreTest::loadRunsOnceAndOnDemand()
{
    StoreFolder folder;
    folder.writeIni("[General]\nusername=alice\n");

    auto run = folder.newRun();
    QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
    folder.writeIni("[General]\nusername=carol\n");
    QVERIFY(run->load());
    QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("bob"));
}

void SettingsStoreTest::saveKeepsKeysItDoesNotKnow()
{
    StoreFolder folder;
    folder.writeIni("[General]\nusername=alice\ntheme=dark\n[window]\nsize\\width=320\n");
    {
        auto run = folder.newRun();
        run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
        QVERIFY(run->save());
    }
    const QSettings file(folder.iniPath(), QSettings::IniFormat);
    QCOMPARE(file.value("username").toString(), QStringLiteral("bob"));
    QCOMPARE(file.value("theme").toString(), QStringLiteral("dark"));
    QCOMPARE(file.value("window/size/width").toInt(), 320);
}

void SettingsStoreTest::unreadableFileIsKeptAsideBeforeItIsReplaced_data()
{
    QTest::addColumn<QByteArray>("damaged");
    // Each still holds a readable user name, which must not be taken for the whole store.
    QTest::newRow("unclosed section") << QByteArray("[General\nusername=alice\n");
    QTest::newRow("cut off while written")
        << QByteArray("[General]\nusername=alice\n[addlanguage\n");
    const char binary[] = "\x89PNG\r\n\x1a\n[\0\x01\n[General]\nusername=alice\n";
    QTest::newRow("binary data") << QByteArray(binary, sizeof binary - 1);
}

void SettingsStoreTest::unreadableFileIsKeptAsideBeforeItIsReplaced()
{
    QFETCH(QByteArray, damaged);
    StoreFolder folder;
    folder.writeIni(damaged);
    QCOMPARE(QSettings(folder.iniPath(), QSettings::IniFormat).status(), QSettings::FormatError);

    QVERIFY(!folder.newRun()->load());
    auto run = folder.newRun(); // the next start finds it just as unreadable
    QVERIFY(!run->load());
    QVERIFY(!run->value(QStringLiteral("username")).isValid());
    QVERIFY(run->load()); // already loaded, as an empty store
    QVERIFY(run->save()); // nothing changed: the file stays where it is
    QCOMPARE(folder.iniBytes(), damaged);

    run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
    QVERIFY(run->save());
    const QStringList aside
        = QDir(folder.dir.path()).entryList({QStringLiteral("OrvaneMobile.ini.unreadable-*")});
    QCOMPARE(aside.size(), 1);
    QFile keptAside(folder.dir.filePath(aside.first()));
    QVERIFY(keptAside.open(QIODevice::ReadOnly));
    QCOMPARE(keptAside.readAll(), damaged);

    auto nextRun = folder.newRun();
    QVERIFY(nextRun->load());
    QCOMPARE(nextRun->value(QStringLiteral("username")).toString(), QStringLiteral("bob"));
}

void SettingsStoreTest::failedSaveKeepsTheValuesForTheNextSave()
{
    StoreFolder folder;
    const QString blocked = folder.dir.filePath(QStringLiteral("blocked"));
    QFile blocker(blocked); // a file where the settings folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SettingsStore run(blocked, folder.service);
    QVERIFY(run.load());
    run.setValue(QStringLiteral("username"), QStringLiteral("alice"));
    QVERIFY(!run.save());
    QCOMPARE(run.value(QStringLiteral("username")).toString(), QStringLiteral("alice"));

    QVERIFY(QFile::remove(blocked));
    QVERIFY(run.save());
    QCOMPARE(SettingsStore(blocked, folder.service).value(QStringLiteral("username")).toString(),
        QStringLiteral("alice"));
}

void SettingsStoreTest::defaultFileIsInTheOrvaneConfigFolder()
{
    QTemporaryDir config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString path = SettingsStore().filePath();
    qputenv("XDG_CONFIG_HOME", previous);
    QCOMPARE(path, config.path() + QStringLiteral("/Orvane/OrvaneMobile.ini"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
