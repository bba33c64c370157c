#include "StandInData.h"
#include "UiDriver.h"
#include "account/SettingsView.h"
#include "app/Shell.h"
#include "core/application/Main.h"
#include "core/display/ColourScheme.h"
#include "core/display/DensityClass.h"
#include "core/display/TextScale.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/valueObjects/Keyword.h"
#include "research/KeywordView.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

// The real shell and screens, offscreen, driven by taps.
class TestShell : public QObject
{
    Q_OBJECT

private:
    // Signed in with the demo account, on the keyword list.
    // The source of a control's icon (a gadget of Qt's controls, read through its meta-object).
    static QUrl iconSource(const QQuickItem *control)
    {
        const QVariant icon = control->property("icon");
        const QMetaObject *gadget = icon.metaType().metaObject();
        if (!gadget)
            return {};
        return gadget->property(gadget->indexOfProperty("source"))
            .readOnGadget(icon.constData())
            .toUrl();
    }

    // The window's background, the page under the settings list and the controls' own style
    // are all of the dark colours, or all of the light ones.
    static void checkWindowIsDark(UiDriver &ui, bool dark)
    {
        const QColor page = ui.themeColour("page");
        QCOMPARE(page.lightness() < 128, dark);
        QCOMPARE(ui.window()->color(), page);
        QQuickItem *last = ui.find("helpBtn");
        QVERIFY(last);
        const QPointF below = last->mapToScene(QPointF(last->width() / 2, last->height() + 16));
        const QImage shown = ui.window()->grabWindow();
        const qreal scale = shown.width() / qreal(ui.window()->width());
        QCOMPARE(shown.pixelColor((below * scale).toPoint()), page);
        // Text drawn by the controls themselves follows too: light on dark, dark on light.
        auto *label = ui.find("aboutBtn")->property("contentItem").value<QQuickItem *>();
        QVERIFY(label);
        QCOMPARE(label->property("color").value<QColor>().lightness() > 128, dark);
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
        QVERIFY(ui.startSignedIn());
        // The splash has given way to them.
        const auto *splash = ui.window()->findChild<QQuickItem *>("splash");
        QVERIFY(splash);
        QTRY_VERIFY(!splash->isVisible());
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
        QVERIFY(ui.startSignedIn());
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

    // Every link of the app on a device without a browser (the offscreen platform has none):
    // the screen stays and says so, until the user moves on.
    void aLinkNoBrowserOpensSaysSo_data()
    {
        QTest::addColumn<QStringList>("route"); // taps, "type <field> <text>" and "wait <item>"
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::newRow("about") << QStringList {"tab_settings", "aboutBtn"} << "aboutLinkLabel"
                               << "About"
                               << "/orvane/";
        QTest::newRow("sign-up on the help page")
            << QStringList {"tab_settings", "helpBtn"} << "signupLinkLabel"
            << "Help"
            << "/signup";
        QTest::newRow("apps on the help page")
            << QStringList {"tab_settings", "helpBtn"} << "appLinkLabel"
            << "Help"
            << "/apps/";
        QTest::newRow("sign-up on the login screen")
            << QStringList {"tab_settings", "loginBtn", "wait usernameInput"}
            << "createNewAccountLabel"
            << "Login / SignUp"
            << "/signup";
        QTest::newRow("a news item") << QStringList {"tab_news", "wait newsRow_1"} << "newsRow_1"
                                     << "News"
                                     << "/2026/02/long-tail-keywords-why-three-words-beat-one/";
        QTest::newRow("upgrade") << QStringList {"user limited", "addKeywordBtn",
            "wait websiteInput", "type websiteInput www.example.com", "startSearchBtn",
            "wait upgradeBtn"} << "upgradeBtn"
                                 << "Upgrade Information"
                                 << "/upgrade";
    }

    void aLinkNoBrowserOpensSaysSo()
    {
        QFETCH(QStringList, route);
        QFETCH(QString, link);
        QFETCH(QString, title);
        QFETCH(QString, path);
        QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));

        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        if (route.first() == "user limited") {
            route.removeFirst();
            ui.fixture().storeCredentials(
                standin::seed::limitedUser, standin::seed::limitedPassword);
        } else {
            ui.fixture().storeCredentials(standin::seed::demoUser, standin::seed::demoPassword);
        }
        QVERIFY(ui.start() && ui.waitFor("keywordRow_0"));
        for (const QString &step : std::as_const(route)) {
            const QStringList words = step.split(' ');
            if (words[0] == "wait")
                QVERIFY2(ui.waitFor(words[1]), qPrintable(step));
            else if (words[0] == "type")
                QVERIFY2(ui.type(words[1], words[2]), qPrintable(step));
            else
                QVERIFY2(ui.tap(step), qPrintable(step));
        }
        QTRY_COMPARE_WITH_TIMEOUT(ui.title(), title, 8000);
        QVERIFY(ui.waitFor(link));
        QVERIFY(!ui.find("noticeBar"));

        // The real way to the browser, which the platform refuses.
        ui.app()->navigator()->browser()->setRecordOnly(false);
        QVERIFY(ui.tap(link));
        QCOMPARE(opened(ui).size(), 1);
        QCOMPARE(opened(ui).first().path(), path);
        QVERIFY(ui.waitFor("noticeLabel"));
        QCOMPARE(ui.text("noticeLabel"), QString("No browser could open the page."));
        // Told to a screen reader as an alert.
        QAccessible::setActive(true);
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(ui.find("noticeBar"));
        QVERIFY(told);
        QCOMPARE(told->role(), QAccessible::AlertMessage);
        QCOMPARE(told->text(QAccessible::Name), QString("No browser could open the page."));
        QCOMPARE(ui.title(), title); // the screen stays
        QVERIFY(ui.shoot("no-browser-" + QString(QTest::currentDataTag()).replace(' ', '-')));

        // Out of the way: in the window, over the screen, clear of the tab bar.
        const QRectF bar = ui.find("noticeBar")
                               ->mapRectToScene({0, 0, ui.find("noticeBar")->width(),
                                   ui.find("noticeBar")->height()});
        QVERIFY(QRectF(QPointF(), ui.window()->size()).contains(bar));
        if (QQuickItem *tabBar = ui.find("tabBar"))
            QVERIFY(bar.bottom() <= tabBar->mapToScene({0, 0}).y());

        // Its action puts the page's whole address on the clipboard and says so; the screen
        // stays, and the notice that says so has no action of its own.
        QGuiApplication::clipboard()->setText("something else");
        QCOMPARE(ui.text("noticeActionBtn"), QString("Copy link"));
        QVERIFY(ui.tap("noticeActionBtn"));
        QCOMPARE(QGuiApplication::clipboard()->text(), opened(ui).first().toString());
        QCOMPARE(ui.text("noticeLabel"), QString("Link copied"));
        QVERIFY(!ui.find("noticeActionBtn"));
        QCOMPARE(ui.title(), title);
        QCOMPARE(opened(ui).size(), 1); // copied, not tried again

        // Leaving the screen takes its notice along.
        if (ui.find("tabBar")) {
            QVERIFY(ui.tap("tab_keywords"));
        } else {
            QTest::keyClick(ui.window(), Qt::Key_Escape); // the device's back control
            ui.settle();
        }
        QVERIFY(ui.title() != title);
        QVERIFY(!ui.find("noticeBar"));
    }

    // Signing out in the scene: the row, the dialog that asks, the ways back out of it, and
    // the login screen it ends on.
    void signingOutAsksAndEndsOnTheLogin_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }

    void signingOutAsksAndEndsOnTheLogin()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        QVERIFY(ui.tap("tab_settings"));
        QVERIFY(ui.waitFor("signOutBtn"));
        QCOMPARE(ui.text("signOutBtn"), QString("Sign out"));
        QVERIFY(!ui.find("signOutConfirmBtn"));

        // The device's back control and Cancel keep everything.
        const auto ask = [&] {
            return ui.tap("signOutBtn") && ui.waitFor("signOutConfirmBtn")
                && ui.waitFor("signOutCancelBtn");
        };
        QVERIFY(ask());
        QVERIFY(ui.text("signOutText").contains("You are signed in as demo."));
        QVERIFY(ui.shoot("sign-out-dialog"));
        QTest::keyClick(ui.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(ui.waitPopUpGone());
        QCOMPARE(ui.title(), QString("Settings"));
        auto *settings = qobject_cast<SettingsView *>(ui.app()->navigator()->activeScreen());
        QVERIFY(settings);
        QVERIFY(!settings->signOutDialog->isVisible()); // told as Cancel
        QVERIFY(ask());
        QVERIFY(ui.tap("signOutCancelBtn"));
        QVERIFY(ui.waitPopUpGone());
        QCOMPARE(ui.title(), QString("Settings"));
        QCOMPARE(settings->loginBtn->text(), QString("demo"));
        QCOMPARE(ui.app()->pm()->value("username").toString(), QString("demo"));

        QVERIFY(ask());
        QVERIFY(ui.tap("signOutConfirmBtn"));
        QVERIFY(ui.waitFor("usernameInput"));
        QCOMPARE(ui.title(), QString("Login / SignUp"));
        QCOMPARE(ui.text("usernameInput"), QString());
        QCOMPARE(ui.text("passwordInput"), QString());
        QVERIFY(!ui.find("signOutConfirmBtn"));
        QVERIFY(!ui.find("tabBar"));
        QVERIFY(!ui.find("keywordRow_0"));
        QVERIFY(ui.shoot("signed-out"));
    }

    void theNoticeComesBackWhenTriedAgainAndGoesWhenTapped()
    {
        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        QVERIFY(ui.tap("tab_settings"));
        QVERIFY(ui.tap("aboutBtn"));
        ui.app()->navigator()->browser()->setRecordOnly(false);
        QVERIFY(ui.tap("aboutLinkLabel"));
        QVERIFY(ui.waitFor("noticeBar"));
        QQuickItem *bar = ui.find("noticeBar");
        QTRY_COMPARE_WITH_TIMEOUT(bar->opacity(), 1.0, 8000);
        QVERIFY(ui.tap("aboutLinkLabel"));
        QVERIFY(bar->opacity() < 1.0); // it shows again, so the second try shows
        QTRY_COMPARE_WITH_TIMEOUT(bar->opacity(), 1.0, 8000);
        QCOMPARE(opened(ui).size(), 2);
        QVERIFY(ui.tap("noticeBar"));
        QVERIFY(!ui.find("noticeBar"));
        QCOMPARE(ui.title(), QString("About"));
    }

    // Escape and Alt+Left act as the device's back control.
    void deviceBackKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }

    void deviceBackKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        QVERIFY(ui.tap("tab_settings"));
        QVERIFY(ui.tap("loginBtn"));
        QVERIFY(ui.waitFor("usernameInput"));
        QTest::keyClick(ui.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        ui.settle();
        QCOMPARE(ui.title(), QString("Settings"));
        QVERIFY(ui.tap("aboutBtn"));
        QCOMPARE(ui.title(), QString("About"));
        QTest::keyClick(ui.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        ui.settle();
        QCOMPARE(ui.title(), QString("Settings"));
        // The first screen of a tab stays.
        QTest::keyClick(ui.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        ui.settle();
        QCOMPARE(ui.title(), QString("Settings"));
    }

    // Run once per scale factor (see CMakeLists.txt): the tab icons come in the drawn density
    // nearest to the screen's.
    void densityClassFollowsTheScreen()
    {
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        const QString expected = factor == "2" ? "320" : factor == "1.5" ? "240" : "160";
        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        QQuickItem *tab = ui.find("tab_news");
        QVERIFY(tab);
        QCOMPARE(iconSource(tab), QUrl("qrc:/assets/news" + expected + ".png"));
    }

    // The window moved to a screen of another pixel ratio: every icon shows the drawings of
    // the new density, in the tab bar, the title bar and the rows.
    void iconsFollowAChangeOfDensity_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("to 1.5") << 1.5 << "240";
        QTest::newRow("to 2") << 2.0 << "320";
    }

    void iconsFollowAChangeOfDensity()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, suffix);
        if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
            QSKIP("runs at the screen's own ratio");
        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        QQuickItem *rowIcon = ui.find("keywordRowIcon_0");
        QVERIFY(rowIcon);
        QCOMPARE(rowIcon->property("source").toUrl(), QUrl("qrc:/assets/folder160.png"));

        ui.shell()->density()->setDevicePixelRatio(ratio);
        ui.settle();
        QCOMPARE(iconSource(ui.find("tab_news")), QUrl("qrc:/assets/news" + suffix + ".png"));
        QCOMPARE(iconSource(ui.find("addKeywordBtn")), QUrl("qrc:/assets/add" + suffix + ".png"));
        QCOMPARE(rowIcon->property("source").toUrl(), QUrl("qrc:/assets/folder" + suffix + ".png"));
    }

    // The theme kept from the last run shows from the start; a choice in Settings shows at once
    // on the whole window and is kept. This platform (offscreen) reports no dark mode.
    void themeFollowsTheChoice_data()
    {
        QTest::addColumn<QString>("kept"); // empty: the first run
        QTest::addColumn<bool>("darkAtStart");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("darkAfter");
        QTest::newRow("first run, Dark chosen") << "" << false << "Dark" << true;
        QTest::newRow("Dark kept, Light chosen") << "dark" << true << "Light" << false;
        QTest::newRow("Light kept, Dark chosen") << "light" << false << "Dark" << true;
        QTest::newRow("Dark kept, System chosen") << "dark" << true << "System" << false;
    }

    void themeFollowsTheChoice()
    {
        QFETCH(QString, kept);
        QFETCH(bool, darkAtStart);
        QFETCH(QString, chosen);
        QFETCH(bool, darkAfter);

        UiDriver ui;
        if (!kept.isEmpty())
            ui.fixture().storeSetting(ColourScheme::settingsKey, kept);
        QVERIFY(ui.startSignedIn());
        QVERIFY(ui.tap("tab_settings"));
        QVERIFY(ui.waitFor("themeSystemBtn"));
        const QString keptButton = kept == u"dark"
            ? "themeDarkBtn"
            : (kept == u"light" ? "themeLightBtn" : "themeSystemBtn");
        QVERIFY(ui.find(keptButton)->property("checked").toBool());
        checkWindowIsDark(ui, darkAtStart);

        const QString button = "theme" + chosen + "Btn";
        QVERIFY(ui.tap(button));
        ui.settle();
        checkWindowIsDark(ui, darkAfter);
        for (const char *other : {"themeLightBtn", "themeDarkBtn", "themeSystemBtn"})
            QCOMPARE(ui.find(other)->property("checked").toBool(), button == other);
        QCOMPARE(ui.app()->pm()->value(ColourScheme::settingsKey).toString(), chosen.toLower());
    }

    // A research's keyword is the title of its results; whatever it holds, the title bar lays
    // it out once, within the room between the bar's buttons, without a warning of the QML
    // engine (a binding loop, say): at the normal and a larger text size, and mirrored.
    void hardTitlesLayOutQuietly_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<qreal>("textScale");
        QTest::addColumn<bool>("mirrored");

        const QString hebrew = QString::fromUtf8("מילות מפתח לחיפוש מוצרים בחנות המקוונת");
        const QString emoji = QString::fromUtf8(
            "👟🏃‍♀️👟🏃‍♀️👟🏃‍♀️👟🏃‍♀️👟🏃‍♀️ "
            "running shoes 🔥");
        const QList<std::pair<const char *, QString>> titles {
            {"a formula with quotes and commas", "=HYPERLINK(\"http://x.example\",\"y\")"},
            {"an address", "https://www.example.com/a/very/long/path/to/some/page.html"},
            {"one long word", QString::fromUtf8("Donaudampfschifffahrtsgesellschaftskapitän")},
            {"a very long word", QString(120, u'w')},
            {"many short words",
                "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n "
                "o"},
            {"right to left", hebrew},
            {"right to left with a formula",
                QString::fromUtf8("=מילה(\"http://x.example\",\"א\")")},
            {"emoji", emoji},
            {"a line break", "two\nlines"},
            {"short", "shoes"},
        };
        for (const auto &[name, title] : titles) {
            QTest::addRow("%s", name) << title << 1.0 << false;
            QTest::addRow("%s, text 2x", name) << title << 2.0 << false;
        }
        QTest::newRow("a formula, mirrored") << titles.first().second << 1.0 << true;
        QTest::newRow("right to left, mirrored") << hebrew << 1.3 << true;
        QTest::newRow("nothing") << QString() << 1.0 << false;
    }

    void hardTitlesLayOutQuietly()
    {
        QFETCH(QString, title);
        QFETCH(qreal, textScale);
        QFETCH(bool, mirrored);
        // Any message of the QML engine about the scene fails the run.
        QTest::failOnWarning(QRegularExpression("qrc:/|QQml|[Bb]inding loop"));
        const QFont normalFont = QGuiApplication::font();
        TextScale::scaleDefaultFont(textScale);
        if (mirrored)
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([&] {
            QGuiApplication::setFont(normalFont);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });

        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        auto keyword = std::dynamic_pointer_cast<valueObjects::Keyword>(
            valueObjects::Keyword::staticEntityClass().create());
        QVERIFY(keyword);
        keyword->setUid(1);
        keyword->setKeyword(title);
        keyword->setComplete(true);
        ui.app()->navigator()->push(ui.app()->navigator()->activeScreen(),
            Screen::screenName<KeywordView>(), datamodel::entityVariant(keyword));
        QTRY_VERIFY(ui.find("deleteBtn"));
        ui.settle(200);
        QVERIFY2(ui.shell()->errors().isEmpty(), qPrintable(ui.shell()->errors().join('\n')));
        QCOMPARE(ui.title(), title);
        if (title.isEmpty())
            return;

        // Within the bar, between its buttons, which change sides when mirrored.
        const auto box = [&ui](const char *name) {
            const QQuickItem *item = ui.find(name);
            return item ? item->mapRectToScene({0, 0, item->width(), item->height()}) : QRectF();
        };
        const QRectF label = box("screenTitle");
        const QRectF bar = box("titleBar");
        const QRectF back = box("backBtn");
        const QRectF del = box("deleteBtn");
        QVERIFY(!label.isEmpty() && !back.isEmpty() && !del.isEmpty());
        QVERIFY(bar.contains(label));
        QVERIFY(mirrored ? label.right() <= back.left() : label.left() >= back.right());
        QVERIFY(mirrored ? label.left() >= del.right() : label.right() <= del.left());
        QVERIFY(ui.shoot("title-" + QString(QTest::currentDataTag()).replace(' ', '-')));
    }

    // The login button shows the stored user name exactly as stored: a button's own text would
    // take "&" for a shortcut mark and a label's default format would read markup. On the first
    // run nothing is stored and the label is empty; a screen reader then hears "Sign in". With
    // or without a label the button's body is drawn, and a tap leads to the login screen.
    void loginButtonShowsTheStoredUserName_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("first run") << QString() << "Sign in";
        QTest::newRow("the demo account")
            << QString(standin::seed::demoUser) << QString(standin::seed::demoUser);
        for (const char *name : {"a&&b", "&", "a&b&&c", "&&&", "<b>x</b>&amp;"})
            QTest::newRow(name) << QString(name) << QString(name);
    }

    void loginButtonShowsTheStoredUserName()
    {
        QFETCH(QString, user);
        QFETCH(QString, spoken);
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        if (!user.isEmpty()) {
            const bool demo = user == QLatin1String(standin::seed::demoUser);
            ui.fixture().storeCredentials(user, demo ? standin::seed::demoPassword : "refused");
        }
        QVERIFY(ui.start());
        ui.app()->navigator()->setCurrentTab(Main::SettingsTab);
        QVERIFY(ui.waitFor("loginBtnLabel"));
        ui.settle();

        QQuickItem *label = ui.find("loginBtnLabel");
        QCOMPARE(label->property("text").toString(), user);
        // Drawn as those very characters: as wide as they are in the label's font.
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        const qreal drawn = label->property("contentWidth").toReal();
        QVERIFY2(qAbs(drawn - metrics.horizontalAdvance(user)) < 1,
            qPrintable(QStringLiteral("%1 px drawn for %2 px")
                           .arg(drawn)
                           .arg(metrics.horizontalAdvance(user))));
        // No letter of a name becomes a shortcut of the button.
        QCOMPARE(ui.text("loginBtn"), QString());

        QAccessible::setActive(true);
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(ui.find("loginBtn"));
        QVERIFY(told);
        QCOMPARE(told->role(), QAccessible::Button);
        QCOMPARE(told->text(QAccessible::Name), spoken);

        // The body is there at its start, left of any label.
        const QImage button = ui.picture("loginBtn");
        const QPoint start(4 * button.devicePixelRatio(), button.height() / 2);
        QCOMPARE(button.pixelColor(start), ui.themeColour("primary"));

        QVERIFY(ui.tap("loginBtn"));
        QVERIFY(ui.waitFor("usernameInput"));
        QCOMPARE(ui.title(), QString("Login / SignUp"));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
