#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

// Notifications of the desktop's notification service (org.freedesktop.Notifications on the
// session bus), with the app's icon and desktop entry. Every call is asynchronous and its
// failure is ignored: where no service answers, nothing shows and nothing waits.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifications(QObject *parent = nullptr);

    // Shows a notification; a click on it (its default action, labelled actionText) calls
    // clicked.
    void show(const QString &summary, const QString &body, const QString &actionText,
        std::function<void()> clicked);

    static constexpr auto service = "org.freedesktop.Notifications";
    static constexpr auto path = "/org/freedesktop/Notifications";

private Q_SLOTS:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    void listen();

    bool m_listening = false;
    // What a click does, for each notification on display.
    QHash<uint, std::function<void()>> m_clicked;
};
