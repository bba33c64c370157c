/*
 * Puts the stored user name on the login button once the screen has been created, and turns a
 * click on each of the three buttons into a push of the screen registered under that name.
 */
#include "views/SettingsView.h"

#include "Main.h"
#include "platform/settings/SettingsStore.h"

SettingsView::SettingsView(Main *app, QObject *parent)
    : View(app, parent)
    , m_loginBtn(new Control(this))
    , m_aboutBtn(new Control(this, tr("About")))
    , m_helpBtn(new Control(this, tr("Help")))
{ }

void SettingsView::creationComplete()
{
    m_loginBtn->setText(app()->pm()->value(QStringLiteral("username")).toString());
}

void SettingsView::loginBtn_clickHandler()
{
    pushScreen(QStringLiteral("Login"));
}

void SettingsView::aboutBtn_clickHandler()
{
    pushScreen(QStringLiteral("About"));
}

void SettingsView::helpBtn_clickHandler()
{
    pushScreen(QStringLiteral("Help"));
}
