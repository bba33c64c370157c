#include "StandInData.h"
#include "UiDriver.h"
#include "core/navigation/Navigator.h"
#include "core/notices/Announcer.h"
#include "research/KeywordsView.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using namespace standin::seed;

// Researches that start and finish, as the user sees them in the real scene: the notice with
// its action, the marked row, the turning spinner.
class TestResearchNoticesUi : public QObject
{
    Q_OBJECT

private:
    static KeywordsView *list(UiDriver &ui)
    {
        return ui.fixture().screenOnTab<KeywordsView>(Main::KeywordsTab, 0);
    }

    static bool startSignedIn(UiDriver &ui)
    {
        if (!ui.startSignedIn() || !ui.rowReads(0, "Gardening"))
            return false;
        // The window is the one the user looks at.
        ui.window()->requestActivate();
        return QTest::qWaitForWindowActive(ui.window());
    }

    static int rowOf(UiDriver &ui, const QString &label)
    {
        for (int row = 0; ui.find(QStringLiteral("keywordRow_%1").arg(row)); ++row) {
            if (ui.label(QStringLiteral("keywordRow_%1").arg(row)) == label)
                return row;
        }
        return -1;
    }

    static QString rowName(int row) { return QStringLiteral("keywordRow_%1").arg(row); }

private slots:
    void initTestCase() { QQuickStyle::setStyle("Material"); }

    // A research that finishes while the user is elsewhere in the app: the notice names it,
    // and its Open shows its results over the list, on the keywords tab.
    void theNoticeOfAFinishedResearchOpensIt_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("on the list") << int(Main::KeywordsTab);
        QTest::newRow("on the news tab") << int(Main::NewsTab);
        QTest::newRow("on the settings tab") << int(Main::SettingsTab);
    }

    void theNoticeOfAFinishedResearchOpensIt()
    {
        QFETCH(int, tab);
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().service().setResearchDuration(std::chrono::milliseconds(1500));
        QVERIFY(startSignedIn(ui));
        QVERIFY(ui.app()->announcer()->windowActive());
        ui.app()->navigator()->setCurrentTab(tab);
        ui.settle(1600);
        list(ui)->refreshTimerHandler();
        QVERIFY(ui.waitFor("noticeActionBtn"));
        // Both running researches of the root are done by this poll; the notice names one.
        const QString notice = ui.text("noticeLabel");
        QVERIFY2(
            notice == "“home espresso machine” is ready" || notice == "“standing desk” is ready",
            qPrintable(notice));
        QCOMPARE(ui.text("noticeActionBtn"), QString("Open"));
        ui.shoot("notice-ready");
        QVERIFY(ui.tap("noticeActionBtn"));
        QTRY_COMPARE(ui.title(), notice.section(u'”', 0, 0).mid(1));
        QCOMPARE(ui.app()->navigator()->currentTab(), int(Main::KeywordsTab));
        QVERIFY(!ui.find("noticeBar"));
    }

    // A tap on the notice beside its action puts it away and opens nothing.
    void aTapBesideTheActionPutsTheNoticeAway()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        QVERIFY(startSignedIn(ui));
        bool opened = false;
        ui.app()->navigator()->showNotice("Something is ready", "Open", [&] { opened = true; });
        QVERIFY(ui.waitFor("noticeLabel"));
        QVERIFY(ui.tap("noticeLabel"));
        QTRY_VERIFY(!ui.find("noticeBar"));
        QVERIFY(!opened);
    }

    // A research just started: the list returns to the root, scrolls its row into view and
    // lights it up for a moment, and says so.
    void aStartedResearchIsMarked()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        QVERIFY(startSignedIn(ui));
        QVERIFY(ui.tap(rowName(0))); // Gardening: the new row is to be found from a group
        QVERIFY(ui.rowReads(0, ".."));
        QVERIFY(ui.tap("addKeywordBtn"));
        QVERIFY(ui.waitFor("phraseInput"));
        QVERIFY(ui.type("phraseInput", "terracotta planters"));
        QVERIFY(ui.tap("startSearchBtn"));
        QTRY_COMPARE(ui.title(), QString("Keywords"));
        QTRY_VERIFY(list(ui)->markedRow() >= 0);
        const int row = list(ui)->markedRow();
        QCOMPARE(ui.label(rowName(row)), QString("terracotta planters"));
        QCOMPARE(ui.text("noticeLabel"), QString("Research started"));
        // In view, lit, and unlit again a little after the mark is lifted.
        QQuickItem *rows = ui.find("keywordsList");
        QQuickItem *item = ui.find(rowName(row));
        QVERIFY(item);
        const QRectF shown = item->mapRectToItem(rows, item->boundingRect());
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= rows->height() + 0.5,
            qPrintable(QString("row at %1..%2 of %3")
                           .arg(shown.top())
                           .arg(shown.bottom())
                           .arg(rows->height())));
        // Nor under the notice.
        QQuickItem *notice = ui.find("noticeBar");
        QVERIFY(notice);
        const QRectF noticeShown = notice->mapRectToScene(notice->boundingRect());
        const QRectF rowShown = item->mapRectToScene(item->boundingRect());
        QVERIFY2(!noticeShown.intersects(rowShown),
            qPrintable(QString("row to %1, notice from %2")
                           .arg(rowShown.bottom())
                           .arg(noticeShown.top())));
        QTRY_VERIFY(ui.find(QStringLiteral("keywordRowMark_%1").arg(row)));
        ui.settle(300);
        ui.shoot("marked-row");
        QTRY_COMPARE_WITH_TIMEOUT(list(ui)->markedRow(), -1, KeywordsView::markMs + 1000);
        QTRY_VERIFY(!ui.find(QStringLiteral("keywordRowMark_%1").arg(row)));
    }

    // The spinner of a running research turns while it is seen, and stands still otherwise.
    void theSpinnerTurnsOnlyWhileSeen_data()
    {
        QTest::addColumn<QString>("hiddenBy");
        QTest::newRow("another tab") << "tab";
        QTest::newRow("a screen over the list") << "push";
        QTest::newRow("the window minimised") << "minimised";
        QTest::newRow("the row scrolled away") << "scrolled";
    }

    void theSpinnerTurnsOnlyWhileSeen()
    {
        QFETCH(QString, hiddenBy);
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().service().setResearchDuration(std::chrono::minutes(10));
        QVERIFY(startSignedIn(ui));
        const int row = rowOf(ui, "home espresso machine");
        QVERIFY(row >= 0);
        const QString icon = QStringLiteral("keywordRowIcon_%1").arg(row);
        const QImage first = ui.picture(icon);
        ui.settle(250);
        QVERIFY2(ui.picture(icon) != first, "the spinner stands still");
        QVERIFY(ui.find(rowName(row))->property("spinning").toBool());

        QPointer<QQuickItem> item = ui.find(rowName(row));
        if (hiddenBy == "tab") {
            QVERIFY(ui.tap("tab_news"));
        } else if (hiddenBy == "push") {
            QVERIFY(ui.tap("addKeywordBtn"));
            QVERIFY(ui.waitFor("phraseInput"));
        } else if (hiddenBy == "minimised") {
            ui.window()->showMinimized();
            QTRY_VERIFY(!ui.app()->announcer()->windowActive());
        } else {
            auto *rows = qobject_cast<QQuickItem *>(ui.find("keywordsList"));
            // Lower than the row: every other row is out of view below it.
            ui.window()->resize(ui.window()->width(), int(rows->y() + item->height() * 1.5));
            ui.settle(100);
            QMetaObject::invokeMethod(rows, "positionViewAtEnd");
            ui.settle(100);
        }
        ui.settle(100);
        // A row scrolled far enough away may have gone with its timer.
        QVERIFY(item || hiddenBy == "scrolled");
        QVERIFY(!item || !item->property("spinning").toBool());
    }
};

QTEST_MAIN(TestResearchNoticesUi)
#include "tst_researchnoticesui.moc"
