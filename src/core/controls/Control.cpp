/*
 * Each setter stores a value that differs and then signals, so handlers read the new state and
 * repeated values stay silent.
 */
#include "core/controls/Control.h"

Control::Control(QObject *parent, const QString &text)
    : QObject(parent)
    , m_text(text)
{ }

void Control::setText(const QString &text)
{
    // Qt compares a null and an empty string as equal; the second test makes a switch between them
    // count as a change.
    if (m_text == text && m_text.isNull() == text.isNull())
        return;
    m_text = text;
    emit textChanged();
}

void Control::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void Control::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void Control::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
