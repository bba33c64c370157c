#include "StandInData.h"
#include "UiDriver.h"
#include "core/network/PendingCallHolder.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using namespace standin::seed;
using standin::Fault;

// What the user sees while a call is on its way in the real scene: a busy indicator on the
// control that started it, and a Retry that visibly tries again even when the service fails
// again at once. With ORVANE_SCREENSHOT_DIR set, pictures of the waits are saved there.
class TestWaitingUi : public QObject
{
    Q_OBJECT

private:
    // The colour that tints the icon of a button.
    static QColor iconColour(QQuickItem *button)
    {
        QQmlExpression expression(qmlContext(button), button, "icon.color");
        return expression.evaluate().value<QColor>();
    }

    static bool running(UiDriver &ui, const char *indicator)
    {
        QQuickItem *item = ui.find(indicator);
        return item && item->property("running").toBool();
    }

    // Brings the screen of the case to its failure bar: the call fails with status 500.
    static bool reachFailure(UiDriver &ui, const QString &screen)
    {
        standin::StandInService &service = ui.fixture().service();
        if (screen == "keyword list") {
            service.setFault("getKeywords", Fault::Http500);
            ui.fixture().storeCredentials(demoUser, demoPassword);
            return ui.start() && ui.waitFor("failureBar");
        }
        if (screen == "news") {
            service.setFault("getData", Fault::Http500);
            ui.fixture().storeCredentials(demoUser, demoPassword);
            return ui.start() && ui.tap("tab_news") && ui.waitFor("failureBar");
        }
        ui.fixture().storeCredentials(demoUser, demoPassword);
        if (!ui.start() || !ui.rowReads(3, "keyword research tool"))
            return false;
        if (screen == "results") {
            service.setFault("getResults", Fault::Http500);
            return ui.tap("keywordRow_3") && ui.waitFor("failureBar");
        }
        service.setFault("addKeyword", Fault::Http500);
        return ui.tap("addKeywordBtn") && ui.waitFor("phraseInput")
            && ui.type("phraseInput", "garden hose") && ui.tap("startSearchBtn")
            && ui.waitFor("failureBar");
    }

private slots:
    void initTestCase() { QQuickStyle::setStyle("Material"); }

    void aPendingDeleteShowsBusyInTheBar()
    {
        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        QVERIFY(ui.rowReads(7, "salt & pepper grinder"));
        QVERIFY(ui.tap("keywordRow_7"));
        QVERIFY(ui.waitFor("resultRow_0"));
        QVERIFY(!ui.find("deleteBtnBusyIndicator"));
        QQuickItem *button = ui.find("deleteBtn");
        QCOMPARE(iconColour(button), ui.themeColour("textOnPrimary"));

        ui.fixture().service().setSlowAnswerDelay(std::chrono::milliseconds(1500));
        ui.fixture().service().setFault("delKeyword", Fault::SlowAnswer);
        QVERIFY(ui.tap("deleteBtn"));
        QVERIFY(running(ui, "deleteBtnBusyIndicator"));
        QVERIFY(!button->isEnabled());
        // The icon gives way to the indicator, faded as a disabled bar button is.
        QCOMPARE(iconColour(button), ui.themeColour("disabledOnPrimary"));
        QVERIFY(ui.shoot("delete-pending"));

        QVERIFY(ui.rowReads(7, "café crème brûlée"));
        QCOMPARE(ui.fixture().requestCount("delKeyword"), 1);
    }

    void aStartingResearchShowsBusyOnItsButton()
    {
        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        QVERIFY(ui.tap("addKeywordBtn"));
        QVERIFY(ui.type("phraseInput", "garden hose"));
        QVERIFY(!ui.find("startBusyIndicator"));
        ui.fixture().service().setSlowAnswerDelay(std::chrono::milliseconds(1500));
        ui.fixture().service().setFault("addKeyword", Fault::SlowAnswer);
        QVERIFY(ui.tap("startSearchBtn"));
        QVERIFY(running(ui, "startBusyIndicator"));
        QQuickItem *button = ui.find("startSearchBtn");
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->property("contentItem").value<QQuickItem *>()->property("color"),
            QVariant(ui.themeColour("disabledText")));
        QVERIFY(ui.shoot("start-pending"));
        QTRY_COMPARE_WITH_TIMEOUT(ui.title(), QString("Keywords"), 8000);
        QCOMPARE(ui.fixture().requestCount("addKeyword"), 1);
    }

    void retryThatFailsAtOnceShowsTheAttempt_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("busyIndicator");
        QTest::newRow("keyword list") << "keyword list"
                                      << "keywordsBusyIndicator";
        QTest::newRow("results") << "results"
                                 << "keywordBusyIndicator";
        QTest::newRow("new research") << "new research"
                                      << "startBusyIndicator";
        QTest::newRow("news") << "news"
                              << "newsBusyIndicator";
    }

    // The service fails again within milliseconds. Without a pause the bar would be back
    // before the next frame, and the tap would seem to have done nothing.
    void retryThatFailsAtOnceShowsTheAttempt()
    {
        QFETCH(QString, screen);
        QFETCH(QString, busyIndicator);
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        bool watching = false;
        int framesTrying = 0;
        ui.onEveryFrame([&] {
            if (watching && !ui.find("failureBar") && ui.find(busyIndicator))
                ++framesTrying;
        });
        QVERIFY(reachFailure(ui, screen));
        const QString failure = ui.text("failureLabel");
        QVERIFY(!failure.isEmpty());

        watching = true;
        QElapsedTimer sinceTap;
        sinceTap.start();
        QVERIFY(ui.tap("retryBtn"));
        QVERIFY(ui.waitFor("failureBar"));
        const qint64 away = sinceTap.elapsed();
        watching = false;
        QCOMPARE(ui.text("failureLabel"), failure);
        QVERIFY2(framesTrying > 0, "no frame showed the attempt");
        QVERIFY2(
            away >= PendingCallHolder::repeatedFaultMs * 9 / 10, qPrintable(QString::number(away)));
        QVERIFY(!ui.find(busyIndicator));
    }
};

QTEST_MAIN(TestWaitingUi)
#include "tst_waitingui.moc"
