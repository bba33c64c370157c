// The feed decoder on the cases where XML readers go wrong: what is well-formed decodes to the
// entities it holds, what is not is refused, and what QXmlStreamReader lets through although
// XML does not allow it is decoded as that reader reads it (a feed that a lenient reader
// shows is better shown than refused), but for text that is not of its encoding.

#include "EntityDump.h"
#include "news/client/FeedDecoder.h"

#include "core/datamodel/Entity.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The atom prefix is bound on the root, so rows may use it without declaring it. The newline after
// the root means that whatever a row appends follows white space, not the root's end tag directly.
QByteArray inChannel(const QByteArray &content, const QByteArray &prolog = {})
{
    return prolog + "<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel>"
        + content + "</channel></rss>\n";
}

// The text goes in raw: markup, references and broken bytes in it reach the decoder as written,
// with nothing escaped.
QByteArray inTitle(const QByteArray &text)
{
    return inChannel("<title>" + text + "</title>");
}

// The smallest feed that decodes, to title="t". Rows put a prolog before it, append to it or cut
// it, so whatever they add or remove is the only reason for the outcome.
const QByteArray plainFeed = inTitle("t");
// Names an external DTD but declares no entity itself, so a row that prepends it still leaves nbsp
// without a replacement text.
const QByteArray externalDtd = "<!DOCTYPE rss SYSTEM \"http://f.example/rss.dtd\">";

} // namespace

class WellFormedTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test by its _data suffix and runs it first, once, to fill
    // the table.
    void decidesAsXmlDoes_data();
    // Runs once for each row of the table.
    void decidesAsXmlDoes();
};

void WellFormedTest::decidesAsXmlDoes_data()
{
    // Bytes rather than a string, because several rows hold sequences that are not UTF-8 and could
    // not survive a conversion. The column names and types here must match the QFETCH calls in the
    // test.
    QTest::addColumn<QByteArray>("xml");
    // The decoded document's channel, as EntityDump writes it; null: refused.
    QTest::addColumn<QString>("channel");

    // Takes the expected channel before the XML, the reverse of the column order. The channel must
    // not be a null string, or the row would expect refusal; u""_s is empty but not null, so it
    // stands for a feed that decodes to an empty channel.
    const auto well = [](const char *name, const QString &channel, const QByteArray &xml) {
        QTest::newRow(name) << xml << channel;
    };
    // QString() is null, and that is what marks the row as refused.
    const auto refused
        = [](const char *name, const QByteArray &xml) { QTest::newRow(name) << xml << QString(); };
    // Not well-formed, but QXmlStreamReader reads it, and so does the app.
    const auto letThrough = well;

    // Well-formed.
    well("character references of every form", u"title=\"ABCDE\u00E9\U0001F600\u00E9\""_s,
        inTitle("&#65;&#x42;&#x0043;&#0068;&#x00000045;&#xE9;&#x1F600;&#233;"));
    // The dump does not escape quotes, so the decoded quotation mark stands right before the
    // closing one.
    well("the predefined entities", u"title=\"<>&'\"\""_s, inTitle("&lt;&gt;&amp;&apos;&quot;"));
    // Only the three characters ]]> in a row are forbidden in text. Here the first ]] is followed
    // by b, the second by an escaped >, the third by a space.
    well("brackets that do not end a CDATA section", u"title=\"a]]b]]>]] >]\""_s,
        inTitle("a]]b]]&gt;]] >]"));
    // CR LF and a lone CR each become one LF. LF followed by CR is two line ends, hence the empty
    // line between c and d.
    well("line ends in text and CDATA", u"title=\"a\nb\nc\n\nd\", description=\"x\ny\nz\""_s,
        inChannel("<title>a\r\nb\rc\n\rd</title><description><![CDATA[x\r\ny\rz]]></description>"));
    // A literal tab, LF or CR becomes a space, and CR LF becomes a single one, so a to e are one
    // space apart. The same characters written as references stay as they are. The spaces around x
    // in rel are gone from the entity.
    well("white space in attribute values, and written as references",
        u"atom_link=Atom_link{href=\"a b c d e\tf\ng\rh\", rel=\"x\"}"_s,
        inChannel("<atom:link href=\"a\tb\nc\r\nd\re&#9;f&#10;g&#13;h\" rel=' x '/>"));
    well("quotes of the other kind in attribute values",
        u"atom_link=Atom_link{href=\"say \"hi\"\", rel=\"it's\"}"_s,
        inChannel("<atom:link href='say \"hi\"' rel=\"it's\"/>"));
    // &#x6F; is the letter o. The namespace must be compared after references are expanded, or the
    // prefix a would not be recognised as Atom.
    well("a namespace name written with a reference", u"atom_link=Atom_link{href=\"h\"}"_s,
        inChannel("<a:link xmlns:a=\"http://www.w3.org/2005/At&#x6F;m\" href=\"h\"/>"));
    // The first title is in the Atom namespace and must not be taken for the channel's own. The
    // second, with an empty xmlns, is in no namespace and gives the value.
    well("the default namespace undeclared again", u"title=\"t\""_s,
        inChannel(
            "<title xmlns=\"http://www.w3.org/2005/Atom\">x</title><title xmlns=\"\">t</title>"));
    well("the xml prefix, bound without and with a declaration", u"title=\"t\""_s,
        inChannel("<title xml:lang=\"en\" xmlns:xml=\"http://www.w3.org/XML/1998/namespace\">t"
                  "</title>"));
    // An attribute without a prefix has no namespace, so p:a and a are different attributes and
    // not a repeated one.
    well("one local name in two namespaces", u"title=\"t\""_s,
        inChannel("<title xmlns:p=\"urn:p\" p:a=\"1\" a=\"2\">t</title>"));
    // The element is unknown to the decoder, so the channel comes out empty, though not refused.
    well("names of letters, digits, combining marks and extenders", u""_s,
        inChannel(
            "<t\xC3\xA9\xCC\x80\xC2\xB7-1._x:\xE4\xB8\x80 xmlns:t\xC3\xA9\xCC\x80\xC2\xB7-1._x="
            "\"urn:x\" z\xD9\xA0=\"1\"/>"));
    // The longest name accepted; the row with 4,097 bytes below tests the other side of the limit.
    well("a name of 4,096 bytes", u""_s, inChannel("<" + QByteArray(4096, 'n') + "/>"));
    // Each of these splits the text into separate pieces for the reader, and the title must be all
    // of them joined.
    well("comments, processing instructions and CDATA inside a text", u"title=\"abcdef\""_s,
        inTitle("a<!---->b<!-- - -->c<?p data ?>d<![CDATA[]]>e<?q?>f"));
    // U+FEFF is a byte order mark only at the start of the document. Within a text it is a
    // character and is kept.
    well("texts that begin with U+FEFF",
        u"title=\"\uFEFFt\", atom_link=Atom_link{href=\"\uFEFFh\"}"_s,
        inChannel("<title>\xEF\xBB\xBFt</title><atom:link href=\"\xEF\xBB\xBFh\"/>"));
    well("white space in end tags", u"title=\"t\""_s, inChannel("<title>t</title \n\t>"));
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit after it:
    // \x7F followed directly by b would be read as one longer escape.
    well("DEL, C1 controls and characters past the Basic Multilingual Plane",
        u"title=\"a\u007Fb\u0085c\U0001D11E\""_s,
        inTitle("a\x7F"
                "b\xC2\x85"
                "c\xF0\x9D\x84\x9E"));
    // CR and LF are allowed here but a tab is not, which a refused row below checks.
    well("a public identifier of every character it may hold", u"title=\"t\""_s,
        "<!DOCTYPE rss PUBLIC \"-'()+,./:=?;!*#@$_% azAZ09\r\n\" 'x'>" + plainFeed);
    // Inside the quotes, > and ] must not be taken for the end of the declaration.
    well("a system literal of other characters", u"title=\"t\""_s,
        "<!DOCTYPE rss SYSTEM 'a\"b>c%d]e\xC3\xA9'>" + plainFeed);
    well("an XML declaration in single quotes with spaces around the signs", u"title=\"t\""_s,
        "<?xml version = '1.0' encoding = 'utf-8' standalone = 'yes' ?>" + plainFeed);
    well("processing instructions whose targets begin with xml", u"title=\"t\""_s,
        "<?xml-stylesheet href=\"a\"?><?xmlfoo?>" + plainFeed);
    well("comments, instructions and white space after the root", u"title=\"t\""_s,
        plainFeed + "<!-- a -->\r\n<?p d?>\t ");

    // Not well-formed, and refused.
    refused("an end tag of another name", inChannel("<title>t</titl>"));
    // Both prefixes stand for urn:x, but an end tag must repeat the name as written, not just the
    // same namespace and local name.
    refused("an end tag of another prefix for the same namespace",
        inChannel("<p:a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\"></q:a>"));
    refused("an element prefix not declared", inChannel("<x:title>t</x:title>"));
    refused("an attribute prefix not declared", inChannel("<title x:a=\"1\">t</title>"));
    // A declaration holds for its element and what is inside it; a is already closed when p:b
    // begins.
    refused("a prefix declared on a sibling only", inChannel("<a xmlns:p=\"urn:p\"/><p:b/>"));
    refused("the xmlns prefix on an element", inChannel("<xmlns:a/>"));
    // Only the default namespace can be undeclared with an empty value, as an accepted row above
    // does.
    refused("a prefix bound to no name", inChannel("<a xmlns:p=\"\"/>"));
    refused("the xml prefix bound to another namespace", inChannel("<a xmlns:xml=\"urn:x\"/>"));
    refused("another prefix bound to the xml namespace",
        inChannel("<a xmlns:x=\"http://www.w3.org/XML/1998/namespace\"/>"));
    refused("the xmlns prefix declared", inChannel("<a xmlns:xmlns=\"urn:x\"/>"));
    refused("the default namespace bound to the xmlns namespace",
        inChannel("<a xmlns=\"http://www.w3.org/2000/xmlns/\"/>"));
    refused("an attribute twice", inChannel("<title a=\"1\" a=\"2\">t</title>"));
    // The repetition shows only after the prefixes are resolved: both attributes are b in urn:x.
    refused("an attribute twice through two prefixes of one namespace",
        inChannel("<a xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:b=\"1\" q:b=\"2\"/>"));
    refused("an element name that begins with a digit", inChannel("<1a/>"));
    refused("an element name that begins with a combining mark",
        inChannel("<\xCC\x80"
                  "a/>"));
    refused("an element name that begins with an extender",
        inChannel("<\xC2\xB7"
                  "a/>"));
    refused("an element name past the Basic Multilingual Plane", inChannel("<a\xF0\x90\x80\x80/>"));
    refused("an element name with two colons", inChannel("<a:b:c xmlns:a=\"urn:a\"/>"));
    refused("an element name with an empty prefix", inChannel("<:a/>"));
    refused(
        "an element name longer than 4,096 bytes", inChannel("<" + QByteArray(4097, 'n') + "/>"));
    refused("an instruction target with a colon", inChannel("<?p:q d?>"));
    refused("an instruction named xml inside the document", inTitle("<?xml version=\"1.0\"?>"));
    refused("an instruction named XmL", "<?XmL x?>" + plainFeed);
    refused("a comment holding two dashes", inTitle("<!-- a--b -->"));
    // The last three characters would end the comment, which leaves a dash directly before them.
    refused("a comment ending in three dashes", inTitle("<!-- a --->"));
    refused("]]> in text", inTitle("a]]>b"));
    refused("< in an attribute value", inChannel("<title a=\"<\">t</title>"));
    refused("an attribute without a value", inChannel("<title a>t</title>"));
    refused("an attribute value without quotes", inChannel("<title a=1>t</title>"));
    refused("attributes without space between", inChannel("<title a=\"1\"b=\"2\">t</title>"));
    refused("a space inside the end of an empty tag", inChannel("<a/ >"));
    refused("a space after the < of an end tag", inChannel("<title>t</ title>"));
    refused("& on its own", inTitle("salt & pepper"));
    refused("a reference without its semicolon", inTitle("&amp pepper"));
    refused("an entity that is not declared", inTitle("a&nbsp;b"));
    // The same entity in an attribute value is let through, in a row further down.
    refused("an entity of an external DTD in a text", inTitle("a&nbsp;b").prepend(externalDtd));
    refused("an entity not declared, in an attribute value",
        inChannel("<title a=\"&nbsp;\">t</title>"));
    refused("a reference to U+0000", inTitle("&#0;"));
    refused("a reference to a control character", inTitle("&#x1;"));
    refused("a reference to a surrogate", inTitle("&#xD800;"));
    refused("a reference to U+FFFE", inTitle("&#xFFFE;"));
    refused("a reference past U+10FFFF", inTitle("&#x110000;"));
    // Too large for 64 bits, so a conversion that wrapped around could land on a valid character.
    refused("a reference of a huge number", inTitle("&#99999999999999999999;"));
    refused("a hexadecimal reference with an upper-case X", inTitle("&#X41;"));
    refused("a reference without digits", inTitle("&#x;"));
    refused("a decimal reference with a letter", inTitle("&#12a;"));
    refused("a character reference without its semicolon", inTitle("&#65 "));
    refused("a control character in text",
        inTitle("a\x01"
                "b"));
    refused("U+FFFF in text", inTitle("a\xEF\xBF\xBF"));
    refused("U+FFFE in an attribute value", inChannel("<title a=\"\xEF\xBF\xBE\">t</title>"));
    refused("a control character in a comment", inTitle("<!-- \x08 -->"));
    // C3 announces one continuation byte, from 80 to BF, but the bracket is 28.
    refused("a byte that does not begin a character", inTitle("a\xC3(b"));
    // C0 AF spells the slash, U+002F, in two bytes where one is enough.
    refused("an overlong form", inTitle("\xC0\xAF"));
    // ED A0 80 would decode to U+D800.
    refused("a surrogate in UTF-8", inTitle("\xED\xA0\x80"));
    // QXmlStreamReader waits for the rest of the character and never looks at it.
    refused("a text that ends in the first bytes of a character", plainFeed + "\xE2\x82");
    refused("text before the root", "feed" + plainFeed);
    refused("text after the root", plainFeed + "x");
    // Decoding must go on to the end of the input; stopping at the root's end tag, or soon after
    // it, would accept this.
    refused("text after the root, far after it", plainFeed + QByteArray(20000, ' ') + "x");
    refused("a reference after the root", plainFeed + "&amp;");
    refused("CDATA after the root", plainFeed + "<![CDATA[x]]>");
    refused("a second root", plainFeed + "<rss/>");
    // Cut off between markup (TagScan refuses markup cut off inside).
    refused("cut inside a text", plainFeed.left(plainFeed.indexOf("t</title>") + 1));
    // Both feeds are the same up to the title's text, so the offset found in plainFeed also fits
    // here. Adding 3 keeps exactly "&am"; the next row adds 4 to keep "&#x4".
    refused("cut inside a reference", inTitle("&am").left(plainFeed.indexOf("t</title>") + 3));
    refused("cut inside a character reference",
        inTitle("&#x4").left(plainFeed.indexOf("t</title>") + 4));
    // 7 is the length of the title start tag, so the cut falls right behind it.
    refused("cut after a start tag", plainFeed.left(plainFeed.indexOf("<title>") + 7));
    refused("cut before the root ends", plainFeed.left(plainFeed.indexOf("</rss>")));
    refused("no root at all", "<?xml version=\"1.0\"?><!-- c -->");
    refused("an XML declaration of version 1.1", "<?xml version=\"1.1\"?>" + plainFeed);
    refused("an XML declaration without version", "<?xml encoding=\"utf-8\"?>" + plainFeed);
    refused("standalone before encoding",
        "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"utf-8\"?>" + plainFeed);
    refused("standalone neither yes nor no",
        "<?xml version=\"1.0\" standalone=\"maybe\"?>" + plainFeed);
    refused("an unknown pseudo-attribute", "<?xml version=\"1.0\" foo=\"x\"?>" + plainFeed);
    // The colon is what an encoding name may not hold.
    refused("an encoding name that is no name",
        "<?xml version=\"1.0\" encoding=\"ISO_8859-1:1987\"?>" + plainFeed);
    refused("pseudo-attributes without space between",
        "<?xml version=\"1.0\"encoding=\"utf-8\"?>" + plainFeed);
    refused("an XML declaration after a comment", "<!-- c --><?xml version=\"1.0\"?>" + plainFeed);
    refused("a document type without space before its name", "<!DOCTYPErss>" + plainFeed);
    refused(
        "a public identifier without a system literal", "<!DOCTYPE rss PUBLIC \"p\">" + plainFeed);
    refused("SYSTEM without a literal", "<!DOCTYPE rss SYSTEM>" + plainFeed);
    refused("a literal straight after SYSTEM", "<!DOCTYPE rss SYSTEM\"x\">" + plainFeed);
    refused("& in a system literal", "<!DOCTYPE rss SYSTEM \"a&b\">" + plainFeed);
    refused("a tab in a public identifier", "<!DOCTYPE rss PUBLIC \"a\tb\" \"x\">" + plainFeed);
    refused("a document type name that begins with a digit", "<!DOCTYPE 1rss>" + plainFeed);
    // The elements are balanced, so depth is the only reason to refuse. They also sit inside rss,
    // channel and title, which puts the innermost three levels past maxDepth.
    refused("nesting past the depth limit",
        inTitle(QByteArray("<x>").repeated(FeedDecoder::maxDepth)
            + QByteArray("</x>").repeated(FeedDecoder::maxDepth)));

    // Not well-formed, and let through.
    letThrough("an attribute name holding a character no name may hold", u"title=\"t\""_s,
        inChannel("<title a\xE2\x80\x80"
                  "b=\"1\">t</title>"));
    letThrough("an attribute name that begins with a combining mark", u"title=\"t\""_s,
        inChannel("<title \xCC\x80=\"1\">t</title>"));
    letThrough("a control character in an attribute name", u"title=\"t\""_s,
        inChannel("<title a\x19=\"1\">t</title>"));
    letThrough("a namespace prefix that is no name", u"title=\"t\""_s,
        inChannel("<title xmlns:\xCC\x80=\"urn:x\">t</title>"));
    letThrough("a prefix declared twice on one tag", u"title=\"t\""_s,
        inChannel("<title xmlns:p=\"urn:x\" xmlns:p=\"urn:y\">t</title>"));
    // The result is that of the later, empty declaration: the title counts as being in no
    // namespace.
    letThrough("the default namespace declared twice on one tag", u"title=\"t\""_s,
        inChannel("<title xmlns=\"urn:x\" xmlns=\"\">t</title>"));
    // title="" is a title that is present and empty, unlike an empty channel, which has none.
    letThrough("an instruction without data whose target is no name", u"title=\"\""_s,
        inTitle("<?\xCC\x80?>"));
    letThrough("a document type name that is no name", u"title=\"t\""_s,
        "<!DOCTYPE \xE2\x80\x80>" + plainFeed);
    letThrough("a second document type declaration", u"title=\"t\""_s,
        externalDtd + externalDtd + plainFeed);
    letThrough(
        "a document type declaration after the root", u"title=\"t\""_s, plainFeed + externalDtd);
    letThrough(
        "a document type declaration inside the root", u"title=\"\""_s, inTitle(externalDtd));
    // &#101; is the letter e, so the value reads as yes.
    letThrough("a reference in the XML declaration", u"title=\"t\""_s,
        "<?xml version=\"1.0\" standalone=\"y&#101;s\"?>" + plainFeed);
    letThrough("the encoding declared twice", u"title=\"t\""_s,
        "<?xml version=\"1.0\" encoding=\"utf-8\" encoding=\"utf-8\"?>" + plainFeed);
    letThrough("a namespace declaration in the XML declaration", u"title=\"t\""_s,
        "<?xml version=\"1.0\" xmlns:a=\"urn:a\"?>" + plainFeed);
    // The digits are read as 0x41, which is A.
    letThrough(
        "a hexadecimal reference that begins with 0x", u"title=\"A\""_s, inTitle("&#x0x41;"));
    letThrough("an entity of an external DTD in an attribute value", u"title=\"t\""_s,
        inChannel("<title a=\"&nbsp;\">t</title>").prepend(externalDtd));
    letThrough(
        "a second byte order mark", u"title=\"t\""_s, "\xEF\xBB\xBF\xEF\xBB\xBF" + plainFeed);
}

// One row per run. It compares the dump of the whole entity, so a stray extra field fails as
// surely as a missing one.
void WellFormedTest::decidesAsXmlDoes()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, channel);

    const datamodel::EntityPtr decoded = FeedDecoder::decode(xml);
    // isNull, not isEmpty: rows that expect an empty channel must still decode.
    if (channel.isNull()) {
        QVERIFY(!decoded);
        return;
    }
    // QVERIFY leaves the function on failure, so the pointer is not dereferenced below when the
    // feed was refused.
    QVERIFY(decoded);
    // The version comes from inChannel, so each row that decodes must be built on it. A row with
    // title="t" expects GetRssResponse{version="2.0", channel=Channel{title="t"}}.
    QCOMPARE(dumpEntity(*decoded),
        u"GetRssResponse{version=\"2.0\", channel=Channel{%1}}"_s.arg(channel));
}

// Needs no display, as it runs on QCoreApplication. The moc include after it is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(WellFormedTest)
#include "tst_feedclient_wellformed.moc"
