/*
 * Runs a sign-in from click to answer: the typed credentials are copied, sent through the API
 * object, and the pending call goes to m_loginResult, whose result or fault signal ends the
 * attempt. Acceptance stores the copied credentials, sets the app's login flags and leaves the
 * screen, while a refusal or a fault puts its text into errLabel. The input fields are filled from
 * the settings store once it has loaded.
 */
#include "account/Login.h"

#include "core/application/Main.h"
#include "core/network/ApiAnswers.h"
#include "core/network/PendingCallHolder.h"
#include "core/service/OrvaneMobileAPI.h"
#include "core/valueObjects/GetAccountResponse.h"

Login::Login(Main *app, QObject *parent)
    : View(app, parent)
    , m_orvaneMobileAPI(new OrvaneMobileAPI(app->network(), app->config().apiOrigin, this))
    , m_loginResult(new PendingCallHolder(this))
{
    loginBusyIndicator->setVisible(false);
    errLabel->setVisible(false);
    connect(m_loginResult, &PendingCallHolder::result, this, &Login::loginResult_resultHandler);
    connect(m_loginResult, &PendingCallHolder::fault, this, &Login::loginResult_faultHandler);
    connect(app->pm(), &SettingsStore::credentialStoreAvailableChanged, this,
        &Login::showCredentialNotice);
}

void Login::creationComplete()
{
    // Every visit starts without a message, whoever pushed the screen and why.
    showMessage(errLabel, QString());
    SettingsStore *pm = app()->pm();
    pm->whenLoaded(this, [this, pm] {
        if (!pm->loadSucceeded())
            return;
        // What was typed before the store had loaded stays.
        const StoredCredentials stored = storedCredentials();
        if (usernameInput->text().isEmpty())
            usernameInput->setText(stored.username);
        if (passwordInput->text().isEmpty())
            passwordInput->setText(stored.password);
    });
    // Outside whenLoaded(), so the notice is set even when loading fails; the signal connected in
    // the constructor updates it later.
    showCredentialNotice();
}

void Login::deviceBack()
{
    if (tab() != Main::KeywordsTab)
        popScreen();
}

void Login::showCredentialNotice()
{
    const bool available = app()->pm()->credentialStoreAvailable();
    credentialNotice->setText(available ? QString()
                                        : tr("This device cannot keep your password safely, so "
                                             "you will be asked for it at the next start."));
    credentialNotice->setVisible(!available);
}

void Login::setSigningIn(bool signingIn)
{
    loginBtn->setEnabled(!signingIn);
    loginBusyIndicator->setVisible(signingIn);
}

void Login::login(const QString &user, const QString &pass)
{
    // The result handler stores m_username and m_password, not these arguments, so both are set
    // before the call, as loginBtn_clickHandler() does.
    m_loginResult->hold(m_orvaneMobileAPI->getAccount(user, pass));
}

void Login::loginBtn_clickHandler()
{
    // The button stays disabled until the result or fault handler runs, so a second click sends
    // nothing.
    if (!loginBtn->isEnabled())
        return;
    setSigningIn(true);
    // Copies, because setSigningIn() leaves the fields enabled: text edited while the call is
    // pending must not be stored as the accepted credentials.
    m_username = usernameInput->text();
    m_password = passwordInput->text();
    login(m_username, m_password);
}

void Login::loginResult_resultHandler(const QVariant &answer)
{
    setSigningIn(false);
    const auto response = answerAs<valueObjects::GetAccountResponse>(answer);
    // A null response takes the refusal path too, where refusalText() turns it into "Login
    // error!".
    if (response && response->success()) {
        showMessage(errLabel, QString());
        SettingsStore *pm = app()->pm();
        pm->setValue(QStringLiteral("username"), m_username);
        pm->setValue(SettingsStore::passwordKey, m_password);
        pm->save();
        app()->setLoginOK(true);
        app()->setRefreshKeywords(true);
        popScreen();
        return;
    }
    showMessage(errLabel, refusalText(response.get()));
}

QString Login::refusalText(const valueObjects::GetAccountResponse *refusal)
{
    const QString message = refusal ? refusal->errorMessage() : QString();
    return message.isEmpty() ? tr("Login error!") : message;
}

void Login::loginResult_faultHandler(const CallFault &fault)
{
    setSigningIn(false);
    showMessage(errLabel, fault.text());
}

void Login::createNewAccountLabel_clickHandler()
{
    openUrl(AppConfig::page(app()->config().productSite, QStringLiteral("/signup")));
}
