#include "account/SettingsView.h"

#include "account/About.h"
#include "account/Help.h"
#include "account/Login.h"
#include "core/application/Main.h"
#include "core/cache/AnswerStore.h"
#include "core/settings/SettingsStore.h"

#include <QLocale>

SettingsView::SettingsView(Main *app, QObject *parent)
    : View(app, parent)
{
    connect(loginBtn, &Control::textChanged, this, &SettingsView::loginBtnSpokenNameChanged);
    keptDataLabel->setText(keptText(0));
    clearKeptBtn->setEnabled(false);
    connect(app->answers(), &AnswerStore::changed, this, &SettingsView::measureKept);
}

void SettingsView::creationComplete()
{
    loginBtn->setText(storedCredentials().username);
    measureKept();
}

void SettingsView::measureKept()
{
    app()->answers()->measure(storedCredentials().username, this, [this](qint64 bytes) {
        keptDataLabel->setText(keptText(bytes));
        clearKeptBtn->setEnabled(bytes > 0);
    });
}

QString SettingsView::keptText(qint64 bytes)
{
    if (bytes <= 0)
        return tr("Kept for offline use: nothing");
    return tr("Kept for offline use: %1")
        .arg(QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat));
}

void SettingsView::clearKeptBtn_clickHandler()
{
    if (!clearKeptBtn->isEnabled())
        return;
    clearKeptBtn->setEnabled(false);
    app()->answers()->clear(storedCredentials().username);
}

QString SettingsView::loginBtnSpokenName() const
{
    const QString name = loginBtn->text();
    return name.isEmpty() ? tr("Sign in") : name;
}

void SettingsView::loginBtn_clickHandler()
{
    pushScreen<Login>();
}

void SettingsView::aboutBtn_clickHandler()
{
    pushScreen<About>();
}

void SettingsView::helpBtn_clickHandler()
{
    pushScreen<Help>();
}

ColourScheme *SettingsView::colourScheme() const
{
    return app()->colourScheme();
}

void SettingsView::themeLightBtn_clickHandler()
{
    app()->colourScheme()->choose(ColourScheme::Light, app()->pm());
}

void SettingsView::themeDarkBtn_clickHandler()
{
    app()->colourScheme()->choose(ColourScheme::Dark, app()->pm());
}

void SettingsView::themeSystemBtn_clickHandler()
{
    app()->colourScheme()->choose(ColourScheme::System, app()->pm());
}
