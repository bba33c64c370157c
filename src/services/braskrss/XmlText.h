#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>

// The feed's XML text at the level of characters, for FeedXmlReader and the steps before it:
// which characters XML allows, the references it resolves, and the text with them resolved.
namespace XmlText {

// The five entities XML predefines; no other is ever declared for the feed.
struct Predefined
{
    QByteArrayView reference; // the name and its ";"
    char character;
};
inline constexpr std::array<Predefined, 5> predefinedEntities {{
    {"lt;", '<'},
    {"gt;", '>'},
    {"amp;", '&'},
    {"apos;", '\''},
    {"quot;", '"'},
}};

// White space of XML: space, tab, LF and CR.
inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Char of XML 1.0: tab, LF, CR, and U+0020 up, but the surrogates, U+FFFE and U+FFFF.
bool isXmlCharacter(char32_t c);
// The digit's value in base 10 or 16, else -1.
int digitValue(char c, int base);

enum class Fault { None, NotUtf8, ForbiddenCharacter };
struct FirstFault
{
    Fault fault;
    qsizetype offset; // of the character's first byte
};
// The first byte that is not part of UTF-8 of a character XML allows, in one pass.
FirstFault firstFault(QByteArrayView utf8);

// What a checked piece of text is, for appendResolved.
enum class Content {
    CharacterData,
    AttributeValue,
    Cdata, // a CDATA section's content: no references
};

// Appends a piece of text, checked already, with its references resolved and its line ends
// (CR LF, CR) made LF; in an attribute value, white space (but that written as references)
// becomes spaces.
void appendResolved(QByteArray &out, QByteArrayView checked, Content content);

} // namespace XmlText
