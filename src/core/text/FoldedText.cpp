#include "core/text/FoldedText.h"

namespace FoldedText {

namespace {

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Letters whose accent is part of the letter and so survives decomposition, and typographic
// apostrophes and dashes, as a keyboard types them.
QStringView baseOf(char16_t letter)
{
    switch (letter) {
    case u'ø':
    case u'Ø':
        return u"o";
    case u'ł':
    case u'Ł':
        return u"l";
    case u'đ':
    case u'Đ':
        return u"d";
    case u'ħ':
    case u'Ħ':
        return u"h";
    case u'ı':
        return u"i";
    case u'ß':
        return u"ss";
    case u'æ':
    case u'Æ':
        return u"ae";
    case u'œ':
    case u'Œ':
        return u"oe";
    case u'\u2019':
    case u'\u02bc':
        return u"'";
    case u'\u2010':
    case u'\u2011':
    case u'\u2013':
        return u"-";
    default:
        return {};
    }
}

bool isMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

} // namespace

QString fold(const QString &text)
{
    // Most keywords are plain ASCII: no decomposition needed.
    if (isAscii(text))
        return text.toLower();
    // Compatibility decomposition also splits ligatures and full-width forms.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (isMark(c))
            continue;
        const QStringView base = baseOf(c.unicode());
        if (base.isEmpty())
            bare += c;
        else
            bare += base;
    }
    return bare.toCaseFolded();
}

} // namespace FoldedText
