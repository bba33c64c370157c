/*
 * Ties a bar button to the control of the same name on the screen at its entry, and passes that
 * control's signals on as its own.
 */
#include "core/navigation/BarButtonEntry.h"

#include "core/controls/Control.h"
#include "core/navigation/Screen.h"

BarButtonEntry::BarButtonEntry(const BarButton &button, QObject *parent)
    : QObject(parent)
    , m_button(button)
{ }

bool BarButtonEntry::isEnabled() const
{
    return m_screen && (!m_control || m_control->isEnabled());
}

bool BarButtonEntry::isBusy() const
{
    return m_screen && m_control && m_control->isBusy();
}

void BarButtonEntry::follow(Screen *screen)
{
    // The old control may still be alive, and its changes must no longer be announced here.
    disconnect(m_controlConnection);
    disconnect(m_busyConnection);
    m_screen = screen;
    // A missing property, or one without a Control, gives null.
    m_control = screen ? qobject_cast<Control *>(
                    screen->property(m_button.name.toLatin1().constData()).value<QObject *>())
                       : nullptr;
    if (m_control) {
        m_controlConnection
            = connect(m_control, &Control::enabledChanged, this, &BarButtonEntry::enabledChanged);
        m_busyConnection
            = connect(m_control, &Control::busyChanged, this, &BarButtonEntry::busyChanged);
    }
    emit enabledChanged();
    emit busyChanged();
}
