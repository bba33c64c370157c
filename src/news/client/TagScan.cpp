#include "news/client/TagScan.h"

#include "news/client/ByteSearch.h"
#include "news/client/XmlSpace.h"

#include <QVarLengthArray>

#include <cstring>

namespace {

class Scan
{
public:
    Scan(QByteArrayView document, int maxAttributes)
        : m_data(document.data())
        , m_size(document.size())
        , m_maxAttributes(maxAttributes)
    { }

    bool run();

private:
    bool startsWith(QByteArrayView text) const
    {
        return m_size - m_pos >= text.size()
            && std::memcmp(m_data + m_pos, text.data(), size_t(text.size())) == 0;
    }
    // Moves just past `terminator`; false when the document ends first.
    bool skipPast(QByteArrayView terminator);
    // Moves past a quoted value whose opening quote is at the current position.
    bool skipQuoted();
    bool scanDoctype();
    bool scanTag();
    bool scanEndTag();

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    int m_maxAttributes;
    // The namespace declarations in scope: those of the open elements. Only elements that
    // declare some are remembered, so there are never more of them than the limit allows.
    struct Declaring
    {
        qsizetype depth;
        int declarations;
    };
    QVarLengthArray<Declaring, TagScan::maxNamespaceDeclarations> m_declaring;
    int m_declarationsInScope = 0;
    qsizetype m_openElements = 0;
};

bool Scan::skipPast(QByteArrayView terminator)
{
    const qsizetype found = findBytes(QByteArrayView(m_data, m_size), terminator, m_pos);
    if (found < 0)
        return false;
    m_pos = found + terminator.size();
    return true;
}

bool Scan::skipQuoted()
{
    const char quote = m_data[m_pos];
    const void *end = std::memchr(m_data + m_pos + 1, quote, size_t(m_size - m_pos - 1));
    if (!end)
        return false;
    m_pos = static_cast<const char *>(end) - m_data + 1;
    return true;
}

// "<!DOCTYPE" name, an optional external identifier of keywords and quoted literals, then
// ">". A "[" outside the literals opens an internal subset.
bool Scan::scanDoctype()
{
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        if (c == '"' || c == '\'') {
            if (!skipQuoted())
                return false;
        } else if (c == '[' || c == '<') {
            return false;
        } else if (c == '>') {
            ++m_pos;
            return true;
        } else {
            ++m_pos;
        }
    }
    return false;
}

// A start tag from just after its "<": every "=" outside a quoted value ends an attribute's
// name; the name tells a namespace declaration, which is in scope until the element ends.
bool Scan::scanTag()
{
    int attributes = 0;
    int declarations = 0;
    qsizetype nameStart = -1;
    qsizetype nameEnd = -1;
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        if (c == '"' || c == '\'') {
            if (!skipQuoted())
                return false;
            nameStart = -1;
            continue;
        }
        ++m_pos;
        if (c == '>') {
            if (m_openElements == TagScan::maxDepth) // an empty element counts as well
                return false;
            if (m_data[m_pos - 2] == '/') // an empty element ends here, with its declarations
                return true;
            ++m_openElements;
            if (declarations > 0) {
                m_declaring.append({m_openElements, declarations});
                m_declarationsInScope += declarations;
            }
            return true;
        }
        if (c == '<')
            return false;
        if (isXmlSpace(c)) {
            if (nameStart >= 0 && nameEnd < 0)
                nameEnd = m_pos - 1;
        } else if (c == '=') {
            if (++attributes > m_maxAttributes)
                return false;
            if (nameStart >= 0) {
                const QByteArrayView name(
                    m_data + nameStart, (nameEnd < 0 ? m_pos - 1 : nameEnd) - nameStart);
                if ((name == "xmlns" || name.startsWith("xmlns:"))
                    && m_declarationsInScope + ++declarations > TagScan::maxNamespaceDeclarations)
                    return false;
            }
            nameStart = -1;
        } else if (nameStart < 0 || nameEnd >= 0) {
            nameStart = m_pos - 1;
            nameEnd = -1;
        }
    }
    return false;
}

// An end tag from just after its "</". The reader checks that it matches its start tag; here
// it only closes the innermost open element.
bool Scan::scanEndTag()
{
    if (!skipPast(">") || m_openElements == 0)
        return false;
    if (!m_declaring.isEmpty() && m_declaring.back().depth == m_openElements) {
        m_declarationsInScope -= m_declaring.back().declarations;
        m_declaring.removeLast();
    }
    --m_openElements;
    return true;
}

bool Scan::run()
{
    while (m_pos < m_size) {
        const void *open = std::memchr(m_data + m_pos, '<', size_t(m_size - m_pos));
        if (!open)
            return true;
        m_pos = static_cast<const char *>(open) - m_data;
        bool ok;
        if (startsWith("<?")) {
            m_pos += 2;
            ok = skipPast("?>");
        } else if (startsWith("<!--")) {
            m_pos += 4;
            ok = skipPast("-->");
        } else if (startsWith("<![CDATA[")) {
            m_pos += 9;
            ok = skipPast("]]>");
        } else if (startsWith("<!DOCTYPE")) {
            m_pos += 9;
            ok = scanDoctype();
        } else if (startsWith("<!")) {
            ok = false;
        } else if (startsWith("</")) {
            m_pos += 2;
            ok = scanEndTag();
        } else {
            ++m_pos;
            ok = scanTag();
        }
        // Markup that never ends is not well-formed: the reader stops there as well, and
        // refusing it here costs nothing.
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool TagScan::withinLimits(QByteArrayView document, int maxAttributes)
{
    return Scan(document, maxAttributes).run();
}
