#pragma once

#include "core/controls/Control.h"

#include <QPointer>

#include <QAbstractItemModel>

// A list of rows: the model it shows and the selected row (-1 for none).
class ListControl : public Control
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model NOTIFY modelChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged FINAL)

public:
    explicit ListControl(QObject *parent = nullptr);

    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);
    int selectedIndex() const { return m_selectedIndex; }
    // Sets the selection without telling the screen (the screen's own doing).
    void setSelectedIndex(int index);
    // A tap on a row: changes the selection and, when it changed, emits selectionChangedByUser.
    Q_INVOKABLE void select(int index);

signals:
    void modelChanged();
    void selectedIndexChanged();
    void selectionChangedByUser(int index);

private:
    QPointer<QAbstractItemModel> m_model;
    int m_selectedIndex = -1;
};
