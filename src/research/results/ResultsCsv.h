#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class ResultsProxyModel;

// The rows a results list shows, as CSV (see CsvText): a header record, then keyword, monthly
// searches, cost per click as sent, niche and competition of each row. Made whole for the
// clipboard, or in UTF-8 pieces for a file, so that a hundred thousand rows are never held
// twice over while they are written.
class ResultsCsv
{
public:
    // header: the first record's fields, in the reader's language.
    ResultsCsv(const QStringList &header, const ResultsProxyModel *rows);

    QString text() const;
    // The same text in UTF-8, in pieces of about pieceChars letters (whole records), each
    // handed to `put` as soon as it is made. Stops, and is false, once `put` refuses a piece.
    bool writeUtf8(const std::function<bool(QByteArray)> &put, qsizetype pieceChars) const;
    static constexpr qsizetype filePieceChars = 32 * 1024;

private:
    void appendHeader(QString &out) const;
    // Appends the record of a row; false when the row holds no result.
    bool appendRow(QString &out, int row) const;

    QStringList m_header;
    const ResultsProxyModel *m_rows;
};
