/*
 * Routes an announcement by the window's state at the moment of the call: to the Navigator while
 * windowActive() holds, otherwise to DesktopNotifications. In the second case the action waits
 * inside the click callback, which brings up the window before running it.
 */
#include "core/notices/Announcer.h"

#include "core/navigation/Navigator.h"
#include "core/notices/DesktopNotifications.h"

#include <QGuiApplication>
#include <QWindow>

Announcer::Announcer(Navigator *navigator, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_desktop(new DesktopNotifications(this))
{ }

void Announcer::setWindow(QWindow *window)
{
    m_window = window;
}

bool Announcer::windowActive() const
{
    if (!m_window)
        return true;
    const QWindow::Visibility visibility = m_window->visibility();
    return m_window->isActive() && visibility != QWindow::Minimized && visibility != QWindow::Hidden
        && QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void Announcer::announce(
    const QString &text, const QString &actionText, std::function<void()> action)
{
    if (windowActive()) {
        m_navigator->showNotice(text, actionText, std::move(action));
        return;
    }
    m_desktop->show(text, QString(), actionText, [this, action = std::move(action)] {
        bringUpWindow();
        if (action)
            action();
    });
}

void Announcer::bringUpWindow()
{
    // The window may have been destroyed between the notification and the click.
    if (!m_window)
        return;
    // Only a minimised or hidden window is restored, since showNormal() would also undo a
    // maximised one.
    if (m_window->visibility() == QWindow::Minimized || !m_window->isVisible())
        m_window->showNormal();
    m_window->raise();
    m_window->requestActivate();
}
