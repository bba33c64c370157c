#pragma once

#include "core/application/View.h"
#include "core/controls/Control.h"
#include "core/network/CallFault.h"

class OrvaneMobileAPI;

namespace valueObjects {
class GetAccountResponse;
}
class PendingCallHolder;

// Sign-in with user name and password. Accepted credentials are stored for every later call;
// the screen is left by a successful sign-in or, when opened from the settings tab, by the
// device's back control.
class Login : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *usernameInput MEMBER usernameInput CONSTANT FINAL)
    Q_PROPERTY(Control *passwordInput MEMBER passwordInput CONSTANT FINAL)
    Q_PROPERTY(Control *loginBtn MEMBER loginBtn CONSTANT FINAL)
    Q_PROPERTY(Control *loginBusyIndicator MEMBER loginBusyIndicator CONSTANT FINAL)
    Q_PROPERTY(Control *errLabel MEMBER errLabel CONSTANT FINAL)
    Q_PROPERTY(Control *createNewAccountLabel MEMBER createNewAccountLabel CONSTANT FINAL)
    Q_PROPERTY(Control *credentialNotice MEMBER credentialNotice CONSTANT FINAL)

public:
    explicit Login(Main *app, QObject *parent = nullptr);

    Control *const usernameInput = new Control(this);
    Control *const passwordInput = new Control(this);
    Control *const loginBtn = new Control(this, tr("Sign in"));
    // Shown while a sign-in is under way.
    Control *const loginBusyIndicator = new Control(this);
    // Shown only while it has something to say.
    Control *const errLabel = new Control(this);
    Control *const createNewAccountLabel = new Control(this, tr("No account yet? Sign up"));
    // Says that the password will last for this run only, when it cannot be kept safely.
    Control *const credentialNotice = new Control(this);

    PendingCallHolder *loginResult() const { return m_loginResult; }

    void login(const QString &user, const QString &pass);

    Q_INVOKABLE void loginBtn_clickHandler();
    Q_INVOKABLE void createNewAccountLabel_clickHandler();
    void loginResult_resultHandler(const QVariant &answer);
    void loginResult_faultHandler(const CallFault &fault);

    // Back leads out of a login opened from another tab; the keyword list's login is the way
    // in and has no way back.
    void deviceBack() override;

protected:
    void creationComplete() override;

private:
    // What a refused sign-in shows: the service's message, or "Login error!" without one.
    static QString refusalText(const valueObjects::GetAccountResponse *refusal);
    void showCredentialNotice();
    void setSigningIn(bool signingIn);

    OrvaneMobileAPI *m_orvaneMobileAPI;
    PendingCallHolder *m_loginResult;
    // The credentials sent with the pending sign-in: what is stored when it is accepted.
    QString m_username;
    QString m_password;
};
