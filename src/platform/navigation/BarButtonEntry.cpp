/*
 * Copies the button, so the entry does not depend on the caller's.
 */
#include "platform/navigation/BarButtonEntry.h"

BarButtonEntry::BarButtonEntry(const BarButton &button, QObject *parent)
    : QObject(parent)
    , m_button(button)
{ }
