#include "research/results/FoldedKeywords.h"

#include "core/text/FoldedText.h"

void FoldedKeywords::reserve(qsizetype rows, qsizetype bytes)
{
    m_ends.reserve(size_t(rows));
    m_text.reserve(bytes);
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
        m_text.resize(start + keyword.size());
        char *out = m_text.data() + start;
        for (const QChar c : keyword) {
            const char16_t letter = c.unicode();
            *out++ = char(letter >= u'A' && letter <= u'Z' ? letter + (u'a' - u'A') : letter);
        }
    } else {
        m_ascii = false;
        m_text.append(FoldedText::fold(keyword).toUtf8());
    }
    m_ends.push_back(quint32(m_text.size()));
}

QByteArrayView FoldedKeywords::at(qsizetype row) const
{
    if (row < 0 || row >= size())
        return {};
    const qsizetype start = row == 0 ? 0 : m_ends[size_t(row - 1)];
    return QByteArrayView(m_text).sliced(start, m_ends[size_t(row)] - start);
}

std::vector<int> FoldedKeywords::rowsContaining(
    QStringView folded, const std::vector<int> &from) const
{
    if (folded.isEmpty())
        return from;
    const QByteArray needle = folded.toUtf8();
    std::vector<int> found;
    // A few rows are looked at one by one; many at once, by one search through the whole text
    // that goes on from the end of each row it finds.
    if (from.size() < m_ends.size() / 8) {
        for (const int row : from) {
            if (at(row).indexOf(needle) >= 0)
                found.push_back(row);
        }
        return found;
    }
    std::vector<char> holds(m_ends.size(), 0);
    const QByteArrayView text(m_text);
    size_t row = 0;
    for (qsizetype at = text.indexOf(needle); at >= 0; at = text.indexOf(needle, at)) {
        while (row < m_ends.size() && m_ends[row] <= at)
            ++row;
        if (row == m_ends.size())
            break;
        // One find is enough for a row; one across its end leaves no room for another in it.
        if (at + needle.size() <= m_ends[row])
            holds[row] = 1;
        at = m_ends[row];
    }
    for (const int row : from) {
        if (row >= 0 && size_t(row) < holds.size() && holds[size_t(row)])
            found.push_back(row);
    }
    return found;
}
