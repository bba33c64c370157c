#include "ResultGenerator.h"
#include "StandInData.h"
#include "UiDriver.h"

#include "core/display/TextScale.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/valueObjects/Result.h"
#include "research/KeywordView.h"
#include "research/results/ChartPoints.h"
#include "research/results/ResultsProxyModel.h"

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

// How many of these rows each quarter of the chart holds, in the order the chart lists them:
// many searches with low and high competition, then few searches with low and high.
QStringList quarterLines(const QList<standin::ResultRow> &rows)
{
    int counts[4] = {};
    for (const standin::ResultRow &row : rows)
        ++counts[(row.monthlysearches < 1000 ? 2 : 0) + (row.competition >= 50 ? 1 : 0)];
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return {QString("Many searches, low competition: %1").arg(english.toString(counts[0])),
        QString("Many searches, high competition: %1").arg(english.toString(counts[1])),
        QString("Few searches, low competition: %1").arg(english.toString(counts[2])),
        QString("Few searches, high competition: %1").arg(english.toString(counts[3]))};
}

// The pixels of a picture that are neither of these colours (nor near them).
int pixelsOtherThan(const QImage &picture, const QList<QColor> &colours)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int others = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const bool known = std::any_of(colours.cbegin(), colours.cend(), [&](const QColor &c) {
                return std::abs(c.red() - pixel.red()) + std::abs(c.green() - pixel.green())
                    + std::abs(c.blue() - pixel.blue())
                    < 24;
            });
            others += known ? 0 : 1;
        }
    }
    return others;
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
        m_ui->settle(300);
        // The release that ends it opens nothing.
        QVERIFY(!m_ui->find("detailsSheet"));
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

    KeywordView *resultsScreen() const
    {
        return qobject_cast<KeywordView *>(m_ui->app()->navigator()->activeScreen());
    }

    // The chart stands in the list's place, draws a dot for each row shown (under the renderer
    // of the run: the software one offscreen), counts the rows of each quarter, follows the
    // filter, and a tap on a dot opens that keyword's details. Escape closes the details, then
    // the chart, before it leaves the screen.
    void chartOfTheShownRows()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("running shoes"));
        QVERIFY(m_ui->tap("chartBtn"));
        QVERIFY(m_ui->waitFor("resultsChart"));
        QVERIFY(!m_ui->find("resultsList"));
        const QList<standin::ResultRow> all = largeResearch();
        const QStringList allQuarters = quarterLines(all);
        for (int quarter = 0; quarter < 4; ++quarter)
            QCOMPARE(m_ui->text(QStringLiteral("chartQuarter_%1").arg(quarter)),
                allQuarters.at(quarter));
        QQuickItem *chart = m_ui->find("resultsChart");
        const QImage drawn = m_ui->picture("resultsChart");
        QVERIFY(!drawn.isNull());
        // The dots, not only the frame and the quarter lines.
        const QList<QColor> frame {m_ui->themeColour("page"), m_ui->themeColour("outline")};
        QVERIFY2(pixelsOtherThan(drawn, frame) > drawn.width() * drawn.height() / 50,
            "the chart draws no dots");
        QVERIFY(m_ui->shoot("results-chart"));

        QVERIFY(m_ui->tap("searchBtn"));
        QVERIFY(m_ui->waitFor("filterInput"));
        QVERIFY(m_ui->type("filterInput", "women"));
        QList<standin::ResultRow> women;
        for (const standin::ResultRow &row : all) {
            if (row.keyword.contains("women"))
                women << row;
        }
        const QStringList womenQuarters = quarterLines(women);
        QTRY_COMPARE(m_ui->text("chartQuarter_0"), womenQuarters.at(0));
        for (int quarter = 1; quarter < 4; ++quarter)
            QCOMPARE(m_ui->text(QStringLiteral("chartQuarter_%1").arg(quarter)),
                womenQuarters.at(quarter));
        QVERIFY(m_ui->shoot("results-chart-filtered"));

        // A dot of a shown row: the sheet speaks of a keyword whose dot is under the tap.
        KeywordView *screen = resultsScreen();
        QVERIFY(screen);
        const ChartPoints *points = screen->chartPoints();
        QCOMPARE(points->count(), women.size());
        const QSizeF plot = chart->size();
        const qreal inset = chart->property("dotSize").toReal() / 2;
        const QPointF dot = ChartPoints::place(points->points().at(7), plot, inset, false);
        QStringList under;
        for (int row = 0; row < points->count(); ++row) {
            const QPointF other = ChartPoints::place(points->points().at(row), plot, inset, false);
            if (QLineF(dot, other).length() <= 24)
                under << women.at(row).keyword;
        }
        QTest::mouseClick(m_ui->window(), Qt::LeftButton, {}, chart->mapToScene(dot).toPoint());
        QVERIFY(m_ui->waitFor("detailsSheet"));
        QVERIFY2(
            under.contains(m_ui->text("detailsKeyword")), qPrintable(m_ui->text("detailsKeyword")));
        QVERIFY(m_ui->shoot("results-chart-details"));

        QTest::keyClick(m_ui->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_ui->find("detailsSheet"));
        QVERIFY(m_ui->find("resultsChart"));
        QTest::keyClick(m_ui->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_ui->find("resultsChart"));
        QVERIFY(m_ui->find("resultsList"));
        QCOMPARE(m_ui->title(), QString("running shoes"));
    }

    // A tap on a row opens a sheet with its exact figures and what its icon means; its copy
    // action puts the row on the clipboard as one CSV line. The sheet closes by its button,
    // by Escape and by a swipe down, each time leaving the results on screen.
    void tapOnARowShowsItsDetails()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("keyword research tool"));
        KeywordView *screen = resultsScreen();
        QVERIFY(screen);
        // A row whose searches are grouped.
        int row = 0;
        std::shared_ptr<valueObjects::Result> result;
        for (; row < 6 && !(result && result->monthlysearches() >= 1000); ++row)
            result = std::dynamic_pointer_cast<valueObjects::Result>(
                screen->shownRows()->entityAt(row));
        QVERIFY(result && result->monthlysearches() >= 1000);
        QVERIFY(m_ui->tap(QStringLiteral("resultRow_%1").arg(row - 1)));
        QVERIFY(m_ui->waitFor("detailsSheet"));
        QCOMPARE(m_ui->text("detailsKeyword"), result->keyword());
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(m_ui->text("detailsSearchesValue"), english.toString(result->monthlysearches()));
        QCOMPARE(m_ui->text("detailsCostValue"), "$" + result->cpc());
        QCOMPARE(m_ui->text("detailsNicheValue"), QString("%1 of 100").arg(result->niche()));
        QCOMPARE(
            m_ui->text("detailsCompetitionValue"), QString("%1 of 100").arg(result->competition()));
        const QString meaning = result->icon() == "icon_ruby"
            ? "A ruby: a keyword the service marks as a gem."
            : result->icon() == "icon_key" ? "A key: a keyword the service marks with a key."
                                           : "No icon: a keyword with no mark.";
        QCOMPARE(m_ui->text("detailsIconMeaning"), meaning);
        QQuickItem *sheet = m_ui->find("detailsSheet");
        QVERIFY2(QTest::qWaitFor([&] { return unloadedImages(sheet).isEmpty(); }, 3000),
            qPrintable(unloadedImages(sheet).join(' ')));
        QVERIFY(m_ui->shoot("results-details"));

        QGuiApplication::clipboard()->setText("something else");
        // Tapped once the sheet has risen into the window.
        QVERIFY(QTest::qWaitFor([&] { return m_ui->tap("copyDetailsBtn"); }, 3000));
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QString("%1,%2,%3,%4,%5")
                .arg(result->keyword())
                .arg(result->monthlysearches())
                .arg(result->cpc())
                .arg(result->niche())
                .arg(result->competition()));
        QVERIFY(m_ui->waitFor("detailsCopied"));

        QVERIFY(m_ui->tap("closeDetailsBtn"));
        QTRY_VERIFY(!m_ui->find("detailsSheet"));
        QCOMPARE(m_ui->title(), QString("keyword research tool"));

        QVERIFY(m_ui->tap("resultRow_2"));
        QVERIFY(m_ui->waitFor("detailsSheet"));
        QTest::keyClick(m_ui->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_ui->find("detailsSheet"));
        m_ui->settle(300);
        QCOMPARE(m_ui->title(), QString("keyword research tool"));

        QVERIFY(m_ui->tap("resultRow_0"));
        QVERIFY(m_ui->waitFor("detailsSheet"));
        m_ui->settle(400);
        sheet = m_ui->find("detailsSheet");
        const QPointF top = sheet->mapToScene({sheet->width() / 2, 8});
        const int bottom = m_ui->window()->height() - 2;
        QTest::mousePress(m_ui->window(), Qt::LeftButton, {}, top.toPoint());
        for (int step = 1; step <= 10; ++step) {
            const QPoint at(int(top.x()), int(top.y() + (bottom - top.y()) * step / 10));
            QTest::mouseMove(m_ui->window(), at, 16);
        }
        QTest::mouseRelease(m_ui->window(), Qt::LeftButton, {}, QPoint(int(top.x()), bottom));
        QTRY_VERIFY(!m_ui->find("detailsSheet"));
        QCOMPARE(m_ui->title(), QString("keyword research tool"));
    }

    // Without a finger: the arrows move through the focused list, Enter opens the row's
    // details, Tab reaches the sheet's actions and Escape closes it.
    void keyboardOpensARowsDetails()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("keyword research tool"));
        QQuickItem *list = m_ui->find("resultsList");
        QVERIFY(list);
        list->forceActiveFocus(Qt::TabFocusReason);
        // Nothing is chosen until an arrow is pressed: Enter alone opens nothing.
        QTest::keyClick(m_ui->window(), Qt::Key_Return);
        m_ui->settle(300);
        QVERIFY(!m_ui->find("detailsSheet"));
        QTest::keyClick(m_ui->window(), Qt::Key_Down); // the first row
        QTest::keyClick(m_ui->window(), Qt::Key_Down);
        QVERIFY(m_ui->shoot("results-keyboard"));
        QVERIFY(m_ui->find("resultRow_1")->property("keyboardCurrent").toBool());
        QVERIFY(!m_ui->find("resultRow_0")->property("keyboardCurrent").toBool());
        QTest::keyClick(m_ui->window(), Qt::Key_Return);
        QVERIFY(m_ui->waitFor("detailsSheet"));
        QCOMPARE(m_ui->text("detailsKeyword"), m_ui->label("resultRow_1"));
        bool reached = false;
        for (int tab = 0; tab < 4 && !reached; ++tab) {
            QTest::keyClick(m_ui->window(), Qt::Key_Tab);
            const QQuickItem *focused = m_ui->window()->activeFocusItem();
            reached = focused && focused->objectName() == "copyDetailsBtn";
        }
        QVERIFY(reached);
        QGuiApplication::clipboard()->setText("something else");
        QTest::keyClick(m_ui->window(), Qt::Key_Space);
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith("free keyword research tool,"));
        QTest::keyClick(m_ui->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_ui->find("detailsSheet"));
        m_ui->settle(300);
        QCOMPARE(m_ui->title(), QString("keyword research tool"));
    }

    // A tap that puts away the shell's notice over a row opens no details of the row.
    void noticeOverARowTakesItsTap()
    {
        QVERIFY(signedIn());
        QVERIFY(openByLabel("keyword research tool"));
        m_ui->app()->navigator()->showNotice("Something happened.");
        QVERIFY(m_ui->waitFor("noticeBar"));
        QQuickItem *notice = m_ui->find("noticeBar");
        const QPointF centre = notice->mapToScene({notice->width() / 2, notice->height() / 2});
        bool overARow = false;
        for (int row = 0; row < 12 && !overARow; ++row) {
            const QQuickItem *item = m_ui->find(QStringLiteral("resultRow_%1").arg(row));
            overARow = item && item->mapRectToScene(item->boundingRect()).contains(centre);
        }
        QVERIFY(overARow);
        QVERIFY(m_ui->tap("noticeBar"));
        QTRY_VERIFY(!m_ui->find("noticeBar"));
        m_ui->settle(300);
        QVERIFY(!m_ui->find("detailsSheet"));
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
