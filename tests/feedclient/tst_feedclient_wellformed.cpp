// The feed's XML reader against QXmlStreamReader on the cases where readers go wrong: each
// document is read by FeedXmlReader (which must accept it, or refuse it for the fault named)
// and by QXmlStreamReader (which must decide the same, except where it is known to let
// through what XML does not allow), and decoded by FeedDecoder and by the decoder over
// QXmlStreamReader, which must then give the same entities.

#include "EntityComparison.h"
#include "XmlStreamFeedDecoder.h"
#include "services/braskrss/FeedDecoder.h"
#include "services/braskrss/FeedEncoding.h"
#include "services/braskrss/FeedXmlReader.h"
#include "services/braskrss/TagScan.h"

#include "platform/datamodel/Entity.h"

#include <QTest>

using Error = FeedXmlReader::Error;

namespace {

QByteArray inChannel(const QByteArray &content, const QByteArray &prolog = {})
{
    return prolog + "<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel>"
        + content + "</channel></rss>\n";
}

QByteArray inTitle(const QByteArray &text)
{
    return inChannel("<title>" + text + "</title>");
}

const QByteArray plainFeed = inTitle("t");
const QByteArray externalDtd = "<!DOCTYPE rss SYSTEM \"http://f.example/rss.dtd\">";

Error readToEnd(QByteArrayView text)
{
    FeedXmlReader reader(text, FeedDecoder::maxDepth);
    for (;;) {
        const FeedXmlReader::Token token = reader.next();
        if (token == FeedXmlReader::Token::EndOfDocument || token == FeedXmlReader::Token::Invalid)
            return reader.error();
    }
}

} // namespace

Q_DECLARE_METATYPE(FeedXmlReader::Error)

// FeedXmlReader's errors are compared as numbers: see the order in FeedXmlReader.h.
class WellFormedTest : public QObject
{
    Q_OBJECT

private slots:
    void againstQXmlStreamReader_data();
    void againstQXmlStreamReader();
};

void WellFormedTest::againstQXmlStreamReader_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Error>("error"); // Error::None: well-formed
    // QXmlStreamReader accepts it although XML does not allow it.
    QTest::addColumn<bool>("qtLetsThrough");

    const auto well = [](const char *name, const QByteArray &xml) {
        QTest::newRow(name) << xml << Error::None << false;
    };
    const auto refused = [](const char *name, const QByteArray &xml, Error error) {
        QTest::newRow(name) << xml << error << false;
    };
    const auto beyondQt = [](const char *name, const QByteArray &xml, Error error) {
        QTest::newRow(name) << xml << error << true;
    };

    // Well-formed, and decoded alike.
    well("character references of every form",
        inTitle("&#65;&#x42;&#x0043;&#0068;&#x00000045;&#xE9;&#x1F600;&#233;"));
    well("the predefined entities", inTitle("&lt;&gt;&amp;&apos;&quot;"));
    well("brackets that do not end a CDATA section", inTitle("a]]b]]&gt;]] >]"));
    well("line ends in text and CDATA",
        inChannel("<title>a\r\nb\rc\n\rd</title><description><![CDATA[x\r\ny\rz]]></description>"));
    well("white space in attribute values, and written as references",
        inChannel("<atom:link href=\"a\tb\nc\r\nd\re&#9;f&#10;g&#13;h\" rel=' x '/>"));
    well("quotes of the other kind in attribute values",
        inChannel("<atom:link href='say \"hi\"' rel=\"it's\"/>"));
    well("a namespace name written with a reference",
        inChannel("<a:link xmlns:a=\"http://www.w3.org/2005/At&#x6F;m\" href=\"h\"/>"));
    well("the default namespace undeclared again",
        inChannel(
            "<title xmlns=\"http://www.w3.org/2005/Atom\">x</title><title xmlns=\"\">t</title>"));
    well("the xml prefix, bound without and with a declaration",
        inChannel("<title xml:lang=\"en\" xmlns:xml=\"http://www.w3.org/XML/1998/namespace\">t"
                  "</title>"));
    well("one local name in two namespaces",
        inChannel("<title xmlns:p=\"urn:p\" p:a=\"1\" a=\"2\">t</title>"));
    well("names of letters, digits, combining marks and extenders",
        inChannel(
            "<t\xC3\xA9\xCC\x80\xC2\xB7-1._x:\xE4\xB8\x80 xmlns:t\xC3\xA9\xCC\x80\xC2\xB7-1._x="
            "\"urn:x\" z\xD9\xA0=\"1\"/>"));
    well("a name of 4,096 bytes", inChannel("<" + QByteArray(4096, 'n') + "/>"));
    well("comments, processing instructions and CDATA inside a text",
        inTitle("a<!---->b<!-- - -->c<?p data ?>d<![CDATA[]]>e<?q?>f"));
    well("texts that begin with U+FEFF",
        inChannel("<title>\xEF\xBB\xBFt</title><atom:link href=\"\xEF\xBB\xBFh\"/>"));
    well("white space in end tags", inChannel("<title>t</title \n\t>"));
    well("DEL, C1 controls and characters past the Basic Multilingual Plane",
        inTitle("a\x7F"
                "b\xC2\x85"
                "c\xF0\x9D\x84\x9E"));
    well("a public identifier of every character it may hold",
        "<!DOCTYPE rss PUBLIC \"-'()+,./:=?;!*#@$_% azAZ09\r\n\" 'x'>" + plainFeed);
    well("a system literal of other characters",
        "<!DOCTYPE rss SYSTEM 'a\"b>c%d]e\xC3\xA9'>" + plainFeed);
    well("an XML declaration in single quotes with spaces around the signs",
        "<?xml version = '1.0' encoding = 'utf-8' standalone = 'yes' ?>" + plainFeed);
    well("processing instructions whose targets begin with xml",
        "<?xml-stylesheet href=\"a\"?><?xmlfoo?>" + plainFeed);
    well("comments, instructions and white space after the root",
        plainFeed + "<!-- a -->\r\n<?p d?>\t ");

    // Not well-formed, and refused by both.
    refused("an end tag of another name", inChannel("<title>t</titl>"), Error::TagMismatch);
    refused("an end tag of another prefix for the same namespace",
        inChannel("<p:a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\"></q:a>"), Error::TagMismatch);
    refused(
        "an element prefix not declared", inChannel("<x:title>t</x:title>"), Error::UnboundPrefix);
    refused("an attribute prefix not declared", inChannel("<title x:a=\"1\">t</title>"),
        Error::UnboundPrefix);
    refused("a prefix declared on a sibling only", inChannel("<a xmlns:p=\"urn:p\"/><p:b/>"),
        Error::UnboundPrefix);
    refused("the xmlns prefix on an element", inChannel("<xmlns:a/>"), Error::UnboundPrefix);
    refused(
        "a prefix bound to no name", inChannel("<a xmlns:p=\"\"/>"), Error::NamespaceDeclaration);
    refused("the xml prefix bound to another namespace", inChannel("<a xmlns:xml=\"urn:x\"/>"),
        Error::NamespaceDeclaration);
    refused("another prefix bound to the xml namespace",
        inChannel("<a xmlns:x=\"http://www.w3.org/XML/1998/namespace\"/>"),
        Error::NamespaceDeclaration);
    refused("the xmlns prefix declared", inChannel("<a xmlns:xmlns=\"urn:x\"/>"),
        Error::NamespaceDeclaration);
    refused("the default namespace bound to the xmlns namespace",
        inChannel("<a xmlns=\"http://www.w3.org/2000/xmlns/\"/>"), Error::NamespaceDeclaration);
    refused("an attribute twice", inChannel("<title a=\"1\" a=\"2\">t</title>"),
        Error::DuplicateAttribute);
    refused("an attribute twice through two prefixes of one namespace",
        inChannel("<a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:b=\"1\" q:b=\"2\"/>"),
        Error::DuplicateAttribute);
    refused("an element name that begins with a digit", inChannel("<1a/>"), Error::Name);
    refused("an element name that begins with a combining mark",
        inChannel("<\xCC\x80"
                  "a/>"),
        Error::Name);
    refused("an element name that begins with an extender",
        inChannel("<\xC2\xB7"
                  "a/>"),
        Error::Name);
    refused("an element name past the Basic Multilingual Plane", inChannel("<a\xF0\x90\x80\x80/>"),
        Error::Name);
    refused(
        "an element name with two colons", inChannel("<a:b:c xmlns:a=\"urn:a\"/>"), Error::Name);
    refused("an element name with an empty prefix", inChannel("<:a/>"), Error::Name);
    refused("an element name longer than 4,096 bytes",
        inChannel("<" + QByteArray(4097, 'n') + "/>"), Error::NameTooLong);
    refused("an instruction target with a colon", inChannel("<?p:q d?>"), Error::Name);
    refused("an instruction named xml inside the document", inTitle("<?xml version=\"1.0\"?>"),
        Error::Syntax);
    refused("an instruction named XmL", "<?XmL x?>" + plainFeed, Error::Syntax);
    refused("a comment holding two dashes", inTitle("<!-- a--b -->"), Error::Syntax);
    refused("a comment ending in three dashes", inTitle("<!-- a --->"), Error::Syntax);
    refused("]]> in text", inTitle("a]]>b"), Error::Syntax);
    refused("< in an attribute value", inChannel("<title a=\"<\">t</title>"), Error::Syntax);
    refused("an attribute without a value", inChannel("<title a>t</title>"), Error::Syntax);
    refused("an attribute value without quotes", inChannel("<title a=1>t</title>"), Error::Syntax);
    refused("attributes without space between", inChannel("<title a=\"1\"b=\"2\">t</title>"),
        Error::Syntax);
    refused("a space inside the end of an empty tag", inChannel("<a/ >"), Error::Syntax);
    refused(
        "a space after the < of an end tag", inChannel("<title>t</ title>"), Error::TagMismatch);
    refused("& on its own", inTitle("salt & pepper"), Error::Syntax);
    refused("a reference without its semicolon", inTitle("&amp pepper"), Error::UndeclaredEntity);
    refused("an entity that is not declared", inTitle("a&nbsp;b"), Error::UndeclaredEntity);
    refused("an entity of an external DTD in a text", inTitle("a&nbsp;b").prepend(externalDtd),
        Error::UndeclaredEntity);
    refused("an entity not declared, in an attribute value",
        inChannel("<title a=\"&nbsp;\">t</title>"), Error::UndeclaredEntity);
    refused("a reference to U+0000", inTitle("&#0;"), Error::CharacterReference);
    refused("a reference to a control character", inTitle("&#x1;"), Error::CharacterReference);
    refused("a reference to a surrogate", inTitle("&#xD800;"), Error::CharacterReference);
    refused("a reference to U+FFFE", inTitle("&#xFFFE;"), Error::CharacterReference);
    refused("a reference past U+10FFFF", inTitle("&#x110000;"), Error::CharacterReference);
    refused("a reference of a huge number", inTitle("&#99999999999999999999;"),
        Error::CharacterReference);
    refused("a hexadecimal reference with an upper-case X", inTitle("&#X41;"),
        Error::CharacterReference);
    refused("a reference without digits", inTitle("&#x;"), Error::CharacterReference);
    refused("a decimal reference with a letter", inTitle("&#12a;"), Error::CharacterReference);
    refused(
        "a character reference without its semicolon", inTitle("&#65 "), Error::CharacterReference);
    refused("a control character in text",
        inTitle("a\x01"
                "b"),
        Error::ForbiddenCharacter);
    refused("U+FFFF in text", inTitle("a\xEF\xBF\xBF"), Error::ForbiddenCharacter);
    refused("U+FFFE in an attribute value", inChannel("<title a=\"\xEF\xBF\xBE\">t</title>"),
        Error::ForbiddenCharacter);
    refused(
        "a control character in a comment", inTitle("<!-- \x08 -->"), Error::ForbiddenCharacter);
    refused("a byte that does not begin a character", inTitle("a\xC3(b"), Error::NotUtf8);
    refused("an overlong form", inTitle("\xC0\xAF"), Error::NotUtf8);
    refused("a surrogate in UTF-8", inTitle("\xED\xA0\x80"), Error::NotUtf8);
    refused("text before the root", "feed" + plainFeed, Error::OutsideRoot);
    refused("text after the root", plainFeed + "x", Error::OutsideRoot);
    refused("text after the root, far after it", plainFeed + QByteArray(20000, ' ') + "x",
        Error::OutsideRoot);
    refused("a reference after the root", plainFeed + "&amp;", Error::OutsideRoot);
    refused("CDATA after the root", plainFeed + "<![CDATA[x]]>", Error::OutsideRoot);
    refused("a second root", plainFeed + "<rss/>", Error::OutsideRoot);
    // The pre-scan refuses markup cut off inside; these are cut between.
    refused(
        "cut inside a text", plainFeed.left(plainFeed.indexOf("t</title>") + 1), Error::Truncated);
    refused("cut inside a reference", inTitle("&am").left(plainFeed.indexOf("t</title>") + 3),
        Error::Truncated);
    refused("cut inside a character reference",
        inTitle("&#x4").left(plainFeed.indexOf("t</title>") + 4), Error::Truncated);
    refused("cut after a start tag", plainFeed.left(plainFeed.indexOf("<title>") + 7),
        Error::Truncated);
    refused(
        "cut before the root ends", plainFeed.left(plainFeed.indexOf("</rss>")), Error::Truncated);
    refused("no root at all", "<?xml version=\"1.0\"?><!-- c -->", Error::Truncated);
    refused("an XML declaration of version 1.1", "<?xml version=\"1.1\"?>" + plainFeed,
        Error::XmlDeclaration);
    refused("an XML declaration without version", "<?xml encoding=\"utf-8\"?>" + plainFeed,
        Error::XmlDeclaration);
    refused("standalone before encoding",
        "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"utf-8\"?>" + plainFeed,
        Error::XmlDeclaration);
    refused("standalone neither yes nor no",
        "<?xml version=\"1.0\" standalone=\"maybe\"?>" + plainFeed, Error::XmlDeclaration);
    refused("an unknown pseudo-attribute", "<?xml version=\"1.0\" foo=\"x\"?>" + plainFeed,
        Error::XmlDeclaration);
    refused("an encoding name that is no name",
        "<?xml version=\"1.0\" encoding=\"ISO_8859-1:1987\"?>" + plainFeed, Error::XmlDeclaration);
    refused("pseudo-attributes without space between",
        "<?xml version=\"1.0\"encoding=\"utf-8\"?>" + plainFeed, Error::XmlDeclaration);
    refused("an XML declaration after a comment", "<!-- c --><?xml version=\"1.0\"?>" + plainFeed,
        Error::Syntax);
    refused("a document type without space before its name", "<!DOCTYPErss>" + plainFeed,
        Error::DocumentType);
    refused("a public identifier without a system literal",
        "<!DOCTYPE rss PUBLIC \"p\">" + plainFeed, Error::DocumentType);
    refused("SYSTEM without a literal", "<!DOCTYPE rss SYSTEM>" + plainFeed, Error::DocumentType);
    refused("a literal straight after SYSTEM", "<!DOCTYPE rss SYSTEM\"x\">" + plainFeed,
        Error::DocumentType);
    refused(
        "& in a system literal", "<!DOCTYPE rss SYSTEM \"a&b\">" + plainFeed, Error::DocumentType);
    refused("a tab in a public identifier", "<!DOCTYPE rss PUBLIC \"a\tb\" \"x\">" + plainFeed,
        Error::DocumentType);
    refused("a document type name that begins with a digit", "<!DOCTYPE 1rss>" + plainFeed,
        Error::Name);
    refused("nesting past the depth limit",
        inTitle(QByteArray("<x>").repeated(FeedDecoder::maxDepth)
            + QByteArray("</x>").repeated(FeedDecoder::maxDepth)),
        Error::TooDeep);

    // Not well-formed, refused by the app's reader; QXmlStreamReader lets them through.
    beyondQt("an attribute name holding a character no name may hold",
        inChannel("<title a\xE2\x80\x80"
                  "b=\"1\">t</title>"),
        Error::Name);
    beyondQt("an attribute name that begins with a combining mark",
        inChannel("<title \xCC\x80=\"1\">t</title>"), Error::Name);
    beyondQt("a control character in an attribute name", inChannel("<title a\x19=\"1\">t</title>"),
        Error::ForbiddenCharacter);
    beyondQt("a namespace prefix that is no name",
        inChannel("<title xmlns:\xCC\x80=\"urn:x\">t</title>"), Error::Name);
    beyondQt("a prefix declared twice on one tag",
        inChannel("<title xmlns:p=\"urn:x\" xmlns:p=\"urn:y\">t</title>"),
        Error::DuplicateAttribute);
    beyondQt("the default namespace declared twice on one tag",
        inChannel("<title xmlns=\"urn:x\" xmlns=\"\">t</title>"), Error::DuplicateAttribute);
    beyondQt("an instruction without data whose target is no name", inTitle("<?\xCC\x80?>"),
        Error::Name);
    beyondQt(
        "a document type name that is no name", "<!DOCTYPE \xE2\x80\x80>" + plainFeed, Error::Name);
    beyondQt("a second document type declaration", externalDtd + externalDtd + plainFeed,
        Error::DocumentType);
    beyondQt(
        "a document type declaration after the root", plainFeed + externalDtd, Error::DocumentType);
    beyondQt(
        "a document type declaration inside the root", inTitle(externalDtd), Error::DocumentType);
    beyondQt("a reference in the XML declaration",
        "<?xml version=\"1.0\" standalone=\"y&#101;s\"?>" + plainFeed, Error::XmlDeclaration);
    beyondQt("the encoding declared twice",
        "<?xml version=\"1.0\" encoding=\"utf-8\" encoding=\"utf-8\"?>" + plainFeed,
        Error::XmlDeclaration);
    beyondQt("a namespace declaration in the XML declaration",
        "<?xml version=\"1.0\" xmlns:a=\"urn:a\"?>" + plainFeed, Error::XmlDeclaration);
    beyondQt("a hexadecimal reference that begins with 0x", inTitle("&#x0x41;"),
        Error::CharacterReference);
    beyondQt("an entity of an external DTD in an attribute value",
        inChannel("<title a=\"&nbsp;\">t</title>").prepend(externalDtd), Error::UndeclaredEntity);
    beyondQt(
        "a second byte order mark", "\xEF\xBB\xBF\xEF\xBB\xBF" + plainFeed, Error::OutsideRoot);
    beyondQt("a text that ends in the first bytes of a character", plainFeed + "\xE2\x82",
        Error::NotUtf8);
}

void WellFormedTest::againstQXmlStreamReader()
{
    QFETCH(QByteArray, xml);
    QFETCH(Error, error);
    QFETCH(bool, qtLetsThrough);

    // Both decoders share the encoding step and the pre-scan; these documents pass them.
    const std::optional<FeedEncoding::Text> text = FeedEncoding::toUtf8(xml);
    QVERIFY(text);
    QVERIFY(TagScan::withinLimits(text->utf8));

    QCOMPARE(int(readToEnd(text->utf8)), int(error));
    const bool wellFormed = error == Error::None;
    QCOMPARE(XmlStreamFeedDecoder::readsWellFormed(*text), wellFormed || qtLetsThrough);

    const datamodel::EntityPtr decoded = FeedDecoder::decode(xml);
    const datamodel::EntityPtr reference = XmlStreamFeedDecoder::decode(xml);
    QCOMPARE(bool(decoded), wellFormed);
    QCOMPARE(bool(reference), wellFormed || qtLetsThrough);
    if (decoded)
        QCOMPARE(entityDifference(*decoded, *reference), QString());
}

QTEST_GUILESS_MAIN(WellFormedTest)
#include "tst_feedclient_wellformed.moc"
