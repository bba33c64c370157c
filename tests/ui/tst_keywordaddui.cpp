/*
 * Drives a keyword research form end to end by taps, typing and key presses, and checks what the
 * scene then shows. Each test builds its own UiDriver and passes through signedInAtForm, which
 * starts the service, stores an account and walks to the form, so no test depends on what another
 * left behind. From there the tests start a research, provoke refusals, or open the country and
 * language pickers and check what the form holds once they close. Items are looked up by
 * objectName, which ties these tests to the names given in the scene.
 */
#include "Contrast.h"
#include "StandInData.h"
#include "UiDriver.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/ui/ListPopUp.h"
#include "core/ui/ListPopUpRows.h"
#include "research/KeywordAddView.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using namespace standin::seed;

// The new research form, its pickers and the upgrade page in the real scene. With
// ORVANE_SCREENSHOT_DIR set, pictures of each are saved there for a look.
class TestKeywordAddUi : public QObject
{
    Q_OBJECT

private:
    // Gives a bool instead of verifying, because QVERIFY returns only from the function it stands
    // in: the calling test must wrap this in its own QVERIFY to stop. The steps are chained with
    // &&, so the first one that fails ends the walk.
    static bool signedInAtForm(
        UiDriver &ui, const char *user = demoUser, const char *pass = demoPassword)
    {
        if (!ui.fixture().startService())
            return false;
        // Stored before the start, so that the app finds the account when it comes up and goes on
        // to the keyword list without the login screen.
        ui.fixture().storeCredentials(user, pass);
        return ui.start() && ui.waitFor("keywordRow_0") && ui.tap("addKeywordBtn")
            && ui.waitFor("phraseInput");
    }

    // In scene coordinates, so that items with different parents can be compared. A missing item
    // gives a null rectangle with all its edges at 0, so wait for the item before comparing edges.
    static QRectF drawn(UiDriver &ui, const QString &objectName)
    {
        QQuickItem *item = ui.find(objectName);
        return item ? item->mapRectToScene({0, 0, item->width(), item->height()}) : QRectF();
    }

    // The veil stands for the whole picker: it has to be gone from the scene, not just covered,
    // for the picker to count as closed.
    static bool pickerOpen(UiDriver &ui) { return ui.find("listPopUpVeil") != nullptr; }

    // Whether the picker's row is drawn within the list's viewport.
    static bool rowInView(UiDriver &ui, int row)
    {
        // A list creates delegates only for rows near its viewport, so a row far away is usually
        // not found at all and counts as out of view. A row that exists but is scrolled off is
        // ruled out by the rectangles below; one that is partly visible counts as in view.
        QQuickItem *rows = ui.find("list");
        QQuickItem *item = ui.find(QString("listPopUpRow_%1").arg(row));
        if (!rows || !item)
            return false;
        const QRectF viewport = rows->mapRectToScene({0, 0, rows->width(), rows->height()});
        const QRectF drawn = item->mapRectToScene({0, 0, item->width(), item->height()});
        return viewport.intersects(drawn);
    }

private slots:
    // Qt Quick Controls takes its style before the first QML that uses it is loaded, so this runs
    // once ahead of all the tests.
    void initTestCase() { QQuickStyle::setStyle("Material"); }

    void theFormStartsAResearch()
    {
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QCOMPARE(ui.title(), QString("New Keyword Research"));
        QVERIFY(!ui.find("tabBar"));
        QVERIFY(ui.find("backBtn"));
        QCOMPARE(ui.text("languageInput"), QString("English"));
        QCOMPARE(ui.text("countryInput"), QString("United States"));
        // With both inputs empty there is nothing to research, so the start button waits for text.
        QVERIFY(!ui.find("startSearchBtn")->isEnabled());
        QVERIFY(ui.shoot("form"));

        QVERIFY(ui.type("phraseInput", "garden hose"));
        // A research takes a phrase or a web site, not both: text in one input disables the other.
        QVERIFY(!ui.find("websiteInput")->isEnabled());
        QVERIFY(ui.find("startSearchBtn")->isEnabled());
        // Hints are combined flags, so the single bit is masked out and compared; other hints may
        // be set beside it.
        QCOMPARE(
            ui.find("phraseInput")->property("inputMethodHints").toInt() & Qt::ImhNoPredictiveText,
            int(Qt::ImhNoPredictiveText));
        QVERIFY(ui.find("websiteInput")->property("inputMethodHints").toInt()
            & Qt::ImhUrlCharactersOnly);
        QVERIFY(ui.shoot("form-typed"));

        QTest::keyClick(ui.window(), Qt::Key_Return); // Enter starts it
        // The list comes up only after the service has answered, hence the polling with a limit.
        QTRY_COMPARE_WITH_TIMEOUT(ui.title(), QString("Keywords"), 8000);
        // The macro evaluates the lambda again on each try, so rows that arrive late are still
        // found. The first 12 rows are searched because the new research's place in the list is
        // not what is tested.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int row = 0; row < 12; ++row) {
                    if (ui.label(QString("keywordRow_%1").arg(row)) == "garden hose")
                        return true;
                }
                return false;
            }(),
            8000);
    }

    void theOtherFieldLooksDisabled_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("other");
        QTest::newRow("web site while a phrase is typed") << "phraseInput"
                                                          << "garden hose"
                                                          << "Seed phrase"
                                                          << "websiteInput";
        QTest::newRow("phrase while a web site is typed") << "websiteInput"
                                                          << "www.example.com"
                                                          << "Web site"
                                                          << "phraseInput";
    }

    // Measured on the picture: the strongest contrast of the field's label, hint and line
    // against the page. Usable, its line alone stands out 3:1; disabled, nothing does.
    void theOtherFieldLooksDisabled()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, other);
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        const QColor page = ui.themeColour("page");
        // Measured before anything is typed, while both inputs are usable. It is the baseline that
        // shows the later drop comes from disabling and not from a field that was faint all along.
        const double usable = Contrast::strongest(ui.picture(other), page);
        QVERIFY2(usable >= 3, qPrintable(QString::number(usable)));

        QVERIFY(ui.type(typed, text));
        QVERIFY(!ui.find(other)->isEnabled());
        // The same item against the same page colour as before, so the two figures differ only by
        // the field's state. For example, 4.5 before and 1.8 after passes, while 4.5 and 3.2
        // fails.
        const double disabled = Contrast::strongest(ui.picture(other), page);
        QVERIFY2(disabled < 3, qPrintable(QString::number(disabled)));

        // The typed field still says what it holds, above the text.
        QCOMPARE(ui.text(typed + "Label"), label);
        // The text starts at the field's top edge plus its top padding. With a field at y 100 and
        // a padding of 24, the label's bottom edge may reach 124 at most, or it would run into the
        // text.
        QVERIFY(drawn(ui, typed + "Label").bottom()
            <= ui.find(typed)
                   ->mapToScene({0, ui.find(typed)->property("topPadding").toReal()})
                   .y());
        QVERIFY(ui.shoot("form-" + other));
    }

    void aRefusalStandsBesideItsInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("web site") << "websiteInput"
                                  << "no site"
                                  << "Please enter a website address such as www.example.com.";
        // An empty message here means that the wording is left open: the test then asks only that
        // some message is shown.
        QTest::newRow("phrase") << "phraseInput" << QString(81, u'x') << QString();
    }

    // Under the refused input, and the start button stays where it was.
    void aRefusalStandsBesideItsInput()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, message);
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QVERIFY(ui.type(input, text));
        // Taken before the refusal and compared afterwards, so a message that pushed the layout
        // down would be noticed.
        const QRectF button = drawn(ui, "startSearchBtn");
        QVERIFY(ui.tap("startSearchBtn"));
        QVERIFY(ui.waitFor("errorLabel"));
        if (!message.isEmpty())
            QCOMPARE(ui.text("errorLabel"), message);
        QVERIFY(!ui.text("errorLabel").isEmpty());
        // The message has to be a child of the refused input itself, which also shows that it was
        // not put under the other one.
        QCOMPARE(ui.find("errorLabel")->parentItem(), ui.find(input));
        const QRectF field = drawn(ui, input);
        const QRectF error = drawn(ui, "errorLabel");
        QVERIFY(field.contains(error));
        // Keeps the message off the upper third of the field: in one that starts at 200 and is 90
        // high, it must begin below 230.
        QVERIFY(error.top() > field.top() + field.height() / 3);
        QVERIFY(error.bottom() <= drawn(ui, "languageInput").top());
        QCOMPARE(drawn(ui, "startSearchBtn"), button);
        // A refusal must leave the form ready for another try.
        QVERIFY(ui.find("startSearchBtn")->isEnabled());
        QVERIFY(ui.shoot("form-refused-" + input));
    }

    void aPickerIsModalAndHandsBackTheTappedRow()
    {
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QVERIFY(ui.type("phraseInput", "lamp"));
        QVERIFY(ui.tap("countryInput"));
        QVERIFY(ui.waitFor("listPopUpVeil"));
        QCOMPARE(ui.text("titleLabel"), QString("Select Country"));
        QQuickItem *veil = ui.find("listPopUpVeil");
        QCOMPARE(veil->property("color").value<QColor>(), QColor(Qt::black));
        QCOMPARE(veil->opacity(), 0.3);
        // Covering the whole window, title bar included, is what lets the veil keep input from
        // everything beneath.
        QCOMPARE(veil->size(), QSizeF(ui.window()->size()));
        QCOMPARE(ui.text("listPopUpRow_0"), QString("United States"));
        QVERIFY(ui.find("currentChoiceMark")); // on the row of the current choice
        QVERIFY(ui.shoot("country-picker"));

        // The screen beneath takes no input: neither its back button nor its start button.
        const QPointF back = ui.find("backBtn")->mapToScene({10, 10});
        // Sent to the window at the back button's place, so whatever lies on top there receives
        // it. If it reached the button, the form would be left and the screen name below would
        // differ.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, back.toPoint());
        ui.settle();
        QVERIFY(pickerOpen(ui));
        QCOMPARE(ui.app()->navigator()->activeScreen()->screenName(), QString("KeywordAddView"));
        QCOMPARE(ui.fixture().requestCount("addKeyword"), 0);

        QVERIFY(ui.tap("listPopUpRow_2"));
        QVERIFY(!pickerOpen(ui));
        const QString chosen = ui.text("countryInput");
        // Which country stands in this row does not matter, only that the form took over a new
        // one.
        QVERIFY(chosen != "United States");

        // The next picker opens at the current choice, even far down the list.
        QVERIFY(ui.tap("languageInput"));
        QVERIFY(ui.waitFor("listPopUpRow_0"));
        QVERIFY(ui.shoot("language-picker"));
        QVERIFY(ui.tap("closeLabel"));
        QVERIFY(!pickerOpen(ui));
        // Closing by the label hands nothing back, so the language stays at its starting value.
        QCOMPARE(ui.text("languageInput"), QString("English"));
    }

    void theCurrentChoiceIsInViewFarDownTheList()
    {
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QVERIFY(ui.tap("countryInput"));
        QVERIFY(ui.waitFor("listPopUpRow_0"));
        // Scrolled by hand to the end of the list, then chosen.
        QMetaObject::invokeMethod(ui.find("list"), "positionViewAtEnd");
        // Rows count from 0, so this is the 249th. The delegate may appear only some frames after
        // the jump, and until then rowInView says false.
        QTRY_VERIFY_WITH_TIMEOUT(rowInView(ui, 248), 8000);
        // Read from the row instead of written out, so the test does not depend on which country
        // is listed there.
        const QString last = ui.text("listPopUpRow_248");
        QVERIFY(ui.tap("listPopUpRow_248"));
        QCOMPARE(ui.text("countryInput"), last);

        QVERIFY(ui.tap("countryInput"));
        QTRY_VERIFY_WITH_TIMEOUT(rowInView(ui, 248), 8000); // opened at the choice
        // Without this, a window tall enough to show the whole list would pass although nothing
        // had been scrolled.
        QVERIFY(!rowInView(ui, 0));
        QVERIFY(ui.find("currentChoiceMark"));
        QVERIFY(ui.shoot("country-picker-far-down"));
    }

    void theBackControlClosesWithoutAChoice_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape on a desktop") << int(Qt::Key_Escape) << 0;
        QTest::newRow("Alt+Left on a desktop") << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("Back on a phone") << int(Qt::Key_Back) << 0;
    }

    void theBackControlClosesWithoutAChoice()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QVERIFY(ui.tap("languageInput"));
        QVERIFY(ui.waitFor("listPopUpVeil"));
        QTest::keyClick(ui.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        ui.settle();
        QVERIFY(!pickerOpen(ui));
        QCOMPARE(ui.text("languageInput"), QString("English"));
        // One press undoes one step: it closes the picker and must not also leave the form beneath
        // it.
        QCOMPARE(ui.title(), QString("New Keyword Research")); // the form stays
    }

    // Every country is too long a list to scroll through: a search above it narrows the rows.
    void theSearchFindsACountry()
    {
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QVERIFY(ui.tap("countryInput"));
        QVERIFY(ui.waitFor("filterInput"));
        // Positions are relative to the parent, so this comparison holds only while both items
        // share one.
        QVERIFY(ui.find("filterInput")->position().y() < ui.find("list")->position().y());
        QVERIFY(ui.type("filterInput", "germ"));
        QTRY_COMPARE_WITH_TIMEOUT(ui.text("listPopUpRow_0"), QString("Germany"), 8000);
        // "germ" leaves a single match, so there is no second row.
        QVERIFY(!ui.find("listPopUpRow_1"));
        QVERIFY(pickerOpen(ui)); // typing chooses nothing
        QVERIFY(ui.shoot("country-picker-search"));
        QVERIFY(ui.tap("listPopUpRow_0"));
        QVERIFY(!pickerOpen(ui));
        QCOMPARE(ui.text("countryInput"), QString("Germany"));

        // Accents need not be typed; a search that leaves nothing says so.
        QVERIFY(ui.tap("countryInput"));
        QVERIFY(ui.waitFor("filterInput"));
        QCOMPARE(ui.text("filterInput"), QString()); // a new picker, a new search
        QVERIFY(ui.type("filterInput", "zz"));
        QVERIFY(ui.waitFor("noMatchLabel"));
        QVERIFY(!ui.find("listPopUpRow_0"));
        QVERIFY(ui.shoot("country-picker-no-match"));
        QVERIFY(ui.tap("clearFilterBtn"));
        QVERIFY(ui.waitFor("listPopUpRow_0"));
        QVERIFY(!ui.find("noMatchLabel"));
        QVERIFY(ui.type("filterInput", "curacao"));
        QTRY_COMPARE_WITH_TIMEOUT(ui.text("listPopUpRow_0"), QString("Curaçao"), 8000);
        QVERIFY(ui.tap("listPopUpRow_0"));
        QCOMPARE(ui.text("countryInput"), QString("Curaçao"));
    }

    // On a desktop: typing goes to the search, the arrow keys move a highlight, Enter chooses.
    void theKeyboardSearchesAndChooses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("typed, Enter") << "germ" << 0 << "Germany";
        QTest::newRow("typed, Down, Enter") << "united" << 1 << "United Arab Emirates";
        // Nine presses are more than there are matches: the highlight stops at the last one
        // instead of wrapping round to the top.
        QTest::newRow("past the last row")
            << "united" << 9 << "United States Minor Outlying Islands";
    }

    void theKeyboardSearchesAndChooses()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, chosen);
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QVERIFY(ui.tap("countryInput"));
        QVERIFY(ui.waitFor("filterInput"));
        QTest::keyClick(ui.window(), Qt::Key_Return); // nothing highlighted yet: no choice
        ui.settle();
        QVERIFY(pickerOpen(ui));
        // The keys go to the window without a tap on the search first, which shows that it has the
        // focus as soon as the picker opens. The conversion to Latin-1 limits the test data to
        // such characters.
        for (const QChar c : typed)
            QTest::keyClick(ui.window(), c.toLatin1());
        ui.settle();
        QCOMPARE(ui.text("filterInput"), typed);
        QVERIFY(ui.find("filterInput")->hasActiveFocus());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(ui.window(), Qt::Key_Down);
        ui.settle();
        // One data row takes the picture, since the others would save theirs under the same name.
        if (downs == 1)
            QVERIFY(ui.shoot("country-picker-keyboard"));
        QTest::keyClick(ui.window(), Qt::Key_Return);
        ui.settle();
        QVERIFY(!pickerOpen(ui));
        QCOMPARE(ui.text("countryInput"), chosen);
    }

    // Without a search, the first arrow key highlights the current choice, far down the list.
    void theArrowKeysStartAtTheCurrentChoice()
    {
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QVERIFY(ui.tap("countryInput"));
        QVERIFY(ui.type("filterInput", "germ"));
        QVERIFY(ui.tap("listPopUpRow_0"));
        QCOMPARE(ui.text("countryInput"), QString("Germany"));

        QVERIFY(ui.tap("countryInput"));
        QVERIFY(ui.waitFor("filterInput"));
        // The marked row's number is asked of the screen's own picker object, because the scene
        // shows the mark but not which row it belongs to.
        auto *form = qobject_cast<KeywordAddView *>(ui.app()->navigator()->activeScreen());
        QVERIFY(form && form->picker());
        const int germany = form->picker()->markedRow();
        // Row 0 would also be where a highlight starts without a choice, so the test proves
        // something only if the choice lies further down.
        QVERIFY(germany > 0);
        QAbstractItemModel *rows = form->picker()->list->model();
        // Read from the model, as the row may have no delegate yet while the list has not scrolled
        // there.
        const QString next = rows->index(germany + 1, 0).data(ListPopUpRows::LabelRole).toString();
        // The first press lands on the marked row itself and the second moves on: with the mark on
        // row 80, the highlight goes to 80 and then 81.
        QTest::keyClick(ui.window(), Qt::Key_Down); // Germany
        QTest::keyClick(ui.window(), Qt::Key_Down); // the row below it
        ui.settle();
        QVERIFY(
            ui.find(QString("listPopUpRow_%1").arg(germany + 1))->property("highlighted").toBool());
        QTest::keyClick(ui.window(), Qt::Key_Return);
        ui.settle();
        QVERIFY(!pickerOpen(ui));
        QCOMPARE(ui.text("countryInput"), next);
    }

    void aSearchedPickerClosesWithoutAChoice_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape in the search") << true;
    }

    void aSearchedPickerClosesWithoutAChoice()
    {
        QFETCH(bool, escape);
        UiDriver ui;
        QVERIFY(signedInAtForm(ui));
        QVERIFY(ui.tap("countryInput"));
        QVERIFY(ui.waitFor("filterInput"));
        QVERIFY(ui.type("filterInput", "germ"));
        // Pressed while the search holds text: a single Escape closes the picker and does not
        // merely clear the search.
        if (escape)
            QTest::keyClick(ui.window(), Qt::Key_Escape);
        else
            QVERIFY(ui.tap("closeLabel"));
        ui.settle();
        QVERIFY(!pickerOpen(ui));
        QCOMPARE(ui.text("countryInput"), QString("United States"));
        QCOMPARE(ui.title(), QString("New Keyword Research"));
    }

    void theStarterPlanShowsTheUpgradePage()
    {
        UiDriver ui;
        // This account's plan does not allow the research, so starting one leads to the upgrade
        // page instead of the list.
        QVERIFY(signedInAtForm(ui, limitedUser, limitedPassword));
        QVERIFY(ui.type("websiteInput", "www.example.com"));
        QVERIFY(ui.tap("startSearchBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(ui.title(), QString("Upgrade Information"), 8000);
        QVERIFY(ui.waitFor("upgradeBtn"));
        QVERIFY(!ui.text("bodyLabel").isEmpty());
        QVERIFY(!ui.find("tabBar"));
        QVERIFY(ui.shoot("upgrade"));
        QVERIFY(ui.tap("upgradeBtn"));
        // Exactly one address must have been opened. A failed comparison ends the test here, so
        // first() below is not called on an empty list.
        QCOMPARE(ui.app()->navigator()->browser()->openedUrls().size(), 1);
        // Only the path is compared, which leaves the host and any query open.
        QCOMPARE(
            ui.app()->navigator()->browser()->openedUrls().first().path(), QString("/upgrade"));

        // Back leads from the upgrade page to the form, not past it to the list, and the web site
        // typed before is gone.
        QVERIFY(ui.tap("backBtn"));
        QVERIFY(ui.waitFor("phraseInput"));
        QCOMPARE(ui.text("websiteInput"), QString()); // a fresh form
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included below; without it the test would not link.
QTEST_MAIN(TestKeywordAddUi)
#include "tst_keywordaddui.moc"
