#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The rows of the list picker that a search leaves: those whose label holds the searched text,
// compared without regard to case or accents ("cote" finds "Côte d'Ivoire"), in the order of
// the collection. With nothing searched, every row. The collection itself is not touched.
class ListPopUpFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ListPopUpFilter(QObject *parent = nullptr);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    // The row of the collection that a shown row is, and the other way round (-1 for none).
    int collectionRow(int shownRow) const;
    int shownRow(int collectionRow) const;

    // A text as searches compare it: in lower case, without accents, with the few letters that
    // carry no separable accent spelt out plainly ("ø" as "o", "ß" as "ss").
    static QString searchKey(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_searchText;
    QString m_searchKey;
};
