/*
 * Copies the tab's description, so the TabInfo passed in may go.
 */
#include "core/navigation/TabEntry.h"

TabEntry::TabEntry(const TabInfo &info, QObject *parent)
    : QObject(parent)
    , m_info(info)
{ }
