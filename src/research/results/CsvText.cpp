#include "research/results/CsvText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Where a spreadsheet may split a field into cells or rows, whatever its separator.
bool splitsCells(QChar c)
{
    return c == u',' || c == u';' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isFormulaStart(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

// Spaces, an optional sign, digits and an optional fraction: "-0.50", " 12".
bool isPlainNumber(QStringView value)
{
    static const QRegularExpression number(QStringLiteral("^ *[+-]?[0-9]+(\\.[0-9]+)?$"));
    return number.match(value.toString()).hasMatch();
}

// Whether the piece of value from start up to the next separator reads as a formula.
bool pieceLooksLikeFormula(const QString &value, qsizetype start)
{
    qsizetype end = start;
    while (end < value.size() && !splitsCells(value.at(end)))
        ++end;
    qsizetype first = start;
    while (first < end && value.at(first) == u' ')
        ++first;
    if (first == end || !isFormulaStart(value.at(first)))
        return false;
    return !isPlainNumber(QStringView(value).sliced(start, end - start));
}

QString withoutNul(const QString &value)
{
    if (!value.contains(QChar(u'\0')))
        return value;
    QString kept = value;
    kept.remove(QChar(u'\0'));
    return kept;
}

} // namespace

QString CsvText::field(const QString &value)
{
    const QString text = withoutNul(value);
    const bool quoted = text.contains(u'"')
        || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return splitsCells(c); });
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString CsvText::textField(const QString &value)
{
    const QString text = withoutNul(value);
    QString guarded;
    guarded.reserve(text.size() + 2);
    // Some spreadsheets take a field that starts with a tab or a carriage return for a formula.
    const bool controlFirst = !text.isEmpty() && (text.front() == u'\t' || text.front() == u'\r');
    if (controlFirst || pieceLooksLikeFormula(text, 0))
        guarded += u'\'';
    for (qsizetype i = 0; i < text.size(); ++i) {
        guarded += text.at(i);
        if (splitsCells(text.at(i)) && pieceLooksLikeFormula(text, i + 1))
            guarded += u'\'';
    }
    return field(guarded);
}

void CsvText::appendTextField(QString &out, const QString &value)
{
    const QChar *const begin = value.constData();
    const QChar *const end = begin + value.size();
    const QChar *first = begin;
    while (first != end && *first == u' ')
        ++first;
    bool plain = first == end || !isFormulaStart(*first);
    for (const QChar *c = begin; plain && c != end; ++c)
        plain = !splitsCells(*c) && *c != u'"' && *c != QChar(u'\0');
    if (plain)
        out += value;
    else
        out += textField(value);
}

void CsvText::addRecord(const QStringList &encodedFields)
{
    m_text += encodedFields.join(u',');
    m_text += QStringLiteral("\r\n");
}
