#pragma once

#include "core/application/View.h"
#include "core/controls/Control.h"
#include "core/display/ColourScheme.h"

// The first screen of the settings tab: the signed-in user on the login button, signing out,
// the theme (light, dark or the system's), About, Help.
class SettingsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *loginBtn MEMBER loginBtn CONSTANT FINAL)
    Q_PROPERTY(Control *aboutBtn MEMBER aboutBtn CONSTANT FINAL)
    Q_PROPERTY(Control *helpBtn MEMBER helpBtn CONSTANT FINAL)
    Q_PROPERTY(Control *signOutBtn MEMBER signOutBtn CONSTANT FINAL)
    Q_PROPERTY(Control *signOutDialog MEMBER signOutDialog CONSTANT FINAL)
    Q_PROPERTY(Control *signOutConfirmBtn MEMBER signOutConfirmBtn CONSTANT FINAL)
    Q_PROPERTY(Control *signOutCancelBtn MEMBER signOutCancelBtn CONSTANT FINAL)
    Q_PROPERTY(Control *keptDataLabel MEMBER keptDataLabel CONSTANT FINAL)
    Q_PROPERTY(Control *clearKeptBtn MEMBER clearKeptBtn CONSTANT FINAL)
    Q_PROPERTY(Control *themeLightBtn MEMBER themeLightBtn CONSTANT FINAL)
    Q_PROPERTY(Control *themeDarkBtn MEMBER themeDarkBtn CONSTANT FINAL)
    Q_PROPERTY(Control *themeSystemBtn MEMBER themeSystemBtn CONSTANT FINAL)
    Q_PROPERTY(ColourScheme *colourScheme READ colourScheme CONSTANT FINAL)
    Q_PROPERTY(
        QString loginBtnSpokenName READ loginBtnSpokenName NOTIFY loginBtnSpokenNameChanged FINAL)

public:
    explicit SettingsView(Main *app, QObject *parent = nullptr);

    // Its text is the stored user name exactly, empty on the first run.
    Control *const loginBtn = new Control(this);
    Control *const aboutBtn = new Control(this, tr("About"));
    Control *const helpBtn = new Control(this, tr("Help"));
    // Shown while a user name is stored. It asks first: the dialog says what signing out
    // removes, and is left by signing out or by Cancel, which keeps everything.
    Control *const signOutBtn = new Control(this, tr("Sign out"));
    Control *const signOutDialog = new Control(this);
    Control *const signOutConfirmBtn = new Control(this, tr("Sign out"));
    Control *const signOutCancelBtn = new Control(this, tr("Cancel"));
    // How much of the signed-in user's lists the device keeps for offline use, and a way
    // to let go of it. Disabled while nothing is kept.
    Control *const keptDataLabel = new Control(this);
    Control *const clearKeptBtn = new Control(this, tr("Clear"));
    // The theme: one of the three is checked, the one of the app's colour scheme.
    Control *const themeLightBtn = new Control(this, tr("Light"));
    Control *const themeDarkBtn = new Control(this, tr("Dark"));
    Control *const themeSystemBtn = new Control(this, tr("System default"));

    ColourScheme *colourScheme() const;

    // What the offline row says of so many bytes kept: in kB and MB (powers of 1000), the
    // units phones and stores show, in the default locale's number format.
    static QString keptText(qint64 bytes);

    // What a screen reader says of the login button: the user name, or "Sign in" where the
    // button's label is empty and would leave it nothing to say.
    QString loginBtnSpokenName() const;

    Q_INVOKABLE void loginBtn_clickHandler();
    Q_INVOKABLE void aboutBtn_clickHandler();
    Q_INVOKABLE void helpBtn_clickHandler();
    Q_INVOKABLE void clearKeptBtn_clickHandler();
    Q_INVOKABLE void signOutBtn_clickHandler();
    // Removes the password from the credential store, the user name and what is kept of the
    // user's answers, and asks for a sign-in as on a first run: the keyword tab starts again.
    Q_INVOKABLE void signOutConfirmBtn_clickHandler();
    Q_INVOKABLE void signOutCancelBtn_clickHandler();
    Q_INVOKABLE void themeLightBtn_clickHandler();
    Q_INVOKABLE void themeDarkBtn_clickHandler();
    Q_INVOKABLE void themeSystemBtn_clickHandler();

signals:
    void loginBtnSpokenNameChanged();

protected:
    void creationComplete() override;

private:
    void measureKept();
    void signOut();
};
