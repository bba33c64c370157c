/*
 * Walks through JSON bytes with one moving position, checking the grammar as it goes and handing
 * out values one at a time. A caller peeks at the next kind and then calls the reader for it,
 * while enter, closesNow and more lead through containers and keep the nesting depth. Strings are
 * scanned first and then taken as they are or decoded, so decoding can rely on bytes already
 * checked. The first error moves the position to the end of the input, so that later reads fail
 * too without a test of their own.
 */
#include "core/service/JsonScanner.h"

#include "core/network/Utf8Sequence.h"

#include <QtEndian>

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The end of the run of bytes from p on that need no look of their own in a string: printable
// ASCII other than '"' and '\\'. Eight bytes at a time (little-endian: the lowest byte of a
// word comes first); most texts of an answer are such a run.
const char *plainRunEnd(const char *p, const char *end)
{
    // XOR with a repeated '"' or '\\' turns the search for that byte into a search for zero, and
    // taking one from a zero byte sets its high bit. The borrow may wrongly mark a byte above a
    // real hit but not one below it, so just the lowest mark counts.
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    while (end - p >= 8) {
        const quint64 word = qFromLittleEndian<quint64>(p);
        const quint64 quote = word ^ (ones * '"');
        const quint64 backslash = word ^ (ones * '\\');
        // A high bit marks a byte that is zero (in quote, backslash), below 0x20, or >= 0x80.
        const quint64 special = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash)
            | (word - ones * 0x20) | word;
        // A quote in the third byte sets bit 23, and 23 / 8 = 2 is its offset from p.
        if (special & highs) // the lowest marked byte is the first that needs a look
            return p + std::countr_zero(special & highs) / 8;
        p += 8;
    }
    // Up to seven last bytes are handed back without a look; scanString checks them one by one and
    // calls here again after each plain one.
    return p;
}

// Short runs of bytes (a property name): whole words compared, the last one overlapping the
// one before, which is faster than a call to memcmp.
bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    const qsizetype size = a.size();
    if (size != b.size())
        return false;
    const char *const p = a.data();
    const char *const q = b.data();
    if (size >= 8) {
        // Eleven bytes are compared as bytes 0 to 7 here and 3 to 10 below; the overlap avoids a
        // load past the end.
        for (qsizetype i = 0; i < size - 8; i += 8) {
            if (qFromUnaligned<quint64>(p + i) != qFromUnaligned<quint64>(q + i))
                return false;
        }
        return qFromUnaligned<quint64>(p + size - 8) == qFromUnaligned<quint64>(q + size - 8);
    }
    // Six bytes are compared as bytes 0 to 3 and 2 to 5.
    if (size >= 4) {
        return qFromUnaligned<quint32>(p) == qFromUnaligned<quint32>(q)
            && qFromUnaligned<quint32>(p + size - 4) == qFromUnaligned<quint32>(q + size - 4);
    }
    for (qsizetype i = 0; i < size; ++i) {
        if (p[i] != q[i])
            return false;
    }
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The -1 for a byte that is no hex digit makes scanString refuse the escape, so decodeString can
// shift the results together without a test.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// The bytes are not copied: they must outlive the scanner and the key views that point into them.
JsonScanner::JsonScanner(QByteArrayView json)
    : m_pos(withoutByteOrderMark(json).data())
    , m_end(json.data() + json.size())
{ }

QByteArrayView JsonScanner::withoutByteOrderMark(QByteArrayView json)
{
    return json.startsWith("\xEF\xBB\xBF") ? json.sliced(3) : json;
}

// Returns false so that a reader can fail and return in one statement. Because the position now
// looks like that of a finished document, atEnd has to test m_failed as well.
bool JsonScanner::fail()
{
    m_failed = true;
    m_pos = m_end;
    return false;
}

void JsonScanner::skipWhiteSpaceRun()
{
    while (m_pos < m_end && (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t'))
        ++m_pos;
}

// One byte decides, so True means just that a 't' comes next; readLiteral checks the rest of the
// word. Invalid, for a stray byte or the end of the text, does not set failed() by itself.
JsonScanner::Kind JsonScanner::peek()
{
    skipWhiteSpace();
    if (m_pos == m_end)
        return Kind::Invalid;
    switch (*m_pos) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
        return Kind::True;
    case 'f':
        return Kind::False;
    case 'n':
        return Kind::Null;
    default:
        return *m_pos == '-' || isDigit(*m_pos) ? Kind::Number : Kind::Invalid;
    }
}

bool JsonScanner::atEnd()
{
    skipWhiteSpace();
    return !m_failed && m_pos == m_end;
}

bool JsonScanner::enter(char open)
{
    skipWhiteSpace();
    // The 512th open container is accepted and the 513th refused, which also bounds the recursion
    // of skipValue.
    if (m_pos == m_end || *m_pos != open || m_depth == maxDepth)
        return fail();
    ++m_pos;
    ++m_depth;
    return true;
}

// A miss is no error here, since a container may simply have content; more turns it into one. The
// depth goes down here alone, so a container that was entered has to be closed through this
// method.
bool JsonScanner::closesNow(char close)
{
    skipWhiteSpace();
    if (m_pos == m_end || *m_pos != close)
        return false;
    ++m_pos;
    --m_depth;
    return true;
}

// After a ',' the next read must find a key or a value, so the trailing comma of [1,] fails there
// and not here. False stands for both the end and an error, so a loop over a container must look
// at failed() afterwards.
bool JsonScanner::more(char close)
{
    skipWhiteSpace();
    if (m_pos < m_end && *m_pos == ',') {
        ++m_pos;
        return true;
    }
    if (!closesNow(close))
        fail();
    return false;
}

bool JsonScanner::readKey(QByteArrayView *key)
{
    skipWhiteSpace();
    const char *begin, *end;
    bool plain;
    if (!scanString(&begin, &end, &plain))
        return false;
    if (plain) {
        *key = QByteArrayView(begin, end - begin);
    } else {
        QString decoded;
        decodeString(begin, end, &decoded);
        m_keyBuffer = decoded.toUtf8();
        *key = m_keyBuffer;
    }
    skipWhiteSpace();
    if (m_pos == m_end || *m_pos != ':')
        return fail();
    ++m_pos;
    return true;
}

bool JsonScanner::takeKey(QByteArrayView name)
{
    skipWhiteSpace();
    const qsizetype size = name.size();
    // The quotes add 2 to the size: for the name id, the closing one must be at m_pos[3]. This
    // also keeps the longer key idx from matching, and the length test comes first so that no byte
    // past the end is read.
    if (m_end - m_pos < size + 2 || m_pos[0] != '"' || m_pos[size + 1] != '"'
        || !sameBytes(QByteArrayView(m_pos + 1, size), name))
        return false;
    const char *const start = m_pos;
    m_pos += size + 2;
    skipWhiteSpace();
    if (m_pos == m_end || *m_pos != ':') {
        m_pos = start; // readKey reads it again and fails where it should
        return false;
    }
    ++m_pos;
    return true;
}

bool JsonScanner::readString(QString *text)
{
    skipWhiteSpace();
    const char *begin, *end;
    bool plain;
    if (!scanString(&begin, &end, &plain))
        return false;
    if (plain)
        *text = sharedText(QByteArrayView(begin, end - begin));
    else
        decodeString(begin, end, text);
    return true;
}

QString JsonScanner::sharedText(QByteArrayView latin1)
{
    if (latin1.size() > ShortTextTable::longestText)
        return QString::fromLatin1(latin1);
    // The end of the whole input is passed, not that of the text, so the table can load full words
    // where enough bytes follow.
    return m_sharedTexts.text(latin1, m_end);
}

// The opening quote must be at m_pos already, so callers skip white space first. The bounds handed
// back leave out both quotes, and m_pos ends up behind the closing one.
bool JsonScanner::scanString(const char **begin, const char **end, bool *plain)
{
    if (m_pos == m_end || *m_pos != '"')
        return fail();
    const char *p = ++m_pos;
    *plain = true;
    while (true) {
        p = plainRunEnd(p, m_end);
        // The input ended before a closing quote.
        if (p == m_end)
            return fail();
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"')
            break;
        // JSON allows control characters in a string only as escapes.
        if (c < 0x20)
            return fail();
        if (c == '\\') {
            *plain = false;
            if (m_end - p < 2)
                return fail();
            switch (p[1]) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                p += 2;
                break;
            case 'u':
                // The escape takes six bytes: the backslash, the u and four hex digits. All must
                // lie before m_end, because decodeString reads them without testing bounds.
                if (m_end - p < 6)
                    return fail();
                for (int i = 2; i < 6; ++i) {
                    if (hexValue(p[i]) < 0)
                        return fail();
                }
                p += 6;
                break;
            default:
                return fail();
            }
        } else if (c >= 0x80) {
            *plain = false;
            const int length = utf8SequenceLength(reinterpret_cast<const unsigned char *>(p),
                reinterpret_cast<const unsigned char *>(m_end));
            if (!length)
                return fail();
            p += length;
        } else {
            ++p;
        }
    }
    *begin = m_pos;
    *end = p;
    m_pos = p + 1;
    return true;
}

// The content was checked by scanString; escapes of surrogates are kept as they are, so a
// pair of them makes one character.
void JsonScanner::decodeString(const char *begin, const char *end, QString *text) const
{
    QString decoded(end - begin, Qt::Uninitialized); // never more units than bytes
    char16_t *out = reinterpret_cast<char16_t *>(decoded.data());
    const char16_t *const start = out;
    for (const char *p = begin; p < end;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\\') {
            const char escaped = p[1];
            p += 2;
            switch (escaped) {
            case 'b':
                *out++ = u'\b';
                break;
            case 'f':
                *out++ = u'\f';
                break;
            case 'n':
                *out++ = u'\n';
                break;
            case 'r':
                *out++ = u'\r';
                break;
            case 't':
                *out++ = u'\t';
                break;
            case 'u':
                *out++ = char16_t((hexValue(p[0]) << 12) | (hexValue(p[1]) << 8)
                    | (hexValue(p[2]) << 4) | hexValue(p[3]));
                p += 4;
                break;
            default: // '"', '\\' and '/' stand for themselves
                *out++ = char16_t(escaped);
                break;
            }
        } else if (c < 0x80) {
            *out++ = c;
            ++p;
        } else {
            const auto *bytes = reinterpret_cast<const unsigned char *>(p);
            char32_t point;
            int length;
            // The lead byte gives the length and the top bits, and each further byte adds six: E2
            // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC. Invalid sequences were refused
            // by scanString, so the ranges need no lower bound here.
            if (c < 0xE0) {
                point = c & 0x1F;
                length = 2;
            } else if (c < 0xF0) {
                point = c & 0x0F;
                length = 3;
            } else {
                point = c & 0x07;
                length = 4;
            }
            for (int i = 1; i < length; ++i)
                point = (point << 6) | (bytes[i] & 0x3F);
            // Beyond 16 bits a character takes a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
            // which gives 0xD83D and 0xDE00.
            if (point >= 0x10000) {
                point -= 0x10000;
                *out++ = char16_t(0xD800 + (point >> 10));
                *out++ = char16_t(0xDC00 + (point & 0x3FF));
            } else {
                *out++ = char16_t(point);
            }
            p += length;
        }
    }
    decoded.resize(out - start);
    *text = std::move(decoded);
}

bool JsonScanner::scanNumber(const char **begin, bool *integral)
{
    skipWhiteSpace();
    const char *p = m_pos;
    *begin = p;
    if (p < m_end && *p == '-')
        ++p;
    if (p == m_end || !isDigit(*p))
        return fail();
    // A leading zero ends the integer part, so 012 is read as 0 and the 12 left behind fails when
    // a ',' or a closing bracket is expected.
    if (*p == '0') {
        ++p;
    } else {
        while (p < m_end && isDigit(*p))
            ++p;
    }
    *integral = true;
    if (p < m_end && *p == '.') {
        *integral = false;
        ++p;
        if (p == m_end || !isDigit(*p))
            return fail();
        while (p < m_end && isDigit(*p))
            ++p;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        *integral = false;
        ++p;
        if (p < m_end && (*p == '+' || *p == '-'))
            ++p;
        if (p == m_end || !isDigit(*p))
            return fail();
        while (p < m_end && isDigit(*p))
            ++p;
    }
    m_pos = p;
    return true;
}

// True means that a number was read and passed over, even one that does not fit; the caller can
// then ignore it and go on with the document.
bool JsonScanner::readInt(int *value, bool *fits)
{
    skipWhiteSpace();
    // The usual case, a plain integer of up to ten digits, is read in the same pass that
    // checks it; anything else is scanned again the general way.
    const char *p = m_pos;
    const bool negative = p < m_end && *p == '-';
    if (negative)
        ++p;
    const char *const digits = p;
    quint64 magnitude = 0;
    // Stopping after the eleventh digit keeps magnitude far within 64 bits and still shows that
    // there are more than ten.
    while (p < m_end && isDigit(*p) && p - digits < 11) {
        magnitude = magnitude * 10 + quint64(*p - '0');
        ++p;
    }
    const qsizetype count = p - digits;
    const bool plain = count > 0 && count <= 10 && (*digits != '0' || count == 1)
        && (p == m_end || (*p != '.' && *p != 'e' && *p != 'E'));
    if (plain) {
        m_pos = p;
        // The negative side reaches one further: -2147483648 fits, while 2147483648 gives fits =
        // false and the value 0.
        const quint64 limit = negative ? quint64(INT_MAX) + 1 : quint64(INT_MAX);
        *fits = magnitude <= limit;
        *value = *fits ? int(negative ? -qint64(magnitude) : qint64(magnitude)) : 0;
        return true;
    }
    const char *begin;
    bool integral;
    if (!scanNumber(&begin, &integral))
        return false;
    *fits = false;
    *value = 0;
    // An integer left to this way has more than ten digits, too many to fit, or is a 0 that a
    // digit follows, on which the document fails.
    if (integral)
        return true;
    // A fraction or an exponent: the number counts by its value, so 2.0 and 1e3 are whole.
    double number = 0;
    const auto [end, error] = std::from_chars(begin, m_pos, number);
    // 1e3 passes as 1000; 2.5 fails the trunc test, and 1e400 is reported by from_chars as out of
    // range. The range is tested before the cast because converting a double that int cannot hold
    // is undefined.
    if (error == std::errc() && end == m_pos && std::trunc(number) == number && number >= INT_MIN
        && number <= INT_MAX) {
        *value = int(number);
        *fits = true;
    }
    return true;
}

bool JsonScanner::readDouble(double *value)
{
    const char *begin;
    bool integral;
    if (!scanNumber(&begin, &integral))
        return false;
    const auto [end, error] = std::from_chars(begin, m_pos, *value);
    // from_chars leaves the value unchanged in this case. The digits are copied because strtod
    // needs a NUL after them.
    if (error == std::errc::result_out_of_range) // strtod gives the infinity or the zero
        *value = std::strtod(std::string(begin, m_pos).c_str(), nullptr);
    return true;
}

bool JsonScanner::expectWord(QByteArrayView word)
{
    // What follows the word is not looked at: truex passes here and fails on the x at the next
    // structural check.
    if (m_end - m_pos < word.size() || QByteArrayView(m_pos, word.size()) != word)
        return fail();
    m_pos += word.size();
    return true;
}

bool JsonScanner::readLiteral(Kind *literal)
{
    *literal = peek();
    switch (*literal) {
    case Kind::True:
        return expectWord("true");
    case Kind::False:
        return expectWord("false");
    case Kind::Null:
        return expectWord("null");
    default:
        return fail();
    }
}

// Passed-over values are checked by the same scanning methods as those that are read, so malformed
// JSON under an ignored key still fails the document. Nested containers are handled by recursion.
bool JsonScanner::skipValue()
{
    switch (peek()) {
    case Kind::Object:
        if (!enter('{'))
            return false;
        if (closesNow('}'))
            return true;
        do {
            QByteArrayView key;
            if (!readKey(&key) || !skipValue())
                return false;
        } while (more('}'));
        // more also returns false on an error, so the flag tells whether the object was really
        // closed.
        return !m_failed;
    case Kind::Array:
        if (!enter('['))
            return false;
        if (closesNow(']'))
            return true;
        do {
            if (!skipValue())
                return false;
        } while (more(']'));
        return !m_failed;
    case Kind::String: {
        const char *begin, *end;
        bool plain;
        return scanString(&begin, &end, &plain);
    }
    case Kind::Number: {
        const char *begin;
        bool integral;
        return scanNumber(&begin, &integral);
    }
    case Kind::True:
    case Kind::False:
    case Kind::Null: {
        Kind literal;
        return readLiteral(&literal);
    }
    case Kind::Invalid:
        break;
    }
    return fail();
}
