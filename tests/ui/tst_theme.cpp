#include "Contrast.h"
#include "StandInData.h"
#include "UiDriver.h"
#include "core/application/Main.h"
#include "core/display/ColourScheme.h"
#include "core/display/DensityClass.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

#include "app/QmlModules.h"

// Every colour set of the theme keeps its pairs readable: texts and placeholders at least
// 4.5:1 against what they stand on, icons and the lines of controls at least 3:1, as WCAG 2
// measures them. Disabled colours must be fainter than any enabled one of their kind, or a
// disabled control looks usable, yet still be seen.
class TestTheme : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_probe;

    QObject *theme() const { return m_probe->property("theme").value<QObject *>(); }

    // The theme's colour sets by name: each property that holds an object naming the colours.
    QList<std::pair<QString, QObject *>> colourSets() const
    {
        QList<std::pair<QString, QObject *>> sets;
        const QMetaObject *meta = theme()->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            auto *set = property.read(theme()).value<QObject *>();
            if (set && set->metaObject()->indexOfProperty("primary") >= 0
                && QString(property.name()) != "colours")
                sets.append({QString(property.name()), set});
        }
        return sets;
    }

    static QColor colour(QObject *set, const char *name)
    {
        const QVariant value = set->property(name);
        if (!value.isValid())
            qFatal("the colour set names no colour %s", name);
        return value.value<QColor>();
    }

    // A background that is itself translucent shows laid over the page.
    static QColor shownBackground(QObject *set, const char *name)
    {
        return Contrast::over(colour(set, name), colour(set, "page"));
    }

    // The picture the app shows for a colour set, laid on the set's page as a screen shows it.
    static QImage onPage(const QString &source, QObject *set)
    {
        const QString shown = DensityClass().picture(source, set->property("dark").toBool());
        QImage picture(QString(shown).remove(0, 3)); // qrc:/ as :/
        if (picture.isNull())
            qFatal("no picture %s", qPrintable(shown));
        QImage screen(picture.size(), QImage::Format_RGB32);
        screen.fill(colour(set, "page"));
        QPainter(&screen).drawImage(0, 0, picture);
        return screen;
    }

    // How a control is drawn, as the window shows it: a label or an icon, or a button filled
    // with a colour of its own around its label.
    enum class Drawing { Label, Icon, Filled };

    static QImage shown(UiDriver &ui, const QQuickItem *item)
    {
        const QImage window = ui.window()->grabWindow();
        const qreal scale = window.devicePixelRatio();
        const QRectF box = item->mapRectToScene({0, 0, item->width(), item->height()});
        return window.copy(QRectF(box.topLeft() * scale, box.size() * scale).toRect());
    }

    // What the control shows (its content item where it has one, else itself), measured
    // against the colour that fills most of the control, or of its body where it is filled.
    // Says what falls short, or nothing.
    static QString measure(UiDriver &ui, const QString &name, Drawing drawing)
    {
        QQuickItem *control = ui.find(name);
        if (!control)
            return name + QStringLiteral(" is not shown");
        auto *content = control->property("contentItem").value<QQuickItem *>();
        auto *body = control->property("background").value<QQuickItem *>();
        const QColor ground
            = Contrast::commonest(shown(ui, drawing == Drawing::Filled && body ? body : control));
        QStringList faults;
        if (drawing == Drawing::Filled) {
            const double ratio = Contrast::ratio(ground, ui.themeColour("page"));
            if (ratio < 3)
                faults << QStringLiteral("its body %1 stands out at %2:1 from the page")
                              .arg(ground.name())
                              .arg(ratio, 0, 'f', 2);
        }
        const double needed = drawing == Drawing::Icon ? 3 : 4.5;
        const double ratio = Contrast::strongest(shown(ui, content ? content : control), ground);
        if (ratio < needed)
            faults << QStringLiteral("it reads at %1:1 on %2")
                          .arg(ratio, 0, 'f', 2)
                          .arg(ground.name());
        return faults.isEmpty() ? QString() : name + QStringLiteral(": ") + faults.join(u"; ");
    }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle("Material");
        m_engine.addImportPath("qrc:/");
        QQmlComponent component(&m_engine);
        component.setData("import QtQml\nimport Orvane.Ui\nQtObject { readonly property QtObject "
                          "theme: Theme }",
            QUrl());
        m_probe.reset(component.create());
        QVERIFY2(m_probe, qPrintable(component.errorString()));
        QVERIFY(theme());
    }

    void theSetInUseIsOneOfTheSets()
    {
        auto *inUse = theme()->property("colours").value<QObject *>();
        QVERIFY(inUse);
        bool found = false;
        for (const auto &[name, set] : colourSets())
            found = found || set == inUse;
        QVERIFY(found);
        QVERIFY(!colourSets().isEmpty());
        // The flat names the screens read are those of the set in use.
        QCOMPARE(
            theme()->property("placeholderText").value<QColor>(), colour(inUse, "placeholderText"));
    }

    void pairsAreReadable_data()
    {
        QTest::addColumn<QByteArray>("foreground");
        QTest::addColumn<QByteArray>("background");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("below"); // 0: no upper bound

        const double text = 4.5, graphic = 3;
        QTest::newRow("body text") << QByteArray("text") << QByteArray("page") << text << 0.0;
        QTest::newRow("captions, unselected tab icons and labels")
            << QByteArray("secondaryText") << QByteArray("page") << text << 0.0;
        QTest::newRow("placeholders")
            << QByteArray("placeholderText") << QByteArray("page") << text << 0.0;
        QTest::newRow("links") << QByteArray("link") << QByteArray("page") << text << 0.0;
        QTest::newRow("errors") << QByteArray("error") << QByteArray("page") << text << 0.0;
        QTest::newRow("headings, the selected tab")
            << QByteArray("primary") << QByteArray("page") << text << 0.0;
        QTest::newRow("title bar texts and icons, busy indicators on raised buttons")
            << QByteArray("textOnPrimary") << QByteArray("primary") << text << 0.0;
        QTest::newRow("failure bar text")
            << QByteArray("failureBarText") << QByteArray("failureBar") << text << 0.0;
        QTest::newRow("Retry on the failure bar")
            << QByteArray("failureBarAction") << QByteArray("failureBar") << text << 0.0;
        QTest::newRow("a result's message line")
            << QByteArray("resultListMessage") << QByteArray("page") << text << 0.0;
        QTest::newRow("line under a field or a choice")
            << QByteArray("outline") << QByteArray("page") << graphic << 0.0;
        QTest::newRow("focused field's line, busy indicators")
            << QByteArray("accent") << QByteArray("page") << graphic << 0.0;
        QTest::newRow("the chart's dots of the lowest niche")
            << QByteArray("chartLowNiche") << QByteArray("page") << graphic << 0.0;
        QTest::newRow("the chart's dots of the highest niche")
            << QByteArray("chartHighNiche") << QByteArray("page") << graphic << 0.0;

        QTest::newRow("disabled texts and hints")
            << QByteArray("disabledText") << QByteArray("page") << 1.5 << text;
        QTest::newRow("disabled field's line")
            << QByteArray("disabledOutline") << QByteArray("page") << 1.2 << graphic;
        QTest::newRow("disabled raised button")
            << QByteArray("disabledButton") << QByteArray("page") << 1.1 << graphic;
        QTest::newRow("label of a disabled raised button")
            << QByteArray("disabledText") << QByteArray("disabledButton") << 1.5 << text;
        QTest::newRow("disabled title bar icon")
            << QByteArray("disabledOnPrimary") << QByteArray("primary") << 1.5 << graphic;
    }

    void pairsAreReadable()
    {
        QFETCH(QByteArray, foreground);
        QFETCH(QByteArray, background);
        QFETCH(double, minimum);
        QFETCH(double, below);
        for (const auto &[name, set] : colourSets()) {
            const double ratio = Contrast::ratio(
                colour(set, foreground.constData()), shownBackground(set, background.constData()));
            const QString says = QStringLiteral("%1 set: %2 on %3 is %4:1")
                                     .arg(name, foreground, background)
                                     .arg(ratio, 0, 'f', 2);
            QVERIFY2(ratio >= minimum, qPrintable(says));
            if (below > 0)
                QVERIFY2(ratio < below, qPrintable(says));
        }
    }

    // The drawn pictures that stand on the page keep 3:1 in every set, each set showing its own
    // drawing where it has one. A rating image says its level by its lit bars alone: the unlit
    // ones stay faint (below 3:1, yet seen), so that no level reads as a higher one.
    void picturesStandOutOnEveryPage_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("lit");
        for (const char *icon : {"folder", "folderup", "key", "spinner", "ruby"}) {
            for (int dpi : {160, 240, 320}) {
                const QString name = QStringLiteral("%1%2").arg(icon).arg(dpi);
                QTest::newRow(qPrintable(name))
                    << QStringLiteral("qrc:/assets/%1.png").arg(name) << true;
            }
        }
        for (int niche : {0, 25, 50, 75, 100}) {
            for (int competition : {0, 25, 50, 75, 100}) {
                const QString name = QStringLiteral("bars_%1_%2").arg(niche).arg(competition);
                QTest::newRow(qPrintable(name)) << QStringLiteral("qrc:/assets/%1.png").arg(name)
                                                << (niche > 0 || competition > 0);
            }
        }
    }

    void picturesStandOutOnEveryPage()
    {
        QFETCH(QString, source);
        QFETCH(bool, lit);
        for (const auto &[name, set] : colourSets()) {
            const double ratio = Contrast::strongest(onPage(source, set), colour(set, "page"));
            const QString says = QStringLiteral("%1 set: %2 stands out at %3:1")
                                     .arg(name, source)
                                     .arg(ratio, 0, 'f', 2);
            if (lit) {
                QVERIFY2(ratio >= 3, qPrintable(says));
            } else {
                QVERIFY2(ratio < 3, qPrintable(says));
                QVERIFY2(ratio >= 1.2, qPrintable(says));
            }
        }
    }

    // The splash's glyph stands out on its own ground in every set's drawing.
    void splashGlyphStandsOut()
    {
        for (const auto &[name, set] : colourSets()) {
            const QImage splash = onPage(QStringLiteral("qrc:/assets/splash.png"), set);
            const QColor ground = splash.pixelColor(0, 0);
            const double ratio = Contrast::strongest(splash, ground);
            QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1 set: %2:1").arg(name).arg(ratio)));
        }
    }

    // Every kind of button the app draws, as the real scene draws it on its screen: filled
    // buttons, flat ones, bar and tool buttons, tabs, rows that act as buttons, radio rows,
    // link labels, the picker's rows and close label, menu entries, the failure bar's Retry
    // and the notice that a tap puts away. A label reads at 4.5:1 against what it stands on,
    // an icon at 3:1, and a filled button's body stands out at 3:1 from the page.
    void buttonsReadOnTheirScreens_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void buttonsReadOnTheirScreens()
    {
        using namespace standin::seed;
        QFETCH(QString, theme);
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        ui.fixture().storeSetting(ColourScheme::settingsKey, theme);
        // The first load of the news fails, for its failure bar.
        ui.fixture().service().setFault("getData", standin::Fault::Http500);
        QVERIFY(ui.start());
        // Without a browser a link says so on the notice bar.
        ui.app()->navigator()->browser()->setRecordOnly(false);
        QStringList faults;
        auto check = [&](const char *name, Drawing drawing) {
            ui.settle(250); // pop-ups and notices fade in, pressed buttons fade back
            const QString fault = measure(ui, QString::fromLatin1(name), drawing);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 theme, %2").arg(theme, fault);
        };
        auto open = [&](const char *control, const char *shown) {
            return ui.tap(QString::fromLatin1(control)) && ui.waitFor(QString::fromLatin1(shown));
        };

        QVERIFY(ui.waitFor("usernameInput"));
        QVERIFY(ui.type("usernameInput", demoUser));
        QVERIFY(ui.type("passwordInput", demoPassword));
        check("loginBtn", Drawing::Filled);
        check("createNewAccountLabel", Drawing::Label);
        QVERIFY(open("loginBtn", "keywordRow_3"));
        check("addKeywordBtn", Drawing::Icon);
        check("tab_keywords", Drawing::Label);
        check("tab_news", Drawing::Label);

        QVERIFY(open("addKeywordBtn", "phraseInput"));
        QVERIFY(ui.type("phraseInput", "garden tools"));
        check("startSearchBtn", Drawing::Filled);
        check("backBtn", Drawing::Icon);
        check("languageInput", Drawing::Label);
        QVERIFY(open("countryInput", "listPopUpRow_1"));
        check("listPopUpRow_1", Drawing::Label);
        check("closeLabel", Drawing::Label);
        QVERIFY(ui.type("filterInput", "ger"));
        check("clearFilterBtn", Drawing::Icon);
        QVERIFY(ui.tap("closeLabel"));
        QVERIFY(ui.waitPopUpGone());
        QVERIFY(ui.tap("backBtn"));

        QVERIFY(open("keywordRow_3", "resultRow_0"));
        check("sortBtn", Drawing::Label);
        check("shareBtn", Drawing::Icon);
        check("legendBtn", Drawing::Icon);
        QVERIFY(open("legendBtn", "closeLegendBtn"));
        check("closeLegendBtn", Drawing::Label);
        QVERIFY(ui.tap("closeLegendBtn"));
        QVERIFY(ui.openMenu("sortBtn", "sortChoice_1"));
        check("sortChoice_1", Drawing::Label);
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QVERIFY(ui.waitPopUpGone());
        QVERIFY(ui.tap("backBtn"));

        QVERIFY(open("tab_news", "retryBtn"));
        check("retryBtn", Drawing::Label);
        ui.fixture().service().clearFaults();

        QVERIFY(open("tab_settings", "clearKeptBtn"));
        QTRY_VERIFY(ui.find("clearKeptBtn")->isEnabled());
        check("loginBtn", Drawing::Filled);
        check("themeLightBtn", Drawing::Label);
        check("aboutBtn", Drawing::Label);
        check("clearKeptBtn", Drawing::Label);
        QVERIFY(open("aboutBtn", "aboutLinkLabel"));
        check("aboutLinkLabel", Drawing::Label);
        QVERIFY(open("aboutLinkLabel", "noticeLabel"));
        check("noticeLabel", Drawing::Label);
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(open("helpBtn", "appLinkLabel"));
        check("signupLinkLabel", Drawing::Label);
        check("appLinkLabel", Drawing::Label);
        QVERIFY(ui.tap("backBtn"));

        // The account whose plan refuses a research: the upgrade page.
        QVERIFY(open("loginBtn", "usernameInput"));
        QVERIFY(ui.type("usernameInput", limitedUser));
        QVERIFY(ui.type("passwordInput", limitedPassword));
        QVERIFY(ui.tap("loginBtn"));
        QVERIFY(ui.waitFor("aboutBtn"));
        QVERIFY(open("tab_keywords", "addKeywordBtn"));
        QVERIFY(open("addKeywordBtn", "phraseInput"));
        QVERIFY(ui.type("phraseInput", "garden tools"));
        QVERIFY(open("startSearchBtn", "upgradeBtn"));
        check("upgradeBtn", Drawing::Filled);

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
    }

    // The measure itself, on pairs whose ratios are known.
    void wcagRatios_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("#767676 on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("38% black on white, as #9E9E9E")
            << QColor("#61000000") << QColor(Qt::white) << 2.68;
    }

    void wcagRatios()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(double, expected);
        QVERIFY(qAbs(Contrast::ratio(foreground, background) - expected) < 0.01);
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
