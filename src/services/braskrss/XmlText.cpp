/*
 * Works on XML text in two passes that rely on each other. firstFault() checks raw bytes and
 * reports the first bad one by offset; appendResolved() later turns line ends and references into
 * plain UTF-8, without checks of its own. Its input must already be known to hold only complete,
 * valid references.
 */
#include "services/braskrss/XmlText.h"

#include "services/Utf8Sequence.h"

#include <cstring>

namespace {

// Picks the sequence length by the size of c and puts six bits in each trailing byte: U+20AC
// becomes E2 82 AC. Surrogates are not caught here.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6))).append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)))
            .append(char(0x80 | ((c >> 6) & 0x3F)))
            .append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)))
            .append(char(0x80 | ((c >> 12) & 0x3F)))
            .append(char(0x80 | ((c >> 6) & 0x3F)))
            .append(char(0x80 | (c & 0x3F)));
    }
}

// Eight bytes at once: true when none is above 0x7F or below 0x20.
bool isPlainAscii(const unsigned char *p)
{
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    constexpr quint64 high = 0x8080808080808080ULL;
    constexpr quint64 spaces = 0x2020202020202020ULL;
    // The subtraction sets the high bit of a byte below 0x20, and word itself shows bytes above
    // 0x7F. A borrow can spoil only bytes above one that already fails, so the answer for the
    // whole word holds. Tab, LF and CR fail too and are left to the caller's single-byte path.
    return ((word | ((word - spaces) & ~word)) & high) == 0;
}

} // namespace

bool XmlText::isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

int XmlText::digitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

XmlText::FirstFault XmlText::firstFault(QByteArrayView utf8)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *p = begin;
    const auto *end = p + utf8.size();
    const auto failed = [&](Fault fault) { return FirstFault {fault, p - begin}; };
    while (p < end) {
        if (end - p >= 8 && isPlainAscii(p)) {
            p += 8;
            continue;
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            if (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r')
                return failed(Fault::ForbiddenCharacter);
            ++p;
            continue;
        }
        const int length = utf8SequenceLength(p, end);
        if (length == 0)
            return failed(Fault::NotUtf8);
        // The second and third bytes may be read only because a nonzero length has just vouched
        // for the sequence.
        if (lead == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF))
            return failed(Fault::ForbiddenCharacter); // U+FFFE, U+FFFF
        p += length;
    }
    return {Fault::None, -1};
}

void XmlText::appendResolved(QByteArray &out, QByteArrayView checked, Content content)
{
    const bool isValue = content == Content::AttributeValue;
    const bool references = content != Content::Cdata;
    const char *p = checked.data();
    const char *end = p + checked.size();
    while (p < end) {
        const char *run = p;
        // Gathers the longest run that needs no change, so it is appended in one piece. In CDATA
        // an "&" is ordinary text and stays in the run.
        while (p < end && !(references && *p == '&') && *p != '\r'
            && !(isValue && (*p == '\t' || *p == '\n')))
            ++p;
        out.append(run, p - run);
        if (p == end)
            break;
        if (*p == '\r') {
            ++p;
            if (p < end && *p == '\n')
                ++p;
            // CR LF has been consumed as a pair by now, so it gives one space or LF, not two.
            out.append(isValue ? ' ' : '\n');
        } else if (*p != '&') {
            ++p;
            out.append(' ');
        } else if (p[1] == '#') {
            const int base = p[2] == 'x' ? 16 : 10;
            p += base == 16 ? 3 : 2;
            char32_t c = 0;
            // Stops only at ";", with no test against end. For "&#x41;" it computes 4 * 16 + 1 =
            // 65, an "A". A tab written as "&#9;" is appended as a tab, even in an attribute
            // value, since it never passes the white space branch.
            for (; *p != ';'; ++p)
                c = c * base + digitValue(*p, base);
            ++p;
            appendUtf8(out, c);
        } else {
            ++p;
            for (const Predefined &entity : predefinedEntities) {
                if (QByteArrayView(p, end - p).startsWith(entity.reference)) {
                    out.append(entity.character);
                    p += entity.reference.size();
                    break;
                }
            }
        }
    }
}
