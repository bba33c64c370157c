/*
 * Shows who is signed in and how much is kept offline, and leads to the login, help and about
 * screens. Signing out takes two steps: the first button fills and shows a dialog, and only its
 * confirm button reaches signOut(), which clears the credentials and kept answers and restarts the
 * keyword tab. The kept size is measured when the screen is created and again whenever the answer
 * store changes, and the answer sets both the label and the Clear button.
 */
#include "account/SettingsView.h"

#include "account/About.h"
#include "account/Help.h"
#include "account/Login.h"
#include "core/application/Main.h"
#include "core/cache/AnswerStore.h"
#include "core/navigation/Navigator.h"
#include "core/settings/SettingsStore.h"

#include <QLocale>

SettingsView::SettingsView(Main *app, QObject *parent)
    : View(app, parent)
{
    // The spoken name is computed from the button's text, so each change of that text has to
    // announce it as well.
    connect(loginBtn, &Control::textChanged, this, &SettingsView::loginBtnSpokenNameChanged);
    signOutBtn->setVisible(false);
    signOutDialog->setVisible(false);
    // Until measureKept() gets its first answer the screen says that nothing is kept, and Clear
    // stays disabled.
    keptDataLabel->setText(keptText(0));
    clearKeptBtn->setEnabled(false);
    connect(app->answers(), &AnswerStore::changed, this, &SettingsView::measureKept);
}

void SettingsView::creationComplete()
{
    loginBtn->setText(storedCredentials().username);
    signOutBtn->setVisible(!loginBtn->text().isEmpty());
    measureKept();
}

void SettingsView::signOutBtn_clickHandler()
{
    const QString user = storedCredentials().username;
    if (user.isEmpty())
        return;
    signOutDialog->setText(tr("You are signed in as %1. Signing out removes from this device "
                              "your password, your user name and the keyword lists and results "
                              "kept for offline use. Your researches stay in your account: sign "
                              "in again to see them.")
                               .arg(user));
    signOutDialog->setVisible(true);
}

void SettingsView::signOutCancelBtn_clickHandler()
{
    signOutDialog->setVisible(false);
}

void SettingsView::signOutConfirmBtn_clickHandler()
{
    // Confirming counts only while the dialog is open. It is hidden before signOut() runs, so a
    // repeated click ends here.
    if (!signOutDialog->isVisible())
        return;
    signOutDialog->setVisible(false);
    signOut();
}

void SettingsView::signOut()
{
    Main *main = app();
    SettingsStore *pm = main->pm();
    Navigator *navigator = main->navigator();
    // Read before the stored name is emptied below: clear() still needs it to find this user's
    // answers.
    const QString user = storedCredentials().username;
    // The credential store answers later, when this screen is gone: the navigator tells.
    connect(
        pm, &SettingsStore::passwordStored, navigator,
        [navigator](bool removed) {
            // The connection ends with the first passwordStored signal, so later ones cannot
            // repeat this notice.
            if (!removed)
                navigator->showNotice(
                    tr("Signed out, but the password could not be removed from this device's "
                       "credential store. It is replaced when you next sign in."));
        },
        Qt::SingleShotConnection);
    // The keyword list lets go of the user's rows as the user name goes.
    pm->setValue(QStringLiteral("username"), QVariant());
    pm->setValue(SettingsStore::passwordKey, QVariant());
    pm->save();
    main->answers()->clear(user);
    // As on a first run: the keyword tab's list, made anew, finds no user and asks for one.
    navigator->restartTab(Main::KeywordsTab);
    navigator->setCurrentTab(Main::KeywordsTab);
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
    // One decimal and steps of 1000: 1500000 bytes read "1.5 MB" in an English locale, not the 1.4
    // that steps of 1024 would give.
    return tr("Kept for offline use: %1")
        .arg(QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat));
}

void SettingsView::clearKeptBtn_clickHandler()
{
    if (!clearKeptBtn->isEnabled())
        return;
    // Disabled at once, so that a second click does not ask for another clearing; the next
    // measurement enables it again if bytes are left.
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
