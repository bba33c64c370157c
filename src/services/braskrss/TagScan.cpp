/*
 * Walks the raw bytes from one "<" to the next and counts the "=" signs outside quotes in each
 * tag. Comments, CDATA sections and "<?" or "<!" markup are jumped over by their terminators.
 * Nothing is checked for being well-formed: markup that never closes just runs to the end of the
 * data.
 */
#include "services/braskrss/TagScan.h"

#include <cstring>

namespace {

// The position just after `terminator`, searched from `from`; the end when there is none.
qsizetype skipPast(const QByteArray &data, qsizetype from, const char *terminator)
{
    const qsizetype found = data.indexOf(terminator, from);
    return found < 0 ? data.size() : found + qsizetype(std::strlen(terminator));
}

} // namespace

bool TagScan::attributesWithinLimit(const QByteArray &document, int maxAttributes)
{
    const char *data = document.constData();
    const qsizetype size = document.size();
    qsizetype i = 0;
    while (i < size) {
        const char *open = static_cast<const char *>(std::memchr(data + i, '<', size_t(size - i)));
        if (!open)
            return true;
        i = open - data;
        const QByteArrayView rest = QByteArrayView(document).sliced(i);
        if (rest.startsWith("<!--")) {
            i = skipPast(document, i + 4, "-->");
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            i = skipPast(document, i + 9, "]]>");
            continue;
        }
        // Must come after the two tests above: comments and CDATA sections also begin with "<!"
        // but may hold a ">" before their end.
        if (i + 1 < size && (data[i + 1] == '?' || data[i + 1] == '!')) {
            i = skipPast(document, i + 2, ">");
            continue;
        }
        // A tag: every '=' outside a quoted value starts one attribute.
        int attributes = 0;
        // Holds the open quote character, or 0 outside a value, so <a b="x=y>z" c='1'> counts two
        // attributes and ends at the last ">".
        char quote = 0;
        for (++i; i < size; ++i) {
            const char c = data[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++attributes > maxAttributes)
                    return false;
            } else if (c == '>') {
                ++i;
                break;
            }
        }
    }
    return true;
}
