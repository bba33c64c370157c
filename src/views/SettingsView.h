#pragma once

#include "platform/controls/Control.h"
#include "views/View.h"

// The first screen of the settings tab: the signed-in user on the login button, About, Help.
class SettingsView : public View
{
    Q_OBJECT
    Q_PROPERTY(Control *loginBtn READ loginBtn CONSTANT)
    Q_PROPERTY(Control *aboutBtn READ aboutBtn CONSTANT)
    Q_PROPERTY(Control *helpBtn READ helpBtn CONSTANT)

public:
    explicit SettingsView(Main *app, QObject *parent = nullptr);

    Control *loginBtn() const { return m_loginBtn; }
    Control *aboutBtn() const { return m_aboutBtn; }
    Control *helpBtn() const { return m_helpBtn; }

    Q_INVOKABLE void loginBtn_clickHandler();
    Q_INVOKABLE void aboutBtn_clickHandler();
    Q_INVOKABLE void helpBtn_clickHandler();

protected:
    void creationComplete() override;

private:
    Control *m_loginBtn;
    Control *m_aboutBtn;
    Control *m_helpBtn;
};
