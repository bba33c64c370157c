#include "ResultGenerator.h"
#include "StandInData.h"
#include "UiDriver.h"

#include "core/display/TextScale.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using namespace standin::seed;

namespace {

constexpr int imageReady = 1; // Image.Ready

// The shown images of an item's subtree that are not loaded.
QStringList unloadedImages(const QQuickItem *item)
{
    QStringList unloaded;
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickImage") && child->property("status").toInt() != imageReady)
            unloaded << child->property("source").toString();
        unloaded << unloadedImages(child);
    }
    return unloaded;
}

// A line as a person reads it: the no-break spaces that hold its parts together are spaces.
QString asRead(QString text)
{
    return text.replace(QChar(0x00A0), u' ');
}

// The 10,000 results of the large research as the stand-in sends them.
QList<standin::ResultRow> largeResearch()
{
    int uid = 0;
    return standin::generateResults("running shoes", largeResearchResultCount, uid);
}

// The records of a CSV file the app saved: its lines without the byte order mark, each record
// ended by CRLF.
QStringList csvLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n"))
        return {};
    bytes = bytes.mid(3).chopped(2);
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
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
        return m_ui->startSignedIn() && m_ui->rowReads(0, "Gardening");
    }

    // Taps the research of the root level with this label and waits for its first row.
    bool openByLabel(const QString &label)
    {
        for (int row = 0; row < 12; ++row) {
            if (m_ui->label(QStringLiteral("keywordRow_%1").arg(row)) == label)
                return open(row, label);
        }
        return false;
    }

    // Chooses an entry of a menu that a tool button opens, and waits until the menu is gone.
    bool choose(const QString &button, const QString &entry)
    {
        return m_ui->openMenu(button, entry) && m_ui->tap(entry) && m_ui->waitPopUpGone(3000);
    }

    // Taps a research of the root level and waits for its first result row.
    bool open(int row, const QString &label)
    {
        return m_ui->rowReads(row, label) && m_ui->tap(QStringLiteral("keywordRow_%1").arg(row))
            && m_ui->waitFor("resultRow_0");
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
        QCOMPARE(asRead(m_ui->text("resultMessage_0")), QString("Searches 0   CPC $1.25"));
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
            QVERIFY(m_ui->shoot(QStringLiteral("results-101-%1").arg(++shot)));
        }
        QCOMPARE(
            asRead(m_ui->text("resultMessage_9")), QString("Searches 2,147,483,647   CPC $12.00"));

        QVERIFY(m_ui->tap("backBtn"));
        QVERIFY(m_ui->rowReads(3, "keyword research tool"));
        QCOMPARE(m_ui->title(), QString("Keywords"));
    }

    void theServicesNoResultMarker()
    {
        QVERIFY(signedIn());
        QVERIFY(open(5, "zxqv purple teapot"));
        QVERIFY(m_ui->waitFor("noResultsLabel"));
        QCOMPARE(asRead(m_ui->text("resultMessage_0")), QString("Searches 0   CPC $0.00"));
        QVERIFY(m_ui->shoot("results-103"));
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
        QVERIFY(m_ui->rowReads(7, "café crème brûlée"));
        QCOMPARE(m_ui->title(), QString("Keywords"));
        QCOMPARE(m_ui->fixture().requestCount("delKeyword"), 1);
    }

    // A finger finds "women" among the 10,000 results, sorts them by the cost per click, saves
    // them and reads the file back; closing the search shows every row again, still sorted.
    void findSortAndSave()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("running shoes"));
        QCOMPARE(m_ui->text("countLabel"), QString("10,000 of 10,000"));
        QCOMPARE(m_ui->text("sortBtn"), QString("Original order"));
        QVERIFY(m_ui->shoot("results-tools"));

        QVERIFY(!m_ui->find("filterInput"));
        QVERIFY(m_ui->tap("searchBtn"));
        QVERIFY(m_ui->waitFor("filterInput"));
        QVERIFY(m_ui->type("filterInput", "WoMen"));
        QList<standin::ResultRow> expected;
        for (const standin::ResultRow &row : largeResearch()) {
            if (row.keyword.contains("women"))
                expected << row;
        }
        QVERIFY(expected.size() > 100 && expected.size() < 1000);
        QCOMPARE(m_ui->text("countLabel"), QString("%1 of 10,000").arg(expected.size()));
        QVERIFY(m_ui->waitFor("resultRow_0"));
        QCOMPARE(m_ui->label("resultRow_0"), expected.first().keyword);
        QVERIFY(m_ui->shoot("results-filtered"));

        QVERIFY(choose("sortBtn", "sortChoice_5"));
        QCOMPARE(m_ui->text("sortBtn"), QString("Lowest CPC"));
        std::stable_sort(expected.begin(), expected.end(),
            [](const auto &a, const auto &b) { return a.cpc.toDouble() < b.cpc.toDouble(); });
        QTRY_COMPARE(m_ui->label("resultRow_0"), expected.first().keyword);
        QVERIFY(m_ui->shoot("results-sorted"));

        QVERIFY(choose("shareBtn", "exportBtn"));
        QCOMPARE(m_ui->text("sortBtn"), QString("Lowest CPC"));
        QVERIFY(m_ui->waitFor("exportNotice", 8000));
        const QString path = QDir(m_ui->fixture().downloadsFolder()).filePath("running shoes.csv");
        QCOMPARE(m_ui->text("exportNotice"),
            QString("Saved %1 keywords as running shoes.csv in Downloads").arg(expected.size()));
        QVERIFY(m_ui->shoot("results-saved"));
        const QStringList lines = csvLines(path);
        QCOMPARE(lines.size(), expected.size() + 1);
        QCOMPARE(
            lines.first(), QString("keyword,monthly searches,cost per click,niche,competition"));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const standin::ResultRow &row = expected[i];
            QCOMPARE(lines[i + 1],
                QString("%1,%2,%3,%4,%5")
                    .arg(row.keyword)
                    .arg(row.monthlysearches)
                    .arg(row.cpc)
                    .arg(row.niche)
                    .arg(row.competition));
        }
        // Its action opens the file, as a page is opened, and the notice goes.
        QVERIFY(m_ui->tap("openFileBtn"));
        QCOMPARE(
            m_ui->app()->navigator()->browser()->openedUrls().last(), QUrl::fromLocalFile(path));
        QTRY_VERIFY(!m_ui->find("exportNotice"));

        QVERIFY(m_ui->tap("closeFilterBtn"));
        QVERIFY(!m_ui->find("filterInput"));
        QCOMPARE(m_ui->text("countLabel"), QString("10,000 of 10,000"));
        QList<standin::ResultRow> all = largeResearch();
        std::stable_sort(all.begin(), all.end(),
            [](const auto &a, const auto &b) { return a.cpc.toDouble() < b.cpc.toDouble(); });
        QTRY_COMPARE(m_ui->label("resultRow_0"), all.first().keyword);
    }

    // One order is chosen at a time, drawn with radio marks, also after choices by tap.
    void sortMenuMarksOneChoice()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("keyword research tool"));
        const auto marked = [&] {
            QStringList checked;
            for (int i = 0; i < 11; ++i) {
                QQuickItem *entry = m_ui->find(QStringLiteral("sortChoice_%1").arg(i));
                if (!entry || !m_ui->find(QStringLiteral("sortChoiceMark_%1").arg(i)))
                    return QStringList {QStringLiteral("no radio mark on %1").arg(i)};
                if (entry->property("checked").toBool())
                    checked << entry->objectName();
            }
            return checked;
        };
        for (const int choice : {5, 0, 3, 3}) {
            const QString entry = QStringLiteral("sortChoice_%1").arg(choice);
            QVERIFY(choose("sortBtn", entry));
            QVERIFY(m_ui->openMenu("sortBtn", entry));
            QCOMPARE(marked(), QStringList {entry});
            QTest::keyClick(m_ui->window(), Qt::Key_Escape);
            QVERIFY(m_ui->waitPopUpGone(3000));
        }
        QVERIFY(m_ui->openMenu("sortBtn", "sortChoice_0"));
        QVERIFY(m_ui->shoot("results-sort-menu"));
    }

    // With twice the text size the tools scroll away with the rows and come back when they
    // are pulled down; the rows' icons and rating images grow with their texts.
    void largeTextGivesTheRowsTheScreen()
    {
        const QFont normalFont = QGuiApplication::font();
        TextScale::scaleDefaultFont(2);
        const auto restoreFont = qScopeGuard([&] { QGuiApplication::setFont(normalFont); });
        QVERIFY(signedIn());
        QQuickItem *keywordIcon = m_ui->find("keywordRowIcon_0");
        QVERIFY(keywordIcon);
        QCOMPARE(keywordIcon->width(), 64.0);
        QVERIFY(openByLabel("running shoes"));
        QQuickItem *rating = m_ui->find("resultRating_0");
        QVERIFY(rating);
        QCOMPARE(QSizeF(rating->width(), rating->height()), QSizeF(96, 48));
        QCOMPARE(m_ui->find("resultIcon_0")->width(), 64.0);

        QQuickItem *tools = m_ui->find("resultsTools");
        QQuickItem *list = m_ui->find("resultsList");
        QVERIFY(tools && list);
        const qreal toolsHeight = tools->height();
        QVERIFY(toolsHeight >= 100);
        QVERIFY(m_ui->shoot("results-large-text"));
        const qreal top = list->property("contentY").toReal();
        list->setProperty("contentY", top + 600);
        m_ui->settle();
        QCOMPARE(tools->height(), 0.0);
        QVERIFY(m_ui->shoot("results-large-text-scrolled"));
        list->setProperty("contentY", top + 560);
        m_ui->settle();
        QCOMPARE(tools->height(), 40.0);
        list->setProperty("contentY", top);
        m_ui->settle();
        QCOMPARE(tools->height(), toolsHeight);
        QVERIFY(m_ui->tap("sortBtn"));
    }

    // A filter that leaves nothing says so; the search button closes it again.
    void nothingMatches()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("café crème brûlée"));
        QVERIFY(m_ui->tap("searchBtn"));
        QVERIFY(m_ui->type("filterInput", "creme brulee"));
        QCOMPARE(m_ui->text("countLabel"), QString("12 of 12"));
        QVERIFY(m_ui->type("filterInput", "zzz"));
        QVERIFY(m_ui->waitFor("noMatchLabel"));
        QCOMPARE(m_ui->text("noMatchLabel"), QString("No keyword contains \"zzz\"."));
        QCOMPARE(m_ui->text("countLabel"), QString("0 of 12"));
        QVERIFY(!m_ui->find("noResultsLabel"));
        QVERIFY(m_ui->shoot("results-nomatch"));
        QVERIFY(m_ui->tap("searchBtn"));
        QVERIFY(!m_ui->find("filterInput"));
        QVERIFY(!m_ui->find("noMatchLabel"));
        QCOMPARE(m_ui->text("countLabel"), QString("12 of 12"));
    }

    // A press and hold on a row copies its keyword and says so for a moment.
    void pressAndHoldCopiesTheKeyword()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("keyword research tool"));
        QGuiApplication::clipboard()->setText("something else");
        QQuickItem *row = m_ui->find("resultRow_1");
        QVERIFY(row);
        const QPoint centre = row->mapToScene({row->width() / 2, row->height() / 2}).toPoint();
        QTest::mousePress(m_ui->window(), Qt::LeftButton, {}, centre);
        QVERIFY(m_ui->waitFor("copiedNotice", 5000));
        QTest::mouseRelease(m_ui->window(), Qt::LeftButton, {}, centre);
        QCOMPARE(m_ui->text("copiedNotice"), QString("Copied"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("free keyword research tool"));
        QVERIFY(m_ui->shoot("results-copied"));
        // It goes by itself.
        QVERIFY(QTest::qWaitFor([&] { return !m_ui->find("copiedNotice"); }, 8000));
        // A plain tap copies nothing.
        QGuiApplication::clipboard()->setText("something else");
        QVERIFY(m_ui->tap("resultRow_2"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("something else"));
    }

    // The legend shows the row's images from the app's own pictures; Escape closes it before
    // it leaves the screen.
    void legend()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("keyword research tool"));
        QVERIFY(m_ui->waitFor("legendBtn"));
        QVERIFY(m_ui->tap("legendBtn"));
        QQuickItem *legend = m_ui->find("legendPanel");
        QVERIFY(legend);
        QVERIFY2(QTest::qWaitFor([&] { return unloadedImages(legend).isEmpty(); }, 3000),
            qPrintable(unloadedImages(legend).join(' ')));
        QVERIFY(m_ui->shoot("results-legend"));
        QTest::keyClick(m_ui->window(), Qt::Key_Escape);
        m_ui->settle();
        QVERIFY(!m_ui->find("legendPanel"));
        QCOMPARE(m_ui->title(), QString("keyword research tool"));
        QTest::keyClick(m_ui->window(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return m_ui->title() == "Keywords"; }, 3000));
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
