#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// The keywords of a list of results as the filter compares them (FoldedText::fold), one after
// another in one UTF-8 text, so that a hundred thousand rows cost one allocation rather than
// one each, and mostly one byte a letter. A text is found in UTF-8 exactly where it is found
// in the letters, so the filter searches the bytes.
class FoldedKeywords
{
public:
    void reserve(qsizetype rows, qsizetype bytes);
    void append(const QString &keyword);
    // Lets go of the room that reserve() left over.
    void squeeze() { m_text.squeeze(); }
    qsizetype size() const { return qsizetype(m_ends.size()); }
    // Whether every keyword is plain ASCII, and so its text its lower-cased keyword.
    bool isAscii() const { return m_ascii; }
    // The folded keyword of a row, in UTF-8.
    QByteArrayView at(qsizetype row) const;
    // The rows of `from` whose folded keyword holds `folded`, in the order of `from`.
    std::vector<int> rowsContaining(QStringView folded, const std::vector<int> &from) const;

private:
    QByteArray m_text;
    // Where each row's text ends; an answer's keywords are far from 4 GB.
    std::vector<quint32> m_ends;
    bool m_ascii = true;
};
