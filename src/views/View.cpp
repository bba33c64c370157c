/*
 * Gives the app's screens their common helpers: the stored sign-in, message labels and busy
 * controls.
 */
#include "views/View.h"

#include "Main.h"
#include "platform/controls/Control.h"
#include "platform/network/PendingCallHolder.h"
#include "platform/settings/SettingsStore.h"

View::View(Main *app, QObject *parent)
    : Screen(parent)
    , m_app(app)
{ }

StoredCredentials View::storedCredentials() const
{
    SettingsStore *pm = m_app->pm();
    return {pm->value(QStringLiteral("username")).toString(),
        pm->value(SettingsStore::passwordKey).toString()};
}

void View::showMessage(Control *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void View::busyWhilePending(Control *control, PendingCallHolder *holder)
{
    // Set once by hand, because a call that is already pending sends no change signal.
    control->setBusy(holder->isPending());
    // With the control as context, the connection ends when the control is destroyed.
    connect(holder, &PendingCallHolder::pendingChanged, control,
        [control, holder] { control->setBusy(holder->isPending()); });
}
