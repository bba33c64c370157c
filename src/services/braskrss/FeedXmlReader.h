#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVarLengthArray>

// The feed's XML reader: a strict, pull-style reader of one XML 1.0 document in UTF-8, made
// for FeedDecoder, which reads the feed a token at a time. It checks that the document is
// well-formed and namespace-well-formed and refuses it at the first fault, and it gives only
// what the decoder uses: elements (by namespace, see FeedNamespaces, and local name) with
// their attributes, and character data. Comments, processing instructions, the XML
// declaration and the document type declaration are read, checked and skipped.
//
// What it reads:
//  - UTF-8 text only, checked once up front: every byte belongs to a character XML allows
//    (no C0 control but tab, LF and CR; no U+FFFE, U+FFFF). A byte order mark is gone already
//    (FeedEncoding), and the encoding the declaration names is not looked at, only its form.
//  - The XML declaration, version 1.0, with encoding and standalone in that order.
//  - A document type declaration before the root, naming at most an external DTD, which is
//    never read. An internal subset is refused: no entity is ever declared, so a reference
//    to any but the five predefined entities is refused as well, in text and in values.
//  - Names as XmlNames checks them: elements, attributes, namespace prefixes, processing
//    instruction targets and the document type's name.
//  - Namespaces: every prefix bound, declarations that bind no prefix to the empty name and
//    none to the xml or xmlns namespaces, no attribute twice (by qualified name or by
//    namespace and local name).
//  - Text: character and predefined entity references resolved, line ends (CR LF, CR) made
//    LF, no "]]>"; in attribute values also tab and LF (not those written as references)
//    made spaces. CDATA sections are text.
//  - Nesting up to maxDepth elements.
//
// Texts come as views of the document wherever they hold nothing to resolve, so that text
// the decoder drops costs no copy. Its work is linear in the length of the text within the
// limits of TagScan, which FeedDecoder checks first: the attributes of a tag are checked
// against each other, and each prefix is looked up through the declarations in scope.
class FeedXmlReader
{
public:
    enum class Token { StartElement, EndElement, Text, EndOfDocument, Invalid };

    // Why the document was refused, with the offset of the fault in the text (errorOffset).
    enum class Error {
        None,
        Truncated, // the text ends before the document does
        NotUtf8,
        ForbiddenCharacter, // a character XML allows nowhere
        Syntax, // markup XML does not know, or that does not belong where it is
        XmlDeclaration,
        DocumentType, // malformed, a second one, one after the root, or with an internal subset
        Name, // a name that is no XML name (offset: its start)
        NameTooLong, // longer than XmlNames::maxNameBytes
        CharacterReference, // malformed, or not of a character XML allows (offset: its "&")
        UndeclaredEntity, // a reference to an entity other than the predefined ones
        TagMismatch,
        UnboundPrefix,
        NamespaceDeclaration, // a binding the namespaces in XML forbid (offset: its name)
        DuplicateAttribute, // (offset: the second one's name)
        OutsideRoot, // text, a reference, CDATA or an element outside the root element
        TooDeep,
    };

    FeedXmlReader(QByteArrayView utf8, int maxDepth);

    // Reads the next token. After EndOfDocument or Invalid, it stays there.
    Token next();

    // For StartElement and EndElement: the element's namespace (a FeedNamespaces id) and
    // local name.
    int namespaceId() const { return m_namespaceId; }
    QByteArrayView localName() const { return m_localName; }

    // For StartElement: its attributes, without the namespace declarations.
    qsizetype attributeCount() const { return m_attributes.size(); }
    int attributeNamespaceId(qsizetype i) const { return m_attributes[i].namespaceId; }
    QByteArrayView attributeLocalName(qsizetype i) const { return m_attributes[i].localName; }
    // The normalised value: a view of the document, or of a buffer that the next call of
    // attributeValue() or next() reuses.
    QByteArrayView attributeValue(qsizetype i);

    // For Text: the text as it stands in the document when it holds nothing to resolve
    // (isVerbatim), a view valid as long as the document; in every case appendText() adds it
    // to out, resolved.
    bool isVerbatim() const { return m_textVerbatim; }
    QByteArrayView verbatimText() const { return m_text; }
    void appendText(QByteArray &out) const;

    Error error() const { return m_error; }
    qsizetype errorOffset() const { return m_errorOffset; }

private:
    enum class Place { Prolog, Content, Epilog, Done };

    struct Declaration
    {
        QByteArrayView prefix; // empty for the default namespace
        QByteArray uri; // empty: no namespace (xmlns="")
        int namespaceId;
    };
    struct OpenElement
    {
        QByteArrayView qualifiedName;
        QByteArrayView localName;
        int namespaceId;
        qsizetype declarationsBefore;
    };
    struct Attribute
    {
        QByteArrayView qualifiedName;
        QByteArrayView localName;
        QByteArrayView rawValue;
        const char *nameAt;
        bool verbatim;
        bool declaration;
        int namespaceId;
        qsizetype uriIndex; // the declaration of its prefix; -1 without one
    };

    Token fail(Error error, const char *at);
    bool failed(Error error, const char *at)
    {
        fail(error, at);
        return false;
    }
    bool startsWith(const char *at, QByteArrayView text) const;
    // Moves p over white space; whether there was any.
    bool skipSpace(const char *&p) const;
    Token readProlog();
    Token readContent();
    Token readEpilog();
    bool readXmlDeclaration();
    bool readDocumentType();
    bool readLiteral(const char *&p, QByteArrayView &value, Error error);
    bool skipComment();
    bool skipProcessingInstruction();
    // A name from p to the next delimiter; moves p past it.
    bool readName(const char *&p, QByteArrayView &name, bool qualified);
    bool readReference(const char *&p);
    Token readStartTag();
    bool readAttributeValue(const char *&p, Attribute &attribute);
    bool bindNamespaces();
    bool resolveNames(QByteArrayView qualifiedName, const char *nameAt);
    qsizetype findDeclaration(QByteArrayView prefix) const;
    Token readEndTag();
    Token closeElement();
    Token readText();
    Token readCdata();

    const char *m_begin;
    const char *m_end;
    const char *m_pos;
    int m_maxDepth;
    Place m_place = Place::Prolog;
    Token m_token = Token::StartElement;
    Error m_error = Error::None;
    qsizetype m_errorOffset = -1;
    bool m_seenDocumentType = false;
    bool m_emptyElementOpen = false; // the last start tag was empty: its end comes next

    int m_namespaceId = 0;
    QByteArrayView m_localName;
    QVarLengthArray<Attribute, 16> m_attributes;
    QByteArray m_valueBuffer;
    QByteArrayView m_text;
    bool m_textVerbatim = true;
    bool m_textIsCdata = false;

    QVarLengthArray<Declaration, 16> m_declarations; // in scope; the first is xml's
    QVarLengthArray<OpenElement, 32> m_open;
};
