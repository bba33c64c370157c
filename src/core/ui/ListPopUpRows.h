#pragma once

#include "core/datamodel/DataModelTypes.h"
#include "core/datamodel/ListChange.h"
#include "core/datamodel/Subscription.h"

#include <QAbstractListModel>
#include <QString>

// The rows of the list picker: one per item of the collection it shows, in its order, with the
// role "label", the item's field named by the label field as text. Labels are read when a row
// is drawn, so a long collection costs nothing up front. Follows the collection's changes.
class ListPopUpRows : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    static constexpr int LabelRole = Qt::UserRole;

    explicit ListPopUpRows(QObject *parent = nullptr);

    void setItems(datamodel::ListPtr items);
    void setLabelField(const QString &field);
    // The item of a row, invalid outside the rows.
    QVariant itemAt(int row) const;
    QString labelAt(int row) const;
    int count() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void itemsAboutToChange(const datamodel::ListChange &change);
    void itemsChanged(const datamodel::ListChange &change);

    datamodel::ListPtr m_items;
    QString m_labelField;
    datamodel::Subscription m_aboutToChange;
    datamodel::Subscription m_changed;
    qsizetype m_countBefore = 0;
};
