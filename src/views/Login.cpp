/*
 * Signs the user in with a user name and password. A click copies both inputs into members and
 * hands the service call to a PendingCallHolder, whose result and fault signals lead back to the
 * two handlers here. Both handlers enable the button again however the call ended, and only an
 * accepted answer stores the credentials, sets the application's flags and pops the screen.
 */
#include "views/Login.h"

#include "Main.h"
#include "platform/network/PendingCallHolder.h"
#include "services/orvanemobileapi/ApiAnswers.h"
#include "services/orvanemobileapi/OrvaneMobileAPI.h"
#include "valueObjects/GetAccountResponse.h"

Login::Login(Main *app, QObject *parent)
    : View(app, parent)
    , m_orvaneMobileAPI(new OrvaneMobileAPI(app->network(), app->config().apiOrigin, this))
    , m_loginResult(new PendingCallHolder(this))
    , m_usernameInput(new Control(this))
    , m_passwordInput(new Control(this))
    , m_loginBtn(new Control(this, tr("Sign in")))
    , m_errLabel(new Control(this))
    , m_createNewAccountLabel(new Control(this, tr("No account yet? Sign up")))
    , m_credentialNotice(new Control(this))
{
    // Connected before any call can be held, so no answer goes unheard.
    connect(m_loginResult, &PendingCallHolder::result, this, &Login::loginResult_resultHandler);
    connect(m_loginResult, &PendingCallHolder::fault, this, &Login::loginResult_faultHandler);
    connect(app->pm(), &SettingsStore::credentialStoreAvailableChanged, this,
        &Login::showCredentialNotice);
}

void Login::creationComplete()
{
    m_errLabel->setText(QString());
    SettingsStore *pm = app()->pm();
    // The inputs are filled in a callback, as the store may still be loading at this point. After
    // a failed load they stay as they are.
    pm->whenLoaded(this, [this, pm] {
        if (!pm->loadSucceeded())
            return;
        // What was typed before the store had loaded stays.
        if (m_usernameInput->text().isEmpty())
            m_usernameInput->setText(pm->value(QStringLiteral("username")).toString());
        if (m_passwordInput->text().isEmpty())
            m_passwordInput->setText(pm->value(QStringLiteral("password")).toString());
    });
    showCredentialNotice();
}

void Login::showCredentialNotice()
{
    const bool available = app()->pm()->credentialStoreAvailable();
    m_credentialNotice->setText(available ? QString()
                                          : tr("This device cannot keep your password safely, so "
                                               "you will be asked for it at the next start."));
    m_credentialNotice->setVisible(!available);
}

void Login::login(const QString &user, const QString &pass)
{
    m_loginResult->hold(m_orvaneMobileAPI->getAccount(user, pass));
}

void Login::loginBtn_clickHandler()
{
    // QML can invoke this handler directly, so the disabled button is also checked here; it keeps
    // a second call from replacing the pending one's credentials.
    if (!m_loginBtn->isEnabled())
        return;
    m_loginBtn->setEnabled(false);
    // Copied now because the inputs stay editable while the call is pending.
    m_username = m_usernameInput->text();
    m_password = m_passwordInput->text();
    login(m_username, m_password);
}

void Login::loginResult_resultHandler(const QVariant &answer)
{
    // Null for an answer of another class, which then takes the refusal path below and shows the
    // fallback text.
    const auto response = answerAs<valueObjects::GetAccountResponse>(answer);
    if (response && response->success()) {
        m_errLabel->setText(QString());
        SettingsStore *pm = app()->pm();
        pm->setValue(QStringLiteral("username"), m_username);
        pm->setValue(QStringLiteral("password"), m_password);
        pm->save();
        app()->setLoginOK(true);
        app()->setRefreshKeywords(true);
        m_loginBtn->setEnabled(true);
        popScreen();
        return;
    }
    const QString message = response ? response->errorMessage() : QString();
    m_errLabel->setText(message.isEmpty() ? QStringLiteral("Login error!") : message);
    m_loginBtn->setEnabled(true);
}

void Login::loginResult_faultHandler(const CallFault &fault)
{
    m_errLabel->setText(fault.text());
    m_loginBtn->setEnabled(true);
}

void Login::createNewAccountLabel_clickHandler()
{
    openUrl(AppConfig::page(app()->config().productSite, QStringLiteral("/signup")));
}
