/*
 * Sends notifications over the session bus and keeps, under the id the service returns, what a
 * click on each should do. show() subscribes to the service's signals through listen(), sends the
 * request and stores the callback once the reply arrives. From then on the entry leaves m_clicked
 * by a click or by the closing of the notification, whichever is signalled first.
 */
#include "core/notices/DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

namespace {

const QString interfaceName = QString::fromLatin1(DesktopNotifications::service);
const QString defaultAction = QStringLiteral("default");

} // namespace

DesktopNotifications::DesktopNotifications(QObject *parent)
    : QObject(parent)
{ }

// Signals are asked for only with the first notification: a run that shows none does not
// touch the bus.
void DesktopNotifications::listen()
{
    if (m_listening)
        return;
    m_listening = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(QString::fromLatin1(service), QString::fromLatin1(path), interfaceName,
        QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    bus.connect(QString::fromLatin1(service), QString::fromLatin1(path), interfaceName,
        QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
}

void DesktopNotifications::show(const QString &summary, const QString &body,
    const QString &actionText, std::function<void()> clicked)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Comes after the connection check because listen() subscribes only once: without a bus, its
    // one attempt would be used up for nothing.
    listen();
    // The desktop entry and the launcher icon share the application id.
    const QString appId = QGuiApplication::desktopFileName();
    QVariantMap hints;
    if (!appId.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), appId);
    QDBusMessage notify = QDBusMessage::createMethodCall(QString::fromLatin1(service),
        QString::fromLatin1(path), interfaceName, QStringLiteral("Notify"));
    // The id 0 replaces no earlier notification, and -1 leaves the display time to the service.
    // Actions travel as pairs of key and label; the key "default" is the one a click on the
    // notification itself invokes.
    notify << QCoreApplication::translate("DesktopEntry", "Orvane") << uint(0) << appId << summary
           << body << QStringList {defaultAction, actionText} << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, clicked = std::move(clicked)](QDBusPendingCallWatcher *call) {
            const QDBusPendingReply<uint> reply = *call;
            call->deleteLater();
            // The id is known only now, so the callback cannot be stored earlier. An error reply
            // stores nothing.
            if (reply.isValid())
                m_clicked.insert(reply.value(), clicked);
        });
}

void DesktopNotifications::actionInvoked(uint id, const QString &actionKey)
{
    if (actionKey != defaultAction)
        return;
    // Taken first: what it does may show another notification.
    const std::function<void()> clicked = m_clicked.take(id);
    if (clicked)
        clicked();
}

void DesktopNotifications::notificationClosed(uint id, uint /*reason*/)
{
    // Without this, the callbacks of notifications that nobody clicked would pile up with all they
    // captured. After a click the entry is already gone and this does nothing.
    m_clicked.remove(id);
}
