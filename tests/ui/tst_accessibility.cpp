/*
 * Walks the accessibility tree of the app's window on one screen after another and fails where a
 * control has no name. Each test starts its own driver and service, brings the app to a screen by
 * taps, waits for an item of that screen and then checks the whole tree. For some items the exact
 * spoken words are compared as well. The steps within a test build on each other, as each starts
 * from the screen the last one left open.
 */
#include "StandInData.h"
#include "UiDriver.h"
#include "core/application/Main.h"
#include "core/navigation/Navigator.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using namespace standin::seed;

// What a screen reader finds on each screen: every control a user can act on, and every row,
// has a name that says what it is.
class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    // Roles left out, such as plain text and containers, may go without a name. A new kind of
    // control has to be added here, or its missing name goes unnoticed.
    static bool isInteractive(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::Link:
        case QAccessible::ListItem:
        case QAccessible::MenuItem:
        case QAccessible::PageTab:
        case QAccessible::RadioButton:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
            return true;
        default:
            return false;
        }
    }

    // The visible interactive elements below `node` without a name, as "role (object name)".
    static void collectNameless(QAccessibleInterface *node, QStringList &nameless, int &seen)
    {
        // Leaves out the whole branch below such a node, so rows scrolled out of view are not
        // checked.
        if (!node || node->state().invisible || node->state().offscreen)
            return;
        if (isInteractive(node->role())) {
            // Counted whether named or not, so the caller can tell a tree without controls from
            // one where all have names.
            ++seen;
            if (node->text(QAccessible::Name).trimmed().isEmpty()) {
                const QObject *object = node->object();
                // The role appears as its number: a button without a name whose object name is
                // okBtn reads "43 (okBtn)".
                nameless << QStringLiteral("%1 (%2)")
                                .arg(int(node->role()))
                                .arg(object ? object->objectName() : QString());
            }
        }
        for (int i = 0; i < node->childCount(); ++i)
            collectNameless(node->child(i), nameless, seen);
    }

    // A failed check here returns from this helper only. The failure is recorded, but the calling
    // test goes on with its next step.
    static void expectEveryControlNamed(UiDriver &ui, const char *screen)
    {
        ui.settle(200);
        QStringList nameless;
        int seen = 0;
        collectNameless(QAccessible::queryAccessibleInterface(ui.window()), nameless, seen);
        // Without this, a tree that is empty or not built yet would pass, having no nameless
        // control.
        QVERIFY2(seen > 0, screen);
        QVERIFY2(nameless.isEmpty(),
            qPrintable(QStringLiteral("%1: %2").arg(screen, nameless.join(u", "))));
    }

    static QString spokenName(UiDriver &ui, const QString &objectName)
    {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(ui.find(objectName));
        // No interface gives an empty name, which then fails the caller's comparison with the
        // expected words.
        return node ? node->text(QAccessible::Name) : QString();
    }

private slots:
    void initTestCase()
    {
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
        QQuickStyle::setStyle("Material");
        // No screen reader runs during the test, so accessibility is switched on by hand.
        QAccessible::setActive(true);
    }

    void loginAtStart()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        // No credentials are stored, so the app opens with the login form.
        QVERIFY(ui.start());
        QVERIFY(ui.waitFor("usernameInput"));
        expectEveryControlNamed(ui, "Login");
    }

    void upgradePage()
    {
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        // With this account, starting a search leads to the upgrade page instead of a new
        // research, which is how the test gets there.
        ui.fixture().storeCredentials(limitedUser, limitedPassword);
        QVERIFY(ui.start());
        QVERIFY(ui.waitFor("addKeywordBtn"));
        QVERIFY(ui.tap("addKeywordBtn"));
        QVERIFY(ui.type("phraseInput", "garden tools"));
        QVERIFY(ui.tap("startSearchBtn"));
        QVERIFY(ui.waitFor("upgradeBtn"));
        expectEveryControlNamed(ui, "UpgradeView");
    }

    void everyScreenOfTheTabs()
    {
        UiDriver ui;
        QVERIFY(ui.startSignedIn());
        expectEveryControlNamed(ui, "KeywordsView");
        QCOMPARE(spokenName(ui, "keywordRow_0"), QString("Gardening, group"));
        QCOMPARE(
            spokenName(ui, "keywordRow_3"), QString("keyword research tool, finished research"));
        // Inside a group, row 0 is the way back up, so the same object name opens the group here
        // and leaves it below.
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.waitFor("keywordRow_1"));
        expectEveryControlNamed(ui, "KeywordsView in a group");

        QVERIFY(ui.tap("keywordRow_0")); // back up at the root
        QVERIFY(ui.waitFor("keywordRow_3"));
        QVERIFY(ui.tap("keywordRow_3"));
        QVERIFY(ui.waitFor("resultRow_0"));
        expectEveryControlNamed(ui, "KeywordView");
        QCOMPARE(spokenName(ui, "chartBtn"), QString("Chart"));
        // The chart's text: its name, and the counts of its quarters as its description.
        QVERIFY(ui.tap("chartBtn"));
        QVERIFY(ui.waitFor("resultsChart"));
        expectEveryControlNamed(ui, "the results chart");
        // The button's name follows its state: with the chart open, it names the way back to the
        // list.
        QCOMPARE(spokenName(ui, "chartBtn"), QString("Show the list"));
        QAccessibleInterface *chart
            = QAccessible::queryAccessibleInterface(ui.find("resultsChart"));
        QVERIFY(chart);
        QCOMPARE(chart->text(QAccessible::Name), QString("Searches and competition"));
        const QString description = chart->text(QAccessible::Description);
        // Only the wording of two quarters is compared, not their counts, so changed seed data
        // does not break the check.
        QVERIFY2(description.contains("Many searches, low competition: ")
                && description.contains("Few searches, high competition: "),
            qPrintable(description));
        QVERIFY(ui.tap("chartBtn"));
        QVERIFY(ui.tap("resultRow_1"));
        QVERIFY(ui.waitFor("detailsSheet"));
        expectEveryControlNamed(ui, "a result's details");
        // The expected name is built from the keyword the sheet shows, so it holds for whichever
        // result is in row 1.
        QCOMPARE(spokenName(ui, "detailsSheet"), "Details of " + ui.text("detailsKeyword"));
        QVERIFY(ui.tap("closeDetailsBtn"));
        // The sheet counts as gone only once it is no longer visible; the tap on the back button
        // waits for that.
        QTRY_VERIFY(!ui.find("detailsSheet"));
        QVERIFY(ui.tap("backBtn"));

        QVERIFY(ui.tap("addKeywordBtn"));
        QVERIFY(ui.waitFor("phraseInput"));
        expectEveryControlNamed(ui, "KeywordAddView");
        QVERIFY(ui.tap("languageInput"));
        QVERIFY(ui.waitFor("listPopUpRow_0"));
        expectEveryControlNamed(ui, "ListPopUp");
        QVERIFY(ui.tap("closeLabel"));
        QVERIFY(ui.tap("backBtn"));

        QVERIFY(ui.tap("tab_news"));
        QVERIFY(ui.waitFor("newsRow_0"));
        expectEveryControlNamed(ui, "NewsView");

        QVERIFY(ui.tap("tab_settings"));
        expectEveryControlNamed(ui, "SettingsView");
        QVERIFY(ui.tap("signOutBtn"));
        QVERIFY(ui.waitFor("signOutConfirmBtn"));
        expectEveryControlNamed(ui, "the sign-out dialog");
        // Cancelled, so that the session lasts and the settings screen stays open for the buttons
        // below.
        QVERIFY(ui.tap("signOutCancelBtn"));
        // Gives the dialog time to close before the next tap.
        ui.settle(300);
        for (const char *button : {"aboutBtn", "helpBtn", "loginBtn"}) {
            QVERIFY(ui.tap(button));
            expectEveryControlNamed(ui, button);
            // Each button opens its screen from the settings, so the loop has to go back there
            // before it can tap the next one.
            ui.app()->navigator()->deviceBack();
            ui.settle();
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
