#pragma once

#include "platform/controls/Control.h"
#include "platform/network/CallFault.h"
#include "views/View.h"

class OrvaneMobileAPI;
class PendingCallHolder;

// Sign-in with user name and password. Accepted credentials are stored for every later call;
// the screen is left only by a successful sign-in.
class Login : public View
{
    Q_OBJECT
    Q_PROPERTY(Control *usernameInput READ usernameInput CONSTANT)
    Q_PROPERTY(Control *passwordInput READ passwordInput CONSTANT)
    Q_PROPERTY(Control *loginBtn READ loginBtn CONSTANT)
    Q_PROPERTY(Control *errLabel READ errLabel CONSTANT)
    Q_PROPERTY(Control *createNewAccountLabel READ createNewAccountLabel CONSTANT)
    Q_PROPERTY(Control *credentialNotice READ credentialNotice CONSTANT)

public:
    explicit Login(Main *app, QObject *parent = nullptr);

    Control *usernameInput() const { return m_usernameInput; }
    Control *passwordInput() const { return m_passwordInput; }
    Control *loginBtn() const { return m_loginBtn; }
    Control *errLabel() const { return m_errLabel; }
    Control *createNewAccountLabel() const { return m_createNewAccountLabel; }
    // Says that the password will last for this run only, when it cannot be kept safely.
    Control *credentialNotice() const { return m_credentialNotice; }
    PendingCallHolder *loginResult() const { return m_loginResult; }

    void login(const QString &user, const QString &pass);

    Q_INVOKABLE void loginBtn_clickHandler();
    Q_INVOKABLE void createNewAccountLabel_clickHandler();
    void loginResult_resultHandler(const QVariant &answer);
    void loginResult_faultHandler(const CallFault &fault);

protected:
    void creationComplete() override;

private:
    void showCredentialNotice();

    OrvaneMobileAPI *m_orvaneMobileAPI;
    PendingCallHolder *m_loginResult;
    Control *m_usernameInput;
    Control *m_passwordInput;
    Control *m_loginBtn;
    Control *m_errLabel;
    Control *m_createNewAccountLabel;
    Control *m_credentialNotice;
    // The credentials sent with the pending sign-in: what is stored when it is accepted.
    QString m_username;
    QString m_password;
};
