// Decoding the news feed straight from bytes: the mapping onto the entities, namespaces by
// their URI whatever the prefix, what is dropped, texts kept as the feed has them, encodings,
// and the documents that are refused (not XML, not RSS, not text of their encoding, DTD
// subsets and expansion bombs, floods of attributes hidden from the pre-scan, nesting past
// the depth limit, more entities than the budget).

#include "EntityDump.h"
#include "FeedFixtures.h"
#include "news/client/FeedDecoder.h"
#include "news/client/SharedTexts.h"
#include "news/client/TagScan.h"

#include "core/datamodel/Entity.h"
#include "core/datamodel/ObservableList.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

using datamodel::EntityPtr;
using namespace Qt::Literals::StringLiterals;

namespace {

// Tells the two refusals apart: a feed refused as AnswerTooLarge gives false here, just as a
// decoded answer does. A test using it therefore fails when the right feed is refused for the
// wrong reason.
bool isUnreadable(const DecodedAnswer &decoded)
{
    const CallFault *refusal = refusalOf(decoded);
    return refusal && refusal->kind == CallFault::Kind::UnreadableAnswer;
}

// The default prolog of feed(), so it has to be defined ahead of it. It names UTF-8, which means
// content passed to feed() must be UTF-8 bytes unless the row is meant to be refused.
const QByteArray xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Puts the parts together as they are, with no escaping. The namespaces follow the version
// attribute directly, so they must begin with white space, as in "\n xmlns:dc=...". Passing {} for
// them leaves prefixes such as dc: undeclared, and passing {} as prolog starts the document at the
// root. The result ends in a newline, which stands between the root and whatever a row appends.
QByteArray feed(const QByteArray &channelContent,
    const QByteArray &namespaces = FeedFixtures::usualNamespaces,
    const QByteArray &prolog = xmlDeclaration)
{
    return prolog + "<rss version=\"2.0\"" + namespaces + ">\n<channel>\n" + channelContent
        + "\n</channel>\n</rss>\n";
}

// The item is alone in the channel and the usual namespaces are declared on the root, so its
// content may use their prefixes. documentWithItem() gives the matching expected text.
QByteArray feedWithItem(const QByteArray &itemContent)
{
    return feed("<item>" + itemContent + "</item>");
}

// That many elements nested in the first item (rss, channel and item included), the innermost
// one empty (<x/>) or not.
QByteArray nestedFeed(int depth, bool emptyInnermost = false)
{
    // The 3 are rss, channel and item, and an empty innermost element takes one more level. For
    // depth 10 that makes 7 pairs of <x>, or 6 pairs around one <x/>: ten levels either way.
    // Depths below 3 (4 with the empty element) cannot be built.
    const int inner = depth - 3 - (emptyInnermost ? 1 : 0);
    return feedWithItem(QByteArray("<x>").repeated(inner) + (emptyInnermost ? "<x/>" : "")
        + QByteArray("</x>").repeated(inner));
}

// Writes UTF-16 code units one by one in the order asked for, whatever the byte order of the
// machine. A character outside the basic plane is already two units in the QString and goes out as
// those two.
QByteArray utf16(const QString &text, QSysInfo::Endian order, bool byteOrderMark)
{
    QByteArray bytes;
    const auto put = [&](char16_t unit) {
        // For the euro sign, U+20AC, high is 0x20 and low is 0xAC: big-endian text gets 20 AC,
        // little-endian text AC 20.
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        if (order == QSysInfo::BigEndian)
            bytes.append(high).append(low);
        else
            bytes.append(low).append(high);
    };
    // The mark goes through put() as well, so it comes out in the order of the text: FE FF for
    // big-endian, FF FE for little-endian.
    if (byteOrderMark)
        put(0xFEFF);
    for (const QChar c : text)
        put(c.unicode());
    return bytes;
}

// The title has one character whose high byte is zero (U+00E9) and one with both bytes set
// (U+20AC), so a swapped order or a lost high byte would show in the result. Rows in
// refused_data() replace "UTF-16" and "Caf" in this text, so both must stay in it.
const QString utf16Feed = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<rss version=\"2.0\">"
                          u"<channel><title>Caf\u00e9 \u20ac</title></channel></rss>"_s;

// The expected dump of a feed with version 2.0, with the channel's properties in dumpEntity()'s
// notation. Properties that are null do not appear in a dump, so a property left out here is a
// claim that the decoder did not set it.
QString document(const QString &channel)
{
    return QStringLiteral("GetRssResponse{version=\"2.0\", channel=Channel{%1}}").arg(channel);
}

// The brackets are there even for a single item, as item is a collection whatever its length.
QString documentWithItem(const QString &item)
{
    return document(QStringLiteral("item=[RssFeedItem{%1}]").arg(item));
}

// Has a public and a system identifier but no internal subset in brackets, which is what lets a
// feed with it through. The entities of the DTD it points to stay unknown to the decoder: two rows
// of refused_data() use &nbsp; behind it and expect a refusal.
const QByteArray netscapeDoctype = "<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS "
                                   "0.91//EN\" \"http://my.netscape.com/publish/formats/"
                                   "rss-0.91.dtd\">\n";

// Ends the run with qFatal() when the resource is absent. QVERIFY cannot be used in a function
// that returns a value, and an empty array would only fail later, in a less obvious place.
QByteArray standInFeed()
{
    QFile file(QStringLiteral(":/standin/feed.xml"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the stand-in's feed is not in the resources");
    return file.readAll();
}

// A property that is null and one that is an empty text both come out as an empty string here.
// Where that difference matters, the tests compare dumps instead.
QString text(const datamodel::Entity &entity, const char *name)
{
    return entity.value(QString::fromLatin1(name)).toString();
}

// Hands out a plain pointer, which keeps nothing alive: the decoded EntityPtr has to stay in scope
// for as long as the result is used. The same holds for the list from listIn().
datamodel::Entity *entityIn(const datamodel::Entity &entity, const char *name)
{
    return datamodel::entityFromVariant(entity.value(QString::fromLatin1(name)));
}

datamodel::ObservableList *listIn(const datamodel::Entity &entity, const char *name)
{
    return datamodel::listFromVariant(entity.value(QString::fromLatin1(name)));
}

// The unit of a long feed: long feeds are many times this long, so that their texts,
// references, CDATA sections and characters of several bytes stand at every offset within such
// a stretch. (The decoder once read the text in slices of this size; it reads it whole now.)
constexpr qsizetype longFeedUnit = 16 * 1024;

// A feed many units long, in that encoding: its items are of different lengths, so that
// characters of several bytes, references, CDATA sections and tags fall at every offset.
QString longFeed(const QString &encoding, const QString &characters)
{
    // The encoding is only written into the declaration; the text itself is still a QString. The
    // caller has to turn it into bytes of that same encoding.
    QString xml = u"<?xml version=\"1.0\" encoding=\""_s + encoding
        + u"\"?>\n<rss version=\"2.0\"><channel>\n"_s;
    // The length is counted in UTF-16 units and checked before each item, so the feed has at least
    // 5 * 16384 = 81920 of them, whatever the encoding. The number of items follows from that,
    // which is why the tests count <item> instead of expecting a fixed number.
    for (int i = 0; xml.size() < 5 * longFeedUnit; ++i) {
        // The run of x goes from 0 to 22 and starts again, which shifts everything behind it by a
        // different amount from item to item. With the characters "é€", item 2 is titled "é€xxé€
        // 2". longFeedsAreReadWhole() builds the same title again, so the two expressions must
        // change together.
        const QString title
            = characters + QString(i % 23, u'x') + characters + u' ' + QString::number(i);
        // The &amp; in the CDATA section is plain text and has to arrive as five characters, while
        // the one in the guid is a reference: item 2 has the guid "g&2".
        xml += u"<item><title>"_s + title + u"</title><description><![CDATA[<p>"_s + title
            + u" &amp; more</p>]]></description><guid isPermaLink=\"false\">g&amp;"_s
            + QString::number(i) + u"</guid></item>\n"_s;
    }
    return xml + u"</channel></rss>\n"_s;
}

QByteArray encoded(const QString &text, const char *encoding)
{
    QStringEncoder encoder(encoding);
    // The encoder does its work when its result becomes a QByteArray, so hasError() says something
    // about this text only after this line.
    QByteArray bytes = encoder(text);
    // Which encodings QStringEncoder knows beyond Unicode and ISO-8859-1 depends on how Qt was
    // built. An unknown name, or a character the encoding lacks, ends the run here instead of
    // feeding wrong bytes to a test.
    if (!encoder.isValid() || encoder.hasError())
        qFatal("the text cannot be written in %s", encoding);
    return bytes;
}

} // namespace

// Keeps no state between tests: each slot builds or fetches its own bytes and passes them to
// FeedDecoder's static functions. Qt Test pairs a slot with the one of the same name ending in
// _data and runs it once per row, so the names have to stay in step.
class FeedDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void refused_data();
    void refused();
    void namespaceDeclarationsCountWhileInScope_data();
    void namespaceDeclarationsCountWhileInScope();
    void equalSignsOutsideTagsAreNoAttributes();
    void nestingUpToTheDepthLimit();
    void entityBudget_data();
    void entityBudget();
    void standInFeed();
    void answerIsTheDocumentEntity();
    void longFeedsAreReadWhole_data();
    void longFeedsAreReadWhole();
    void flawsLateInLongFeedsAreRefused_data();
    void flawsLateInLongFeedsAreRefused();
    void repeatedTextsShareOneString();
};

// Each row gives a feed and the complete dump of the entity it must become. Properties stand in
// the dump in the entity's order, not the feed's, and a new row has to follow that order.
void FeedDecoderTest::decodes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("expected");

    QTest::newRow("three categories, in document order")
        << feedWithItem("<category>Orvane</category><category>SEO</category>"
                        "<category><![CDATA[Guides]]></category>")
        << documentWithItem(R"(category=["Orvane", "SEO", "Guides"])");
    // A lone category must not turn into a plain text, so that readers of the property can go
    // through a list in every case.
    QTest::newRow("one category is a collection of one")
        << feedWithItem("<category>Tips</category>") << documentWithItem(R"(category=["Tips"])");
    QTest::newRow("guid: attribute and text")
        << feedWithItem("<guid isPermaLink=\"false\">https://www.brask.example/?p=1184</guid>")
        << documentWithItem(
               R"(guid=Guid{isPermaLink="false", guid="https://www.brask.example/?p=1184"})");
    QTest::newRow("guid without attribute")
        << feedWithItem("<guid>tag:brask,2026:1184</guid>")
        << documentWithItem(R"(guid=Guid{guid="tag:brask,2026:1184"})");
    // The element is there, so its text is empty and not null. The row above shows the other half:
    // an attribute that is missing is left null and does not appear in the dump.
    QTest::newRow("guid without text")
        << feedWithItem("<guid isPermaLink=\"true\"/>")
        << documentWithItem(R"(guid=Guid{isPermaLink="true", guid=""})");
    // The leading zeros of 0014 would be lost if the count passed through a number. The row also
    // shows the dump's order: dc_creator comes before slash_comments, though the feed has them the
    // other way round.
    QTest::newRow("dates, counts and flags stay texts")
        << feedWithItem("<pubDate>Tue, 10 Mar 2026 09:14:52 +0000</pubDate>"
                        "<slash:comments>0014</slash:comments>"
                        "<dc:creator><![CDATA[Mira Holt]]></dc:creator>")
        << documentWithItem(R"(pubDate="Tue, 10 Mar 2026 09:14:52 +0000", dc_creator="Mira Holt", )"
                            R"(slash_comments="0014")");
    // References are resolved once, and only outside CDATA: &lt;p&gt; becomes <p> in the
    // description, while &amp; inside the CDATA section is still &amp; in the result.
    QTest::newRow("markup in CDATA and escaped markup stay text")
        << feedWithItem("<description>&lt;p&gt;Short &amp; sweet&lt;/p&gt;</description>"
                        "<content:encoded><![CDATA[<p>Lists <strong>groups</strong> &amp; "
                        "more</p>\n<ul><li>one</li></ul>]]></content:encoded>")
        << documentWithItem("description=\"<p>Short & sweet</p>\", content_encoded=\"<p>Lists "
                            "<strong>groups</strong> &amp; more</p>\n<ul><li>one</li></ul>\"");
    // The comment splits the text in two, and the pieces are joined with the space before the
    // comment kept. &#8217; is decimal for U+2019 and &#xE9; is hexadecimal for é.
    QTest::newRow("references resolved, comments left out")
        << feedWithItem("<title>Salt &amp; pepper&#8217;s <!-- draft -->caf&#xE9;</title>")
        << documentWithItem(u"title=\"Salt & pepper\u2019s café\""_s);
    // Trimming works on the joined text, not piece by piece: the category is a space, " A " from
    // CDATA and another space, and comes out as "A". The two spaces between the words of the title
    // are inside the text and stay.
    QTest::newRow("white space around a text trimmed, inside kept")
        << feedWithItem("<title>\n\t  Two  words\t\n</title><category> <![CDATA[ A ]]> "
                        "</category><link>\n  https://www.brask.example/a/ \n</link>")
        << documentWithItem(
               R"(title="Two  words", link="https://www.brask.example/a/", category=["A"])");
    // The description holds only spaces, which trimming turns into an empty text, not into null.
    // The item has no title, and none shows up in the dump.
    QTest::newRow("empty element is empty text, a missing one stays null")
        << feedWithItem("<comments/><link></link><description>  </description>")
        << documentWithItem(R"(link="", comments="", description="")");
    QTest::newRow("elements inside a text element give their text")
        << feedWithItem("<description>Hello <b>world</b>, <i>again</i>!</description>")
        << documentWithItem(R"(description="Hello world, again!")");
    // The second guid must not fill in what the first one lacks: the result has no isPermaLink,
    // although the later element carries one.
    QTest::newRow("first occurrence counts")
        << feedWithItem("<title>first</title><title>second</title>"
                        "<guid>g1</guid><guid isPermaLink=\"true\">g2</guid>")
        << documentWithItem(R"(title="first", guid=Guid{guid="g1"})");
    // The group's title comes before the item's own. If the decoder looked inside elements it
    // drops, the rule that the first occurrence counts would pick "media title". The channel
    // nested in the item checks that a mapped name counts only in its proper place.
    QTest::newRow("elements outside the mapping leave no trace") << feedWithItem(
        "<media:group><title>media title</title><link>x</link></media:group>"
        "<title>Real title</title>"
        "<atom:link rel=\"replies\" href=\"https://www.brask.example/c\"/>"
        "<enclosure url=\"https://www.brask.example/v.mp4\" type=\"video/mp4\"/>"
        "<source url=\"https://elsewhere.example/\">Elsewhere</source>"
        "<media:content url=\"https://www.brask.example/i.png\"/>"
        "<channel><title>nested</title></channel>") << documentWithItem(R"(title="Real title")");
    // The image with its own title and link comes first on purpose, as those must not be taken for
    // the channel's. The hreflang attribute, cloud and ttl are outside the mapping and disappear,
    // while atom:link and link go to separate properties.
    QTest::newRow("channel: every element of the mapping")
        << feed("<image><title>Image title</title><link>https://img.example/</link>"
                "<url>https://img.example/i.png</url></image>"
                "<title>Brask</title>"
                "<atom:link href=\"https://www.brask.example/feed/\" rel=\"self\" "
                "type=\"application/rss+xml\" hreflang=\"en\"/>"
                "<link>https://www.brask.example</link>"
                "<description>Apps and tools</description>"
                "<lastBuildDate>Tue, 10 Mar 2026 09:14:52 +0000</lastBuildDate>"
                "<language>en-US</language>"
                "<sy:updatePeriod>hourly</sy:updatePeriod>"
                "<sy:updateFrequency>1</sy:updateFrequency>"
                "<generator>https://www.brask.example/?v=4.2.1</generator>"
                "<cloud domain=\"rpc.example\"/><ttl>60</ttl>")
        << document(R"(title="Brask", atom_link=Atom_link{href="https://www.brask.example/feed/", )"
                    R"(rel="self", type="application/rss+xml"}, )"
                    R"(link="https://www.brask.example", description="Apps and tools", )"
                    R"(lastBuildDate="Tue, 10 Mar 2026 09:14:52 +0000", language="en-US", )"
                    R"(sy_updatePeriod="hourly", sy_updateFrequency="1", )"
                    R"(generator="https://www.brask.example/?v=4.2.1")");
    // The channel's title stands between two items without breaking their order, and the empty
    // <item/> still becomes an entity of its own.
    QTest::newRow("items in document order")
        << feed("<item><title>one</title></item><title>Brask</title>"
                "<item><title>two</title></item><item/>")
        << document(R"(title="Brask", item=[RssFeedItem{title="one"}, )"
                    R"(RssFeedItem{title="two"}, RssFeedItem{}])");
    // The property is null here and not an empty list, so code that reads the items has to expect
    // that there is no list at all.
    QTest::newRow("no item leaves item null")
        << feed("<title>Quiet</title>") << document(R"(title="Quiet")");

    // The raw string opens with a newline, which separates the first declaration from the version
    // attribute. One prefix is itself called "comments", and the feed uses comments both as a
    // plain element and under sl:, so only the pair of URI and local name can tell them apart.
    const QByteArray otherPrefixes = R"(
        xmlns:c="http://purl.org/rss/1.0/modules/content/"
        xmlns:comments="http://wellformedweb.org/CommentAPI/"
        xmlns:dublin="http://purl.org/dc/elements/1.1/"
        xmlns:a="http://www.w3.org/2005/Atom"
        xmlns:syn="http://purl.org/rss/1.0/modules/syndication/"
        xmlns:sl="http://purl.org/rss/1.0/modules/slash/")";
    QTest::newRow("other prefixes for the same namespaces")
        << feed("<a:link href=\"https://f.example/\" rel=\"self\" type=\"application/rss+xml\"/>"
                "<syn:updatePeriod>daily</syn:updatePeriod>"
                "<syn:updateFrequency>2</syn:updateFrequency>"
                "<item><dublin:creator>Jonas</dublin:creator><c:encoded>&lt;p/&gt;</c:encoded>"
                "<comments:commentRss>https://f.example/c/</comments:commentRss>"
                "<sl:comments>7</sl:comments><comments>https://f.example/#c</comments></item>",
               otherPrefixes)
        << document(R"(atom_link=Atom_link{href="https://f.example/", rel="self", )"
                    R"(type="application/rss+xml"}, sy_updatePeriod="daily", )"
                    R"(sy_updateFrequency="2", item=[RssFeedItem{comments="https://f.example/#c", )"
                    R"(dc_creator="Jonas", content_encoded="<p/>", )"
                    R"(wfw_commentRss="https://f.example/c/", slash_comments="7"}])");
    // The default namespace holds for that one element and ends with it: the first link is Atom's,
    // the second is again the plain RSS one.
    QTest::newRow("a default namespace on the element")
        << feed("<link xmlns=\"http://www.w3.org/2005/Atom\" href=\"https://f.example/\"/>"
                "<link>https://www.brask.example</link>")
        << document(R"(atom_link=Atom_link{href="https://f.example/"}, )"
                    R"(link="https://www.brask.example")");
    // The prefix dc is declared, so the feed is well-formed, but its URI is not that of the
    // mapping. The creator is dropped and the rest of the item still read.
    QTest::newRow("a usual prefix bound to another namespace") << feed(
        "<item><dc:creator>Someone</dc:creator><title>t</title></item>",
        "\n xmlns:dc=\"http://example.com/not-dublin-core/\"") << documentWithItem(R"(title="t")");
    QTest::newRow("a DTD that declares no entity") << feed("<title>Old style</title>", {},
        xmlDeclaration + netscapeDoctype) << document(R"(title="Old style")");
    // Byte E9 is é in ISO-8859-1 but starts a sequence of three bytes in UTF-8, where "<" cannot
    // follow it. The title comes out right only if the declared encoding is used.
    QTest::newRow("declared encoding ISO-8859-1")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss version=\"2.0\">"
                      "<channel><title>Caf\xe9</title></channel></rss>")
        << document(u"title=\"Café\""_s);
    // These are the names of the entities' properties, with an underscore for the colon. They must
    // not work as element names, or an element without a namespace could fill a namespaced
    // property.
    QTest::newRow("look-alikes of namespaced elements without a namespace are dropped") << feed(
        "<atom_link href=\"https://f.example/\"/><sy_updatePeriod>daily</sy_updatePeriod>"
        "<item><content_encoded>x</content_encoded><dc_creator>Jonas</dc_creator>"
        "<wfw_commentRss>c</wfw_commentRss><slash_comments>7</slash_comments>"
        "<title>t</title></item>") << document(R"(item=[RssFeedItem{title="t"}])");
    // XML itself allows nothing ahead of the declaration; the decoder is lenient about white space
    // alone. Text and comments in that place are refused, as rows in refused_data() show.
    QTest::newRow("white space before the XML declaration")
        << " \r\n\t\n" + feed("<title>t</title>") << document(R"(title="t")");
    QTest::newRow("byte order mark and white space before the XML declaration")
        << "\xEF\xBB\xBF\n  " + feed("<title>t</title>") << document(R"(title="t")");
    // The declaration says UTF-16 without an order, so the order must come from the bytes: "<" is
    // 00 3C in big-endian text and 3C 00 in little-endian text.
    QTest::newRow("UTF-16 big-endian without byte order mark")
        << utf16(utf16Feed, QSysInfo::BigEndian, false) << document(u"title=\"Café €\""_s);
    QTest::newRow("UTF-16 little-endian without byte order mark")
        << utf16(utf16Feed, QSysInfo::LittleEndian, false) << document(u"title=\"Café €\""_s);
    QTest::newRow("UTF-16 big-endian with byte order mark and white space") << utf16(
        u"\n "_s + utf16Feed, QSysInfo::BigEndian, true) << document(u"title=\"Café €\""_s);
    // Bytes 80, 93 and 94 are the euro sign and the curly quotes in windows-1252, but control
    // characters in ISO-8859-1, so this row fails if the one is read as the other.
    QTest::newRow("declared windows-1252")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><rss version=\"2.0\">"
                      "<channel><title>\x80 \x93q\x94</title></channel></rss>")
        << document(u"title=\"\u20ac \u201cq\u201d\""_s);
    // The limit to ASCII concerns the bytes of the feed. A reference may still name any character,
    // here 163, the pound sign.
    QTest::newRow("declared US-ASCII, all of it ASCII")
        << QByteArray("<?xml version=\"1.0\" encoding=\"us-ascii\"?><rss version=\"2.0\">"
                      "<channel><title>plain &#163;</title></channel></rss>")
        << document(u"title=\"plain \u00a3\""_s);
    // Each kind of markup holds the ends of the other kinds, and the processing instruction even
    // the start of a comment. Only the end that belongs to the open markup may close it. The
    // prolog is empty because the instruction comes first, and no XML declaration may follow it.
    QTest::newRow("markup that looks like the end of other markup") << "<?x > <!-- ?>"
            + feed("<title a=\"> ?> --> ]]>\" b='\"'>t</title>"
                   "<!-- > ?> ]]> --><description><![CDATA[ --> ?> ]]></description>",
                {}, {}) << document(R"(title="t", description="--> ?>")");
    // The brackets stand inside the quoted system identifier, so this is no internal subset. A
    // search for "[" that ignored quotes would refuse the feed.
    QTest::newRow("a DOCTYPE whose literal holds a bracket")
        << feed("<title>t</title>", {}, "<!DOCTYPE rss SYSTEM \"http://f.example/[rss].dtd\">\n")
        << document(R"(title="t")");
    // Comments and processing instructions may also follow the root. The refused counterparts are
    // a second root and plain text in the same place.
    QTest::newRow("comments and processing instructions around the root")
        << feed("<title>t</title>", {},
               xmlDeclaration
                   + "<?xml-stylesheet type=\"text/xsl\" href=\"f.xsl\"?>\n<!-- made -->")
            + "<!-- after -->\n<?done?>\n"
        << document(R"(title="t")");
}

// Comparing the whole dump also catches a property that was set but should not have been. QVERIFY
// comes first because the next line dereferences the pointer.
void FeedDecoderTest::decodes()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, expected);
    const EntityPtr decoded = FeedDecoder::decode(xml);
    QVERIFY(decoded);
    QCOMPARE(dumpEntity(*decoded), expected);
}

// The rows give no reason for the refusal, but refused() asks for an unreadable answer, so a feed
// that goes past the entity budget does not belong here.
void FeedDecoderTest::refused_data()
{
    QTest::addColumn<QByteArray>("xml");

    const QByteArray valid = feedWithItem("<title>t</title>");
    QTest::newRow("empty body") << QByteArray();
    QTest::newRow("white space only") << QByteArray(" \n\t ");
    QTest::newRow("not XML") << QByteArray("<<<<garbage>>>> 0x00 {]");
    QTest::newRow("JSON") << QByteArray(R"({"success":true,"data":[]})");
    QTest::newRow("HTML page") << QByteArray("<html><body><h1>Error</h1></body></html>");
    QTest::newRow("Atom feed") << QByteArray(
        "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>t</title></feed>");
    QTest::newRow("rss in a namespace")
        << QByteArray("<rss xmlns=\"http://example.com/\" version=\"2.0\"><channel/></rss>");
    QTest::newRow("truncated") << valid.left(valid.size() / 2);
    // The channel and its item are complete and only </rss> is missing. Nothing is handed out
    // until the document has properly ended.
    QTest::newRow("cut just before the root's end") << valid.left(valid.lastIndexOf("</rss>"));
    QTest::newRow("mismatched tags") << feed("<title>t</link>");
    QTest::newRow("a second root") << valid + "<rss version=\"2.0\"/>";
    QTest::newRow("text after the root") << valid + "trailing";
    QTest::newRow("undeclared prefix") << feed("<x:title>t</x:title>", {});
    // nbsp is an entity of HTML. XML by itself knows only amp, lt, gt, apos and quot.
    QTest::newRow("undeclared entity") << feed("<title>a&nbsp;b</title>");
    QTest::newRow("declared internal entity")
        << feed("<title>&brand;</title>", {}, "<!DOCTYPE rss [<!ENTITY brand \"Brask\">]>");
    // Nothing in the text refers to the entity, so it is the declaration that leads to the
    // refusal, not its use.
    QTest::newRow("declared but unused entity")
        << feed("<title>Brask</title>", {}, "<!DOCTYPE rss [<!ENTITY brand \"Brask\">]>");
    QTest::newRow("external entity") << feed("<title>&secret;</title>", {},
        "<!DOCTYPE rss [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>");
    QTest::newRow("unparsed entity") << feed("<title>t</title>", {},
        "<!DOCTYPE rss [<!NOTATION png SYSTEM \"image/png\">"
        "<!ENTITY logo SYSTEM \"logo.png\" NDATA png>]>");
    QTest::newRow("parameter entity") << feed("<title>&brand;</title>", {},
        "<!DOCTYPE rss [<!ENTITY % decl \"<!ENTITY brand 'Brask'>\"> %decl;]>");
    QTest::newRow("billion laughs") << FeedFixtures::billionLaughs();
    QTest::newRow("parameter entity flood") << FeedFixtures::parameterEntityFlood();
    // Gives the attributes the names a0 to a299. They have to differ, since a name repeated in one
    // tag is not well-formed and would be refused without regard to the limit.
    QByteArray attributeFlood = "<title";
    for (int i = 0; i < 300; ++i)
        attributeFlood += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("a tag with hundreds of attributes") << feed(attributeFlood + ">t</title>");
    // A pre-scan that took the <!-- inside the instruction for a real comment would skip all that
    // follows, including the tag with 300 attributes. The next two rows try the same with a single
    // quote in an instruction and with an instruction inside the DTD.
    QTest::newRow("attribute flood behind a processing instruction holding a comment")
        << FeedFixtures::attributeFloodBehind("<?x > <!-- ?>", 300);
    QTest::newRow("attribute flood behind an unclosed quote in a processing instruction")
        << FeedFixtures::attributeFloodBehind("<?p ><x '?>", 300);
    QTest::newRow("attribute flood behind a processing instruction in the DTD")
        << FeedFixtures::attributeFloodBehind("<!DOCTYPE rss [<?p ><!--?>]>", 300);
    // The prefixes p0 to p64 differ and are all legal, so only the limit on declarations can
    // refuse this feed. The 65 is written out here: with TagScan::maxNamespaceDeclarations raised
    // to 65 or more the row would fail.
    QTest::newRow("more namespace declarations than a feed has") << feed("<title>t</title>", [] {
        QByteArray declarations;
        for (int i = 0; i < 65; ++i)
            declarations += " xmlns:p" + QByteArray::number(i) + "=\"urn:p\"";
        return declarations;
    }());
    QTest::newRow("attribute defaults in the internal DTD subset")
        << FeedFixtures::attributeDefaultsFlood(2);
    // The brackets alone are enough for a refusal, whatever is or is not between them. The next
    // row shows the same for a harmless comment.
    QTest::newRow("an empty internal DTD subset")
        << feed("<title>t</title>", {}, "<!DOCTYPE rss []>");
    QTest::newRow("a comment in the internal DTD subset")
        << feed("<title>t</title>", {}, "<!DOCTYPE rss [<!-- nothing -->]>");
    QTest::newRow("markup XML does not know") << feed("<!ELEMENT title ANY><title>t</title>");
    // Byte A3 would be a pound sign in ISO-8859-1, but US-ASCII ends at 7F. The decoder must not
    // guess a wider encoding than the one declared.
    QTest::newRow("declared US-ASCII, a byte above 0x7F")
        << QByteArray("<?xml version=\"1.0\" encoding=\"us-ascii\"?><rss version=\"2.0\">"
                      "<channel><title>\xA3 5</title></channel></rss>");
    // In UTF-8, A3 can only continue a character, and here no leading byte comes before it.
    QTest::newRow("invalid UTF-8") << feed("<title>\xA3 5</title>");
    // Every byte is ASCII and would read well as UTF-8, but an encoding the decoder does not know
    // is no reason to fall back on another.
    QTest::newRow("an encoding that is not known")
        << QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such\"?><rss version=\"2.0\"/>");
    QTest::newRow("declared UTF-16 in single bytes")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-16\"?><rss version=\"2.0\"/>");
    // The content is plain ASCII and reads the same in both encodings. It is the contradiction
    // between the mark and the declaration that is refused.
    QTest::newRow("a UTF-8 byte order mark on another encoding")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                      "<rss version=\"2.0\"><channel><title>t</title></channel></rss>");
    // The contradiction the other way round: the bytes have the form of UTF-16 while the
    // declaration they spell names UTF-8.
    QTest::newRow("UTF-16 declared as UTF-8")
        << utf16(QString(utf16Feed).replace(u"UTF-16"_s, u"UTF-8"_s), QSysInfo::BigEndian, false);
    // What is cut is the second byte of the final ">", 3E 00 in little-endian order. All the text
    // before it is whole.
    QTest::newRow("UTF-16 cut in the middle of a character")
        << utf16(utf16Feed, QSysInfo::LittleEndian, true).chopped(1);
    // The zero is appended as a QByteArray of one byte, since in a string literal it would end the
    // string.
    QTest::newRow("a zero byte in UTF-8 text")
        << feed("<title>a" + QByteArray(1, '\0') + "b</title>");
    QTest::newRow("a zero byte after the root") << feed("<title>t</title>") + QByteArray(1, '\0');
    QTest::newRow("U+0000 in UTF-16 text")
        << utf16(QString(utf16Feed).replace(u"Caf"_s, u"Ca"_s + QChar(0) + u"f"_s),
               QSysInfo::BigEndian, false);
    QTest::newRow("U+0000 in text of a declared encoding")
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss version=\"2.0\"><channel><title>"
            + QByteArray(1, '\0') + "</title></channel></rss>";
    // The reader would find UTF-32 by itself, but no feed is written in it: it is refused
    // however it is marked, also where its bytes, read as ASCII, would hide a flood of
    // attributes or an internal DTD subset behind a quote.
    const QList<std::pair<const char *, QString>> documents {
        {"a readable feed", utf16Feed},
        {"a flood of attributes", FeedFixtures::quoteHidingAttributeFlood(300)},
        {"an internal DTD subset", FeedFixtures::quoteHidingDtdSubset()},
    };
    // Makes twelve rows: three documents, each in two byte orders, with and without a mark. The
    // names are put together from the same values, so a failure reads like "UTF-32 big-endian, no
    // byte order mark: a readable feed".
    for (const auto &[name, text] : documents) {
        for (const QSysInfo::Endian order : {QSysInfo::BigEndian, QSysInfo::LittleEndian}) {
            for (const bool byteOrderMark : {false, true}) {
                QTest::addRow("UTF-32 %s-endian, %s: %s",
                    order == QSysInfo::BigEndian ? "big" : "little",
                    byteOrderMark ? "byte order mark" : "no byte order mark", name)
                    << FeedFixtures::utf32(text, order, byteOrderMark);
            }
        }
    }
    // With the line feed in front the bytes start with 0A 00 00 00, not with the "<" by which an
    // unmarked encoding is usually recognised.
    QTest::newRow("UTF-32 behind white space")
        << FeedFixtures::utf32(u"\n"_s + utf16Feed, QSysInfo::LittleEndian, false);
    QTest::newRow("UTF-32 behind a UTF-8 byte order mark")
        << "\xEF\xBB\xBF" + FeedFixtures::utf32(utf16Feed, QSysInfo::BigEndian, false);
    QTest::newRow("text before the XML declaration") << "x" + feed("<title>t</title>");
    QTest::newRow("a comment before the XML declaration")
        << "<!-- c -->" + feed("<title>t</title>");
    // The accepted side of this limit is in nestingUpToTheDepthLimit(). Both take the number from
    // FeedDecoder::maxDepth, so a changed limit moves them together.
    QTest::newRow("nested one past the depth limit") << nestedFeed(FeedDecoder::maxDepth + 1);
    // An empty element opens and closes in one tag but still counts as a level.
    QTest::newRow("an empty element one past the depth limit")
        << nestedFeed(FeedDecoder::maxDepth + 1, true);
    // The <x> elements are outside the mapping and make no entities, so it is the depth that stops
    // this feed and not the entity budget; refused() would not accept a too-large refusal.
    QTest::newRow("nested a hundred thousand deep") << nestedFeed(100000);
    QTest::newRow("entity of the external DTD in a text")
        << feed("<title>a&nbsp;b</title>", {}, netscapeDoctype);
    // The channel's image is dropped, yet the unknown entity inside it still counts. What a feed
    // may contain does not depend on whether the decoder keeps it.
    QTest::newRow("entity of the external DTD in a dropped element")
        << feed("<image><title>a&nbsp;b</title></image>", {}, netscapeDoctype);
}

// decode() shows that no entity comes out, decodeAnswer() that the caller gets an unreadable fault
// and not a too-large one.
void FeedDecoderTest::refused()
{
    QFETCH(QByteArray, xml);
    QVERIFY(!FeedDecoder::decode(xml));
    QVERIFY(isUnreadable(FeedDecoder::decodeAnswer(xml)));
}

// The limit on namespace declarations counts those on the open elements: a podcast feed
// declares its namespace again on thousands of elements, with a few in scope at any time.
void FeedDecoderTest::namespaceDeclarationsCountWhileInScope_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("items"); // -1: refused

    const QByteArray podcast = "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"";
    // Each declaration starts with a space, so the result can go straight behind an element's
    // name: two with prefix "a" give xmlns:a0 and xmlns:a1. Nested elements use different letters,
    // so that the inner one adds prefixes and does not rebind the outer one's.
    const auto declarations = [](int count, const char *prefix) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += " xmlns:" + QByteArray(prefix) + QByteArray::number(i) + "=\"urn:x\"";
        return text;
    };
    // The number in the title is what the test checks afterwards, so that a feed with the right
    // count but mixed-up items fails as well.
    const auto items = [](int count, const QByteArray &content) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += "<item><title>Episode " + QByteArray::number(i) + "</title>" + content
                + "</item>";
        return text;
    };
    // The usual namespaces of the root are in scope throughout.
    const int rootDeclarations = int(FeedFixtures::usualNamespaces.count("xmlns:"));
    // What an element inside the channel may still declare. Taken from the limit and from the
    // fixture itself, it keeps the rows below exactly at the edge when either of them changes.
    const int left = TagScan::maxNamespaceDeclarations - rootDeclarations;

    // Three hundred declarations in all, but no more than one at a time on top of the root's. A
    // count over the whole document would refuse this feed, as the limit lies below 65.
    QTest::newRow("declared again on an element of each of 300 items")
        << feed(items(300, "<itunes:author " + podcast + ">Mira Holt</itunes:author>")) << 300;
    // An empty element has no end tag, so its declarations must go out of scope with the tag that
    // made them.
    QTest::newRow("declared again on an empty element of each of 300 items")
        << feed(items(300, "<itunes:image " + podcast + " href=\"https://f.example/c.png\"/>"))
        << 300;
    QTest::newRow("declared again on nested elements of each of 300 items") << feed(items(300,
        "<itunes:category " + podcast + " text=\"Tech\"><itunes:category " + podcast
            + " text=\"Web\"/></itunes:category>")) << 300;
    // The two halves add up to left even when it is odd: 15 would be 7 on x and 8 on y. The second
    // item shows that the declarations of the first were given back, as otherwise it would go past
    // the limit.
    QTest::newRow("as many in scope as allowed") << feed(items(2,
        "<x" + declarations(left / 2, "a") + "><y" + declarations(left - left / 2, "b") + "/></x>"))
                                                 << 2;
    QTest::newRow("one more in scope at once, on nested elements") << feed(items(2,
        "<x" + declarations(left / 2, "a") + "><y" + declarations(left - left / 2 + 1, "b")
            + "/></x>")) << -1;
    // The same excess on one element. It replaces the only <channel> tag in the text, and as the
    // channel encloses all the content, these declarations stay in scope to its end.
    QTest::newRow("one more in scope at once, on the channel")
        << feed("<title>t</title>", FeedFixtures::usualNamespaces)
               .replace("<channel>", "<channel" + declarations(left + 1, "c") + ">")
        << -1;
}

void FeedDecoderTest::namespaceDeclarationsCountWhileInScope()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, items);

    const EntityPtr decoded = FeedDecoder::decode(xml);
    // A row with -1 expects no entity. For such a row the test is done here, as there is no list
    // to look at.
    QCOMPARE(bool(decoded), items >= 0);
    if (!decoded)
        return;
    const datamodel::ObservableList *list = listIn(*entityIn(*decoded, "channel"), "item");
    QVERIFY(list);
    QCOMPARE(list->size(), items);
    for (qsizetype i = 0; i < list->size(); ++i)
        QCOMPARE(text(*list->entityAt(i), "title"), u"Episode %1"_s.arg(i));
}

void FeedDecoderTest::equalSignsOutsideTagsAreNoAttributes()
{
    // The attribute limit counts inside tags only: text, CDATA, comments and quoted values
    // may hold any number of "=" (and ">").
    const QByteArray many = QByteArray("a=b ").repeated(1000);
    // Three times a thousand "=" stand outside any tag, and the title's one attribute has both ">"
    // and "=" in its quoted value. A scan that ended the tag at that ">" or counted every "="
    // would refuse the feed.
    const QByteArray xml = feedWithItem("<title note=\"x > y = z\">" + many
        + "</title>"
          "<!-- "
        + many + " --><description><![CDATA[" + many + "]]></description>");
    const EntityPtr decoded = FeedDecoder::decode(xml);
    QVERIFY(decoded);
}

// Exactly at the limit both forms are still read; one level more is refused in refused_data().
// Together they pin down the edge.
void FeedDecoderTest::nestingUpToTheDepthLimit()
{
    QVERIFY(FeedDecoder::decode(nestedFeed(FeedDecoder::maxDepth)));
    QVERIFY(FeedDecoder::decode(nestedFeed(FeedDecoder::maxDepth, true)));
}

// Entities and collection items are counted: the root, the channel and its items, each item's
// categories and guid. Past the budget the decoder stops and tells the call it was too large.
void FeedDecoderTest::entityBudget_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("tooLarge");

    const int budget = FeedDecoder::maxEntities;
    // The root and the channel take two entities, so budget - 2 empty items use up the budget
    // exactly and budget - 1 go one past it. A change in what is counted has to be followed in
    // these two numbers.
    QTest::newRow("items up to the budget")
        << feed(QByteArray("<item/>").repeated(budget - 2)) << false;
    QTest::newRow("one item past it") << feed(QByteArray("<item/>").repeated(budget - 1)) << true;
    QTest::newRow("a million empty items") << FeedFixtures::emptyItems(1000000) << true;
    // There is a single item here, so it is the categories, which are only texts in a collection,
    // that exceed the budget: with root, channel and item the count would be budget + 3.
    QTest::newRow("categories count too")
        << feedWithItem(QByteArray("<category/>").repeated(budget)) << true;
    QTest::newRow("a thousand full items") << FeedFixtures::generatedFeed(1000) << false;
}

void FeedDecoderTest::entityBudget()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, tooLarge);

    // Starts with the opposite of the expected value, so decode() has to write the flag in both
    // cases. If it left the flag alone on success, the comparison below would fail.
    bool refusedAsTooLarge = !tooLarge;
    const EntityPtr decoded = FeedDecoder::decode(xml, &refusedAsTooLarge);
    QCOMPARE(refusedAsTooLarge, tooLarge);
    QCOMPARE(!decoded, tooLarge);
    const DecodedAnswer answer = FeedDecoder::decodeAnswer(xml);
    // For rows within the budget this asks for no refusal at all, and for the others it makes sure
    // there is a fault before the next line looks at its kind.
    QCOMPARE(refusalOf(answer) != nullptr, tooLarge);
    if (tooLarge)
        QCOMPARE(refusalOf(answer)->kind, CallFault::Kind::AnswerTooLarge);
}

void FeedDecoderTest::standInFeed()
{
    // The :: is needed: inside the class the plain name means this test slot, which hides the
    // helper that reads the file.
    const QByteArray xml = ::standInFeed();
    const EntityPtr decoded = FeedDecoder::decode(xml);
    QVERIFY(decoded);
    QCOMPARE(text(*decoded, "version"), "2.0");

    const datamodel::Entity *channel = entityIn(*decoded, "channel");
    QVERIFY(channel);
    QCOMPARE(text(*channel, "title"), "Brask");
    const QString atomLink = dumpValue(channel->value(QStringLiteral("atom_link")));
    QCOMPARE(atomLink,
        "Atom_link{href=\"https://www.brask.example/feed/\", rel=\"self\", "
        "type=\"application/rss+xml\"}");
    QCOMPARE(text(*channel, "sy_updateFrequency"), "1");

    const datamodel::ObservableList *items = listIn(*channel, "item");
    QVERIFY(items);
    // Counts the literal tag in the bytes, which fits as long as the items in the feed's file are
    // written without attributes.
    QCOMPARE(items->size(), xml.count("<item>"));
    for (qsizetype i = 0; i < items->size(); ++i) {
        QVERIFY(items->entityAt(i));
        QVERIFY2(!text(*items->entityAt(i), "link").isEmpty(), qPrintable(QString::number(i)));
    }

    const datamodel::Entity &first = *items->entityAt(0);
    QCOMPARE(text(first, "title"), "Orvane Mobile 1.0 is out");
    QCOMPARE(text(first, "pubDate"), "Tue, 10 Mar 2026 09:14:52 +0000");
    QCOMPARE(text(first, "dc_creator"), "Mira Holt");
    const QString categories = dumpValue(first.value(QStringLiteral("category")));
    QCOMPARE(categories, "[\"Orvane\", \"Releases\", \"Mobile\"]");
    const QString guid = dumpValue(first.value(QStringLiteral("guid")));
    QCOMPARE(guid, "Guid{isPermaLink=\"false\", guid=\"https://www.brask.example/?p=1184\"}");
    // A reference inside CDATA is text like any other.
    QVERIFY(text(first, "description").endsWith("[&#8230;]"));
    QVERIFY(text(first, "content_encoded").startsWith("<p>Your keyword researches"));
    QVERIFY(text(first, "content_encoded").contains("<strong>Orvane Mobile</strong>"));
    QCOMPARE(text(first, "wfw_commentRss"),
        "https://www.brask.example/2026/03/orvane-mobile-1-0-is-out/feed/");
    QCOMPARE(text(first, "slash_comments"), "14");
}

void FeedDecoderTest::answerIsTheDocumentEntity()
{
    const DecodedAnswer decoded = FeedDecoder::decodeAnswer(feed("<title>t</title>"));
    // Has to come before std::get, which throws when the answer holds a fault in place of a
    // QVariant.
    QVERIFY(!refusalOf(decoded));
    const QVariant &answer = std::get<QVariant>(decoded);
    // The variant must hold an EntityPtr itself, as value<EntityPtr>() on another type would give
    // just a default-made pointer, with no hint of what was wrong.
    QCOMPARE(answer.metaType(), QMetaType::fromType<EntityPtr>());
    const EntityPtr feedEntity = answer.value<EntityPtr>();
    QCOMPARE(feedEntity->entityClass().typeName(), "valueObjects.GetRssResponse");
}

// Long feeds come out whole, whatever stands at each offset of their units, in every encoding
// (recoded ones take another path to the reader).
void FeedDecoderTest::longFeedsAreReadWhole_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<int>("items");

    // Counts the items in the QString and not in the written bytes, where "<item>" could not be
    // found as such in UTF-16.
    const auto row = [](const char *name, const QString &encoding, const QString &characters,
                         const std::function<QByteArray(const QString &)> &write) {
        const QString text = longFeed(encoding, characters);
        QTest::newRow(name) << write(text) << characters << int(text.count(u"<item>"_s));
    };
    const QString utf = u"\u00e9\u20ac\U0001D11E"_s; // two, three and four bytes in UTF-8
    row("UTF-8", u"UTF-8"_s, utf, [](const QString &text) { return text.toUtf8(); });
    row("UTF-8 behind a byte order mark and white space", u"UTF-8"_s, utf,
        [](const QString &text) { return "\xEF\xBB\xBF \n" + text.toUtf8(); });
    row("UTF-16 little-endian", u"UTF-16"_s, utf,
        [](const QString &text) { return utf16(text, QSysInfo::LittleEndian, true); });
    // The characters get fewer with the encoding: windows-1252 has no U+1D11E, and ISO-8859-1 no
    // euro sign either, so the next row uses ü instead. encoded() would end the run on a character
    // it cannot write.
    row("windows-1252", u"windows-1252"_s, u"\u00e9\u20ac"_s,
        [](const QString &text) { return encoded(text, "windows-1252"); });
    row("ISO-8859-1", u"ISO-8859-1"_s, u"\u00e9\u00fc"_s,
        [](const QString &text) { return encoded(text, "ISO-8859-1"); });
}

void FeedDecoderTest::longFeedsAreReadWhole()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, characters);
    QFETCH(int, items);
    // Guards the test data: if longFeed() came to make shorter feeds, the rows would pass without
    // testing long ones.
    QVERIFY(xml.size() > 4 * longFeedUnit);

    const EntityPtr decoded = FeedDecoder::decode(xml);
    QVERIFY(decoded);
    const datamodel::ObservableList *list = listIn(*entityIn(*decoded, "channel"), "item");
    QVERIFY(list);
    QCOMPARE(list->size(), items);
    for (qsizetype i = 0; i < list->size(); ++i) {
        const datamodel::Entity &item = *list->entityAt(i);
        const QString title
            = characters + QString(i % 23, u'x') + characters + u' ' + QString::number(i);
        QCOMPARE(text(item, "title"), title);
        // The reference stood inside CDATA and is still written out, while the guid below has a
        // plain "&" for the same five characters.
        QCOMPARE(text(item, "description"), u"<p>"_s + title + u" &amp; more</p>"_s);
        QCOMPARE(dumpValue(item.value(u"guid"_s)),
            u"Guid{isPermaLink=\"false\", guid=\"g&%1\"}"_s.arg(i));
    }
}

// A flaw far into a long feed still makes it unreadable.
void FeedDecoderTest::flawsLateInLongFeedsAreRefused_data()
{
    QTest::addColumn<QByteArray>("xml");

    const QByteArray whole = longFeed(u"UTF-8"_s, u"\u00e9\u20ac"_s).toUtf8();
    const qsizetype lastItem = whole.lastIndexOf("<item>");
    // Starts the search at the last item, since the texts being replaced occur in every item. It
    // works on a copy, so each row has a single flaw.
    const auto changedInLastItem = [&](const QByteArray &from, const QByteArray &to) {
        QByteArray xml = whole;
        return xml.replace(xml.indexOf(from, lastItem), from.size(), to);
    };
    // Makes sure the unchanged feed is sound UTF-8, so that the refusals come from what the rows
    // do to it.
    QVERIFY(whole.isValidUtf8());
    QTest::newRow("cut off just past the first unit") << whole.left(longFeedUnit + 1);
    QTest::newRow("cut off half way") << whole.left(whole.size() / 2);
    // The euro sign is three bytes in UTF-8, E2 82 AC, and two of them are kept: the feed ends in
    // the middle of a character.
    QTest::newRow("cut off inside the last character of several bytes")
        << whole.left(whole.lastIndexOf("\xE2\x82\xAC") + 2);
    QTest::newRow("mismatched tag in the last item") << changedInLastItem("</title>", "</titel>");
    QTest::newRow("undeclared entity in the last item")
        << changedInLastItem("<title>", "<title>&nope;");
    // FF does not occur in UTF-8 at all, neither at the start of a character nor inside one.
    QTest::newRow("byte that is not UTF-8 in the last item")
        << changedInLastItem("<title>", "<title>\xFF");
    QTest::newRow("attributes past the limit on the last item") << changedInLastItem("<title>",
        "<title" + QByteArray(" a=\"1\"").repeated(TagScan::maxAttributesPerTag) + " b=\"2\">");
    // Comments may follow the root, so only the second root is wrong. 2000 comments of 10 bytes
    // put it 20000 bytes behind the first one's end, more than a whole unit of 16384.
    QTest::newRow("markup after the root")
        << whole + QByteArray("<!-- x -->").repeated(2000) + "<rss/>";
}

void FeedDecoderTest::flawsLateInLongFeedsAreRefused()
{
    QFETCH(QByteArray, xml);
    QVERIFY(!FeedDecoder::decode(xml));
    QVERIFY(isUnreadable(FeedDecoder::decodeAnswer(xml)));
}

// Texts that repeat from item to item are held once, and stay values of their own: the first
// distinct texts of a property are shared, later ones are stored as they come, and a write to
// one entity changes no other.
void FeedDecoderTest::repeatedTextsShareOneString()
{
    // 36 more numbered categories than a property has room for, so that some of them must go
    // unshared. Going through them twice puts each one into two items, distinct rows apart.
    const int distinct = int(SharedTexts::maxPerProperty) + 36;
    QByteArray items;
    for (int i = 0; i < 2 * distinct; ++i) {
        const QByteArray n = QByteArray::number(i % distinct);
        // Titles differ in every item, creator and description are the same throughout, and the
        // second category comes round again. The spaces around it check that sharing goes with the
        // trimmed text.
        items += "<item><title>Post " + QByteArray::number(i)
            + "</title><dc:creator>Mira Holt</dc:creator><category>Orvane</category>"
              "<category> c"
            + n + " </category><description><![CDATA[<p>Same words</p>]]></description></item>";
    }
    const EntityPtr decoded = FeedDecoder::decode(feed(items));
    QVERIFY(decoded);
    const datamodel::ObservableList *list = listIn(*entityIn(*decoded, "channel"), "item");
    QCOMPARE(list->size(), 2 * distinct);

    // Returns a copy of the list, but copied QStrings share their data with the stored ones, so
    // the addresses compared below are still those of the entities' own strings.
    const auto categories
        = [&](qsizetype row) { return listIn(*list->entityAt(row), "category")->items(); };
    const datamodel::Entity &first = *list->entityAt(0);
    for (qsizetype i = 0; i < list->size(); ++i) {
        const datamodel::Entity &item = *list->entityAt(i);
        const QVariantList itemCategories = categories(i);
        QCOMPARE(text(item, "title"), u"Post %1"_s.arg(i));
        QCOMPARE(text(item, "dc_creator"), u"Mira Holt"_s);
        QCOMPARE(itemCategories.size(), 2);
        QCOMPARE(itemCategories.at(0).toString(), u"Orvane"_s);
        QCOMPARE(itemCategories.at(1).toString(), u"c%1"_s.arg(i % distinct));
        QCOMPARE(text(item, "description"), u"<p>Same words</p>"_s);
        // Compares addresses, not characters: equal texts held in separate strings would fail
        // here. That the characters are right was checked just before.
        QCOMPARE(text(item, "dc_creator").constData(), text(first, "dc_creator").constData());
        QCOMPARE(text(item, "description").constData(), text(first, "description").constData());
        QCOMPARE(itemCategories.at(0).toString().constData(),
            categories(0).at(0).toString().constData());
        // The same category a round later: shared while the property had room for it, which
        // "Orvane" took first.
        if (i >= distinct) {
            // With room for M texts, "Orvane" takes one place and c0 to c(M-2) the other M - 1. Of
            // the M + 36 numbered categories the last 37 are thus stored separately each time they
            // occur, and their addresses must differ.
            const bool shared = itemCategories.at(1).toString().constData()
                == categories(i - distinct).at(1).toString().constData();
            QCOMPARE(shared, i - distinct < SharedTexts::maxPerProperty - 1);
        }
    }

    // Writes to the second item and looks at its neighbours on both sides: they held the same
    // string until now and must keep the old name.
    list->entityAt(1)->setValue(u"dc_creator"_s, u"Jonas Brask"_s);
    QCOMPARE(text(first, "dc_creator"), u"Mira Holt"_s);
    QCOMPARE(text(*list->entityAt(2), "dc_creator"), u"Mira Holt"_s);
    QCOMPARE(text(*list->entityAt(1), "dc_creator"), u"Jonas Brask"_s);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file included after it
// is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(FeedDecoderTest)
#include "tst_feedclient_decoder.moc"
