/*
 * Gives a screen its link to the application object, and helpers for labels, busy controls and
 * kept answers. Keeping and finding an answer both note the stored user name at the start and
 * compare it again when the result arrives, so a change of user in between leaves the result
 * unused.
 */
#include "core/application/View.h"

#include "core/application/Main.h"
#include "core/cache/AnswerStore.h"
#include "core/controls/Control.h"
#include "core/network/CallFault.h"
#include "core/network/PendingCall.h"
#include "core/network/PendingCallHolder.h"
#include "core/settings/SettingsStore.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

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
    // The connection below brings only later changes, so a call already on its way has to be shown
    // here.
    control->setBusy(holder->isPending());
    // With the control as context the connection ends when either object is destroyed, so the
    // lambda never meets a dangling pointer.
    connect(holder, &PendingCallHolder::pendingChanged, control,
        [control, holder] { control->setBusy(holder->isPending()); });
}

void View::keepAnswer(PendingCall *call, const QString &key) const
{
    const QString user = storedCredentials().username;
    // The call may finish after the store or the settings are gone; guarded pointers then read as
    // null and the body is dropped.
    QPointer<AnswerStore> store = m_app->answers();
    QPointer<SettingsStore> pm = m_app->pm();
    call->setBodyKeeper([store, pm, user, key](QByteArray body) {
        // An answer that comes after its user signed out is not kept for them.
        if (store && pm && pm->value(QStringLiteral("username")).toString() == user)
            store->keep(user, key, std::move(body));
    });
}

void View::findKept(const QString &key, std::function<void(const KeptAnswer &)> found)
{
    const QString user = storedCredentials().username;
    // The screen is also the receiver: the store skips the report once it is destroyed, which is
    // what allows capturing this.
    m_app->answers()->find(user, key, this,
        [this, user, found = std::move(found)](const std::optional<KeptAnswer> &kept) {
            if (kept && storedCredentials().username == user)
                found(*kept);
        });
}

void View::dropKept(const QString &key) const
{
    m_app->answers()->drop(storedCredentials().username, key);
}

QString View::keptNote(const QDateTime &keptAt, const CallFault &fault)
{
    const QLocale locale;
    const QDateTime local = keptAt.toLocalTime();
    // Hours and minutes as the locale writes them (some short formats hold seconds too).
    static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
    // For example, "HH:mm:ss" becomes "HH:mm" and "h:mm:ss AP" becomes "h:mm AP".
    const QString time = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    // The time alone on the day it was kept, with the date on a later day.
    const QString when = local.date() == QDate::currentDate()
        ? locale.toString(local.time(), time)
        : locale.toString(local.date(), QLocale::ShortFormat) + u' '
            + locale.toString(local.time(), time);
    return fault.isUnreachable() ? tr("Offline \u00b7 as of %1").arg(when)
                                 : tr("Could not be updated \u00b7 as of %1").arg(when);
}
