#include "../FullDisk.h"
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/valueObjects/Result.h"
#include "research/results/CsvText.h"
#include "research/results/DownloadSaver.h"
#include "research/results/ResultsCsv.h"
#include "research/results/ResultsProxyModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using datamodel::EntityListModel;
using datamodel::ListPtr;
using datamodel::ObservableList;
using valueObjects::Result;

namespace {

const QStringList header {"keyword", "monthly searches", "cost per click", "niche", "competition"};

// Keywords that take every path of a field: plain, quoted, guarded against formulas, without
// NULs, letters outside the BMP (two UTF-16 units each) and outside ASCII.
const QStringList keywords {
    "running shoes",
    "Crème brûlée",
    "say \"cheese\"",
    "shoes, cheap",
    "two\r\nlines",
    "=HYPERLINK(\"x\")",
    "  +1 shoe",
    "-0.50",
    "@home;=1+1",
    "\tshoes",
    QString("nul") + QChar(u'\0') + "led",
    "shoes \U0001F45F for you",
    "ﬁtness 跑鞋",
};

ListPtr resultsOf(int count)
{
    const ListPtr list = ObservableList::create();
    for (int row = 0; row < count; ++row) {
        auto result = std::make_shared<Result>();
        result->setKeyword(keywords.at(row % keywords.size()) + QString::number(row));
        result->setMonthlysearches(row % 7 == 0 ? -row : row * 10);
        result->setCpc(row % 5 == 0 ? QStringLiteral("=cost") : QString::number(row % 300) + ".25");
        result->setNiche(row % 100);
        result->setCompetition(-(row % 3));
        list->append(result);
    }
    return list;
}

// The CSV made field by field, as the whole text was made before it came in pieces.
QString fieldByField(const ResultsProxyModel &shown)
{
    CsvText csv;
    QStringList fields;
    for (const QString &name : header)
        fields << CsvText::textField(name);
    csv.addRecord(fields);
    for (int row = 0; row < shown.count(); ++row) {
        const auto result = std::static_pointer_cast<Result>(shown.entityAt(row));
        csv.addRecord({CsvText::textField(result->keyword()),
            QString::number(result->monthlysearches()), CsvText::textField(result->cpc()),
            QString::number(result->niche()), QString::number(result->competition())});
    }
    return csv.text();
}

QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void piecesMakeTheWholeText_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pieceChars");
        QTest::addColumn<QString>("filter");
        QTest::newRow("no rows") << 0 << 64 << QString();
        QTest::newRow("a piece a record") << 40 << 1 << QString();
        QTest::newRow("pieces of a few records") << 500 << 300 << QString();
        QTest::newRow("filtered") << 500 << 300 << QString("SHOE");
        QTest::newRow("a file's pieces") << 20000 << int(ResultsCsv::filePieceChars) << QString();
    }

    // The pieces for a file, put together, are the text made whole for the clipboard, and that
    // is the text made field by field; every piece ends with a whole record.
    void piecesMakeTheWholeText()
    {
        QFETCH(int, rows);
        QFETCH(int, pieceChars);
        QFETCH(QString, filter);
        EntityListModel list(&Result::staticEntityClass());
        list.setList(resultsOf(rows));
        ResultsProxyModel shown(&list);
        shown.setFilterText(filter);
        const ResultsCsv csv(header, &shown);

        const QString whole = csv.text();
        QCOMPARE(whole, fieldByField(shown));
        QByteArray joined;
        int pieces = 0;
        QVERIFY(csv.writeUtf8(
            [&](const QByteArray &piece) {
                ++pieces;
                joined += piece;
                return piece.endsWith("\r\n");
            },
            pieceChars));
        QCOMPARE(joined, whole.toUtf8());
        QVERIFY(pieces >= std::max<qsizetype>(1, whole.size() / (pieceChars + 256)));
    }

    // `put` refusing a piece stops the making there.
    void refusedPieceStops()
    {
        EntityListModel list(&Result::staticEntityClass());
        list.setList(resultsOf(1000));
        ResultsProxyModel shown(&list);
        int pieces = 0;
        QVERIFY(!ResultsCsv(header, &shown)
                     .writeUtf8([&](const QByteArray &) { return ++pieces < 3; }, 100));
        QCOMPARE(pieces, 3);
    }

    // A large list saved piece by piece is the whole text in UTF-8 behind a byte order mark,
    // and nothing else is left in the folder.
    void savedInPieces()
    {
        QTemporaryDir folder;
        EntityListModel list(&Result::staticEntityClass());
        list.setList(resultsOf(30000));
        ResultsProxyModel shown(&list);
        const ResultsCsv csv(header, &shown);
        DownloadSaver saver(folder.path());
        QSignalSpy saved(&saver, &DownloadSaver::saved);
        QVERIFY(saver.save("shoes", ".csv", [&](const DownloadSaver::Put &put) {
            QVERIFY(put("\xEF\xBB\xBF"));
            QVERIFY(csv.writeUtf8(put, ResultsCsv::filePieceChars));
        }));
        QVERIFY(saver.isBusy());
        QVERIFY(saved.wait());
        QCOMPARE(saved.at(0).at(0).toString(), folder.filePath("shoes.csv"));
        QFile file(folder.filePath("shoes.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "\xEF\xBB\xBF" + csv.text().toUtf8());
        QCOMPARE(filesIn(folder.path()), QStringList {"shoes.csv"});
    }

    void failingHalfWay_data()
    {
        QTest::addColumn<bool>("inPieces");
        QTest::newRow("in pieces") << true;
        QTest::newRow("bytes at once") << false;
    }

    // A disk that fills while the file is written: failed as a write, with no file left, not
    // a part of one under its name nor the one it was written into; then saved once there is
    // room again.
    void failingHalfWay()
    {
        QFETCH(bool, inPieces);
        QTemporaryDir folder;
        EntityListModel list(&Result::staticEntityClass());
        list.setList(resultsOf(30000));
        ResultsProxyModel shown(&list);
        const ResultsCsv csv(header, &shown);
        const QByteArray whole = csv.text().toUtf8();
        const auto produce = [&](const DownloadSaver::Put &put) {
            if (inPieces)
                csv.writeUtf8(put, ResultsCsv::filePieceChars);
            else
                put(whole);
        };
        DownloadSaver saver(folder.path());
        QSignalSpy saved(&saver, &DownloadSaver::saved);
        QSignalSpy failed(&saver, &DownloadSaver::failed);
        {
            FullDisk disk(folder.path());
            disk.fill(256 * 1024);
            QVERIFY(whole.size() > 1024 * 1024);
            QVERIFY(saver.save("shoes", ".csv", produce));
            QVERIFY(failed.wait());
            QCOMPARE(failed.at(0).at(0).value<DownloadSaver::Failure>(),
                DownloadSaver::Failure::WriteFailed);
            QVERIFY(saved.isEmpty());
            QCOMPARE(filesIn(folder.path()), QStringList());
            QVERIFY(!saver.isBusy());
        }
        QVERIFY(saver.save("shoes", ".csv", produce));
        QVERIFY(saved.wait());
        QFile file(folder.filePath("shoes.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), whole);
    }

    // Once the file has failed, `put` refuses further pieces, so the rows are not all made
    // for nothing.
    void failedFileRefusesPieces()
    {
        QTemporaryDir folder;
        DownloadSaver saver(folder.path());
        QSignalSpy failed(&saver, &DownloadSaver::failed);
        FullDisk disk(folder.path());
        disk.fill(256 * 1024);
        const QByteArray piece(64 * 1024, 'x');
        constexpr int mostPieces = 10000;
        int taken = 0;
        QVERIFY(saver.save("shoes", ".csv", [&](const DownloadSaver::Put &put) {
            while (taken < mostPieces && put(piece)) {
                ++taken;
                QThread::msleep(1);
            }
        }));
        QVERIFY(taken < mostPieces);
        QVERIFY(failed.wait());
        QCOMPARE(failed.at(0).at(0).value<DownloadSaver::Failure>(),
            DownloadSaver::Failure::WriteFailed);
        QCOMPARE(filesIn(folder.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
