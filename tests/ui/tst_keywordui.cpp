#include "StandInData.h"
#include "UiDriver.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

using namespace standin::seed;

namespace {

constexpr int imageReady = 1; // Image.Ready

// The images of an item's subtree that are not loaded.
QStringList unloadedImages(const QQuickItem *item)
{
    QStringList unloaded;
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        if (child->inherits("QQuickImage") && child->property("status").toInt() != imageReady)
            unloaded << child->property("source").toString();
        unloaded << unloadedImages(child);
    }
    return unloaded;
}

} // namespace

// The results of a research in the real scene: opened from the keyword list by a tap, its
// rows with their icons and rating images, the no-results label, and deleting from the bar.
class TestKeywordUi : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<UiDriver> m_ui;

    bool signedIn()
    {
        m_ui = std::make_unique<UiDriver>();
        if (!m_ui->fixture().startService())
            return false;
        m_ui->fixture().storeCredentials(demoUser, demoPassword);
        return m_ui->start() && rowReads(0, "Gardening");
    }

    bool rowReads(int row, const QString &label)
    {
        return QTest::qWaitFor(
            [&] { return m_ui->label(QStringLiteral("keywordRow_%1").arg(row)) == label; }, 8000);
    }

    // Taps a research of the root level and waits for its first result row.
    bool open(int row, const QString &label)
    {
        return rowReads(row, label) && m_ui->tap(QStringLiteral("keywordRow_%1").arg(row))
            && m_ui->waitFor("resultRow_0");
    }

    // With ORVANE_SCREENSHOT_DIR set, saves the window as it looks now, for a person to judge.
    void keepScreenshot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QString scale = QString::number(m_ui->window()->devicePixelRatio());
        QVERIFY(
            m_ui->window()->grabWindow().save(QDir(folder).filePath(name + "@" + scale + "x.png")));
    }

private slots:
    void initTestCase() { QQuickStyle::setStyle("Material"); }
    void cleanup() { m_ui.reset(); }

    // Every row of the showcase research is drawn with its icon, message and rating image.
    void showcaseRows()
    {
        QVERIFY(signedIn());
        QVERIFY(open(3, "keyword research tool"));
        QCOMPARE(m_ui->title(), QString("keyword research tool"));
        QVERIFY(!m_ui->find("tabBar"));
        QVERIFY(m_ui->find("backBtn"));
        QVERIFY(m_ui->find("deleteBtn"));
        QVERIFY(!m_ui->find("noResultsLabel"));
        QVERIFY(!m_ui->find("keywordBusyIndicator"));
        QCOMPARE(m_ui->text("resultMessage_0"), QString("Searches 0   CPC $1.25"));
        QCOMPARE(m_ui->find("resultRating_0")->property("source").toUrl(),
            QUrl("qrc:/assets/bars_0_0.png"));

        QQuickItem *list = m_ui->find("resultsList");
        QVERIFY(list);
        QCOMPARE(list->property("count").toInt(), 29);
        int shot = 0;
        for (int top = 0; top < 29; top += 8) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, top),
                Q_ARG(int, 0 /* ListView.Beginning */));
            m_ui->settle();
            for (int row = top; row < qMin(top + 8, 29); ++row) {
                // The list makes the rows it scrolled to with its next frame, later when slow.
                const QString name = QStringLiteral("resultRow_%1").arg(row);
                QVERIFY2(m_ui->waitFor(name), qPrintable(name));
                QQuickItem *item = m_ui->find(name);
                QVERIFY2(QTest::qWaitFor([&] { return unloadedImages(item).isEmpty(); }, 3000),
                    qPrintable(unloadedImages(item).join(' ')));
            }
            keepScreenshot(QStringLiteral("results-101-%1").arg(++shot));
        }
        QCOMPARE(m_ui->text("resultMessage_9"), QString("Searches 2,147,483,647   CPC $12.00"));

        QVERIFY(m_ui->tap("backBtn"));
        QVERIFY(rowReads(3, "keyword research tool"));
        QCOMPARE(m_ui->title(), QString("Keywords"));
    }

    void theServicesNoResultMarker()
    {
        QVERIFY(signedIn());
        QVERIFY(open(5, "zxqv purple teapot"));
        QVERIFY(m_ui->waitFor("noResultsLabel"));
        QCOMPARE(m_ui->text("resultMessage_0"), QString("Searches 0   CPC $0.00"));
        keepScreenshot("results-103");
    }

    // The button greys out while the deletion is on its way, then the list comes back
    // without the research.
    void deleteFromTheBar()
    {
        QVERIFY(signedIn());
        QVERIFY(open(7, "salt & pepper grinder"));
        m_ui->fixture().service().setSlowAnswerDelay(std::chrono::milliseconds(500));
        m_ui->fixture().service().setFault("delKeyword", standin::Fault::SlowAnswer);
        QQuickItem *deleteButton = m_ui->find("deleteBtn");
        QVERIFY(deleteButton && deleteButton->isEnabled());
        QVERIFY(m_ui->tap("deleteBtn"));
        QVERIFY(!deleteButton->isEnabled());
        QVERIFY(rowReads(7, "café crème brûlée"));
        QCOMPARE(m_ui->title(), QString("Keywords"));
        QCOMPARE(m_ui->fixture().requestCount("delKeyword"), 1);
    }

    void failedLoadOffersRetry()
    {
        QVERIFY(signedIn());
        m_ui->fixture().service().setFault("getResults", standin::Fault::Http500);
        QVERIFY(m_ui->tap("keywordRow_4"));
        QVERIFY(m_ui->waitFor("failureBar"));
        QVERIFY(m_ui->text("failureLabel").startsWith("Could not load the results."));
        QVERIFY(!m_ui->find("keywordBusyIndicator"));
        m_ui->fixture().service().clearFaults();
        QVERIFY(m_ui->tap("retryBtn"));
        QVERIFY(m_ui->waitFor("resultRow_0"));
        QVERIFY(!m_ui->find("failureBar"));
    }
};

QTEST_MAIN(TestKeywordUi)
#include "tst_keywordui.moc"
