/*
 * Splits a UTF-8 XML document into start tags, texts and end tags, one token per call of next().
 * Names and raw texts are views of the caller's bytes, which must outlive the reader. A place
 * marker moves from prolog to content to epilog and picks the method that reads next. A start tag
 * pushes an entry on the stack of open elements and its namespace declarations on a second stack;
 * closing the element pops both. The first error is kept and ends the reading, and later calls of
 * next() repeat the invalid token.
 */
#include "services/braskrss/FeedXmlReader.h"

#include "services/braskrss/ByteSearch.h"
#include "services/braskrss/FeedNamespaces.h"
#include "services/braskrss/XmlNames.h"
#include "services/braskrss/XmlText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

using Token = FeedXmlReader::Token;
using Error = FeedXmlReader::Error;

// Bound to the prefix xml from the start; bindNamespaces() lets no other prefix take it.
constexpr QByteArrayView xmlNamespace = "http://www.w3.org/XML/1998/namespace";
// Reserved by the namespaces standard, so a declaration that binds a prefix or the default to it
// is refused.
constexpr QByteArrayView xmlnsNamespace = "http://www.w3.org/2000/xmlns/";

using ByteSet = std::array<bool, 256>;

// Builds a table with one flag per byte value, so a scan tests a character with a single lookup,
// however many characters the set has.
constexpr ByteSet byteSet(std::string_view bytes)
{
    ByteSet set {};
    for (const char c : bytes)
        set[static_cast<unsigned char>(c)] = true;
    return set;
}

bool in(const ByteSet &set, char c)
{
    // Where char is signed, byte 0xC3 would be the index -61 without the cast.
    return set[static_cast<unsigned char>(c)];
}

// Where a name ends: white space and the punctuation that XML markup is made of. Other
// characters that cannot be in a name stay in it, which then is no name.
constexpr ByteSet nameEnds = byteSet(" \t\n\r&#'\"<>[]=%/;?!^|,()+*");
// What ends a run of plain character data, and what a quoted value must look at.
constexpr ByteSet textStops = byteSet("<&\r]");
// Tabs and line ends stop here but not in text, because an attribute value has them normalised to
// spaces. Both quotes are included, and the reader of the value sorts out which one closes it.
constexpr ByteSet valueStops = byteSet("<&\t\n\r\"'");

bool isEncodingName(QByteArrayView name)
{
    // The first character must be a letter: "UTF-8" passes, "8859-1" does not.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.isEmpty() || !isLetter(name.front()))
        return false;
    for (const char c : name) {
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '_' && c != '-')
            return false;
    }
    return true;
}

bool isPublicIdCharacter(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // The double quote is absent, so a public identifier that is written in single quotes and
    // holds one is refused.
    return QByteArrayView(" \r\n-'()+,./:=?;!*#@$_%").contains(c);
}

} // namespace

FeedXmlReader::FeedXmlReader(QByteArrayView utf8, int maxDepth)
    : m_begin(utf8.data())
    , m_end(utf8.data() + utf8.size())
    , m_pos(utf8.data())
    , m_maxDepth(maxDepth)
{
    // This entry stays at index 0 for the reader's life, since elements note the size of the list
    // after it was added. The URI is a constant, so the array can refer to it without a copy.
    m_declarations.append({"xml", QByteArray::fromRawData(xmlNamespace.data(), xmlNamespace.size()),
        FeedNamespaces::unknownNamespace});
    // The position tests and memory functions below then work on real pointers. This stands before
    // the check of the characters, which reports offsets from m_begin.
    if (!m_begin) // an empty view may have no data at all
        m_begin = m_end = m_pos = "";
    // Once, before anything else, so that nothing later needs to look at what a character is,
    // except in names.
    if (const XmlText::FirstFault first = XmlText::firstFault(utf8);
        first.fault != XmlText::Fault::None)
        fail(first.fault == XmlText::Fault::NotUtf8 ? Error::NotUtf8 : Error::ForbiddenCharacter,
            m_begin + first.offset);
}

Token FeedXmlReader::fail(Error error, const char *at)
{
    // A later failure does not replace the first error. The offset counts bytes of the UTF-8 text,
    // not characters.
    if (m_error == Error::None) {
        m_error = error;
        m_errorOffset = at - m_begin;
    }
    // With the place at Done, next() goes to no reading method again and returns the token set
    // here.
    m_place = Place::Done;
    m_token = Token::Invalid;
    return m_token;
}

bool FeedXmlReader::startsWith(const char *at, QByteArrayView text) const
{
    // The length is compared first, so memcmp never reads beyond the document.
    return m_end - at >= text.size() && std::memcmp(at, text.data(), size_t(text.size())) == 0;
}

Token FeedXmlReader::next()
{
    // <a/> gives a start and an end token like <a></a>, so callers need no special case. The
    // position is already past the tag, and the end needs no input.
    if (m_emptyElementOpen) {
        m_emptyElementOpen = false;
        return closeElement();
    }
    switch (m_place) {
    case Place::Prolog:
        return readProlog();
    case Place::Content:
        return readContent();
    case Place::Epilog:
        return readEpilog();
    case Place::Done:
        break;
    }
    // After the end or an error the last token is returned again: EndOfDocument or Invalid.
    return m_token;
}

// The XML declaration, then comments, processing instructions and one document type
// declaration, up to the root's start tag.
Token FeedXmlReader::readProlog()
{
    // The white space tells the declaration from an instruction such as <?xml-stylesheet, which
    // the loop below handles. The test stands outside the loop because a declaration may stand
    // only at the very start.
    if (startsWith(m_pos, "<?xml") && m_end - m_pos > 5 && XmlText::isSpace(m_pos[5])
        && !readXmlDeclaration())
        return m_token;
    for (;;) {
        skipSpace(m_pos);
        // A document that ends before a root element counts as cut off, an empty one included.
        if (m_pos == m_end)
            return fail(Error::Truncated, m_pos);
        if (*m_pos != '<')
            return fail(Error::OutsideRoot, m_pos);
        bool read;
        if (startsWith(m_pos, "<?")) {
            read = skipProcessingInstruction();
        } else if (startsWith(m_pos, "<!--")) {
            read = skipComment();
        } else if (startsWith(m_pos, "<!DOCTYPE")) {
            if (m_seenDocumentType)
                return fail(Error::DocumentType, m_pos);
            read = readDocumentType();
        } else if (startsWith(m_pos, "<!") || startsWith(m_pos, "</")) {
            return fail(Error::Syntax, m_pos);
        } else {
            return readStartTag();
        }
        // The helpers that return bool have recorded the error and set the token to Invalid before
        // they return false, so returning m_token passes the failure on.
        if (!read)
            return m_token;
    }
}

// Tells whether it moved, for the places where XML demands white space and not just allows it.
bool FeedXmlReader::skipSpace(const char *&p) const
{
    const char *const from = p;
    while (p < m_end && XmlText::isSpace(*p))
        ++p;
    return p != from;
}

Token FeedXmlReader::readEpilog()
{
    for (;;) {
        skipSpace(m_pos);
        if (m_pos == m_end) {
            // Setting Done makes further calls of next() repeat EndOfDocument.
            m_place = Place::Done;
            m_token = Token::EndOfDocument;
            return m_token;
        }
        // A second root element ends in the last branch, just like stray text.
        bool read;
        if (startsWith(m_pos, "<?"))
            read = skipProcessingInstruction();
        else if (startsWith(m_pos, "<!--"))
            read = skipComment();
        else if (startsWith(m_pos, "<!DOCTYPE"))
            return fail(Error::DocumentType, m_pos);
        else
            return fail(Error::OutsideRoot, m_pos);
        if (!read)
            return m_token;
    }
}

Token FeedXmlReader::readContent()
{
    for (;;) {
        // In content at least one element is still open, so the end of the input means a missing
        // end tag.
        if (m_pos == m_end)
            return fail(Error::Truncated, m_pos);
        if (*m_pos != '<')
            return readText();
        // The switch looks at the byte after "<", which must exist.
        if (m_end - m_pos < 2)
            return fail(Error::Truncated, m_pos);
        bool skipped;
        switch (m_pos[1]) {
        case '/':
            return readEndTag();
        case '?':
            skipped = skipProcessingInstruction();
            break;
        case '!':
            if (startsWith(m_pos, "<![CDATA["))
                return readCdata();
            if (startsWith(m_pos, "<!DOCTYPE")) // only before the root
                return fail(Error::DocumentType, m_pos);
            // Both longer openings, "<![CDATA[" and "<!DOCTYPE", have 9 bytes. With fewer left, as
            // in "<![CDA", the input may have been cut inside one; otherwise, as in "<!ELEMENT
            // a>", the markup is wrong.
            if (!startsWith(m_pos, "<!--"))
                return fail(m_end - m_pos < 9 ? Error::Truncated : Error::Syntax, m_pos);
            skipped = skipComment();
            break;
        default:
            return readStartTag();
        }
        // Comments and instructions give no token, but they do split text: a<!--x-->b arrives as
        // the two texts "a" and "b".
        if (!skipped)
            return m_token;
    }
}

// '<?xml' S 'version' Eq "1.0" (S 'encoding' Eq EncName)? (S 'standalone' Eq (yes|no))? S? '?>'
bool FeedXmlReader::readXmlDeclaration()
{
    const char *p = m_pos + 5;
    // Expects p at the name, already matched by the caller, and leaves it after the closing quote.
    // White space is allowed on both sides of "=".
    const auto pseudoAttribute = [&](QByteArrayView name, QByteArrayView &value) {
        p += name.size();
        skipSpace(p);
        if (p == m_end)
            return failed(Error::Truncated, p);
        if (*p != '=')
            return failed(Error::XmlDeclaration, p);
        ++p;
        skipSpace(p);
        return readLiteral(p, value, Error::XmlDeclaration);
    };
    skipSpace(p);
    QByteArrayView value;
    if (!startsWith(p, "version"))
        return failed(p == m_end ? Error::Truncated : Error::XmlDeclaration, p);
    const char *valueAt = p;
    if (!pseudoAttribute("version", value))
        return false;
    if (value != "1.0")
        return failed(Error::XmlDeclaration, valueAt);
    // Remembers the gap before the next part. In version="1.0"encoding="UTF-8" there is none, so
    // encoding is not looked for and the test for "?>" fails.
    bool space = skipSpace(p);
    if (space && startsWith(p, "encoding")) {
        valueAt = p;
        if (!pseudoAttribute("encoding", value))
            return false;
        // Just the form of the name is checked; the bytes are read as UTF-8 whatever it says.
        if (!isEncodingName(value))
            return failed(Error::XmlDeclaration, valueAt);
        // Without an encoding the gap found after the version still counts, so standalone may
        // follow the version directly.
        space = skipSpace(p);
    }
    if (space && startsWith(p, "standalone")) {
        valueAt = p;
        if (!pseudoAttribute("standalone", value))
            return false;
        if (value != "yes" && value != "no")
            return failed(Error::XmlDeclaration, valueAt);
        skipSpace(p);
    }
    if (!startsWith(p, "?>"))
        return failed(m_end - p < 2 ? Error::Truncated : Error::XmlDeclaration, p);
    // The position moves once the whole declaration has passed; until then p runs ahead alone.
    m_pos = p + 2;
    return true;
}

// A quoted literal of the XML or document type declaration, which holds no markup and no
// reference.
bool FeedXmlReader::readLiteral(const char *&p, QByteArrayView &value, Error error)
{
    if (p == m_end)
        return failed(Error::Truncated, p);
    const char quote = *p;
    if (quote != '"' && quote != '\'')
        return failed(error, p);
    const char *start = p + 1;
    // The search is for the quote that opened the literal, so the other kind may stand inside it.
    const void *close = std::memchr(start, quote, size_t(m_end - start));
    if (!close)
        return failed(Error::Truncated, m_end);
    value = QByteArrayView(start, static_cast<const char *>(close) - start);
    // Taken by reference, so that the address of c is its place in the document, for the error.
    for (const char &c : value) {
        if (c == '<' || c == '&')
            return failed(error, &c);
    }
    p = static_cast<const char *>(close) + 1;
    return true;
}

// '<!DOCTYPE' S Name (S ('SYSTEM' S SystemLiteral | 'PUBLIC' S PubidLiteral S SystemLiteral))?
// S? '>'
bool FeedXmlReader::readDocumentType()
{
    const char *p = m_pos + 9;
    // Between the parts of the declaration a gap is required, and the end of the input there is
    // told apart from a wrong character.
    const auto requireSpace = [&] {
        if (skipSpace(p))
            return true;
        return failed(p == m_end ? Error::Truncated : Error::DocumentType, p);
    };
    QByteArrayView name;
    if (!requireSpace() || !readName(p, name, true))
        return false;
    bool space = skipSpace(p);
    QByteArrayView literal;
    if (space && startsWith(p, "SYSTEM")) {
        p += 6;
        if (!requireSpace() || !readLiteral(p, literal, Error::DocumentType))
            return false;
        skipSpace(p);
    } else if (space && startsWith(p, "PUBLIC")) {
        p += 6;
        const char *publicAt = p;
        if (!requireSpace() || !readLiteral(p, literal, Error::DocumentType))
            return false;
        // The narrower set of characters applies to the public identifier; the system literal read
        // next into the same variable is not held to it. Both are dropped after these checks, and
        // nothing is loaded from them.
        for (const char c : literal) {
            if (!isPublicIdCharacter(c))
                return failed(Error::DocumentType, publicAt);
        }
        if (!requireSpace() || !readLiteral(p, literal, Error::DocumentType))
            return false;
        skipSpace(p);
    }
    if (p == m_end)
        return failed(Error::Truncated, p);
    // Without an internal subset a document can declare no entities of its own, which is why
    // readReference() needs to know just the predefined ones.
    if (*p != '>') // "[" opens an internal subset
        return failed(Error::DocumentType, p);
    m_pos = p + 1;
    m_seenDocumentType = true;
    return true;
}

bool FeedXmlReader::skipComment()
{
    // The search starts after the 4 bytes of "<!--", so the dashes of the opening cannot close the
    // comment: "<!-->" is still open.
    const QByteArrayView rest(m_pos + 4, m_end - m_pos - 4);
    const qsizetype dashes = findBytes(rest, "--");
    // If the input ends right after "--", the ">" may merely be cut off.
    if (dashes < 0 || dashes + 2 == rest.size())
        return failed(Error::Truncated, m_end);
    // This refuses "<!-- a -- b -->" and also "<!-- a --->", where the first two dashes are
    // followed by a third.
    if (rest[dashes + 2] != '>') // "--" only ends a comment
        return failed(Error::Syntax, rest.data() + dashes);
    m_pos = rest.data() + dashes + 3;
    return true;
}

// '<?' PITarget (S data)? '?>', where the target is an NCName other than xml in any case.
bool FeedXmlReader::skipProcessingInstruction()
{
    const char *p = m_pos + 2;
    QByteArrayView target;
    if (!readName(p, target, false))
        return false;
    // The real declaration was taken by readProlog(), so one met here stands in the wrong place or
    // is spelled in another case.
    if (target.compare("xml", Qt::CaseInsensitive) == 0)
        return failed(Error::Syntax, m_pos);
    if (startsWith(p, "?>")) {
        m_pos = p + 2;
        return true;
    }
    // Both "<?a" and "<?a?" at the end of the input could still have become a whole instruction.
    if (p == m_end || (*p == '?' && p + 1 == m_end))
        return failed(Error::Truncated, p);
    if (!XmlText::isSpace(*p))
        return failed(Error::Syntax, p);
    const qsizetype end = findBytes(QByteArrayView(p, m_end - p), "?>");
    if (end < 0)
        return failed(Error::Truncated, m_end);
    m_pos = p + end + 2;
    return true;
}

bool FeedXmlReader::readName(const char *&p, QByteArrayView &name, bool qualified)
{
    const char *start = p;
    while (p < m_end && !in(nameEnds, *p))
        ++p;
    // A name is followed by some markup in a whole document, so one that runs to the end is cut
    // off. The errors here point at the start of the name.
    if (p == m_end)
        return failed(Error::Truncated, start);
    name = QByteArrayView(start, p - start);
    if (name.isEmpty())
        return failed(Error::Syntax, start);
    if (name.size() > XmlNames::maxNameBytes)
        return failed(Error::NameTooLong, start);
    // A qualified name may have a prefix, as in a:b. An instruction's target may not, so its
    // caller passes false.
    if (!(qualified ? XmlNames::isQName(name) : XmlNames::isNcName(name)))
        return failed(Error::Name, start);
    return true;
}

// A reference from its "&": checked, and p moved past its ";". Only the five predefined
// entities exist.
bool FeedXmlReader::readReference(const char *&p)
{
    // The place of the "&" is kept for the errors, while p moves on.
    const char *at = p++;
    if (p == m_end)
        return failed(Error::Truncated, at);
    if (*p == '#') {
        ++p;
        int base = 10;
        if (p < m_end && *p == 'x') {
            base = 16;
            ++p;
        }
        const char *digits = p;
        char32_t c = 0;
        // For &#x41; c becomes 4, then 4 * 16 + 1 = 65, the letter A. The cap applies at each
        // digit, so c times the base stays far below the 32-bit limit however many digits follow,
        // and a capped value is no XML character.
        for (int digit; p < m_end && (digit = XmlText::digitValue(*p, base)) >= 0; ++p)
            c = std::min<char32_t>(c * base + digit, 0x110000); // past the last character
        if (p == m_end)
            return failed(Error::Truncated, at);
        // Refuses a reference without digits, such as "&#;", one without its ";", and one to a
        // character that XML does not allow, such as "&#0;".
        if (p == digits || *p != ';' || !XmlText::isXmlCharacter(c))
            return failed(Error::CharacterReference, at);
        ++p;
        return true;
    }
    const QByteArrayView rest(p, m_end - p);
    for (const XmlText::Predefined &entity : XmlText::predefinedEntities) {
        if (rest.startsWith(entity.reference)) {
            p += entity.reference.size();
            return true;
        }
        // The input ends inside a known reference, as in "&am". The rest is not empty here, or it
        // would match as the start of every name.
        if (entity.reference.startsWith(rest))
            return failed(Error::Truncated, at);
    }
    // Chooses the error: "&nbsp;" looks like a name and is undeclared, while "& " is a bare
    // ampersand and wrong syntax. Bytes from 0x80 up count as a name's start, since names may be
    // outside ASCII.
    const bool named = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || *p == '_'
        || static_cast<unsigned char>(*p) >= 0x80;
    return failed(named ? Error::UndeclaredEntity : Error::Syntax, at);
}

Token FeedXmlReader::readStartTag()
{
    const char *p = m_pos + 1;
    QByteArrayView qualifiedName;
    if (!readName(p, qualifiedName, true))
        return m_token;
    // The attributes of the previous start tag go here, so they must be read before the next one.
    m_attributes.clear();
    bool empty = false;
    for (;;) {
        const bool spaced = skipSpace(p);
        if (p == m_end)
            return fail(Error::Truncated, p);
        if (*p == '>') {
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 == m_end)
                return fail(Error::Truncated, p);
            if (p[1] != '>')
                return fail(Error::Syntax, p);
            p += 2;
            empty = true;
            break;
        }
        // Refuses a="1"b="2", where no white space parts the two.
        if (!spaced) // attributes stand apart
            return fail(Error::Syntax, p);
        Attribute attribute {};
        attribute.nameAt = p;
        if (!readName(p, attribute.qualifiedName, true))
            return m_token;
        skipSpace(p);
        if (p == m_end)
            return fail(Error::Truncated, p);
        if (*p != '=')
            return fail(Error::Syntax, p);
        ++p;
        skipSpace(p);
        if (!readAttributeValue(p, attribute))
            return m_token;
        const QByteArrayView name = attribute.qualifiedName;
        // Matches xmlns and xmlns:a, but not a name that merely begins alike, such as xmlnsa.
        attribute.declaration = name == "xmlns" || name.startsWith("xmlns:");
        // Compares the names as written. Two prefixes for one namespace can be seen only after the
        // declarations are bound, so resolveNames() looks for those.
        for (const Attribute &earlier : m_attributes) {
            if (earlier.qualifiedName == name)
                return fail(Error::DuplicateAttribute, attribute.nameAt);
        }
        m_attributes.append(attribute);
    }

    // The stack holds the ancestors, not this element: with a limit of 2, <a><b> is accepted and a
    // third level is refused.
    if (m_open.size() >= m_maxDepth)
        return fail(Error::TooDeep, m_pos);
    // Noted before the tag's own declarations are added, so that closeElement() can cut the list
    // back to this size.
    const qsizetype declarationsBefore = m_declarations.size();
    // Binding comes first, because a declaration also applies to the tag that carries it: <a:b
    // xmlns:a="..."> is valid.
    if (!bindNamespaces() || !resolveNames(qualifiedName, m_pos + 1))
        return m_token;
    // The resolved name is stored with the element, since its children overwrite the current one
    // before the end tag comes.
    m_open.append({qualifiedName, m_localName, m_namespaceId, declarationsBefore});
    m_place = Place::Content;
    m_pos = p;
    m_emptyElementOpen = empty;
    m_token = Token::StartElement;
    return m_token;
}

bool FeedXmlReader::readAttributeValue(const char *&p, Attribute &attribute)
{
    if (p == m_end)
        return failed(Error::Truncated, p);
    const char quote = *p;
    if (quote != '"' && quote != '\'')
        return failed(Error::Syntax, p);
    const char *start = ++p;
    bool verbatim = true;
    for (;;) {
        while (p < m_end && !in(valueStops, *p))
            ++p;
        if (p == m_end)
            return failed(Error::Truncated, p);
        const char c = *p;
        // The other kind of quote does not end the value; it falls through to the last step and
        // stays as it is.
        if (c == quote)
            break;
        if (c == '<')
            return failed(Error::Syntax, p);
        // readReference() leaves p after the ";", so the step at the end of the loop must be left
        // out or it would skip a character.
        if (c == '&') {
            if (!readReference(p))
                return false;
            verbatim = false;
            continue;
        }
        if (c != '"' && c != '\'')
            verbatim = false; // white space to normalise
        ++p;
    }
    // The value is kept unresolved, and the flag tells later readers whether they can use it as it
    // stands.
    attribute.rawValue = QByteArrayView(start, p - start);
    attribute.verbatim = verbatim;
    ++p;
    return true;
}

// The namespace declarations among the tag's attributes come into scope (and leave the
// attributes), in their order.
bool FeedXmlReader::bindNamespaces()
{
    // Ordinary attributes are moved forward in place. From xmlns:a, x, y the loop moves x to 0 and
    // y to 1, and the list is cut to 2.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_attributes.size(); ++i) {
        Attribute &attribute = m_attributes[i];
        if (!attribute.declaration) {
            if (kept != i)
                m_attributes[kept] = attribute;
            ++kept;
            continue;
        }
        // "xmlns:a" loses 6 bytes and leaves "a". "xmlns" has just 5, so the minimum gives an
        // empty prefix, which stands for the default namespace.
        const QByteArrayView prefix = attribute.qualifiedName.sliced(
            std::min<qsizetype>(attribute.qualifiedName.size(), 6));
        QByteArray uri;
        // A plain value is referred to in the document without a copy; one with references or
        // white space to normalise gets its own bytes.
        if (attribute.verbatim)
            uri = QByteArray::fromRawData(attribute.rawValue.data(), attribute.rawValue.size());
        else
            XmlText::appendResolved(uri, attribute.rawValue, XmlText::Content::AttributeValue);
        const bool bindsXml = uri == xmlNamespace;
        // An empty URI is legal for the default namespace, which it switches off, but not for a
        // prefix. The prefix xml and its URI may be bound to each other and to nothing else, and
        // xmlns cannot be declared.
        const bool legal = prefix.isEmpty() ? !bindsXml && uri != xmlnsNamespace
                                            : (prefix == "xml") == bindsXml && prefix != "xmlns"
                && uri != xmlnsNamespace && !uri.isEmpty();
        if (!legal)
            return failed(Error::NamespaceDeclaration, attribute.nameAt);
        const int namespaceId = uri.isEmpty() ? FeedNamespaces::noNamespace
                                              : FeedNamespaces::identify(QByteArrayView(uri));
        m_declarations.append({prefix, std::move(uri), namespaceId});
    }
    m_attributes.resize(kept);
    return true;
}

qsizetype FeedXmlReader::findDeclaration(QByteArrayView prefix) const
{
    // Searching from the back finds the innermost declaration, so one on an inner element hides an
    // outer one of the same prefix.
    for (qsizetype i = m_declarations.size() - 1; i >= 0; --i) {
        if (m_declarations[i].prefix == prefix)
            return i;
    }
    return -1;
}

// The namespaces of the element and its attributes, now that its declarations are in scope,
// and no two attributes of one namespace and local name.
bool FeedXmlReader::resolveNames(QByteArrayView qualifiedName, const char *nameAt)
{
    const qsizetype colon = qualifiedName.indexOf(':');
    if (colon < 0) {
        // An element without a prefix takes the default namespace, stored under the empty prefix.
        const qsizetype found = findDeclaration({});
        m_namespaceId = found < 0 ? FeedNamespaces::noNamespace : m_declarations[found].namespaceId;
        m_localName = qualifiedName;
    } else {
        const qsizetype found = findDeclaration(qualifiedName.first(colon));
        if (found < 0)
            return failed(Error::UnboundPrefix, nameAt);
        m_namespaceId = m_declarations[found].namespaceId;
        m_localName = qualifiedName.sliced(colon + 1);
    }
    for (qsizetype i = 0; i < m_attributes.size(); ++i) {
        Attribute &attribute = m_attributes[i];
        const qsizetype separator = attribute.qualifiedName.indexOf(':');
        // Unlike an element, an attribute without a prefix is in no namespace even where a default
        // is declared. The -1 keeps it out of the comparison below, as readStartTag() has already
        // compared such names.
        if (separator < 0) {
            attribute.localName = attribute.qualifiedName;
            attribute.namespaceId = FeedNamespaces::noNamespace;
            attribute.uriIndex = -1;
            continue;
        }
        attribute.uriIndex = findDeclaration(attribute.qualifiedName.first(separator));
        if (attribute.uriIndex < 0)
            return failed(Error::UnboundPrefix, attribute.nameAt);
        attribute.localName = attribute.qualifiedName.sliced(separator + 1);
        attribute.namespaceId = m_declarations[attribute.uriIndex].namespaceId;
        // With a and b bound to the same URI, a:x and b:x are one attribute given twice. The URIs
        // are compared here, not the namespace ids.
        for (qsizetype j = 0; j < i; ++j) {
            const Attribute &earlier = m_attributes[j];
            if (earlier.uriIndex >= 0 && earlier.localName == attribute.localName
                && m_declarations[earlier.uriIndex].uri == m_declarations[attribute.uriIndex].uri)
                return failed(Error::DuplicateAttribute, attribute.nameAt);
        }
    }
    return true;
}

QByteArrayView FeedXmlReader::attributeValue(qsizetype i)
{
    const Attribute &attribute = m_attributes[i];
    if (attribute.verbatim)
        return attribute.rawValue;
    // A resolved value lives in one buffer shared by the attributes, so it lasts until the next
    // call that has to resolve something.
    m_valueBuffer.resize(0);
    XmlText::appendResolved(m_valueBuffer, attribute.rawValue, XmlText::Content::AttributeValue);
    return m_valueBuffer;
}

Token FeedXmlReader::readEndTag()
{
    // Content is read only while an element is open, so the stack is not empty here.
    const OpenElement &open = m_open.back();
    const char *p = m_pos + 2;
    // The end tag must repeat the start tag's name as written, prefix included. If too few bytes
    // remain for the name and a ">", the input counts as cut off.
    if (!startsWith(p, open.qualifiedName))
        return fail(
            m_end - p <= open.qualifiedName.size() ? Error::Truncated : Error::TagMismatch, p);
    p += open.qualifiedName.size();
    skipSpace(p);
    if (p == m_end)
        return fail(Error::Truncated, p);
    // Also catches a longer name: for an open a, "</ab>" passes the comparison above and stops
    // here at "b".
    if (*p != '>')
        return fail(Error::TagMismatch, m_pos + 2);
    m_pos = p + 1;
    return closeElement();
}

Token FeedXmlReader::closeElement()
{
    // This refers to the entry removed below, so its values must be taken before removeLast().
    const OpenElement &open = m_open.back();
    // Restores the name of the element being closed, which its children have replaced, so the end
    // token carries the right one.
    m_namespaceId = open.namespaceId;
    m_localName = open.localName;
    m_declarations.resize(open.declarationsBefore);
    m_open.removeLast();
    // Closing the root moves the reader on to the epilog, also when the root is an empty element.
    if (m_open.isEmpty())
        m_place = Place::Epilog;
    m_token = Token::EndElement;
    return m_token;
}

Token FeedXmlReader::readText()
{
    const char *start = m_pos;
    const char *p = m_pos;
    bool verbatim = true;
    for (;;) {
        while (p < m_end && !in(textStops, *p))
            ++p;
        // Text at the end of the input is not handed out, since the end tag after it is missing.
        if (p == m_end)
            return fail(Error::Truncated, p);
        if (*p == '<')
            break;
        if (*p == '&') {
            // The reference is only checked and stepped over here; appendText() resolves it when
            // the text is wanted.
            if (!readReference(p))
                return m_token;
            verbatim = false;
        } else if (*p == '\r') {
            // XML reads a carriage return, alone or before a line feed, as one line feed, so the
            // bytes cannot be used as they stand.
            verbatim = false;
            ++p;
        } else { // ']'
            // XML forbids "]]>" in plain text. Stepping one byte at a time also finds it in
            // "]]]>", at the second bracket.
            if (startsWith(p, "]]>"))
                return fail(Error::Syntax, p);
            ++p;
        }
    }
    m_text = QByteArrayView(start, p - start);
    m_textVerbatim = verbatim;
    m_textIsCdata = false;
    m_pos = p;
    m_token = Token::Text;
    return m_token;
}

Token FeedXmlReader::readCdata()
{
    const char *start = m_pos + 9;
    const QByteArrayView rest(start, m_end - start);
    // The first "]]>" ends the section, and nothing before it is taken as markup. An empty section
    // still gives a text token, with an empty view.
    const qsizetype end = findBytes(rest, "]]>");
    if (end < 0)
        return fail(Error::Truncated, m_end);
    m_text = rest.first(end);
    // References are not resolved in such a section, so a carriage return is the one thing that
    // needs work.
    m_textVerbatim = !m_text.contains('\r');
    m_textIsCdata = true;
    m_pos = start + end + 3;
    m_token = Token::Text;
    return m_token;
}

void FeedXmlReader::appendText(QByteArray &out) const
{
    // Adds to what out already holds, which lets a caller join several pieces. The kind matters
    // for "&amp;", which becomes "&" in character data but stays five characters in a CDATA
    // section.
    if (m_textVerbatim)
        out.append(m_text);
    else
        XmlText::appendResolved(
            out, m_text, m_textIsCdata ? XmlText::Content::Cdata : XmlText::Content::CharacterData);
}
