#pragma once

#include "core/datamodel/DataModelTypes.h"
#include "research/results/FoldedKeywords.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace datamodel {
class EntityListModel;
}

// The rows of a research's results as the user asked to see them: those whose keyword
// contains a text (ignoring letter case and accents), in a chosen order. With no text and the
// answer's own order it shows every row of the list model in the list model's order.
//
// The rows shown are a list of rows of the list model, worked out in one pass for each change
// and announced as one reset, so that a view and the count hear of a keystroke once, however
// many rows it hides or brings back. The rows of the list model in the chosen order are kept,
// so a keystroke only picks from them; a longer text only picks from the rows it showed. The
// folded keywords, and the keywords' places in the collator's order, are made once per answer,
// when first needed; collation keys, where they are needed, are let go once the places are
// known.
class ResultsProxyModel : public QAbstractListModel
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
    // The list model's row that a shown row is, or -1.
    int sourceRow(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The cost per click as a number, or none when the text is missing or no plain number
    // ("0.85" and "12.00" are; "1,5 EUR" and "" are not).
    static std::optional<double> costOf(const QString &cpc);

private:
    void sourceAboutToChange();
    void sourceChanged();
    void sourceValuesChanged(const QModelIndex &first, const QModelIndex &last);
    // Every row of the list model in the chosen order.
    std::vector<int> orderedRows();
    // The rows of `from` whose folded keyword holds `folded`, in the order of `from`.
    std::vector<int> pickRows(const std::vector<int> &from, const QString &folded) const;
    bool isFiltered() const { return !m_foldedFilter.isEmpty(); }
    const std::vector<int> &shown() const { return isFiltered() ? m_picked : m_ordered; }
    const FoldedKeywords &foldedKeywords() const;
    // The place of each row's keyword in the collator's order; equal keywords share one.
    const std::vector<int> &keywordRanks();
    // The places by the folded keywords, when the collator finds them in its order.
    std::optional<std::vector<int>> ranksByFoldedText();
    std::vector<int> ranksBySortKeys();
    // Sorts the rows, a long list in parts on threads of their own.
    static void sortInParts(std::vector<int> &rows, const std::function<bool(int, int)> &before);
    void forgetKeys();

    datamodel::EntityListModel *m_rows;
    QString m_filterText;
    QString m_foldedFilter;
    Order m_order = Order::AsSent;
    // Every row of the list model, in the chosen order.
    std::vector<int> m_ordered;
    // The rows of m_ordered that the filter lets through, while there is one.
    std::vector<int> m_picked;
    // Made for the first sort by keyword: opening a collator loads the language's tables.
    std::optional<QCollator> m_collator;
    // Made when the filter, or an order by keyword, is first used; dropped when the rows
    // change.
    mutable std::optional<FoldedKeywords> m_folded;
    std::optional<std::vector<int>> m_keywordRanks;
    bool m_resetting = false;
};
