#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The keywords of a list of results as the filter compares them (FoldedText::fold), one after
// another in one text, so that ten thousands of rows cost one allocation rather than one each.
class FoldedKeywords
{
public:
    void reserve(qsizetype rows, qsizetype characters);
    void append(const QString &keyword);
    qsizetype size() const { return qsizetype(m_ends.size()); }
    QStringView at(qsizetype row) const;
    // The rows of `from` whose folded keyword holds `folded` (not empty), in the order of
    // `from`.
    std::vector<int> rowsContaining(QStringView folded, const std::vector<int> &from) const;

private:
    QString m_text;
    std::vector<qsizetype> m_ends;
};
