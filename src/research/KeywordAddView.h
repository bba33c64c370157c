#pragma once

#include "core/application/View.h"
#include "core/controls/Control.h"
#include "core/datamodel/DataModelTypes.h"
#include "core/network/CallFault.h"
#include "core/ui/ListPopUp.h"
#include "core/valueObjects/ListItem.h"

#include <QPointer>

class OrvaneMobileAPI;
class PendingCall;
class PendingCallHolder;

// The form that starts a new keyword research, from a seed phrase or from a web site, for a
// language and a country picked from fixed lists. The last choices are kept in the settings
// store. Accepted: back to the keyword list, which shows the research at its root. Refused
// because of the plan (400): the upgrade page. Any other refusal: the service's message.
class KeywordAddView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *phraseInput MEMBER phraseInput CONSTANT FINAL)
    Q_PROPERTY(Control *websiteInput MEMBER websiteInput CONSTANT FINAL)
    Q_PROPERTY(Control *languageInput MEMBER languageInput CONSTANT FINAL)
    Q_PROPERTY(Control *countryInput MEMBER countryInput CONSTANT FINAL)
    Q_PROPERTY(Control *startSearchBtn MEMBER startSearchBtn CONSTANT FINAL)
    Q_PROPERTY(Control *errorLabel MEMBER errorLabel CONSTANT FINAL)
    Q_PROPERTY(Control *failureLabel MEMBER failureLabel CONSTANT FINAL)
    Q_PROPERTY(Control *refusedInput READ refusedInput NOTIFY refusedInputChanged FINAL)

public:
    explicit KeywordAddView(Main *app, QObject *parent = nullptr);
    ~KeywordAddView() override;

    // The two inputs exclude each other: while one holds text, the other is disabled.
    Control *const phraseInput = new Control(this);
    Control *const websiteInput = new Control(this);
    // Labelled with the name of the current choice; a tap opens a picker.
    Control *const languageInput = new Control(this);
    Control *const countryInput = new Control(this);
    // Busy while a start is on its way.
    Control *const startSearchBtn = new Control(this, tr("Start research"));
    // The service's message for a refused research; shown only while it has one, beside the
    // input whose text was refused (refusedInput).
    Control *const errorLabel = new Control(this);
    // A start that got no answer: what went wrong, with a retry action beside it.
    Control *const failureLabel = new Control(this);

    PendingCallHolder *addKeywordResult() const { return m_addKeywordResult; }
    // The screen's own collections of valueObjects::ListItem, handed to the pickers.
    const datamodel::ListPtr &languages() const { return m_languages; }
    const datamodel::ListPtr &countries() const { return m_countries; }
    valueObjects::ListItem selectedLanguage() const { return m_selectedLanguage; }
    valueObjects::ListItem selectedCountry() const { return m_selectedCountry; }
    // The input that the refused research was started from (phraseInput or websiteInput);
    // null before any refusal.
    Control *refusedInput() const { return m_refusedInput; }
    // The picker open over the screen, if any.
    ListPopUp *picker() const { return m_picker; }

    // Starts a research for the text; isWebsite says whether it is a web address.
    void addKeyword(
        const QString &text, bool isWebsite, const QString &language, const QString &country);

    void phraseInput_changeHandler();
    void websiteInput_changeHandler();
    Q_INVOKABLE void languageInput_clickHandler();
    Q_INVOKABLE void countryInput_clickHandler();
    void languagePopUp_closeHandler(bool commit, const QVariantList &data);
    void countryPopUp_closeHandler(bool commit, const QVariantList &data);
    // Also what Enter in either input does.
    Q_INVOKABLE void startSearchBtn_clickHandler();
    void addKeywordResult_resultHandler(const QVariant &answer);
    void addKeywordResult_faultHandler(const CallFault &fault);
    // Starts the research again after a start that got no answer.
    Q_INVOKABLE void retryBtn_clickHandler();

signals:
    void refusedInputChanged();

protected:
    void creationComplete() override;

private:
    using CloseHandler = void (KeywordAddView::*)(bool, const QVariantList &);

    void updateStartButton();
    void showPicker(const datamodel::ListPtr &items, const valueObjects::ListItem &current,
        const QString &title, CloseHandler handler);
    // The committed choice of a picker, stored at once; false when there is none.
    bool takeChoice(bool commit, const QVariantList &data, const QString &key,
        valueObjects::ListItem &choice, Control *input);

    OrvaneMobileAPI *m_orvaneMobileAPI;
    PendingCallHolder *m_addKeywordResult;
    datamodel::ListPtr m_languages;
    datamodel::ListPtr m_countries;
    valueObjects::ListItem m_selectedLanguage;
    valueObjects::ListItem m_selectedCountry;
    QPointer<ListPopUp> m_picker;
    // The latest start, followed on after the screen has gone (see the destructor).
    QPointer<PendingCall> m_startedCall;
    // The text the latest start was made with.
    QString m_startedText;
    // The input the latest start was made from, and the one of the latest refusal.
    Control *m_startedInput = nullptr;
    Control *m_refusedInput = nullptr;
};
