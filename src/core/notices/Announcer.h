#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>

class DesktopNotifications;
class Navigator;

// Tells the user of something that happened while they may be looking elsewhere: while the
// app's window is active, with a notice over the shown screen; while it is not (another
// window has the focus, or it is minimised or hidden), with a desktop notification, a click
// on which brings the window up. Either way the notice's action runs the given function.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(Navigator *navigator, QObject *parent = nullptr);

    // The app's window, once it is made. Without one the notices go over the shown screen.
    void setWindow(QWindow *window);
    QWindow *window() const { return m_window; }
    // Whether the user is looking at the app: its window is active and shown.
    bool windowActive() const;

    void announce(const QString &text, const QString &actionText, std::function<void()> action);

    DesktopNotifications *desktopNotifications() const { return m_desktop; }

private:
    void bringUpWindow();

    Navigator *m_navigator;
    DesktopNotifications *m_desktop;
    QPointer<QWindow> m_window;
};
