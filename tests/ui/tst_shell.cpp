#include "BrowserOpener.h"
#include "Main.h"
#include "Navigator.h"
#include "UiDriver.h"

#include <QDir>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

// The real shell and screens, offscreen, driven by taps.
class TestShell : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir config;

    void storeUserName(const QString &name)
    {
        QSettings ini(config.filePath("Orvane/OrvaneMobile.ini"), QSettings::IniFormat);
        ini.setValue("username", name);
    }

    QList<QUrl> opened(UiDriver &ui) const
    {
        return ui.app()->navigator()->browser()->openedUrls();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QQuickStyle::setStyle("Material");
    }

    void init() { QDir(config.path()).removeRecursively(), QDir().mkpath(config.path()); }

    void tabsShowTheirFirstScreens()
    {
        UiDriver ui;
        QVERIFY(ui.start());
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
        QVERIFY(ui.start());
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

    void loginButtonShowsTheStoredUserName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "alice";
        QTest::newRow("spaces and accents kept") << "  Zoë Müller ";
    }

    void loginButtonShowsTheStoredUserName()
    {
        QFETCH(QString, stored);
        storeUserName(stored);
        UiDriver ui;
        QVERIFY(ui.start());
        QVERIFY(ui.tap("tab_settings"));
        QCOMPARE(ui.text("loginBtn"), stored);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
