/*
 * Drives the form for a new research through its click handlers and checks what it shows, what it
 * stores and what reaches the local service. Most tests call atForm(), which starts the service,
 * signs in, waits for the keyword list and opens the form; they then fill in an input, start the
 * research and look at the recorded request and the screen on top. Choices are checked on disk by
 * a second SettingsStore over the same folder and credential entry. An accepted research returns
 * to the list, a plan limit leads to the upgrade page, and other refusals and failures stay on the
 * form.
 */
#include "AppUnderTest.h"
#include "StandInData.h"
#include "account/UpgradeView.h"
#include "core/datamodel/EntityListModel.h"
#include "core/datamodel/ObservableList.h"
#include "core/navigation/BrowserOpener.h"
#include "core/network/PendingCallHolder.h"
#include "core/settings/SettingsStore.h"
#include "core/ui/ListPopUp.h"
#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/ListItem.h"
#include "research/KeywordAddView.h"
#include "research/KeywordsView.h"

#include <QPointer>
#include <QTest>

using namespace standin::seed;
using valueObjects::ListItem;

namespace {

// Used as a waiting condition before a row is selected or read.
bool loaded(const KeywordsView *view)
{
    return view->keywordsList->isEnabled() && !view->keywordsBusyIndicator->isVisible();
}

// What a fresh store over the app's settings folder reads, once the app's writes have ended:
// what was saved.
QVariant saved(AppUnderTest &app, const QString &key)
{
    // QVERIFY cannot be used in a function that returns a value, so a store that stays busy is
    // reported through the result. The text is a valid QVariant but no ListItem, so it fails both
    // kinds of caller: those that compare with the chosen item and those that expect nothing
    // stored.
    if (!app.waitFor([&] { return !app.app()->pm()->isBusy(); }))
        return QStringLiteral("the app's store is still writing");
    SettingsStore store(app.config().settingsFolder, app.config().credentialService);
    // Registered before the read, under the same alias that storeChoice() uses for its write.
    store.registerClassAlias("ListItem", QMetaType::fromType<ListItem>());
    return store.value(key);
}

// Gives the position of the first entry with this code, or -1 if there is none. Tests use it both
// to pick a row and to check which row a picker marks.
int rowOf(const datamodel::ListPtr &items, const QString &code)
{
    for (qsizetype row = 0; row < items->size(); ++row) {
        if (items->at(row).value<ListItem>().code == code)
            return int(row);
    }
    return -1;
}

} // namespace

// The new research form against the stand-in service: the choices and the pickers, the rule of
// the two inputs, what is sent, and each kind of answer; and the upgrade page.
class TestKeywordAddView : public QObject
{
    Q_OBJECT

private:
    // Signed in as the user, the keyword list loaded, the form pushed above it.
    std::unique_ptr<AppUnderTest> atForm(const QString &user = demoUser,
        const QString &pass = demoPassword,
        const std::function<void(AppUnderTest &)> &beforeStart = {})
    {
        // Any step that fails gives back nullptr, as QVERIFY cannot be used in a function with a
        // result. Each test therefore begins with QVERIFY(app).
        auto app = std::make_unique<AppUnderTest>();
        if (!app->startService())
            return nullptr;
        app->storeCredentials(user, pass);
        // Runs after the credentials are stored and before the application exists, so that the
        // application finds these settings at its start as if an earlier run had left them.
        if (beforeStart)
            beforeStart(*app);
        app->start();
        // The list screen may not be there yet when the first check runs, so the pointer is tested
        // before loaded() uses it.
        if (!AppUnderTest::waitFor([&] { return list(*app) && loaded(list(*app)); }))
            return nullptr;
        list(*app)->addKeywordBtn_clickHandler();
        if (!form(*app))
            return nullptr;
        return app;
    }

    // Looks at the bottom of the first tab's stack, so it finds the list even while the form or
    // another screen lies above it.
    static KeywordsView *list(const AppUnderTest &app)
    {
        return app.screenOnTab<KeywordsView>(0, 0);
    }
    // Null whenever another kind of screen is on top, which is how atForm() notices that the form
    // did not open.
    static KeywordAddView *form(const AppUnderTest &app) { return app.active<KeywordAddView>(); }

    // Starts a research whose answer takes this long, and leaves the form while it is on its
    // way, back to the keyword list.
    static void leaveWhileStarting(AppUnderTest &app, std::chrono::milliseconds answerDelay)
    {
        // A QVERIFY or QCOMPARE that fails in here only ends this helper, so callers have to ask
        // QTest::currentTestFailed() before they go on.
        KeywordAddView *view = form(app);
        app.service().setSlowAnswerDelay(answerDelay);
        app.service().setFault("addKeyword", standin::Fault::SlowAnswer);
        view->phraseInput->setText("desk lamp");
        view->startSearchBtn_clickHandler();
        // The service must have the request before the form is left; otherwise the test could
        // leave before anything was on its way.
        QVERIFY(app.waitFor([&] { return app.requestCount("addKeyword") == 1; }));
        view->barButtonClicked("backBtn");
        // Gives the popped form the chance to be destroyed while its call is still open.
        app.settle();
        QCOMPARE(app.activeScreenName(), QString("KeywordsView"));
    }

    // Meant for the beforeStart step of atForm(): it writes with a store of its own, before the
    // application has opened the same folder.
    static void storeChoice(AppUnderTest &app, const QString &key, const QVariant &value)
    {
        SettingsStore store(app.config().settingsFolder, app.config().credentialService);
        store.registerClassAlias("ListItem", QMetaType::fromType<ListItem>());
        store.setValue(key, value);
        store.save();
        store.flush(); // as the app does when it quits
    }

    // Starts the research and waits for its answer.
    static void start(AppUnderTest &app, KeywordAddView *view)
    {
        // Taken before the click, so that the wait below is for exactly one further request,
        // whatever was sent earlier in the test.
        const int before = app.requestCount("addKeyword");
        view->startSearchBtn_clickHandler();
        // The button goes off at once, not when the answer comes, so a second tap cannot send the
        // research twice.
        QVERIFY(!view->startSearchBtn->isEnabled());
        // An accepted research pops the screen, which then goes: it had its answer.
        const QPointer<KeywordAddView> screen = view;
        // The service records a request before its answer has reached the form, so the count alone
        // would end the wait too early. The screen is asked about its result only while it still
        // exists.
        QVERIFY(app.waitFor([&] {
            return app.requestCount("addKeyword") == before + 1
                && (!screen || !screen->addKeywordResult()->isPending());
        }));
    }

    static standin::RecordedRequest lastAddKeyword(AppUnderTest &app)
    {
        // Searches from the newest request backwards, since others, such as a reload of the list,
        // may follow the research. With no match an empty request comes back and the caller's
        // comparison fails.
        const QList<standin::RecordedRequest> requests = app.service().requests();
        for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
            if (it->operation == "addKeyword")
                return *it;
        }
        return {};
    }

private slots:
    // Without stored choices the form offers English and United States, and sends their codes "en"
    // and "US" rather than the names shown.
    void choicesWithNothingStored()
    {
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        QCOMPARE(view->title(), QString("New Keyword Research"));
        QCOMPARE(app->navigator()->tabBarVisible(), false);
        QCOMPARE(view->languageInput->text(), QString("English"));
        QCOMPARE(view->countryInput->text(), QString("United States"));
        QVERIFY(!view->startSearchBtn->isEnabled());
        QVERIFY(!view->errorLabel->isVisible());

        view->phraseInput->setText("desk lamp");
        start(*app, view);
        const standin::RecordedRequest sent = lastAddKeyword(*app);
        QCOMPARE(sent.bodyValue(u"language"), QString("en"));
        QCOMPARE(sent.bodyValue(u"country"), QString("US"));
        QCOMPARE(sent.bodyValue(u"user"), QString(demoUser));
    }

    // The codes go into a set, so a repeated code makes the set smaller than the list and the size
    // comparison fails. Languages have a lower limit of 30 and ten codes that must be present,
    // while the number of countries is exact.
    void theChoiceListsAreRealAndComplete()
    {
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        QSet<QString> languageCodes;
        for (const QVariant &entry : view->languages()->items()) {
            const ListItem item = entry.value<ListItem>();
            // Anchored at both ends: exactly two small letters, where the country codes below need
            // two capitals.
            QVERIFY2(QRegularExpression("^[a-z]{2}$").match(item.code).hasMatch(),
                qPrintable(item.code));
            QVERIFY(!item.name.isEmpty());
            languageCodes << item.code;
        }
        QCOMPARE(languageCodes.size(), view->languages()->size()); // no code twice
        QVERIFY(languageCodes.size() >= 30);
        for (const char *code : {"en", "es", "zh", "hi", "ar", "pt", "ru", "ja", "de", "fr"})
            QVERIFY2(languageCodes.contains(code), code);

        QSet<QString> countryCodes;
        for (const QVariant &entry : view->countries()->items()) {
            const ListItem item = entry.value<ListItem>();
            QVERIFY2(QRegularExpression("^[A-Z]{2}$").match(item.code).hasMatch(),
                qPrintable(item.code));
            countryCodes << item.code;
        }
        QCOMPARE(countryCodes.size(), 249); // every country of ISO 3166-1
        QCOMPARE(countryCodes.size(), view->countries()->size());
        QCOMPARE(view->countries()->at(rowOf(view->countries(), "DE")).value<ListItem>().name,
            QString("Germany"));
    }

    void storedChoicesAreUsedAsStored_data()
    {
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QString>("shownLanguage");
        QTest::addColumn<QString>("sentLanguage");

        QTest::newRow("a language of the list")
            << QVariant::fromValue(ListItem {"de", "German"}) << "German"
            << "de";
        // The stored entry is shown with its own name, not with the one the list has for the same
        // code. What is sent is still "de".
        QTest::newRow("a name of its own")
            << QVariant::fromValue(ListItem {"de", "Deutsch"}) << "Deutsch"
            << "de";
        // A bare "de" is the right code but the wrong type. It is not looked up in the list: the
        // form falls back to the first entry, English.
        QTest::newRow("no ListItem: the first entry") << QVariant("de") << "English"
                                                      << "en";
        QTest::newRow("a ListItem without a code")
            << QVariant::fromValue(ListItem {"", "German"}) << "English"
            << "en";
    }

    void storedChoicesAreUsedAsStored()
    {
        QFETCH(QVariant, language);
        QFETCH(QString, shownLanguage);
        QFETCH(QString, sentLanguage);
        // The country is a good entry in every row, which shows that an unusable language does not
        // make the form drop the other choice too.
        auto app = atForm(demoUser, demoPassword, [&](AppUnderTest &fixture) {
            storeChoice(fixture, "addlanguage", language);
            storeChoice(fixture, "addcountry", QVariant::fromValue(ListItem {"AT", "Austria"}));
        });
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        QCOMPARE(view->languageInput->text(), shownLanguage);
        QCOMPARE(view->countryInput->text(), QString("Austria"));
        view->phraseInput->setText("ski rental");
        start(*app, view);
        QCOMPARE(lastAddKeyword(*app).bodyValue(u"language"), sentLanguage);
        QCOMPARE(lastAddKeyword(*app).bodyValue(u"country"), QString("AT"));
    }

    // Text in one input disables the other, and the start button needs text in one of them. The
    // two flags for the inputs are therefore never both false, and both are true only when neither
    // holds text.
    void theTwoInputsExcludeEachOther_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("website");
        QTest::addColumn<bool>("phraseEnabled");
        QTest::addColumn<bool>("websiteEnabled");
        QTest::addColumn<bool>("startEnabled");
        QTest::newRow("a phrase") << "garden chairs"
                                  << "" << true << false << true;
        QTest::newRow("a website") << ""
                                   << "www.example.com" << false << true << true;
        // The text is not trimmed before the rule is applied, so one space disables the website
        // input and enables the button.
        QTest::newRow("a single space counts") << " "
                                               << "" << true << false << true;
        QTest::newRow("both cleared again") << ""
                                            << "" << true << true << false;
    }

    void theTwoInputsExcludeEachOther()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, website);
        QFETCH(bool, phraseEnabled);
        QFETCH(bool, websiteEnabled);
        QFETCH(bool, startEnabled);
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        // Typed and cleared first, so that every row is reached by edits.
        view->phraseInput->setText("x");
        view->phraseInput->setText(QString());
        view->websiteInput->setText("x");
        view->websiteInput->setText(QString());
        view->phraseInput->setText(phrase);
        view->websiteInput->setText(website);
        QCOMPARE(view->phraseInput->isEnabled(), phraseEnabled);
        QCOMPARE(view->websiteInput->isEnabled(), websiteEnabled);
        QCOMPARE(view->startSearchBtn->isEnabled(), startEnabled);
    }

    // Both inputs travel in the same field of the request, "phrase", and the field "website" says
    // which one it was: "1" for the website and "0" for the phrase.
    void phraseOrWebsiteIsSent_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("sentPhrase");
        QTest::addColumn<QString>("sentFlag");
        QTest::newRow("a phrase") << "garden chairs"
                                  << ""
                                  << "garden chairs"
                                  << "0";
        QTest::newRow("a website") << ""
                                   << "www.garden-tools.example"
                                   << "www.garden-tools.example"
                                   << "1";
    }

    void phraseOrWebsiteIsSent()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, website);
        QFETCH(QString, sentPhrase);
        QFETCH(QString, sentFlag);
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        view->phraseInput->setText(phrase);
        view->websiteInput->setText(website);
        start(*app, view);
        const standin::RecordedRequest sent = lastAddKeyword(*app);
        QCOMPARE(sent.bodyValue(u"phrase"), sentPhrase);
        QCOMPARE(sent.bodyValue(u"website"), sentFlag);
    }

    void anAcceptedResearchShowsAtTheRootOfTheList()
    {
        auto app = atForm();
        QVERIFY(app);
        // This pointer stays good for the whole test, as the list is the root of its stack and the
        // form is only pushed above it.
        KeywordsView *keywords = list(*app);
        // From a group: the list is to return to the root.
        app->navigator()->activeScreen()->barButtonClicked("backBtn");
        keywords->keywordsList->select(0); // "Gardening"
        // Waiting for loaded() alone could succeed on the old rows before the group is opened, so
        // the group's id is checked with it.
        QVERIFY(app->waitFor(
            [&] { return keywords->groupId() == gardeningGroupId && loaded(keywords); }));
        keywords->addKeywordBtn_clickHandler();
        // A QPointer, because the accepted research pops this form and destroys it.
        QPointer<KeywordAddView> view = form(*app);
        QVERIFY(view);
        view->phraseInput->setText("folding garden chairs");
        view->startSearchBtn_clickHandler();
        QVERIFY(app->waitFor([&] { return app->activeScreenName() == "KeywordsView"; }));
        // A second wait, since the list is on top again before its root level has been loaded.
        QVERIFY(app->waitFor([&] { return loaded(keywords) && keywords->groupId() == 0; }));
        QVERIFY(keywords->groupIdStack().isEmpty());
        // The root level holds groups as well as keywords, so the cast is a dynamic one and gives
        // null for a group. The new research has to be listed and not yet complete.
        bool listedRunning = false;
        for (int row = 0; row < keywords->rows()->count(); ++row) {
            const auto keyword
                = std::dynamic_pointer_cast<valueObjects::Keyword>(keywords->rows()->entityAt(row));
            listedRunning
                |= keyword && keyword->keyword() == "folding garden chairs" && !keyword->complete();
        }
        QVERIFY(listedRunning);
        // An unfinished research is in the list, so the timer that refreshes it has to be running.
        QVERIFY(keywords->refreshTimer().isActive());
        QCOMPARE(app->app()->refreshKeywords(), false); // taken by the list
        QCOMPARE(app->app()->showRootLevelKeywords(), false);
    }

    void theStarterPlanLeadsToTheUpgradePage()
    {
        auto app = atForm(limitedUser, limitedPassword);
        QVERIFY(app);
        // A QPointer, because the upgrade page may already have replaced the form when it is
        // looked at again, and the last part of the test needs to see that it is gone.
        QPointer<KeywordAddView> view = form(*app);
        // France is picked so that it differs from the default country. The form made afresh at
        // the end can show it only if the choice was stored.
        view->countryInput_clickHandler();
        view->picker()->list->select(rowOf(view->countries(), "FR"));
        view->phraseInput->setText("meal plan");
        view->startSearchBtn_clickHandler();
        QVERIFY(app->waitFor([&] { return app->activeScreenName() == "UpgradeView"; }));
        QVERIFY(!view || !view->errorLabel->isVisible());
        QCOMPARE(app->app()->refreshKeywords(), false);

        UpgradeView *upgrade = app->active<UpgradeView>();
        QCOMPARE(upgrade->title(), QString("Upgrade Information"));
        QCOMPARE(app->navigator()->tabBarVisible(), false);
        QVERIFY(!upgrade->bodyLabel->text().isEmpty());
        upgrade->upgradeBtn_clickHandler();
        // AppUnderTest::start() set the browser to record only, so the address can be read here
        // from its list of opened ones.
        const QList<QUrl> opened = app->navigator()->browser()->openedUrls();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().path(), QString("/upgrade"));
        // Compared with the configured product site instead of a fixed name, so the test follows
        // the configuration.
        QCOMPARE(opened.first().host(), QUrl(app->config().productSite).host());
        QCOMPARE(app->activeScreenName(), QString("UpgradeView")); // stays on top

        upgrade->barButtonClicked("backBtn");
        app->settle();
        QVERIFY(view.isNull()); // the form beneath was discarded...
        KeywordAddView *fresh = form(*app); // ...and is made afresh
        QVERIFY(fresh);
        QCOMPARE(fresh->phraseInput->text(), QString());
        QCOMPARE(fresh->websiteInput->text(), QString());
        QVERIFY(!fresh->errorLabel->isVisible());
        QVERIFY(!fresh->startSearchBtn->isEnabled());
        QCOMPARE(fresh->countryInput->text(), QString("France")); // read from the store again
    }

    void otherRefusalsShowTheServicesMessage_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QString>("message");
        const QVariant english = QVariant::fromValue(ListItem {"en", "English"});
        QTest::newRow("no website")
            << ""
            << "not a site" << english << "Please enter a website address such as www.example.com.";
        // The choice list has only codes of two letters, so this one cannot be picked on the form.
        // It has to be stored before the start, and the form sends it as it was stored.
        QTest::newRow("a language the service does not offer")
            << "lamp"
            << "" << QVariant::fromValue(ListItem {"tlh", "Klingon"})
            << "Researches are not offered in this language. Please choose another one.";
    }

    // A refusal that is not about the plan leaves the form open with its inputs untouched and the
    // button enabled, so that the user can correct the text and start again.
    void otherRefusalsShowTheServicesMessage()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, website);
        QFETCH(QVariant, language);
        QFETCH(QString, message);
        auto app = atForm(demoUser, demoPassword,
            [&](AppUnderTest &fixture) { storeChoice(fixture, "addlanguage", language); });
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        view->phraseInput->setText(phrase);
        view->websiteInput->setText(website);
        start(*app, view);
        // Each row fills only one of the inputs, so joining the two gives the one text that was
        // typed.
        QCOMPARE(lastAddKeyword(*app).bodyValue(u"phrase"), phrase + website);
        QCOMPARE(app->activeScreenName(), QString("KeywordAddView"));
        QVERIFY(view->errorLabel->isVisible());
        QCOMPARE(view->errorLabel->text(), message);
        QVERIFY(view->startSearchBtn->isEnabled());
        QCOMPARE(view->phraseInput->text() + view->websiteInput->text(), phrase + website);
        view->phraseInput->setText(phrase + "s"); // stays while the user edits
        QCOMPARE(view->errorLabel->text(), message);
        // Nothing was started, so the list must not be told to reload.
        QCOMPARE(app->app()->refreshKeywords(), false);
    }

    void pickingAChoiceStoresItAtOnce_data()
    {
        QTest::addColumn<bool>("country");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("language") << false << "ja"
                                  << "Select Language";
        QTest::newRow("country") << true << "JP"
                                 << "Select Country";
    }

    // The same steps run for the language and the country; the flag chooses which input, list and
    // settings key are used.
    void pickingAChoiceStoresItAtOnce()
    {
        QFETCH(bool, country);
        QFETCH(QString, code);
        QFETCH(QString, title);
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        country ? view->countryInput_clickHandler() : view->languageInput_clickHandler();
        const datamodel::ListPtr items = country ? view->countries() : view->languages();
        // The navigator's pop-up and the form's own picker have to be one and the same object,
        // which is checked next.
        auto *picker = qobject_cast<ListPopUp *>(app->navigator()->popUp());
        QVERIFY(picker);
        QCOMPARE(picker, view->picker());
        QCOMPARE(picker->titleLabel->text(), title);
        QCOMPARE(picker->dataProvider(), items); // the screen's own list
        QCOMPARE(picker->labelField(), QString("name"));
        QCOMPARE(picker->markedIndex(), 0); // the default, first entry
        QCOMPARE(picker->list->model()->rowCount(), items->size());

        // Selecting a row is all it takes: the picker closes, the input shows the new name and the
        // choice is written, with no confirmation and no research started.
        picker->list->select(rowOf(items, code));
        QCOMPARE(app->navigator()->popUp(), nullptr);
        const ListItem chosen = country ? view->selectedCountry() : view->selectedLanguage();
        QCOMPARE(chosen.code, code);
        QCOMPARE((country ? view->countryInput : view->languageInput)->text(), chosen.name);
        const QVariant stored = saved(*app, country ? "addcountry" : "addlanguage");
        QCOMPARE(stored.value<ListItem>(), chosen);

        // Left without starting: the next form offers the choice, marked in its picker.
        view->barButtonClicked("backBtn");
        app->settle();
        QCOMPARE(app->requestCount("addKeyword"), 0);
        list(*app)->addKeywordBtn_clickHandler();
        KeywordAddView *next = form(*app);
        QCOMPARE((country ? next->countryInput : next->languageInput)->text(), chosen.name);
        country ? next->countryInput_clickHandler() : next->languageInput_clickHandler();
        // The position comes from the first form's list, so this also needs the new form to offer
        // its choices in the same order.
        QCOMPARE(next->picker()->markedIndex(), rowOf(items, code));
    }

    // The form's pickers find a choice by its code or a short name typed in their search, and
    // the research goes out with that choice's code.
    void aCodeOrShortNameTypedFindsTheChoice_data()
    {
        QTest::addColumn<bool>("country");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        // Typed "UK" has to find the entry whose code is "GB", so a match on the code alone would
        // not do.
        QTest::newRow("UK") << true << "UK"
                            << "GB";
        QTest::newRow("usa") << true << "usa"
                             << "US";
        // "DE" in capitals is matched against the language code "de", so letter case does not
        // matter in this search either.
        QTest::newRow("DE, a language") << false << "DE"
                                        << "de";
        QTest::newRow("farsi") << false << "farsi"
                               << "fa";
    }

    void aCodeOrShortNameTypedFindsTheChoice()
    {
        QFETCH(bool, country);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        country ? view->countryInput_clickHandler() : view->languageInput_clickHandler();
        QVERIFY(view->picker());
        view->picker()->filterInput->setText(typed);
        // Takes the first row left after filtering, so the wanted choice must not only be found
        // but come before any other match.
        view->picker()->list->select(0);
        QCOMPARE(app->navigator()->popUp(), nullptr);
        QCOMPARE((country ? view->selectedCountry() : view->selectedLanguage()).code, code);
        view->phraseInput->setText("meal plan");
        view->startSearchBtn_clickHandler();
        // Waits for the request only, not for its answer, which is enough to check the code that
        // was sent.
        QVERIFY(app->waitFor([&] { return app->requestCount("addKeyword") == 1; }));
        // The wait ends once the first research is recorded, so it is expected to be the newest
        // request, and the operation is checked before the body is read.
        const standin::RecordedRequest sent = app->service().requests().constLast();
        QCOMPARE(sent.operation, QString("addKeyword"));
        QCOMPARE(sent.bodyValue(country ? u"country" : u"language"), code);
    }

    void closingWithoutAChoiceChangesNothing()
    {
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        view->languageInput_clickHandler();
        // Kept as a QPointer to see below that closing also destroys the picker, once settle() has
        // run the pending deletions.
        QPointer<ListPopUp> picker = view->picker();
        QVERIFY(picker);
        view->countryInput_clickHandler(); // modal: no second picker
        QCOMPARE(view->picker(), picker.data());
        picker->closeLabel_clickHandler();
        QCOMPARE(app->navigator()->popUp(), nullptr);
        QCOMPARE(view->languageInput->text(), QString("English"));
        QVERIFY(!saved(*app, "addlanguage").isValid()); // the store is untouched
        app->settle();
        QVERIFY(picker.isNull());

        view->countryInput_clickHandler();
        // The back key has to behave like the close label: the picker goes, and the default
        // country stays shown without being stored.
        view->picker()->backKey_pressHandler();
        QCOMPARE(view->countryInput->text(), QString("United States"));
        QVERIFY(!saved(*app, "addcountry").isValid());
    }

    // The pop-up has to be gone as soon as the back button is handled, before any events run;
    // otherwise it would stay above the keyword list.
    void leavingClosesAnOpenPicker()
    {
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        view->languageInput_clickHandler();
        QVERIFY(app->navigator()->popUp());
        view->barButtonClicked("backBtn");
        QCOMPARE(app->navigator()->popUp(), nullptr);
        app->settle();
        QCOMPARE(app->activeScreenName(), QString("KeywordsView"));
    }

    // A failure without a proper answer has its own label and a retry button, apart from the label
    // for the service's refusals.
    void aStartWithoutAnswerCanBeTriedAgain()
    {
        auto app = atForm();
        QVERIFY(app);
        KeywordAddView *view = form(*app);
        app->service().setFault("addKeyword", standin::Fault::Http500);
        view->phraseInput->setText("desk lamp");
        start(*app, view);
        QVERIFY(app->waitFor([&] { return view->failureLabel->isVisible(); }));
        QVERIFY(view->failureLabel->text().startsWith("Could not start the research."));
        // The text is for users, so the host that was called must not appear in it.
        QVERIFY(!view->failureLabel->text().contains("127.0.0.1"));
        QVERIFY(view->startSearchBtn->isEnabled());
        QCOMPARE(view->phraseInput->text(), QString("desk lamp"));
        QVERIFY(!view->errorLabel->isVisible()); // no words of the service

        // Cleared before the retry, so that the second attempt is accepted. The form still holds
        // "desk lamp" and nothing is typed again.
        app->service().clearFaults();
        view->retryBtn_clickHandler();
        QVERIFY(!view->failureLabel->isVisible());
        QVERIFY(app->waitFor([&] { return app->activeScreenName() == "KeywordsView"; }));
        // The failed attempt and the retry, so neither the form nor the network layer sent the
        // research again by itself.
        QCOMPARE(app->requestCount("addKeyword"), 2);
    }

    void answersAfterLeaving_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<bool>("flagsSet");
        QTest::newRow("accepted: the list is to show it") << demoUser << demoPassword << true;
        QTest::newRow("upgrade needed: nothing is pushed")
            << limitedUser << limitedPassword << false;
    }

    // The answer arrives when its form is no longer on screen. An accepted research must still set
    // the two flags that tell the list to reload at its root, while a refusal for the plan must
    // not open the upgrade page over the list.
    void answersAfterLeaving()
    {
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(bool, flagsSet);
        auto app = atForm(user, pass);
        QVERIFY(app);
        leaveWhileStarting(*app, std::chrono::milliseconds(400));
        // The helper's failures do not stop this function, and the checks below would mean nothing
        // after one.
        if (QTest::currentTestFailed())
            return;
        // Taken after the form was left and before the answer is due, so that a screen pushed by
        // the late answer would show as a greater depth.
        const int stackDepth = app->navigator()->stack(0)->depth();
        // The answer is held back for 400 ms. In the accepted row the wait ends when the flag
        // turns true; in the other it runs the full 3000 ms and returns false, which leaves the
        // refusal time to arrive before the stack is checked.
        QVERIFY(app->waitFor([&] { return app->app()->refreshKeywords(); }, 3000) == flagsSet);
        QCOMPARE(app->app()->showRootLevelKeywords(), flagsSet);
        QCOMPARE(app->navigator()->stack(0)->depth(), stackDepth);
        QCOMPARE(app->activeScreenName(), QString("KeywordsView"));
    }

    // The app ends while a research started on a form that was left is still on its way: the
    // call is let go without touching the network that carried it.
    void quitWhileALeftCallIsOnItsWay()
    {
        auto app = atForm();
        QVERIFY(app);
        // Two seconds is far longer than the short settle() in the helper, so the call is still
        // open when the application is destroyed below.
        leaveWhileStarting(*app, std::chrono::milliseconds(2000));
        if (QTest::currentTestFailed())
            return;
        app.reset(); // crashed here when the call outlived the network
    }
};

QTEST_GUILESS_MAIN(TestKeywordAddView)
#include "tst_keywordaddview.moc"
