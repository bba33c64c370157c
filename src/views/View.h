#pragma once

#include "platform/navigation/Screen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Control;
class Main;

// The user name and password kept in the settings store.
struct StoredCredentials
{
    QString username;
    QString password;

    bool isComplete() const { return !username.isEmpty() && !password.isEmpty(); }
};

// A screen of this app: a screen that can reach the application object.
class View : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")

public:
    explicit View(Main *app, QObject *parent = nullptr);

    Main *app() const { return m_app; }
    // Read at the moment of each call, so that a sign-in elsewhere is used at once.
    StoredCredentials storedCredentials() const;

protected:
    // Shows a message label with this text; an empty text hides it.
    static void showMessage(Control *label, const QString &text);

private:
    Main *m_app;
};
