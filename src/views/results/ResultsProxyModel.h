#pragma once

#include "platform/datamodel/DataModelTypes.h"

#include <QCollator>
#include <QList>
#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

namespace datamodel {
class EntityListModel;
}

// The rows of a research's results as the user asked to see them: those whose keyword
// contains a text (ignoring letter case and accents), in a chosen order. With no text and the
// answer's own order it shows every row of the list model in the list model's order.
//
// What a comparison needs (the folded keyword, its collation key, the figure sorted by) is
// worked out for all rows at once when first needed and kept until the rows change, so a
// keystroke or a change of order reads plain values.
class ResultsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Ties keep the answer's order, both ways.
    enum class Order {
        AsSent,
        KeywordAscending,
        KeywordDescending,
        SearchesDescending,
        SearchesAscending,
        CpcAscending,
        CpcDescending,
        NicheDescending,
        NicheAscending,
        CompetitionAscending,
        CompetitionDescending,
    };

    explicit ResultsProxyModel(datamodel::EntityListModel *rows, QObject *parent = nullptr);

    datamodel::EntityListModel *rows() const { return m_rows; }
    // Only rows whose keyword contains this text; empty for every row.
    void setFilterText(const QString &text);
    QString filterText() const { return m_filterText; }
    void setOrder(Order order);
    Order order() const { return m_order; }

    // The entity of a shown row, or null.
    datamodel::EntityPtr entityAt(int row) const;
    int count() const { return rowCount(); }

    // The cost per click as a number, or none when the text is missing or no plain number
    // ("0.85" and "12.00" are; "1,5 EUR" and "" are not).
    static std::optional<double> costOf(const QString &cpc);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void forgetKeys();
    const QList<QString> &foldedKeywords() const;
    const std::vector<QCollatorSortKey> &collationKeys() const;
    void readFigures();

    datamodel::EntityListModel *m_rows;
    QString m_filterText;
    QString m_foldedFilter;
    Order m_order = Order::AsSent;
    // Made for the first sort by keyword: opening a collator loads the language's tables.
    mutable std::optional<QCollator> m_collator;
    mutable std::optional<QList<QString>> m_foldedKeywords;
    mutable std::optional<std::vector<QCollatorSortKey>> m_collationKeys;
    // The figure of the order by rows of the list model; NaN for a cost that is no number.
    std::vector<double> m_figures;
    bool m_figuresStale = true;
};
