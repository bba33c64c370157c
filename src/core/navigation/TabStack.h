#pragma once

#include <QAbstractListModel>
#include <QList>

class StackEntry;

// The stack of one tab as a list model, so the shell adds and removes only the pages that
// change and keeps the pages of screens that stay alive.
class TabStack : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged FINAL)

public:
    enum Role { EntryRole = Qt::UserRole + 1 };

    explicit TabStack(QObject *parent = nullptr);

    int depth() const { return int(m_entries.size()); }
    StackEntry *top() const { return m_entries.isEmpty() ? nullptr : m_entries.last(); }
    StackEntry *at(int index) const { return m_entries.value(index); }
    void push(StackEntry *entry);
    // Removes the top entry and hands it to the caller.
    StackEntry *takeTop();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void depthChanged();

private:
    QList<StackEntry *> m_entries;
};
