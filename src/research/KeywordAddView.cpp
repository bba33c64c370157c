#include "research/KeywordAddView.h"

#include "core/application/Main.h"
#include "core/datamodel/ObservableList.h"
#include "core/network/ApiAnswers.h"
#include "core/network/PendingCall.h"
#include "core/network/PendingCallHolder.h"
#include "core/service/OrvaneMobileAPI.h"
#include "core/ui/ListPopUp.h"
#include "core/valueObjects/AddKeywordResponse.h"
#include "research/KeywordChoices.h"

using valueObjects::ListItem;

namespace {

const QString languageKey = QStringLiteral("addlanguage");
const QString countryKey = QStringLiteral("addcountry");
// Of the account's plan: it must be upgraded before it may start this research.
constexpr int upgradeRequired = 400;

bool isAccepted(const QVariant &answer)
{
    const auto response = answerAs<valueObjects::AddKeywordResponse>(answer);
    return response && response->success();
}

void showAcceptedResearch(Main *app, const QVariant &answer, const QString &text)
{
    app->setRefreshKeywords(true);
    app->setShowRootLevelKeywords(true);
    // So that the list can point the new research out.
    StartedResearch started {std::nullopt, text};
    if (const auto response = answerAs<valueObjects::AddKeywordResponse>(answer);
        response && response->uid() > 0)
        started.uid = response->uid();
    app->setStartedResearch(started);
}

// A stored choice as it was stored; the list's first entry when there is none (or the value
// is no usable ListItem).
ListItem storedChoice(SettingsStore *pm, const QString &key, const QVariantList &entries)
{
    const QVariant stored = pm->value(key);
    if (stored.metaType() == QMetaType::fromType<ListItem>()) {
        ListItem item = stored.value<ListItem>();
        if (!item.code.isEmpty() && !item.name.isEmpty())
            return item;
    }
    return entries.first().value<ListItem>();
}

int rowOf(const datamodel::ListPtr &items, const ListItem &choice)
{
    for (qsizetype row = 0; row < items->size(); ++row) {
        if (items->at(row).value<ListItem>() == choice)
            return int(row);
    }
    return -1;
}

} // namespace

KeywordAddView::KeywordAddView(Main *app, QObject *parent)
    : View(app, parent)
    , m_orvaneMobileAPI(new OrvaneMobileAPI(app->network(), app->config().apiOrigin, this))
    , m_addKeywordResult(new PendingCallHolder(this))
    , m_languages(datamodel::ObservableList::create(KeywordChoices::languages()))
    , m_countries(datamodel::ObservableList::create(KeywordChoices::countries()))
{
    // Nothing typed yet: nothing to start.
    startSearchBtn->setEnabled(false);
    errorLabel->setVisible(false);
    failureLabel->setVisible(false);
    busyWhilePending(startSearchBtn, m_addKeywordResult);
    connect(phraseInput, &Control::textChanged, this, &KeywordAddView::phraseInput_changeHandler);
    connect(websiteInput, &Control::textChanged, this, &KeywordAddView::websiteInput_changeHandler);
    connect(m_addKeywordResult, &PendingCallHolder::result, this,
        &KeywordAddView::addKeywordResult_resultHandler);
    connect(m_addKeywordResult, &PendingCallHolder::fault, this,
        &KeywordAddView::addKeywordResult_faultHandler);
}

// Left while a start was on its way: the service may still accept it, and then the keyword
// list is to show it at its next activation. The call is followed on by the application
// object; the answer pops and pushes nothing.
KeywordAddView::~KeywordAddView()
{
    PendingCall *call = m_startedCall;
    if (!call || call->isFinished())
        return;
    Main *main = app();
    call->disconnect(m_addKeywordResult);
    call->setParent(main);
    connect(call, &PendingCall::answered, main,
        [main, call, text = m_startedText](const QVariant &answer) {
            if (isAccepted(answer))
                showAcceptedResearch(main, answer, text);
            call->deleteLater();
        });
    connect(call, &PendingCall::failed, call, &QObject::deleteLater);
}

void KeywordAddView::creationComplete()
{
    SettingsStore *pm = app()->pm();
    m_selectedLanguage = storedChoice(pm, languageKey, m_languages->items());
    m_selectedCountry = storedChoice(pm, countryKey, m_countries->items());
    languageInput->setText(m_selectedLanguage.name);
    countryInput->setText(m_selectedCountry.name);
}

void KeywordAddView::phraseInput_changeHandler()
{
    websiteInput->setEnabled(phraseInput->text().isEmpty());
    updateStartButton();
}

void KeywordAddView::websiteInput_changeHandler()
{
    phraseInput->setEnabled(websiteInput->text().isEmpty());
    updateStartButton();
}

// Texts count as typed: a single space is something to start with.
void KeywordAddView::updateStartButton()
{
    startSearchBtn->setEnabled(!phraseInput->text().isEmpty() || !websiteInput->text().isEmpty());
}

void KeywordAddView::languageInput_clickHandler()
{
    showPicker(m_languages, m_selectedLanguage, tr("Select Language"),
        &KeywordAddView::languagePopUp_closeHandler);
}

void KeywordAddView::countryInput_clickHandler()
{
    showPicker(m_countries, m_selectedCountry, tr("Select Country"),
        &KeywordAddView::countryPopUp_closeHandler);
}

void KeywordAddView::showPicker(const datamodel::ListPtr &items, const ListItem &current,
    const QString &title, CloseHandler handler)
{
    // Modal: while one picker is open, nothing opens another.
    if (m_picker)
        return;
    m_picker = new ListPopUp(this);
    connect(m_picker, &ListPopUp::closed, this, handler);
    m_picker->setDataProvider(items);
    m_picker->setLabelField(QStringLiteral("name"));
    m_picker->setSearchTerms(&KeywordChoices::searchTerms);
    m_picker->setMarkedIndex(rowOf(items, current));
    // Over this screen, with the focus; the page sizes it to the screen and centres it.
    openPopUp(m_picker);
    m_picker->titleLabel->setText(title);
}

void KeywordAddView::languagePopUp_closeHandler(bool commit, const QVariantList &data)
{
    takeChoice(commit, data, languageKey, m_selectedLanguage, languageInput);
}

void KeywordAddView::countryPopUp_closeHandler(bool commit, const QVariantList &data)
{
    takeChoice(commit, data, countryKey, m_selectedCountry, countryInput);
}

bool KeywordAddView::takeChoice(
    bool commit, const QVariantList &data, const QString &key, ListItem &choice, Control *input)
{
    if (!commit || data.isEmpty() || data.first().metaType() != QMetaType::fromType<ListItem>())
        return false;
    choice = data.first().value<ListItem>();
    input->setText(choice.name);
    SettingsStore *pm = app()->pm();
    pm->setValue(key, QVariant::fromValue(choice));
    pm->save();
    return true;
}

void KeywordAddView::startSearchBtn_clickHandler()
{
    if (!startSearchBtn->isEnabled())
        return;
    startSearchBtn->setEnabled(false);
    showMessage(failureLabel, QString());
    const bool isWebsite = phraseInput->text().isEmpty();
    m_startedInput = isWebsite ? websiteInput : phraseInput;
    addKeyword(m_startedInput->text(), isWebsite, m_selectedLanguage.code, m_selectedCountry.code);
}

void KeywordAddView::addKeyword(
    const QString &text, bool isWebsite, const QString &language, const QString &country)
{
    const StoredCredentials stored = storedCredentials();
    m_startedText = text;
    m_startedCall = m_orvaneMobileAPI->addKeyword(
        stored.username, stored.password, text, isWebsite ? 1 : 0, language, country);
    m_addKeywordResult->hold(m_startedCall);
}

void KeywordAddView::addKeywordResult_resultHandler(const QVariant &answer)
{
    if (isAccepted(answer)) {
        showAcceptedResearch(app(), answer, m_startedText);
        popScreen();
        return;
    }
    const auto response = answerAs<valueObjects::AddKeywordResponse>(answer);
    if (response && response->errorCode() == upgradeRequired) {
        // Only from the top of the stack: an answer for a screen that has gone pushes nothing.
        if (isActive())
            pushScreen(QStringLiteral("UpgradeView")); // the account's upgrade page
        return;
    }
    showMessage(errorLabel, response ? response->errorMessage() : QString());
    if (m_refusedInput != m_startedInput) {
        m_refusedInput = m_startedInput;
        emit refusedInputChanged();
    }
    startSearchBtn->setEnabled(true);
}

void KeywordAddView::addKeywordResult_faultHandler(const CallFault &fault)
{
    showMessage(failureLabel, tr("Could not start the research. %1").arg(fault.text()));
    startSearchBtn->setEnabled(true);
}

void KeywordAddView::retryBtn_clickHandler()
{
    showMessage(failureLabel, QString());
    updateStartButton();
    startSearchBtn_clickHandler();
}
