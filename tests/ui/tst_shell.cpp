#include "Main.h"
#include "StandInData.h"
#include "UiDriver.h"
#include "platform/navigation/BrowserOpener.h"
#include "platform/navigation/Navigator.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

// The real shell and screens, offscreen, driven by taps.
class TestShell : public QObject
{
    Q_OBJECT

private:
    // Signed in with the demo account, on the keyword list.
    static bool startSignedIn(UiDriver &ui)
    {
        if (!ui.fixture().startService())
            return false;
        ui.fixture().storeCredentials(standin::seed::demoUser, standin::seed::demoPassword);
        return ui.start() && ui.waitFor("keywordRow_0");
    }

    QList<QUrl> opened(UiDriver &ui) const
    {
        return ui.app()->navigator()->browser()->openedUrls();
    }

private slots:
    void initTestCase() { QQuickStyle::setStyle("Material"); }

    void tabsShowTheirFirstScreens()
    {
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QCOMPARE(ui.title(), QString("Keywords"));
        QVERIFY(ui.find("addKeywordBtn"));
        QVERIFY(ui.tap("tab_news"));
        QCOMPARE(ui.title(), QString("News"));
        QVERIFY(!ui.find("addKeywordBtn"));
        QVERIFY(ui.tap("tab_settings"));
        QCOMPARE(ui.title(), QString("Settings"));
        QVERIFY(ui.find("loginBtn"));
        QVERIFY(ui.tap("tab_keywords"));
        QCOMPARE(ui.title(), QString("Keywords"));
    }

    void infoPagesHideTheTabBarAndOpenTheirLinks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("about") << "aboutBtn"
                               << "About"
                               << "aboutLinkLabel" << QUrl(ORVANE_MAKER_SITE "/orvane/");
        QTest::newRow("sign-up") << "helpBtn"
                                 << "Help"
                                 << "signupLinkLabel" << QUrl(ORVANE_PRODUCT_SITE "/signup");
        QTest::newRow("apps") << "helpBtn"
                              << "Help"
                              << "appLinkLabel" << QUrl(ORVANE_MAKER_SITE "/apps/");
    }

    void infoPagesHideTheTabBarAndOpenTheirLinks()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, link);
        QFETCH(QUrl, address);

        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QVERIFY(ui.tap("tab_settings"));
        QVERIFY(ui.tap(button));
        QCOMPARE(ui.title(), title);
        QVERIFY(!ui.find("tabBar"));
        QVERIFY(ui.tap(link));
        QCOMPARE(opened(ui), QList<QUrl> {address});
        QCOMPARE(ui.title(), title);
        QVERIFY(ui.tap("backBtn"));
        QCOMPARE(ui.title(), QString("Settings"));
        QVERIFY(ui.find("tabBar"));
    }

    // Run once per scale factor (see CMakeLists.txt): the tab icons come in the drawn density
    // nearest to the screen's.
    void densityClassFollowsTheScreen()
    {
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        const QString expected = factor == "2" ? "320" : factor == "1.5" ? "240" : "160";
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QQuickItem *tab = ui.find("tab_news");
        QVERIFY(tab);
        // The icon is a gadget of Qt's controls; its source is read through its meta-object.
        const QVariant icon = tab->property("icon");
        const QMetaObject *gadget = icon.metaType().metaObject();
        QVERIFY(gadget);
        const QUrl source = gadget->property(gadget->indexOfProperty("source"))
                                .readOnGadget(icon.constData())
                                .toUrl();
        QCOMPARE(source, QUrl("qrc:/assets/news" + expected + ".png"));
    }

    void loginButtonShowsTheStoredUserName()
    {
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QVERIFY(ui.tap("tab_settings"));
        QCOMPARE(ui.text("loginBtn"), QString(standin::seed::demoUser));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
