/*
 * Gives QML two link controls to draw and the handlers to call when they or the back button are
 * tapped.
 */
#pragma once

#include "platform/controls/Control.h"
#include "views/View.h"

// How to get an account and where the maker's other apps are.
class Help : public View
{
    Q_OBJECT
    Q_PROPERTY(Control *signupLinkLabel READ signupLinkLabel CONSTANT)
    Q_PROPERTY(Control *appLinkLabel READ appLinkLabel CONSTANT)

public:
    explicit Help(Main *app, QObject *parent = nullptr);

    Control *signupLinkLabel() const { return m_signupLinkLabel; }
    Control *appLinkLabel() const { return m_appLinkLabel; }

    Q_INVOKABLE void backBtn_clickHandler();
    Q_INVOKABLE void signupLinkLabel_clickHandler();
    Q_INVOKABLE void appLinkLabel_clickHandler();

private:
    // Both are set once in the constructor; the properties are CONSTANT, so QML would not notice a
    // later change.
    Control *m_signupLinkLabel;
    Control *m_appLinkLabel;
};
