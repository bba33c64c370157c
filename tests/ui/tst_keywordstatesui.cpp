#include "KeywordListProbe.h"
#include "StandInData.h"
#include "UiDriver.h"
#include "account/Login.h"
#include "core/display/ColourScheme.h"
#include "core/display/TextScale.h"
#include "research/KeywordView.h"
#include "research/KeywordsView.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

#include "app/QmlModules.h"

using namespace standin::seed;

// What the app adds to its screens (rows kept offline, the results' filter and orders, the
// dark theme, German, large text) changes none of what the keyword screens must do: in every
// state and mix of them, the login screen that a refused stored sign-in brings up says
// nothing yet, the list polls on a precise 15 s timer, + opens the new research form, and
// delete reaches the service.
class TestKeywordStatesUi : public QObject
{
    Q_OBJECT

private:
    QTranslator m_german;

    // The list's row that reads this label, tapped; false when it is not listed.
    static bool tapRow(UiDriver &ui, const QString &label)
    {
        const int row = int(rowLabels(ui.fixture().screenOnTab<KeywordsView>(0, 0)).indexOf(label));
        return row >= 0 && ui.tap(QStringLiteral("keywordRow_%1").arg(row));
    }

    // A picture's name for the state of the row under way.
    static QString shotName(const char *what)
    {
        return QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u'-'
            + QLatin1String(what);
    }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle("Material");
        QVERIFY(m_german.load(QLocale(QLocale::German, QLocale::Germany), "orvane", "_", ":/i18n"));
    }

    void keywordScreensKeepTheirBehaviour_data()
    {
        QTest::addColumn<bool>("offline"); // the rows and results shown are kept ones
        QTest::addColumn<bool>("filter"); // the results' filter is open, with a text in it
        QTest::addColumn<bool>("sorted"); // the results are in another order
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("german");
        QTest::addColumn<qreal>("textScale");
        QTest::newRow("as it starts") << false << false << false << false << false << 1.0;
        QTest::newRow("offline line shown") << true << false << false << false << false << 1.0;
        QTest::newRow("filter open") << false << true << false << false << false << 1.0;
        QTest::newRow("sort changed") << false << false << true << false << false << 1.0;
        QTest::newRow("dark theme") << false << false << false << true << false << 1.0;
        QTest::newRow("German") << false << false << false << false << true << 1.0;
        QTest::newRow("large text") << false << false << false << false << false << 2.0;
        QTest::newRow("offline, filtered and sorted")
            << true << true << true << false << false << 1.0;
        QTest::newRow("offline, German, dark, large text")
            << true << false << false << true << true << 2.0;
        QTest::newRow("everything at once") << true << true << true << true << true << 2.0;
    }

    void keywordScreensKeepTheirBehaviour()
    {
        QFETCH(bool, offline);
        QFETCH(bool, filter);
        QFETCH(bool, sorted);
        QFETCH(bool, dark);
        QFETCH(bool, german);
        QFETCH(qreal, textScale);

        const QFont normalFont = QGuiApplication::font();
        TextScale::scaleDefaultFont(textScale);
        if (german) {
            QCoreApplication::installTranslator(&m_german);
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
        const auto restore = qScopeGuard([&] {
            QGuiApplication::setFont(normalFont);
            QCoreApplication::removeTranslator(&m_german);
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        });

        UiDriver ui;
        AppUnderTest &app = ui.fixture();
        QVERIFY(app.startService());
        if (dark)
            app.storeSetting(ColourScheme::settingsKey, QStringLiteral("dark"));
        // The stored password was changed elsewhere: the service refuses it.
        app.storeCredentials(demoUser, "changed-elsewhere");
        QVERIFY(ui.start());
        QVERIFY(ui.waitFor("usernameInput"));
        QCOMPARE(app.activeScreenName(), QString("Login"));
        QVERIFY(!app.active<Login>()->data().isValid());
        QCOMPARE(app.active<Login>()->errLabel->text(), QString());
        QVERIFY(!ui.find("errLabel"));
        QVERIFY(ui.shoot(shotName("refused-stored-sign-in")));
        QVERIFY(ui.type("passwordInput", demoPassword));
        QVERIFY(ui.tap("loginBtn"));
        QVERIFY(ui.rowReads(0, "Gardening"));

        auto *list = app.screenOnTab<KeywordsView>(0, 0);
        // The results are seen once online, so that they are kept.
        QVERIFY(tapRow(ui, "keyword research tool"));
        QVERIFY(ui.waitFor("resultRow_0"));
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(ui.rowReads(0, "Gardening"));
        if (offline) {
            for (const QString &operation : standin::StandInService::operations())
                app.service().setFault(operation, standin::Fault::RefuseConnection);
            list->refreshTimerHandler();
            QVERIFY(ui.waitFor("offlineLabel"));
        }
        QCOMPARE(list->refreshTimer().interval(), 15000);
        QCOMPARE(list->refreshTimer().timerType(), Qt::PreciseTimer);
        QVERIFY(list->refreshTimer().isActive()); // running researches, or the service is away

        // + opens the form, whatever the list shows.
        QVERIFY(ui.tap("addKeywordBtn"));
        QVERIFY(ui.waitFor("phraseInput"));
        QCOMPARE(app.activeScreenName(), QString("KeywordAddView"));
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(ui.rowReads(0, "Gardening"));

        // Delete reaches the service from the results as they are shown.
        QVERIFY(tapRow(ui, "keyword research tool"));
        auto *results = app.active<KeywordView>();
        QVERIFY(results);
        QVERIFY(ui.waitFor("resultRow_0"));
        if (offline)
            QVERIFY(ui.waitFor("offlineLabel"));
        if (filter) {
            results->searchBtn_clickHandler();
            results->filterInput->setText(QStringLiteral("tool"));
        }
        if (sorted)
            results->sortBtn_changeHandler(3);
        ui.settle();
        QVERIFY(ui.shoot(shotName("before-delete")));
        const int deletes = app.requestCount("delKeyword");
        QVERIFY(ui.tap("deleteBtn"));
        QVERIFY(QTest::qWaitFor([&] { return app.requestCount("delKeyword") > deletes; }, 8000));
        const QList<standin::RecordedRequest> requests = app.service().requests();
        const auto sent = *std::find_if(
            requests.crbegin(), requests.crend(), [](const standin::RecordedRequest &request) {
                return request.operation == u"delKeyword";
            });
        QVERIFY2(sent.path.endsWith(QStringLiteral("/keywords/%1").arg(showcaseResearchId)),
            qPrintable(sent.path));
        QCOMPARE(sent.queryValue(u"REQUEST_METHOD"), QString("DELETE"));
        if (offline) {
            // It failed: the screen stays as it was, with the bar, and can be tapped again.
            // The bar may already say that the results could not be loaded: the delete has
            // failed once the button is back.
            QVERIFY(ui.waitFor("failureBar"));
            QTRY_VERIFY_WITH_TIMEOUT(ui.find("deleteBtn")->isEnabled(), 8000);
            QCOMPARE(app.activeScreenName(), QString("KeywordView"));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(app.activeScreenName(), QString("KeywordsView"), 8000);
        }
    }
};

QTEST_MAIN(TestKeywordStatesUi)
#include "tst_keywordstatesui.moc"
