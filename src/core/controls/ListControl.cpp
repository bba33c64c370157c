/*
 * Adds a model and a selected index to a control, and keeps a user's choice apart from an index
 * set by code.
 */
#include "core/controls/ListControl.h"

#include <QAbstractItemModel>

ListControl::ListControl(QObject *parent)
    : Control(parent)
{ }

void ListControl::setModel(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
}

void ListControl::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void ListControl::select(int index)
{
    if (!isEnabled() || index == m_selectedIndex)
        return;
    // The index is stored first, so handlers of selectionChangedByUser already read the new one.
    setSelectedIndex(index);
    emit selectionChangedByUser(index);
}
