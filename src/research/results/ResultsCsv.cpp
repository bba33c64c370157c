/*
 * Turns the rows that a ResultsProxyModel shows into CSV records, in the order shown. text() and
 * writeUtf8() build on the same appendHeader() and appendRow(), so both yield the same characters;
 * they differ in that the second hands its buffer on each time enough whole records have gathered.
 * Nothing is kept between calls, so each call reads the model as it stands at that moment.
 */
#include "research/results/ResultsCsv.h"

#include "core/valueObjects/Result.h"
#include "research/results/CsvText.h"
#include "research/results/ResultsProxyModel.h"

#include <QLatin1StringView>

#include <charconv>

using valueObjects::Result;

namespace {

// As QString::number() writes it, without a text of its own.
void appendNumber(QString &out, int value)
{
    // Eleven characters hold the longest 32-bit int with its sign, so to_chars() has room enough
    // and its error code needs no look.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out += QLatin1StringView(digits, written.ptr - digits);
}

const QString recordEnd = QStringLiteral("\r\n");

} // namespace

ResultsCsv::ResultsCsv(const QStringList &header, const ResultsProxyModel *rows)
    : m_header(header)
    , m_rows(rows)
{ }

QString ResultsCsv::text() const
{
    QString out;
    appendHeader(out);
    const int count = m_rows->count();
    for (int row = 0; row < count; ++row)
        appendRow(out, row);
    return out;
}

bool ResultsCsv::writeUtf8(const std::function<bool(QByteArray)> &put, qsizetype pieceChars) const
{
    QString piece;
    piece.reserve(pieceChars + 256);
    appendHeader(piece);
    const int count = m_rows->count();
    for (int row = 0; row < count; ++row) {
        // A piece is cut only after a whole record, so no surrogate pair is split between two
        // toUtf8() calls.
        if (appendRow(piece, row) && piece.size() >= pieceChars) {
            if (!put(piece.toUtf8()))
                return false;
            piece.resize(0); // keeps its room for the next piece
        }
    }
    // What is left goes out here; with no rows, that is the header alone.
    return piece.isEmpty() || put(piece.toUtf8());
}

void ResultsCsv::appendHeader(QString &out) const
{
    for (qsizetype i = 0; i < m_header.size(); ++i) {
        if (i > 0)
            out += u',';
        CsvText::appendTextField(out, m_header.at(i));
    }
    out += recordEnd;
}

bool ResultsCsv::appendRow(QString &out, int row) const
{
    const datamodel::EntityPtr entity = m_rows->entityAt(row);
    const auto *result = entity ? dynamic_cast<const Result *>(entity.get()) : nullptr;
    if (!result)
        return false;
    CsvText::appendTextField(out, result->keyword());
    out += u',';
    appendNumber(out, result->monthlysearches());
    out += u',';
    CsvText::appendTextField(out, result->cpc());
    out += u',';
    appendNumber(out, result->niche());
    out += u',';
    appendNumber(out, result->competition());
    out += recordEnd;
    return true;
}
