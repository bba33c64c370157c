/*
 * Checks how answers are kept on disk, first through AnswerFolder, whose calls give their result
 * directly, then through AnswerStore, which takes a user name with each request and hands lookups
 * to callbacks. Each test works in its own QTemporaryDir, so no file carries over into another
 * test. The folder tests look at return values, at sizes in bytes and at the directory itself. The
 * store tests have to let the event loop run, or call waitForIdle, before they look at a result,
 * since the work is not done when the request returns.
 */
#include "platform/cache/AnswerFolder.h"
#include "platform/cache/AnswerStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray bodyOf(char fill, qsizetype size)
{
    return QByteArray(size, fill);
}

// ReadWrite opens the file without emptying it, so the body and its size stay as they were and the
// date alone changes. QFile sets a file time just on an open file. The mode also creates a missing
// file, so a mistyped path would leave an empty file behind instead of returning false.
bool setKeptAt(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

// The files of kept answers: one folder per user, whole files, a cap with the oldest out.
class TestAnswerStore : public QObject
{
    Q_OBJECT

private slots:
    void keysThatNameAFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a level") << "keywords-10" << true;
        // The id's own minus sign follows the separating dash, so two dashes in a row must stay
        // legal.
        QTest::newRow("a negative id") << "keywords--3" << true;
        QTest::newRow("the news") << "news" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a path up") << "../keywords-0" << false;
        QTest::newRow("a folder") << "a/b" << false;
        QTest::newRow("a back slash") << "a\\b" << false;
        QTest::newRow("upper case") << "News" << false;
        QTest::newRow("a dot") << "news.answer" << false;
        QTest::newRow("a space") << "news " << false;
        // All 65 characters are a letter that other valid keys use, so the length alone can be the
        // reason for the refusal.
        QTest::newRow("too long") << QString(65, u'a') << false;
    }

    void keysThatNameAFile()
    {
        QFETCH(QString, key);
        QFETCH(bool, valid);
        QTemporaryDir root;
        AnswerFolder folder(root.path(), "demo", 1000);
        QCOMPARE(AnswerFolder::isValidKey(key), valid);
        // keep and find must agree with isValidKey: a refused key gives false and an empty result,
        // not an error.
        QCOMPARE(folder.keep(key, "{}"), valid);
        QCOMPARE(folder.find(key).has_value(), valid);
        // Nothing lands outside the user's folder.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            valid ? QStringList {AnswerFolder::folderName("demo")} : QStringList {});
    }

    void eachUserHasAFolderOfTheirOwn()
    {
        QTemporaryDir root;
        AnswerFolder demo(root.path(), "demo", 1000);
        AnswerFolder other(root.path(), "Demo", 1000);
        QVERIFY(demo.keep("news", "demo's"));
        // The two names differ in case alone, and the other user must not see an answer that was
        // kept a moment ago under the same key.
        QVERIFY(!other.find("news"));
        QVERIFY(other.keep("news", "other's"));
        QCOMPARE(demo.find("news")->body, QByteArray("demo's"));
        // The whole path is searched, whatever the case of the letters, so the folder's name must
        // not give away the user's name.
        QVERIFY(!demo.path().contains("demo", Qt::CaseInsensitive));
        QCOMPARE(AnswerFolder::folderName("demo"),
            AnswerFolder(root.path(), "demo", 1).path().section('/', -1));
        QVERIFY(AnswerFolder::folderName("demo") != AnswerFolder::folderName("Demo"));
    }

    void keepReplacesAndSaysWhen()
    {
        QTemporaryDir root;
        AnswerFolder folder(root.path(), "demo", 1000);
        // A second of slack on either side allows for file times that are stored more coarsely
        // than the clock is read.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(folder.keep("keywords-0", "first"));
        QVERIFY(folder.keep("keywords-0", "second"));
        const auto kept = folder.find("keywords-0");
        QVERIFY(kept);
        QCOMPARE(kept->body, QByteArray("second"));
        QVERIFY(kept->keptAt >= before && kept->keptAt <= QDateTime::currentDateTime().addSecs(1));
        // "second" has 6 bytes; had "first" been left beside it, the size would be 11.
        QCOMPARE(folder.size(), qint64(6));
        folder.drop("keywords-0");
        QVERIFY(!folder.find("keywords-0"));
    }

    // Past the cap the oldest answers go first, until the rest fits; a body larger than the
    // cap is not kept at all.
    void capLetsTheOldestGo()
    {
        QTemporaryDir root;
        AnswerFolder folder(root.path(), "demo", 1000);
        QVERIFY(folder.keep("keywords-1", bodyOf('a', 400)));
        QVERIFY(folder.keep("keywords-2", bodyOf('b', 400)));
        // The second was kept first.
        QVERIFY(setKeptAt(
            folder.path() + "/keywords-2.answer", QDateTime::currentDateTime().addSecs(-60)));
        QVERIFY(setKeptAt(
            folder.path() + "/keywords-1.answer", QDateTime::currentDateTime().addSecs(-30)));
        // The two bodies take 800 bytes and the third would make 1200, over the cap of 1000.
        // Dropping the one dated 60 seconds back leaves 800, so the one dated 30 seconds back may
        // stay.
        QVERIFY(folder.keep("keywords-3", bodyOf('c', 400)));
        QVERIFY(!folder.find("keywords-2"));
        QVERIFY(folder.find("keywords-1"));
        QVERIFY(folder.find("keywords-3"));
        QCOMPARE(folder.size(), qint64(800));
        // A refused body must not push out others first: the 800 bytes are still there afterwards.
        QVERIFY(!folder.keep("keywords-4", bodyOf('d', 1001)));
        QCOMPARE(folder.size(), qint64(800));
        // A body of exactly the cap is allowed, but it needs the room to itself, so both remaining
        // answers have to go: 1800, then 1400, then 1000.
        QVERIFY(folder.keep("keywords-5", bodyOf('e', 1000)));
        QCOMPARE(folder.size(), qint64(1000));
        QVERIFY(folder.find("keywords-5"));
    }

    // A file where the user's folder should be is moved aside, not written into or over.
    void storeThatIsNoFolderIsSetAside()
    {
        QTemporaryDir root;
        AnswerFolder folder(root.path(), "demo", 1000);
        // This works because constructing an AnswerFolder creates nothing on disk, so the path is
        // still free for a plain file.
        QFile blocker(folder.path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
        blocker.close();
        QVERIFY(!folder.find("news"));
        QVERIFY(folder.keep("news", "{}"));
        QVERIFY(QFileInfo(folder.path()).isDir());
        // The moved file lands beside the folder, in the root, with its old bytes unchanged.
        const QStringList aside = QDir(root.path()).entryList({"*.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile moved(QDir(root.path()).filePath(aside.first()));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray("not a folder"));
    }

    void clearLetsGoOfEverything()
    {
        QTemporaryDir root;
        AnswerFolder folder(root.path(), "demo", 1000);
        QVERIFY(folder.keep("news", "{}"));
        QFile leftover(folder.path() + "/news.answer.abc123"); // a write cut off by a crash
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        // Clearing takes the directory itself away, and with it files that are not named like a
        // finished answer. The size of a folder that does not exist is 0.
        folder.clear();
        QCOMPARE(folder.size(), qint64(0));
        QVERIFY(!QFileInfo::exists(folder.path()));
        QVERIFY(folder.keep("news", "{}")); // and is usable again
    }

    // The store runs the file work in the order asked and reports on its own thread; a
    // report for a receiver that is gone is not made.
    void storeReportsInOrder()
    {
        QTemporaryDir root;
        AnswerStore store(root.path());
        QSignalSpy changed(&store, &AnswerStore::changed);
        store.keep("demo", "news", "one");
        store.keep("demo", "news", "two");
        QByteArray found;
        QObject receiver;
        // Asked after both writes, the lookup must see the second body, not the first.
        store.find("demo", "news", &receiver,
            [&](const std::optional<KeptAnswer> &kept) { found = kept ? kept->body : "none"; });
        qint64 measured = -1;
        // Three bytes are the length of "two"; the replaced "one" does not count.
        store.measure("demo", &receiver, [&](qint64 bytes) { measured = bytes; });
        QTRY_COMPARE(found, QByteArray("two"));
        QTRY_COMPARE(measured, qint64(3));
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(changed.first().first().toString(), QString("demo"));

        bool called = false;
        // The order matters here: the file work is finished, then the receiver dies, and the event
        // loop runs after that. A report still waiting for delivery would arrive during the 50 ms
        // wait.
        auto gone = std::make_unique<QObject>();
        store.find("demo", "news", gone.get(), [&](const auto &) { called = true; });
        store.waitForIdle();
        gone.reset();
        QTest::qWait(50);
        QVERIFY(!called);

        // No user name, or no folder: nothing is kept, and a lookup finds nothing.
        AnswerStore nowhere(QString {});
        nowhere.keep("demo", "news", "x");
        // Starts out filled, so that it turning empty proves the callback came and brought
        // nothing.
        std::optional<KeptAnswer> none {KeptAnswer {}};
        nowhere.find("demo", "news", &receiver, [&](const auto &kept) { none = kept; });
        QTRY_VERIFY(!none);
        store.keep(QString(), "news", "x");
        store.waitForIdle();
        // The one folder is that of "demo"; the null user name has not made a second.
        QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }

    // A body of thousands of results, handed over (the store lets go of it on its own thread)
    // or shared with the caller, is kept byte for byte, and the caller's bytes stay as they were.
    void largeBodiesAreKeptWhole()
    {
        QTemporaryDir root;
        AnswerStore store(root.path());
        QByteArray results;
        for (int row = 0; results.size() < 1500 * 1024; ++row)
            results += QByteArray("{\"keyword\":\"running shoes ") + QByteArray::number(row)
                + "\",\"cpc\":\"0.85\"},";
        // Taken before the move, because results may not be read once it is handed over.
        const QByteArray expected = results;
        store.keep("demo", "results-1", std::move(results));
        QByteArray shared = expected;
        // Changing the text gives shared its own bytes and makes the two bodies differ, so an
        // answer stored under the wrong key would show.
        shared.replace("running", "walking");
        const QByteArray sharedBefore = shared;
        store.keep("demo", "results-2", shared);
        store.waitForIdle();
        QCOMPARE(shared, sharedBefore);

        QObject receiver;
        QByteArray first;
        QByteArray second;
        store.find("demo", "results-1", &receiver,
            [&](const std::optional<KeptAnswer> &kept) { first = kept ? kept->body : "none"; });
        store.find("demo", "results-2", &receiver,
            [&](const std::optional<KeptAnswer> &kept) { second = kept ? kept->body : "none"; });
        // A lookup that finds nothing yields "none", which is not empty, so the wait ends at once
        // and the comparison below fails instead of a timeout.
        QTRY_VERIFY(!first.isEmpty() && !second.isEmpty());
        QVERIFY(first == expected);
        QVERIFY(second == sharedBefore);
    }
};

QTEST_MAIN(TestAnswerStore)
#include "tst_answerstore.moc"
