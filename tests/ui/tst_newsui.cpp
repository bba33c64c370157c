#include "FeedService.h"
#include "StandInData.h"
#include "UiDriver.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"

#include <QColor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using standin::FeedService;

// The news tab in the real scene: rows as the user sees them, taps, an empty feed, a failure.
class TestNewsUi : public QObject
{
    Q_OBJECT

private:
    // Signed in, so that the keyword list shows the tab bar, then on the news tab.
    static bool openNews(UiDriver &ui)
    {
        ui.fixture().storeCredentials(standin::seed::demoUser, standin::seed::demoPassword);
        return ui.start() && ui.waitFor("tab_news") && ui.tap("tab_news") && ui.title() == "News";
    }

    // The same over one of the stand-in's feeds.
    static bool openFeed(UiDriver &ui, const char *feedPath)
    {
        if (!ui.fixture().startService())
            return false;
        ui.fixture().setFeedPath(QString::fromLatin1(feedPath));
        return openNews(ui);
    }

    static const QList<QUrl> &opened(UiDriver &ui)
    {
        return ui.app()->navigator()->browser()->openedUrls();
    }

    // Scrolls the list so that the row is at its top.
    // Scrolls the row into the middle of the list. Rows differ in height, so the list knows
    // where a row stands only once the rows before it have been made: it is asked twice.
    static bool showRow(UiDriver &ui, int row)
    {
        QQuickItem *list = ui.find("newsList");
        for (int pass = 0; pass < 2; ++pass) {
            if (!list
                || !QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row),
                    Q_ARG(int, 1 /* ListView.Center */)))
                return false;
            ui.settle();
        }
        return ui.waitFor(QStringLiteral("newsRow_%1").arg(row));
    }

private slots:
    void initTestCase() { QQuickStyle::setStyle("Material"); }

    void rowsShowTheFeedAndATapOpensThePage()
    {
        UiDriver ui;
        QVERIFY(openFeed(ui, FeedService::variedFeedPath));
        QVERIFY(ui.waitFor("newsRow_0"));
        QVERIFY(!ui.find("newsBusyIndicator"));
        QVERIFY(ui.find("tabBar"));
        QVERIFY(ui.text("newsRowTitle_0").startsWith("Everything you always wanted to know"));
        QCOMPARE(ui.text("newsRowTitle_3"),
            QString(
                u"أدوات البحث عن الكلمات المفتاحية للمبتدئين: دليل كامل من البداية حتى أول صفحة ناجحة"_qs));
        // Two lines at most, however long the title.
        QQuickItem *longTitle = ui.find("newsRowTitle_0");
        QCOMPARE(longTitle->property("lineCount").toInt(), 2);
        QVERIFY(longTitle->property("truncated").toBool());

        QVERIFY(ui.tap("newsRow_1"));
        QCOMPARE(opened(ui),
            QList<QUrl> {QUrl("https://www.brask.example/2026/03/gruppen-ordner-und-ordnung/")});
        QVERIFY(ui.tap("newsRow_1"));
        QCOMPARE(opened(ui).size(), 1);
        QCOMPARE(ui.title(), QString("News"));
    }

    // Without a browser (the offscreen platform has none) a tap says so; the tapped row stays
    // selected, so a second tap on it still opens nothing and says nothing new.
    void withoutABrowserTheSelectedRowStillOpensNothing()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
        UiDriver ui;
        QVERIFY(openFeed(ui, FeedService::variedFeedPath));
        QVERIFY(ui.waitFor("newsRow_1"));
        ui.app()->navigator()->browser()->setRecordOnly(false);
        QVERIFY(ui.tap("newsRow_1"));
        QVERIFY(ui.waitFor("noticeLabel"));
        QCOMPARE(ui.text("noticeLabel"), QString("No browser could open the page."));
        QCOMPARE(opened(ui).size(), 1);
        QQuickItem *bar = ui.find("noticeBar");
        QTRY_COMPARE_WITH_TIMEOUT(bar->opacity(), 1.0, 8000);
        QVERIFY(ui.tap("newsRow_1"));
        QCOMPARE(opened(ui).size(), 1);
        QCOMPARE(bar->opacity(), 1.0); // not shown again: nothing was tried
        QVERIFY(ui.find("newsRow_1")->property("highlighted").toBool());
        QVERIFY(ui.tap("newsRow_2"));
        QCOMPARE(opened(ui).size(), 2);
        QVERIFY(ui.waitFor("noticeBar"));
    }

    // The rows draw the style's background themselves (see NewsItemRenderer.qml): a press
    // still shows on the row's ripple, and the tapped row stays highlighted.
    void aPressShowsAndTheTappedRowIsHighlighted()
    {
        UiDriver ui;
        QVERIFY(openFeed(ui, FeedService::variedFeedPath));
        QVERIFY(ui.waitFor("newsRow_1"));
        QQuickItem *row = ui.find("newsRow_1");
        auto *background = row->property("background").value<QQuickItem *>();
        QVERIFY(background);
        QCOMPARE(background->property("color").value<QColor>().alpha(), 0);
        QQuickItem *ripple = background->childItems().value(0);
        QVERIFY(ripple && ripple->isVisible());
        QCOMPARE(ripple->size(), background->size());

        const QPoint centre = row->mapToScene(row->boundingRect().center()).toPoint();
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, centre);
        QVERIFY(ripple->property("pressed").toBool());
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, centre);
        ui.settle();
        QVERIFY(!ripple->property("pressed").toBool());
        QCOMPARE(opened(ui).size(), 1);
        QVERIFY(row->property("highlighted").toBool());
        QVERIFY(background->property("color").value<QColor>().alpha() > 0);
        auto *other = ui.find("newsRow_0")->property("background").value<QQuickItem *>();
        QCOMPARE(other->property("color").value<QColor>().alpha(), 0);
    }

    void titlesAreNeitherShortcutsNorMarkup()
    {
        UiDriver ui;
        QVERIFY(openFeed(ui, FeedService::variedFeedPath));
        QVERIFY(ui.waitFor("newsRow_0"));
        QVERIFY(showRow(ui, 7));
        QCOMPARE(ui.text("newsRowTitle_7"),
            QString("Tips & tricks: <b>not bold</b> &amp; &Alt shortcuts"));
        // As the control's text, the title's first "&" would make Alt+Space tap the row.
        ui.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(ui.window()));
        QTest::keyClick(ui.window(), Qt::Key_Space, Qt::AltModifier);
        QTest::keyClick(ui.window(), Qt::Key_A, Qt::AltModifier);
        ui.settle();
        QVERIFY(opened(ui).isEmpty());
    }

    void aRowWithoutAPageSaysSo()
    {
        UiDriver ui;
        QVERIFY(openFeed(ui, FeedService::variedFeedPath));
        QVERIFY(ui.waitFor("newsRow_0"));
        QVERIFY(!ui.find("newsRowPageNote_0"));
        QVERIFY(showRow(ui, 8)); // a javascript: link
        QCOMPARE(ui.text("newsRowPageNote_8"), QString("No web page to open"));
        QVERIFY(ui.tap("newsRow_8"));
        QVERIFY(opened(ui).isEmpty());
    }

    void emptyFeed()
    {
        UiDriver ui;
        QVERIFY(openFeed(ui, FeedService::emptyFeedPath));
        QTRY_COMPARE(ui.text("noNewsLabel"), QString("No news yet."));
        QVERIFY(!ui.find("newsBusyIndicator"));
        QVERIFY(!ui.find("failureBar"));
    }

    void failureAndRetry()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().service().setFault("getData", standin::Fault::Http500);
        QVERIFY(openNews(ui));
        QVERIFY(ui.waitFor("failureBar"));
        QVERIFY(ui.text("failureLabel").startsWith("Could not load the news."));
        QVERIFY(!ui.find("newsBusyIndicator"));
        QVERIFY(!ui.find("noNewsLabel"));

        ui.fixture().service().clearFaults();
        QVERIFY(ui.tap("retryBtn"));
        QVERIFY(ui.waitFor("newsRow_0"));
        QCOMPARE(ui.text("newsRowTitle_0"), QString("Orvane Mobile 1.0 is out"));
        QVERIFY(!ui.find("failureBar"));
    }
};

QTEST_MAIN(TestNewsUi)
#include "tst_newsui.moc"
