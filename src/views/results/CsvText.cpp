/*
 * Encodes table cells and gathers them into records. Encoding and joining are separate steps:
 * addRecord puts in commas but no quotes, so its fields must have been through field or textField
 * first.
 */
#include "views/results/CsvText.h"

#include <QRegularExpression>

namespace {

bool startsLikeFormula(const QString &value)
{
    if (value.isEmpty())
        return false;
    switch (value.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

bool isPlainNumber(const QString &value)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return number.match(value).hasMatch();
}

} // namespace

QString CsvText::field(const QString &value)
{
    const bool quoted = value.contains(u',') || value.contains(u'"') || value.contains(u'\n')
        || value.contains(u'\r');
    if (!quoted)
        return value;
    QString escaped = value;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString CsvText::textField(const QString &value)
{
    // The apostrophe goes on before the quoting, so =A1,B1 becomes "'=A1,B1" with the apostrophe
    // inside the quotes, while -0.50 passes unchanged.
    if (startsLikeFormula(value) && !isPlainNumber(value))
        return field(u'\'' + value);
    return field(value);
}

void CsvText::addRecord(const QStringList &encodedFields)
{
    m_text += encodedFields.join(u',');
    m_text += QStringLiteral("\r\n");
}
