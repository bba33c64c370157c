/*
 * Keeps what is fixed about a place in the stack (info, data, bar buttons) apart from the screen
 * object, which setScreen() can replace or clear. The buttons are made once, sorted by area, and
 * then pointed at each new screen. While there is no screen, title() falls back to the info's
 * title.
 */
#include "core/navigation/StackEntry.h"

#include "core/navigation/Screen.h"

StackEntry::StackEntry(const ScreenInfo &info, const QVariant &data, QObject *parent)
    : QObject(parent)
    , m_info(info)
    , m_data(data)
{
    for (const BarButton &button : info.buttons) {
        auto *entry = new BarButtonEntry(button, this);
        (button.area == BarButton::Area::Action ? m_actionButtons : m_navigationButtons)
            .append(entry);
    }
}

void StackEntry::setScreen(Screen *screen)
{
    if (m_screen == screen)
        return;
    // Otherwise a replaced screen that is still alive would go on announcing its title changes
    // through this entry.
    disconnect(m_titleConnection);
    m_screen = screen;
    if (screen)
        m_titleConnection = connect(screen, &Screen::titleChanged, this, &StackEntry::titleChanged);
    for (BarButtonEntry *button : m_navigationButtons + m_actionButtons)
        button->follow(screen);
    emit screenChanged();
    // The title may differ with the new screen, or fall back to the info's.
    emit titleChanged();
}

void StackEntry::setTop(bool top)
{
    if (m_isTop == top)
        return;
    m_isTop = top;
    emit isTopChanged();
}

QString StackEntry::title() const
{
    return m_screen ? m_screen->title() : m_info.title;
}

QQmlListProperty<BarButtonEntry> StackEntry::navigationArea()
{
    return {this, &m_navigationButtons};
}

QQmlListProperty<BarButtonEntry> StackEntry::actionArea()
{
    return {this, &m_actionButtons};
}
