// The plain part of the settings store: what survives a restart, how records are written and
// read back, what is kept of a settings file that is damaged or no settings file at all, and
// writes that neither wait on the UI thread nor on a lock left behind by a killed writer.
#include "FullDisk.h"
#include "StoreFolder.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTest>

using valueObjects::ListItem;
using namespace Qt::Literals::StringLiterals;

// Not a record type the store may accept: its property would clash with the stored tag.
struct TaggedGadget
{
    // The macro gives the struct a static meta-object, so the store can see that it is a gadget
    // with a `type` property. Without it the refusal in onlyGadgetsWithoutATypePropertyRegister
    // would prove no more than the QString case does.
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
public:
    QString type;
};

namespace {

// The braces fill ListItem in the order code, name, so swapped arguments would still compile. The
// QVariant holds its own ListItem, which lets rows and tests compare whole records.
QVariant item(const QString &code, const QString &name)
{
    return QVariant::fromValue(ListItem {code, name});
}

// The id of a process that has ended.
qint64 pidOfAnEndedProcess()
{
    // `true` exits at once, and waitForFinished() reaps it, so the id returned no longer names
    // this child. A process that can't be started or doesn't end in time gives -1, which
    // lockOfAWriterThatIsGoneIsTakenOver rejects before it uses the row.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted())
        return -1;
    // Read before waiting: processId() is 0 once the process has ended.
    const qint64 pid = process.processId();
    return process.waitForFinished() ? pid : -1;
}

} // namespace

// Each test builds its own StoreFolder or temporary folder, so the slots don't depend on one
// another's order. A slot whose name ends in _data supplies the rows for the slot of the same name
// without that ending.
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
    void controlCharactersSurviveTwoStarts_data();
    void controlCharactersSurviveTwoStarts();
    void damagedFileKeepsWhatReadsCleanly_data();
    void damagedFileKeepsWhatReadsCleanly();
    void onlyTheThreeNewestFilesKeptAsideStay();
    void failedSaveKeepsTheValuesForTheNextSave();
    void fullDiskLeavesTheFileAsItWas_data();
    void fullDiskLeavesTheFileAsItWas();
    void lockOfAWriterThatIsGoneIsTakenOver_data();
    void lockOfAWriterThatIsGoneIsTakenOver();
    void liveLockIsNotTakenOver();
    void defaultFileIsInTheOrvaneConfigFolder();
};

void SettingsStoreTest::valueSurvivesARestart_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("user name") << "username" << QVariant(QStringLiteral("alice"));
    QTest::newRow("empty user name") << "username" << QVariant(QString(""));
    // Brackets, equals sign, semicolon, comma and quotes all mean something in an INI file.
    // Unquoted, the comma alone would make QSettings read the text back as a list of strings.
    QTest::newRow("user name with INI syntax")
        << "username" << QVariant(QStringLiteral("[a] b=c; #d, \"e\""));
    // QSettings marks its own encoded values with a leading @, so a text that starts that way must
    // be escaped on writing or it would be decoded as a blob. The doubled backslashes put the
    // characters \0 in the text, not NUL bytes.
    QTest::newRow("user name like a Qt blob")
        << "username" << QVariant(QStringLiteral("@Variant(\\0\\0\\0\\x7f)"));
    // An INI reader trims unquoted spaces around a value and ends it at a line break, so both must
    // be quoted or escaped to come back whole.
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
        StoreRun firstRun = folder.loadedRun();
        QVERIFY(firstRun->loadSucceeded());
        firstRun->setValue(key, value);
        // The new value must be readable before any save, so this answer can't come from the file.
        QCOMPARE(firstRun->value(key), value);
        QVERIFY(StoreFolder::save(*firstRun));
    }
    // A second store on the same folder shares no memory with the first, so what it returns was
    // read from disk.
    StoreRun secondRun = folder.loadedRun();
    QVERIFY(secondRun->loadSucceeded());
    const QVariant stored = secondRun->value(key);
    // The types are compared first because QVariant can call values of different types equal, such
    // as the int 1 and the double 1.0.
    QCOMPARE(stored.metaType(), value.metaType());
    QCOMPARE(stored, value);
}

void SettingsStoreTest::absentKeysReadAsNothing()
{
    StoreFolder folder;
    StoreRun firstRun = folder.loadedRun();
    QVERIFY(firstRun->loadSucceeded());
    for (const char *key : {"username", "password", "addlanguage", "addcountry"})
        QVERIFY2(!firstRun->value(QString::fromLatin1(key)).isValid(), key);
    firstRun->setValue(QStringLiteral("username"), QStringLiteral("alice"));
    QVERIFY(StoreFolder::save(*firstRun));

    // This run isn't loaded explicitly: the first value() call has to read the file by itself.
    StoreRun secondRun = folder.newRun();
    QVERIFY(!secondRun->value(QStringLiteral("addlanguage")).isValid());
    // Setting an invalid QVariant removes the key. The next run must then find nothing, not an
    // empty text.
    secondRun->setValue(QStringLiteral("username"), QVariant());
    QVERIFY(StoreFolder::save(*secondRun));
    QVERIFY(!folder.newRun()->value(QStringLiteral("username")).isValid());
}

void SettingsStoreTest::recordIsWrittenAsPlainKeys()
{
    StoreFolder folder;
    {
        StoreRun run = folder.newRun();
        run->setValue(QStringLiteral("addlanguage"), item("de", "Deutsch"));
        QVERIFY(StoreFolder::save(*run));
    }
    // The file is read here with a plain QSettings, so the check covers the layout on disk and not
    // just what the store makes of it: one group per record, with the tag beside the fields.
    const QSettings file(folder.iniPath(), QSettings::IniFormat);
    QCOMPARE(file.value("addlanguage/type").toString(), QStringLiteral("ListItem"));
    QCOMPARE(file.value("addlanguage/code").toString(), QStringLiteral("de"));
    QCOMPARE(file.value("addlanguage/name").toString(), QStringLiteral("Deutsch"));
    // Checked on the raw bytes, because QSettings decodes such blobs silently and would hide them.
    QVERIFY(!folder.iniBytes().contains("@Variant"));
}

void SettingsStoreTest::recordComesBackOnlyUnderItsRegisteredTag_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QVariant>("expected");

    // What a record turns into when its tag can't be resolved: a map of all its keys, the tag
    // included, so nothing of it is lost.
    const QVariantMap listItemFields {{"type", "ListItem"}, {"code", "fr"}, {"name", "French"}};
    QTest::newRow("registered tag")
        << QByteArray("[addlanguage]\ntype=ListItem\ncode=fr\nname=French\n") << true
        << item("fr", "French");
    // A field absent from the file stays empty and doesn't spoil the record.
    QTest::newRow("registered tag, field missing")
        << QByteArray("[addlanguage]\ntype=ListItem\ncode=fr\n") << true << item("fr", "");
    QTest::newRow("registered tag, unknown field ignored")
        << QByteArray("[addlanguage]\ntype=ListItem\ncode=fr\nname=French\nflag=blue\n") << true
        << item("fr", "French");
    QTest::newRow("tag not registered")
        << QByteArray("[addlanguage]\ntype=ListItem\ncode=fr\nname=French\n") << false
        << QVariant(listItemFields);
    // ListItem is registered in this row, yet the fields alone don't decide: Region has no
    // registered type, so the map comes back although code and name would fit a ListItem.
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
    // With false, newRun() skips registerClassAlias, so the same bytes that give a ListItem in the
    // first row give a map.
    StoreRun run = folder.loadedRun(registered);
    QVERIFY(run->loadSucceeded());
    const QVariant stored = run->value(QStringLiteral("addlanguage"));
    QCOMPARE(stored.metaType(), expected.metaType());
    QCOMPARE(stored, expected);
}

void SettingsStoreTest::onlyGadgetsWithoutATypePropertyRegister()
{
    StoreFolder folder;
    // Started without the usual registration, so that the first call below is the first one for
    // this tag.
    StoreRun run = folder.newRun(false);
    QVERIFY(run->registerClassAlias(QStringLiteral("ListItem"), QMetaType::fromType<ListItem>()));
    // QString is no gadget: it has no properties to write as keys.
    QVERIFY(!run->registerClassAlias(QStringLiteral("Text"), QMetaType::fromType<QString>()));
    // Its `type` property would be written to the same key as the tag, for instance
    // addlanguage/type, and one would overwrite the other.
    QVERIFY(
        !run->registerClassAlias(QStringLiteral("Tagged"), QMetaType::fromType<TaggedGadget>()));
}

void SettingsStoreTest::loadRunsOnceAndOnDemand()
{
    StoreFolder folder;
    folder.writeIni("[General]\nusername=alice\n");

    StoreRun run = folder.newRun();
    // The spy is attached before the first read, since that read starts the load and the signal
    // must not be missed.
    QSignalSpy loaded(run.get(), &SettingsStore::loaded);
    // Reading loads: the plain keys at once, the password later, from the event loop.
    QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));
    // No event loop has run since value() returned, so the password can't have arrived yet and the
    // load is still open.
    QVERIFY(!run->isLoaded());
    QVERIFY(loaded.isEmpty());
    int ranAtOnce = 0;
    // The load is unfinished, so the callback must be held back; the counter stays 0 until the
    // loaded signal's turn and then rises by exactly one.
    run->whenLoaded(run.get(), [&] { ++ranAtOnce; });
    QCOMPARE(ranAtOnce, 0);

    // Two traps for the load still under way: a value set in memory and a different one in the
    // file. Reading the file again would bring in carol; the test ends with bob, so load() neither
    // rereads nor overwrites.
    run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
    folder.writeIni("[General]\nusername=carol\n");
    run->load();
    // Waiting runs the event loop, which the password read needs in order to end.
    QVERIFY(loaded.wait(60000));
    QVERIFY(run->isLoaded());
    QCOMPARE(ranAtOnce, 1);
    run->whenLoaded(run.get(), [&] { ++ranAtOnce; });
    QCOMPARE(ranAtOnce, 2); // loaded already: at once

    // A load that has ended isn't repeated. The short wait gives a second signal time to show up,
    // and the count must stay at 1.
    run->load();
    QTest::qWait(20);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("bob"));
}

void SettingsStoreTest::saveKeepsKeysItDoesNotKnow()
{
    StoreFolder folder;
    // In the file the key reads size\width. QSettings stores the slash of a nested key as a
    // backslash, so this is window/size/width, two levels deep.
    folder.writeIni("[General]\nusername=alice\ntheme=dark\n[window]\nsize\\width=320\n");
    {
        // The change is made before anything was loaded, so the save has to merge it with the keys
        // already in the file instead of writing username alone.
        StoreRun run = folder.newRun();
        run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
        QVERIFY(StoreFolder::save(*run));
    }
    const QSettings file(folder.iniPath(), QSettings::IniFormat);
    QCOMPARE(file.value("username").toString(), QStringLiteral("bob"));
    QCOMPARE(file.value("theme").toString(), QStringLiteral("dark"));
    QCOMPARE(file.value("window/size/width").toInt(), 320);
}

// Whatever a value holds, the file that QSettings writes of it reads back at the next start,
// and again at the one after, once QSettings has written back what it read. Values come from
// the app, or from a file written by hand or by an earlier version.
void SettingsStoreTest::controlCharactersSurviveTwoStarts_data()
{
    QTest::addColumn<QByteArray>("handWritten"); // empty: the app writes the values
    QTest::addColumn<QString>("username");
    QTest::addColumn<QVariant>("country");

    // For U+0001 the text is a, U+0001, 1, b. Written as \x1 with a bare 1b behind it, it would
    // read back as the single escape \x11b, so the following digit must be escaped too. The
    // country gets the character alone as its code and the same text as its name.
    const auto row = [](char16_t c) {
        // A digit after the character, which QSettings must not take into its escape.
        const QString text = u"a"_s + QChar(c) + u"1b"_s;
        QTest::addRow("U+%04X", unsigned(c))
            << QByteArray() << text << item(QString(QChar(c)), text);
    };
    // The C0 controls, U+0000 to U+001F. NUL is among them, which works because a QString keeps
    // its length and doesn't end at a zero.
    for (char16_t c = 0; c < 0x20; ++c)
        row(c);
    // DEL and the C1 controls, U+007F to U+009F.
    for (char16_t c = 0x7F; c < 0xA0; ++c)
        row(c);
    QTest::newRow("separators and a zero width no-break space")
        << QByteArray() << u"a\u2028b\u2029c"_s << item(u"x"_s, u"y\ufeff"_s);

    const QByteArray country = "[addcountry]\ncode=fr\nname=France\ntype=ListItem\n";
    const QVariant france = item(u"fr"_s, u"France"_s);
    // The doubled backslash puts the four characters \x7f in the file; the next row has the raw
    // byte 0x7F instead. Both must read as the same character.
    QTest::newRow("DEL escaped by hand")
        << "[General]\nusername=a\\x7f\n" + country << u"a\u007f"_s << france;
    QTest::newRow("DEL as it is") << "[General]\nusername=a\x7f\n" + country << u"a\u007f"_s
                                  << france;
    QTest::newRow("DEL in a stored text of the old form")
        << "[General]\nusername=@String(\\x7f)\n" + country << u"\u007f"_s << france;
    // The literal's hex escape ends before the r, which is no hex digit, so the code is three
    // characters: f, DEL, r.
    QTest::newRow("DEL in a field of a choice") << QByteArray(
        "[General]\nusername=alice\n[addcountry]\ncode=f\x7fr\nname=France\n"
        "type=ListItem\n") << u"alice"_s << item(u"f\u007fr"_s, u"France"_s);
}

void SettingsStoreTest::controlCharactersSurviveTwoStarts()
{
    QFETCH(QByteArray, handWritten);
    QFETCH(QString, username);
    QFETCH(QVariant, country);
    StoreFolder folder;
    if (handWritten.isEmpty()) {
        // This run ends with the block, so its writes are flushed before the first start below
        // reads the file.
        StoreRun run = folder.loadedRun();
        run->setValue(QStringLiteral("username"), username);
        run->setValue(QStringLiteral("addcountry"), country);
        QVERIFY(StoreFolder::save(*run));
    } else {
        folder.writeIni(handWritten);
    }
    // The first pass reads the file as the app or a hand wrote it, the second what QSettings wrote
    // back during the first. An escape that is read correctly but written back wrongly shows only
    // in the second.
    for (int start = 1; start <= 2; ++start) {
        StoreRun run = folder.loadedRun();
        QVERIFY2(run->loadSucceeded(), qPrintable(u"start %1"_s.arg(start)));
        QCOMPARE(run->value(QStringLiteral("username")).toString(), username);
        QCOMPARE(run->value(QStringLiteral("addcountry")), country);
        // Another change makes QSettings write back every key as it read it.
        run->setValue(QStringLiteral("theme"), start);
        // `theme` is 1 and then 2, so each pass has a real change to write; a save without one
        // would leave the file alone.
        QVERIFY(StoreFolder::save(*run));
    }
    // A copy kept aside would mean that some start had taken the file for damaged.
    QVERIFY(folder.keptAside().isEmpty());
}

void SettingsStoreTest::damagedFileKeepsWhatReadsCleanly_data()
{
    QTest::addColumn<QByteArray>("damaged");
    // The expected answer of loadSucceeded(): true if the bytes are a settings file at all, even a
    // damaged one, and false if nothing in them is to be used.
    QTest::addColumn<bool>("settingsFile");
    QTest::addColumn<QVariant>("username");
    QTest::addColumn<QVariant>("language");

    const QVariant alice(QStringLiteral("alice"));
    const QVariant german = item("de", "Deutsch");
    const QByteArray good("[General]\nusername=alice\ntheme=dark\n"
                          "[addlanguage]\ncode=de\nname=Deutsch\ntype=ListItem\n");
    // The damage swallows the lines under the broken header, so username is not taken over, yet
    // the file still counts as a settings file.
    QTest::newRow("unclosed header of the general section")
        << QByteArray("[General\nusername=alice\n") << true << QVariant() << QVariant();
    QTest::newRow("cut off in a header") << good + "[addcountry\n" << true << alice << german;
    // The cut-off code=f belongs to no valid section. It must not overwrite the code `de` of the
    // section before it.
    QTest::newRow("cut off after a header")
        << good + "[addcountry\ncode=f" << true << alice << german;
    // The damage ends at the next well-formed header: addlanguage behind it is read as usual.
    QTest::newRow("damaged section in the middle")
        << QByteArray("[General]\nusername=alice\ntheme=dark\n[addcountry\ncode=fr\n"
                      "[addlanguage]\ncode=de\nname=Deutsch\ntype=ListItem\n")
        << true << alice << german;
    QTest::newRow("tail of zero bytes") << good + QByteArray(512, '\0') << true << alice << german;
    // The array contains a zero byte, so the length is passed explicitly, less one for the
    // terminator. Built from the bare pointer, the QByteArray would stop at that zero. The intact
    // [General] section at the end must not be read either.
    const char binary[] = "\x89PNG\r\n\x1a\n[\0\x01\n[General]\nusername=alice\n";
    QTest::newRow("binary data") << QByteArray(binary, sizeof binary - 1) << false << QVariant()
                                 << QVariant();
    // The bytes FF FE E9 are not valid UTF-8. That rejects the whole file, including the username
    // line, which is plain ASCII.
    QTest::newRow("text that is not UTF-8")
        << QByteArray("[General]\nusername=alice\nname=\xff\xfe\xe9\n") << false << QVariant()
        << QVariant();
}

void SettingsStoreTest::damagedFileKeepsWhatReadsCleanly()
{
    QFETCH(QByteArray, damaged);
    QFETCH(bool, settingsFile);
    QFETCH(QVariant, username);
    QFETCH(QVariant, language);
    StoreFolder folder;
    folder.writeIni(damaged);

    StoreRun run = folder.loadedRun();
    QCOMPARE(run->loadSucceeded(), settingsFile);
    QCOMPARE(run->value(QStringLiteral("username")), username);
    QCOMPARE(run->value(QStringLiteral("addlanguage")), language);
    QVERIFY(!run->value(QStringLiteral("addcountry")).isValid());
    QVERIFY(StoreFolder::save(*run)); // nothing changed: the file stays where it is
    QCOMPARE(folder.iniBytes(), damaged);
    QVERIFY(folder.keptAside().isEmpty());

    // The first real change replaces the damaged file, and only then is the old one kept aside,
    // byte for byte, so that nothing that couldn't be read is lost.
    run->setValue(QStringLiteral("addcountry"), item("fr", "France"));
    QVERIFY(StoreFolder::save(*run));
    const QStringList aside = folder.keptAside();
    QCOMPARE(aside.size(), 1);
    QCOMPARE(StoreFolder::bytesOf(folder.dir.filePath(aside.first())), damaged);

    // The new file holds what was read cleanly and the change, and no junk from the old one.
    const QSettings file(folder.iniPath(), QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    QStringList expectedKeys {"addcountry/code", "addcountry/name", "addcountry/type"};
    // `theme` has no column of its own: every row that yields a username also has theme=dark in
    // its readable part.
    if (username.isValid())
        expectedKeys << "username"
                     << "theme";
    if (language.isValid())
        expectedKeys << "addlanguage/code"
                     << "addlanguage/name"
                     << "addlanguage/type";
    // Both lists are sorted, so only the set of keys counts. A leftover of the damaged section
    // would show up as an extra key.
    QStringList keys = file.allKeys();
    keys.sort();
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);

    StoreRun nextRun = folder.loadedRun();
    QVERIFY(nextRun->loadSucceeded());
    QCOMPARE(nextRun->value(QStringLiteral("username")), username);
    QCOMPARE(nextRun->value(QStringLiteral("addlanguage")), language);
    QCOMPARE(nextRun->value(QStringLiteral("addcountry")), item("fr", "France"));
    // The rewritten file is sound, so the next start adds no second copy.
    QCOMPARE(folder.keptAside().size(), 1);
}

void SettingsStoreTest::onlyTheThreeNewestFilesKeptAsideStay()
{
    StoreFolder folder;
    const QString stem = folder.iniPath() + QStringLiteral(".unreadable-");
    // Five older copies. The last two share a time, and the one with -1 sorts behind the bare
    // name, so it counts as the newer.
    for (const char *time : {"20200101-120000", "20210101-120000", "20220101-120000",
             "20230101-120000", "20230101-120000-1"})
        StoreFolder::writeFile(stem + QLatin1String(time),
            QByteArray("[General]\nusername=old\npassword=old-secret\n"));
    // The unclosed header makes the save below keep a sixth copy. Of the six, the new one and the
    // two from 2023 stay.
    folder.writeIni("[General]\nusername=alice\n[addcountry\n");

    StoreRun run = folder.loadedRun();
    run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
    QVERIFY(StoreFolder::save(*run));
    const QStringList aside = folder.keptAside();
    QCOMPARE(aside.size(), 3);
    // The names carry their time in an order that sorts as text, so a name beyond the 2024 prefix
    // can only be the copy just made.
    QVERIFY2(
        aside.at(0) > QStringLiteral("OrvaneMobile.ini.unreadable-2024"), qPrintable(aside.at(0)));
    QCOMPARE(aside.mid(1),
        (QStringList {"OrvaneMobile.ini.unreadable-20230101-120000-1",
            "OrvaneMobile.ini.unreadable-20230101-120000"}));
    // Copies kept aside must not hold a password, not even those that lay there before this run.
    // The rest of their content stays, which the username check shows.
    for (const QString &name : aside) {
        const QByteArray bytes = StoreFolder::bytesOf(folder.dir.filePath(name));
        QVERIFY2(!bytes.contains("password") && !bytes.contains("old-secret"), qPrintable(name));
        QVERIFY2(bytes.contains("username="), qPrintable(name));
    }
}

void SettingsStoreTest::failedSaveKeepsTheValuesForTheNextSave()
{
    StoreFolder folder;
    const QString blocked = folder.dir.filePath(QStringLiteral("blocked"));
    QFile blocker(blocked); // a file where the settings folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Built directly because newRun() uses the folder itself, while this store needs the blocked
    // path inside it. StoreRun still flushes it at the end.
    StoreRun run(new SettingsStore(blocked, folder.service));
    StoreFolder::load(*run);
    // Having no settings file to read is a normal first start, not a failed load.
    QVERIFY(run->loadSucceeded());
    run->setValue(QStringLiteral("username"), QStringLiteral("alice"));
    QVERIFY(!StoreFolder::save(*run));
    QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("alice"));

    QVERIFY(QFile::remove(blocked));
    // Nothing is set again: the change from the failed save is still pending, and this save also
    // has to create the folder.
    QVERIFY(StoreFolder::save(*run));
    QCOMPARE(SettingsStore(blocked, folder.service).value(QStringLiteral("username")).toString(),
        QStringLiteral("alice"));
}

void SettingsStoreTest::fullDiskLeavesTheFileAsItWas_data()
{
    QTest::addColumn<FullDisk::Kind>("kind");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<qint64>("roomBytes");

    // Larger than the room left, so that the new text cannot fit in it.
    const QByteArray good = "[General]\nnote=" + QByteArray(6000, 'n') + "\nusername=alice\n";
    // The same content with a broken section behind it, so a save has to keep the old file aside
    // as well as write the new one.
    const QByteArray damaged = good + "[addcountry\ncode=fr\n";
    using Kind = FullDisk::Kind;
    QTest::newRow("a change, room for the lock only") << Kind::FileSystem << good << qint64(4096);
    QTest::newRow("a change, files limited to the lock's size")
        << Kind::FileSizeLimit << good << qint64(4096);
    QTest::newRow("a damaged file replaced, no room") << Kind::FileSystem << damaged << qint64(0);
    QTest::newRow("a damaged file replaced, files limited to the lock's size")
        << Kind::FileSizeLimit << damaged << qint64(4096);
}

// A save that fails for want of room leaves the file as it was, keeps nothing cut aside, and
// the next save after room was made writes the change.
void SettingsStoreTest::fullDiskLeavesTheFileAsItWas()
{
    QFETCH(FullDisk::Kind, kind);
    QFETCH(QByteArray, before);
    QFETCH(qint64, roomBytes);
    StoreFolder folder;
    FullDisk disk(folder.dir.path(), kind);
    folder.writeIni(before);
    // Loaded while there is still room, so the lack of it can affect only the save.
    StoreRun run = folder.loadedRun();
    disk.fill(roomBytes);
    // A failed check inside a helper returns from the helper alone, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
    QVERIFY(!StoreFolder::save(*run));
    QCOMPARE(folder.iniBytes(), before);
    // There may be no copy at all, but one that exists must be complete; a half-written copy would
    // differ from `before`.
    for (const QString &aside : folder.keptAside())
        QCOMPARE(StoreFolder::bytesOf(folder.dir.filePath(aside)), before);

    disk.free();
    // Succeeds without another setValue(), because the failed save left the change pending.
    QVERIFY(StoreFolder::save(*run));
    StoreRun nextRun = folder.loadedRun();
    QCOMPARE(nextRun->value(QStringLiteral("username")).toString(), QStringLiteral("bob"));
    // The store has no special knowledge of this key. Its full 6000 characters show that the retry
    // wrote the file without cutting it short.
    QCOMPARE(nextRun->value(QStringLiteral("note")).toString(), QString(6000, u'n'));
}

void SettingsStoreTest::lockOfAWriterThatIsGoneIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    // A kill during a save often leaves the lock empty; QSettings alone waits 30 s for it.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unreadable") << QByteArray("\x01\x02\n");
    const qint64 ended = pidOfAnEndedProcess();
    // A QLockFile starts with the process id, the application name and the host name, a line each.
    // The host must be this machine, since a process id says nothing about processes elsewhere.
    QTest::newRow("naming a process that has ended") << QByteArray::number(ended)
            + "\norvane-mobile\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

void SettingsStoreTest::lockOfAWriterThatIsGoneIsTakenOver()
{
    QFETCH(QByteArray, lock);
    // Guards the third row: if no ended process could be had, its lock would begin with -1 and
    // prove nothing.
    QVERIFY(!lock.startsWith("-1"));
    StoreFolder folder;
    folder.credentialTimeout = std::chrono::milliseconds(200); // patience with a live lock
    folder.writeIni("[General]\nusername=alice\n");
    // The lock is in place before the run starts, as a writer killed earlier would have left it.
    StoreFolder::writeFile(folder.iniPath() + QStringLiteral(".lock"), lock);

    StoreRun run = folder.loadedRun();
    run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
    run->save();
    QVERIFY(run->isBusy()); // the write runs on, off this thread
    QTRY_VERIFY_WITH_TIMEOUT(!run->isBusy(), 60000);
    // Not merely waited for until it ran out of patience: the write went through.
    QCOMPARE(QSettings(folder.iniPath(), QSettings::IniFormat).value("username").toString(),
        QStringLiteral("bob"));
    // Taking over also means tidying up: a lock left here would hold up the next writer.
    QVERIFY(!QFile::exists(folder.iniPath() + QStringLiteral(".lock")));
}

void SettingsStoreTest::liveLockIsNotTakenOver()
{
    StoreFolder folder;
    // Set before loadedRun(), because newRun() hands the timeout to the store when it creates it.
    // It keeps the refused save below short.
    folder.credentialTimeout = std::chrono::milliseconds(200);
    folder.writeIni("[General]\nusername=alice\n");
    // Held by this very process, which is alive, so the lock is valid and the store has to give up
    // instead of removing it.
    QLockFile otherWriter(folder.iniPath() + QStringLiteral(".lock"));
    QVERIFY(otherWriter.tryLock());

    // The lock holds up writers only; loading goes through while it is held.
    StoreRun run = folder.loadedRun();
    run->setValue(QStringLiteral("username"), QStringLiteral("bob"));
    QVERIFY(!StoreFolder::save(*run));
    QCOMPARE(QSettings(folder.iniPath(), QSettings::IniFormat).value("username").toString(),
        QStringLiteral("alice"));
    QCOMPARE(run->value(QStringLiteral("username")).toString(), QStringLiteral("bob"));

    otherWriter.unlock();
    // With the lock released, the change kept in memory reaches the file without being set again.
    QVERIFY(StoreFolder::save(*run));
    QCOMPARE(QSettings(folder.iniPath(), QSettings::IniFormat).value("username").toString(),
        QStringLiteral("bob"));
}

void SettingsStoreTest::defaultFileIsInTheOrvaneConfigFolder()
{
    QTemporaryDir config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Set before the store is constructed, so that its default path is worked out from the
    // temporary folder and not from the user's own settings.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Kept in a variable so that the environment can be written back before QCOMPARE, which leaves
    // the function when it fails.
    const QString path = SettingsStore().filePath();
    qputenv("XDG_CONFIG_HOME", previous);
    QCOMPARE(path, config.path() + QStringLiteral("/Orvane/OrvaneMobile.ini"));
}

// Runs the tests with a QCoreApplication and no GUI: the store needs an event loop for its signals
// and the password read, but no display.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
