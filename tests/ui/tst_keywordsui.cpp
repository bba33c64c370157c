#include "StandInData.h"
#include "UiDriver.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

using namespace standin::seed;

// Signing in and browsing the keyword list in the real scene, by taps and typing.
class TestKeywordsUi : public QObject
{
    Q_OBJECT

private:
    static bool rowReads(UiDriver &ui, int row, const QString &label)
    {
        return QTest::qWaitFor(
            [&] { return ui.label(QStringLiteral("keywordRow_%1").arg(row)) == label; }, 8000);
    }

private slots:
    void initTestCase() { QQuickStyle::setStyle("Material"); }

    void storedCredentialsShowTheRows()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().storeCredentials(demoUser, demoPassword);
        QVERIFY(ui.start());
        QVERIFY(rowReads(ui, 0, "Gardening"));
        QVERIFY(rowReads(ui, 3, "keyword research tool"));
        QCOMPARE(ui.title(), QString("Keywords"));
        QVERIFY(!ui.find("noResultsLabel"));
    }

    void busyFromTheFirstFrameUntilTheRows()
    {
        // Slow answers keep the sign-in and the first list call pending for many frames.
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        standin::StandInService &service = ui.fixture().service();
        service.setSlowAnswerDelay(std::chrono::milliseconds(700));
        service.setFault("getAccount", standin::Fault::SlowAnswer);
        service.setFault("getKeywords", standin::Fault::SlowAnswer);
        ui.fixture().storeCredentials(demoUser, demoPassword);
        int framesBeforeRows = 0;
        QStringList framesWithoutIndicator;
        bool rowsShown = false;
        ui.onEveryFrame([&] {
            if (rowsShown || (rowsShown = ui.find("keywordRow_0") != nullptr))
                return;
            ++framesBeforeRows;
            if (!ui.find("keywordsBusyIndicator"))
                framesWithoutIndicator << QString("frame %1 (getAccount %2, getKeywords %3)")
                                              .arg(framesBeforeRows)
                                              .arg(ui.fixture().requestCount("getAccount"))
                                              .arg(ui.fixture().requestCount("getKeywords"));
        });
        QVERIFY(ui.start());
        QVERIFY(rowReads(ui, 0, "Gardening"));
        QVERIFY(framesBeforeRows > 0);
        QVERIFY2(framesWithoutIndicator.isEmpty(), qPrintable(framesWithoutIndicator.join(", ")));
        QCOMPARE(ui.fixture().requestCount("getAccount"), 1);
        QTRY_VERIFY(!ui.find("keywordsBusyIndicator"));
    }

    void signInOnTheLoginScreen()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        QVERIFY(ui.start());
        QVERIFY(ui.waitFor("usernameInput"));
        QCOMPARE(ui.title(), QString("Login / SignUp"));
        QVERIFY(!ui.find("tabBar"));
        QVERIFY(!ui.find("backBtn"));

        QVERIFY(ui.type("usernameInput", demoUser));
        QVERIFY(ui.type("passwordInput", "wrong"));
        QVERIFY(ui.tap("loginBtn"));
        QTRY_COMPARE(ui.text("errLabel"), QString("Wrong user name or password."));

        QVERIFY(ui.type("passwordInput", demoPassword));
        QVERIFY(ui.tap("loginBtn"));
        QVERIFY(rowReads(ui, 0, "Gardening"));
        QCOMPARE(ui.title(), QString("Keywords"));
        QVERIFY(ui.find("tabBar"));
    }

    void openAGroupAndClimbBack()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().storeCredentials(demoUser, demoPassword);
        QVERIFY(ui.start());
        QVERIFY(rowReads(ui, 0, "Gardening"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(rowReads(ui, 0, ".."));
        QVERIFY(rowReads(ui, 1, "Vegetables"));
        QVERIFY(ui.tap("keywordRow_1"));
        QVERIFY(rowReads(ui, 1, "Tomatoes"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(rowReads(ui, 1, "Vegetables"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(rowReads(ui, 0, "Gardening"));
    }
};

QTEST_MAIN(TestKeywordsUi)
#include "tst_keywordsui.moc"
