#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The rows of the list picker that a search leaves: those whose label holds the searched text,
// compared without regard to case or accents ("cote" finds "Côte d'Ivoire"), in the order of
// the collection. With nothing searched, every row. The collection itself is not touched.
//
// Items may have other words that find them (a code, a short name): a search of two letters or
// more finds an item when one of its words begins with it, again without regard to case or
// accents. Rows found only so come first, in the order of the collection, above the rows whose
// label holds the text, which keep theirs.
class ListPopUpFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ListPopUpFilter(QObject *parent = nullptr);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    // The other words that find an item; none unless set.
    using SearchTerms = std::function<QStringList(const QVariant &item)>;
    void setSearchTerms(SearchTerms terms);
    // The row of the collection that a shown row is, and the other way round (-1 for none).
    int collectionRow(int shownRow) const;
    int shownRow(int collectionRow) const;

    // A text as searches compare it: in lower case, without accents, with the few letters that
    // carry no separable accent spelt out plainly ("ø" as "o", "ß" as "ss").
    static QString searchKey(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool labelMatches(int sourceRow) const;
    bool termMatches(int sourceRow) const;
    // Found by one of its other words, not by its label.
    bool foundByTermOnly(int sourceRow) const;
    void refilter();

    SearchTerms m_terms;
    QString m_searchText;
    QString m_searchKey;
};
