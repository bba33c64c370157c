#include "views/results/FoldedKeywords.h"

#include "viewComponents/FoldedText.h"

void FoldedKeywords::reserve(qsizetype rows, qsizetype characters)
{
    m_ends.reserve(size_t(rows));
    m_text.reserve(characters);
}

void FoldedKeywords::append(const QString &keyword)
{
    // Plain ASCII folds to its lower case, as FoldedText does, without a text of its own.
    bool ascii = true;
    for (const QChar c : keyword) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        const qsizetype start = m_text.size();
        m_text.append(keyword);
        QChar *const letters = m_text.data() + start;
        for (qsizetype i = 0; i < keyword.size(); ++i) {
            const char16_t c = letters[i].unicode();
            if (c >= u'A' && c <= u'Z')
                letters[i] = QChar(char16_t(c + (u'a' - u'A')));
        }
    } else {
        m_text.append(FoldedText::fold(keyword));
    }
    m_ends.push_back(m_text.size());
}

QStringView FoldedKeywords::at(qsizetype row) const
{
    if (row < 0 || row >= size())
        return {};
    const qsizetype start = row == 0 ? 0 : m_ends[size_t(row - 1)];
    return QStringView(m_text).mid(start, m_ends[size_t(row)] - start);
}

std::vector<int> FoldedKeywords::rowsContaining(
    QStringView folded, const std::vector<int> &from) const
{
    std::vector<int> found;
    if (folded.isEmpty())
        return from;
    // A few rows are looked at one by one; many at once, by one search through the whole text
    // that goes on from the end of each row it finds.
    if (from.size() < m_ends.size() / 8) {
        for (const int row : from) {
            if (at(row).contains(folded))
                found.push_back(row);
        }
        return found;
    }
    std::vector<char> holds(m_ends.size(), 0);
    const QStringView text(m_text);
    size_t row = 0;
    for (qsizetype at = text.indexOf(folded); at >= 0; at = text.indexOf(folded, at)) {
        while (row < m_ends.size() && m_ends[row] <= at)
            ++row;
        if (row == m_ends.size())
            break;
        // One find is enough for a row; one across its end leaves no room for another in it.
        if (at + folded.size() <= m_ends[row])
            holds[row] = 1;
        at = m_ends[row];
    }
    for (const int row : from) {
        if (row >= 0 && size_t(row) < holds.size() && holds[size_t(row)])
            found.push_back(row);
    }
    return found;
}
