#include "research/results/ReaderNumbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

QString englishGrouped(qint64 value)
{
    // The C locale's digits with English grouping: what the app's English texts show.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

} // namespace

bool ReaderNumbers::translated()
{
    // The default locale goes with the language shown (AppLanguage): English, or C, while the
    // app shows its English texts.
    const QLocale::Language language = QLocale().language();
    return language != QLocale::English && language != QLocale::C;
}

QString ReaderNumbers::integer(qint64 value)
{
    return translated() ? QLocale().toString(value) : englishGrouped(value);
}

QString ReaderNumbers::decimalText(const QString &sent)
{
    // Digits with at most one point between them, and perhaps a minus sign: "12", "0.85".
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!translated() || !plainNumber.match(sent).hasMatch())
        return sent;
    bool parsed = false;
    const double value = QLocale::c().toDouble(sent, &parsed);
    if (!parsed)
        return sent;
    const qsizetype point = sent.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(sent.size() - point - 1);
    return QLocale().toString(value, 'f', decimals);
}

QString ReaderNumbers::counted(const char *context, const char *source, qint64 count)
{
    // The count in the default locale's digits, which go with the language shown.
    QString text = QCoreApplication::translate(context, source, nullptr, int(count));
    // The English source comes back where no translation has its plural forms.
    text.replace(QStringLiteral("(s)"), count == 1 ? QString() : QStringLiteral("s"));
    return text;
}
