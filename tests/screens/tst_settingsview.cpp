#include "AppUnderTest.h"
#include "KeywordListProbe.h"
#include "StandInData.h"
#include "account/SettingsView.h"
#include "core/cache/AnswerStore.h"
#include "core/datamodel/EntityListModel.h"
#include "research/KeywordView.h"
#include "research/KeywordsView.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace standin::seed;

// The Settings screen's offline row: how much is kept, in the units people read.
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
};

QTEST_MAIN(TestSettingsView)
#include "tst_settingsview.moc"
