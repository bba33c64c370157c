/*
 * Turns feed markup into plain text of limited length, in a single pass and without a document
 * tree. fromMarkup() moves one index over the markup and decides at each position whether a
 * reference, a comment, a CDATA section, a tag or a plain character starts there; helpers find
 * where a construct ends, which is the end of the text when it is not closed. What is visible goes
 * through Output, which merges white space and counts the length. Once Output refuses a character
 * the loop stops, so the rest of a long text is not read.
 */
#include "news/MarkupExcerpt.h"

#include <QHash>
#include <QLatin1StringView>

#include <array>

namespace MarkupExcerpt {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// The named references that feeds use: Latin-1 from nbsp (U+00A0) on, then the markup and
// typographic ones. An unknown name is left as written.
constexpr std::array<const char *, 96> latin1Names = {"nbsp", "iexcl", "cent", "pound", "curren",
    "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo", "not", "shy", "reg", "macr", "deg",
    "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot", "cedil", "sup1", "ordm", "raquo",
    "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc", "Atilde", "Auml", "Aring",
    "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash", "Ugrave",
    "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde",
    "auml", "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute",
    "icirc", "iuml", "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide",
    "oslash", "ugrave", "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml"};

struct NamedReference
{
    const char *name;
    char32_t codePoint;
};

constexpr NamedReference otherNames[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'},
    {"apos", '\''}, {"hellip", 0x2026}, {"mdash", 0x2014}, {"ndash", 0x2013}, {"lsquo", 0x2018},
    {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"bull", 0x2022}, {"dagger", 0x2020},
    {"Dagger", 0x2021}, {"permil", 0x2030}, {"prime", 0x2032}, {"Prime", 0x2033}, {"euro", 0x20AC},
    {"trade", 0x2122}, {"OElig", 0x0152}, {"oelig", 0x0153}, {"Scaron", 0x0160}, {"scaron", 0x0161},
    {"Yuml", 0x0178}, {"fnof", 0x0192}, {"circ", 0x02C6}, {"tilde", 0x02DC}, {"ensp", 0x2002},
    {"emsp", 0x2003}, {"thinsp", 0x2009}, {"zwnj", 0x200C}, {"zwj", 0x200D}, {"lrm", 0x200E},
    {"rlm", 0x200F}, {"larr", 0x2190}, {"rarr", 0x2192}, {"uarr", 0x2191}, {"darr", 0x2193},
    {"harr", 0x2194}, {"minus", 0x2212}, {"hearts", 0x2665}};

// The table is built on the first call and shared from then on. A Latin-1 name takes its value
// from its place in the array: "copy" at index 9 is 0xA0 + 9 = 0xA9, so adding or dropping a name
// there would shift the ones after it.
const QHash<QString, char32_t> &namedReferences()
{
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> names;
        for (std::size_t i = 0; i < latin1Names.size(); ++i)
            names.insert(QLatin1StringView(latin1Names[i]), char32_t(0xA0 + i));
        for (const NamedReference &reference : otherNames)
            names.insert(QLatin1StringView(reference.name), reference.codePoint);
        return names;
    }();
    return table;
}

// Numeric references to 0x80-0x9F mean the Windows-1252 characters there, as browsers read
// them; 0 marks the five codes that it leaves unassigned.
constexpr std::array<char16_t, 32> windows1252 = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020,
    0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char32_t usableCodePoint(char32_t value)
{
    // 150 is 0x96, index 22 of the table, which holds 0x2013, an en dash. A 0 entry falls through
    // and the control character is returned as it is, for Output to drop.
    if (value >= 0x80 && value <= 0x9F && windows1252[value - 0x80])
        return windows1252[value - 0x80];
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return replacementCharacter;
    return value;
}

// The value of an ASCII digit (hexadecimal when hex), or -1.
int digitValue(QChar c, bool hex)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (hex && c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (hex && c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameCharacter(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u':' || c == u'_';
}

// Elements whose content is no text for a reader.
bool skipsContent(QStringView name)
{
    static const QLatin1StringView skipped[] = {QLatin1StringView("script"),
        QLatin1StringView("style"), QLatin1StringView("template"), QLatin1StringView("head"),
        QLatin1StringView("svg"), QLatin1StringView("math"), QLatin1StringView("noscript")};
    for (QLatin1StringView candidate : skipped) {
        if (name.compare(candidate, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Elements that sit inside a line of text; any other tag separates words.
bool isInline(QStringView name)
{
    static const QLatin1StringView inlineNames[] = {QLatin1StringView("a"),
        QLatin1StringView("abbr"), QLatin1StringView("b"), QLatin1StringView("bdi"),
        QLatin1StringView("bdo"), QLatin1StringView("cite"), QLatin1StringView("code"),
        QLatin1StringView("del"), QLatin1StringView("em"), QLatin1StringView("font"),
        QLatin1StringView("i"), QLatin1StringView("ins"), QLatin1StringView("kbd"),
        QLatin1StringView("mark"), QLatin1StringView("q"), QLatin1StringView("s"),
        QLatin1StringView("small"), QLatin1StringView("span"), QLatin1StringView("strong"),
        QLatin1StringView("sub"), QLatin1StringView("sup"), QLatin1StringView("time"),
        QLatin1StringView("u"), QLatin1StringView("var"), QLatin1StringView("wbr")};
    for (QLatin1StringView candidate : inlineNames) {
        if (name.compare(candidate, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Collects the visible characters, one space for each run of white space, up to a length.
class Output
{
public:
    explicit Output(int maxLength)
        : m_maxLength(maxLength)
    {
        // One place more than the limit leaves room for the ellipsis; the cap keeps a large limit
        // from reserving memory that a short text does not use.
        m_text.reserve(qMin(maxLength + 1, 512));
    }

    // False once the text is full and a further visible character was offered.
    bool add(QChar c)
    {
        if (c.isSpace()) {
            // The space is only noted here and written ahead of the next visible character, so
            // none ends up at the start or the end. isSpace() also covers the no-break space, so a
            // run of those shrinks to one plain space too.
            m_pendingSpace = !m_text.isEmpty();
            return true;
        }
        if (c.category() == QChar::Other_Control)
            return true;
        // A low surrogate completes the pair already started, even on a full text.
        if (!c.isLowSurrogate()) {
            // The pending space counts too: with a limit of 5, "abcd e" is cut at "e" because 4 +
            // 1 reaches 5, and the result is "abcd" and the ellipsis with no space between. White
            // space alone after a full text does not mark it as cut.
            if (m_text.size() + (m_pendingSpace ? 1 : 0) >= m_maxLength) {
                m_cut = true;
                return false;
            }
            if (m_pendingSpace)
                m_text.append(u' ');
        }
        m_pendingSpace = false;
        m_text.append(c);
        return true;
    }
    bool add(QStringView characters)
    {
        for (QChar c : characters) {
            if (!add(c))
                return false;
        }
        return true;
    }
    void separate() { m_pendingSpace = !m_text.isEmpty(); }

    QString take()
    {
        // The ellipsis comes on top of maxLength. The text is moved out, so this has to be the
        // last call on an Output.
        if (m_cut)
            m_text.append(u'\u2026');
        return std::move(m_text);
    }

private:
    QString m_text;
    int m_maxLength;
    bool m_pendingSpace = false;
    bool m_cut = false;
};

// The position after the '>' that ends the tag starting at from, quoted values skipped; the
// end of the text when the tag never ends.
qsizetype endOfTag(QStringView text, qsizetype from)
{
    // A null quote means outside a quoted value; otherwise it holds the character that must close
    // it, so an apostrophe inside double quotes changes nothing.
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return text.size();
}

// The position after the end tag of name, looked for from from on; the end of the text when
// there is none.
qsizetype afterEndTag(QStringView text, qsizetype from, QStringView name)
{
    for (qsizetype i = from; (i = text.indexOf(u"</", i)) >= 0; i += 2) {
        // The length is checked first because sliced() must not reach past the text. The character
        // after the name has to end it, so an end tag of "scripts" does not close "script".
        const qsizetype nameEnd = i + 2 + name.size();
        if (nameEnd <= text.size()
            && text.sliced(i + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0
            && (nameEnd == text.size() || !isNameCharacter(text[nameEnd])))
            return endOfTag(text, nameEnd);
    }
    return text.size();
}

qsizetype afterMarker(QStringView text, qsizetype from, QStringView marker)
{
    const qsizetype at = text.indexOf(marker, from);
    return at < 0 ? text.size() : at + marker.size();
}

// One character reference at the start of text ("&amp;", "&#233;", "&#x1F600;"): the
// characters it stands for and how many characters of text it took; a length of 0 when text
// starts no reference this reader knows.
struct Reference
{
    QString characters;
    qsizetype length = 0;
};

Reference readReference(QStringView text)
{
    if (text.size() < 3 || text[0] != u'&')
        return {};
    constexpr qsizetype longestName = 32;
    if (text[1] == u'#') {
        const bool hex = text.size() > 2 && (text[2] == u'x' || text[2] == u'X');
        const qsizetype digitsFrom = hex ? 3 : 2;
        // These limits keep the value within 32 bits: at most 0xFFFFFFFF or 999999999. With more
        // digits the loop stops on a digit instead of ";" and the text counts as no reference.
        const int maxDigits = hex ? 8 : 9;
        qsizetype i = digitsFrom;
        char32_t value = 0;
        for (; i < text.size() && i - digitsFrom < maxDigits; ++i) {
            const int digit = digitValue(text[i], hex);
            if (digit < 0)
                break;
            value = value * (hex ? 16 : 10) + char32_t(digit);
        }
        if (i == digitsFrom || i >= text.size() || text[i] != u';')
            return {};
        const char32_t codePoint = usableCodePoint(value);
        // The length includes "&" and ";": for "&#233;" the digits start at 2, i stops at 5 and 6
        // characters are taken.
        return {QString::fromUcs4(&codePoint, 1), i + 1};
    }
    qsizetype i = 1;
    while (i < text.size() && i <= longestName
        && (isAsciiLetter(text[i]) || digitValue(text[i], false) >= 0))
        ++i;
    // The ";" is required, so "AT&T" and "&copy 2026" stay as written.
    if (i == 1 || i >= text.size() || text[i] != u';')
        return {};
    const auto found = namedReferences().constFind(text.sliced(1, i - 1).toString());
    if (found == namedReferences().constEnd())
        return {};
    const char32_t codePoint = *found;
    return {QString::fromUcs4(&codePoint, 1), i + 1};
}

} // namespace

QString fromMarkup(QStringView markup, int maxLength)
{
    Output out(maxLength);
    qsizetype i = 0;
    while (i < markup.size()) {
        const QChar c = markup[i];
        if (c == u'&') {
            // The decoded characters go straight to the output and are not read again, so an
            // escaped "<" appears as text and opens no tag. Without a known reference the "&"
            // itself is added at the end of the loop.
            const Reference reference = readReference(markup.sliced(i));
            if (reference.length > 0) {
                if (!out.add(reference.characters))
                    break;
                i += reference.length;
                continue;
            }
        } else if (c == u'<' && i + 1 < markup.size()) {
            const QStringView rest = markup.sliced(i);
            const QChar next = markup[i + 1];
            // Comments and CDATA sections are tested before the general "<!" case, which would end
            // them at the first ">" outside quotes. A comment leaves no space, so a word around it
            // stays whole.
            if (rest.startsWith(u"<!--")) {
                i = afterMarker(markup, i + 4, u"-->");
                continue;
            }
            if (rest.startsWith(u"<![CDATA[")) {
                const qsizetype end = markup.indexOf(u"]]>", i + 9);
                // The content is taken literally, tags and references included. For
                // "<![CDATA[ab]]>" at 0 the end marker is at 11, so 11 - 0 - 9 = 2 characters are
                // read and the loop goes on at 14.
                const QStringView content
                    = markup.sliced(i + 9, (end < 0 ? markup.size() : end) - i - 9);
                if (!out.add(content))
                    break;
                i = end < 0 ? markup.size() : end + 3;
                continue;
            }
            if (next == u'!' || next == u'?') {
                i = endOfTag(markup, i + 2);
                out.separate();
                continue;
            }
            const bool endTag = next == u'/';
            const qsizetype nameFrom = i + (endTag ? 2 : 1);
            // A "<" with no letter after it, as in "a < b" or "<3", opens no tag and is added as
            // text below.
            if (nameFrom < markup.size() && isAsciiLetter(markup[nameFrom])) {
                qsizetype nameEnd = nameFrom;
                while (nameEnd < markup.size() && isNameCharacter(markup[nameEnd]))
                    ++nameEnd;
                const QStringView name = markup.sliced(nameFrom, nameEnd - nameFrom);
                i = endOfTag(markup, nameEnd);
                const bool selfClosing = i >= 2 && markup[i - 1] == u'>' && markup[i - 2] == u'/';
                // Content is skipped up to the first end tag of that name, or to the end of the
                // text if there is none. A self-closing tag is taken to have no content, as
                // looking for its end tag could lose all that follows.
                if (!endTag && !selfClosing && skipsContent(name))
                    i = afterEndTag(markup, i, name);
                if (!isInline(name))
                    out.separate();
                continue;
            }
        }
        if (!out.add(c))
            break;
        ++i;
    }
    return out.take();
}

} // namespace MarkupExcerpt
