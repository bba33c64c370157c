#pragma once

#include "platform/controls/Control.h"
#include "views/View.h"

// The first screen of the settings tab: the signed-in user on the login button, About, Help.
class SettingsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(Control *loginBtn MEMBER loginBtn CONSTANT FINAL)
    Q_PROPERTY(Control *aboutBtn MEMBER aboutBtn CONSTANT FINAL)
    Q_PROPERTY(Control *helpBtn MEMBER helpBtn CONSTANT FINAL)
    Q_PROPERTY(Control *keptDataLabel MEMBER keptDataLabel CONSTANT FINAL)
    Q_PROPERTY(Control *clearKeptBtn MEMBER clearKeptBtn CONSTANT FINAL)
    Q_PROPERTY(QString loginBtnLabel READ loginBtnLabel NOTIFY loginBtnLabelChanged FINAL)

public:
    explicit SettingsView(Main *app, QObject *parent = nullptr);

    // Its text is the stored user name exactly, empty on the first run.
    Control *const loginBtn = new Control(this);
    Control *const aboutBtn = new Control(this, tr("About"));
    Control *const helpBtn = new Control(this, tr("Help"));
    // How much of the signed-in user's lists the device keeps for offline use, and a way
    // to let go of it. Disabled while nothing is kept.
    Control *const keptDataLabel = new Control(this);
    Control *const clearKeptBtn = new Control(this, tr("Clear"));

    // What the login button draws: the user name with "&" shown as itself (a button takes a
    // lone "&" for a shortcut mark), or "Sign in" where there is no user name to show.
    QString loginBtnLabel() const;

    Q_INVOKABLE void loginBtn_clickHandler();
    Q_INVOKABLE void aboutBtn_clickHandler();
    Q_INVOKABLE void helpBtn_clickHandler();
    Q_INVOKABLE void clearKeptBtn_clickHandler();

signals:
    void loginBtnLabelChanged();

protected:
    void creationComplete() override;

private:
    void measureKept();
};
