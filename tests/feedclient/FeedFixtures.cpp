/*
 * Builds RSS documents in memory, from small ones that expand enormously to a lifelike feed of
 * chosen length, along with a UTF-32 encoder for texts. The functions keep no state and return
 * their result by value, so equal arguments give equal bytes. Sizes grow with the arguments, and
 * some documents cost a parser far more than their length suggests.
 */
#include "FeedFixtures.h"

#include <QList>

namespace FeedFixtures {

// Each entity refers ten times to the one a level below, so lol1 stands for 10 copies of "lol" and
// lol10 for 10 to the power of 10. Fully expanded, the title would hold 30 billion characters,
// from a document of about 900 bytes.
QByteArray billionLaughs()
{
    QByteArray dtd = "<!ENTITY lol0 \"lol\">";
    for (int level = 1; level <= 10; ++level) {
        dtd += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            dtd += "&lol" + QByteArray::number(level - 1) + ';';
        dtd += "\">";
    }
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [" + dtd
        + "]>\n<rss version=\"2.0\"><channel><title>&lol10;</title></channel></rss>\n";
}

// One parameter entity holds a comment of 4007 bytes and is referenced 100000 times. The
// references take 500 kB, their expansion about 400 MB. As the replacement text is only a comment,
// it is allowed inside the DTD and declares nothing.
QByteArray parameterEntityFlood()
{
    const QByteArray declaration = "<!ENTITY % big \"<!--" + QByteArray(4000, 'x') + "-->\">";
    return "<!DOCTYPE rss [" + declaration + QByteArray("%big;").repeated(100000)
        + "]>\n<rss version=\"2.0\"><channel><title>t</title></channel></rss>\n";
}

// The line break at the start separates the first declaration from the version attribute that
// generatedFeed() writes right before it.
const QByteArray usualNamespaces = R"(
    xmlns:content="http://purl.org/rss/1.0/modules/content/"
    xmlns:wfw="http://wellformedweb.org/CommentAPI/"
    xmlns:dc="http://purl.org/dc/elements/1.1/"
    xmlns:atom="http://www.w3.org/2005/Atom"
    xmlns:sy="http://purl.org/rss/1.0/modules/syndication/"
    xmlns:slash="http://purl.org/rss/1.0/modules/slash/"
    xmlns:media="http://search.yahoo.com/mrss/")";

// Writes a channel header followed by the given number of items; zero gives a valid feed without
// items. Several elements share a local name under different prefixes, such as link and atom:link,
// so a reader has to go by namespace.
QByteArray generatedFeed(int items)
{
    QByteArray xml
        = R"(<?xml version="1.0" encoding="UTF-8"?><rss version="2.0")" + usualNamespaces + R"(>
<channel>
    <title>Brask</title>
    <atom:link href="https://www.brask.example/feed/" rel="self" type="application/rss+xml" />
    <link>https://www.brask.example</link>
    <description>Apps and tools for people who make things on the web</description>
    <lastBuildDate>Tue, 10 Mar 2026 09:14:52 +0000</lastBuildDate>
    <language>en-US</language>
    <sy:updatePeriod>hourly</sy:updatePeriod>
    <sy:updateFrequency>1</sy:updateFrequency>
    <generator>https://www.brask.example/?v=4.2.1</generator>
    <image><url>https://www.brask.example/media/brask-32x32.png</url><title>Brask</title></image>
)";
    for (int i = 0; i < items; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray page = "https://www.brask.example/2026/03/post-" + n + "/";
        // Items differ only in their number, the addresses made from it and the comment count,
        // which runs from 0 to 16 and starts again. References inside CDATA, such as the one for
        // the ellipsis, are not resolved by XML and reach the reader as written.
        xml += "    <item>\n        <title>Post number " + n
            + ": long tail keywords &amp; why three words beat one</title>\n"
              "        <link>"
            + page + "</link>\n        <comments>" + page
            + "#comments</comments>\n"
              "        <pubDate>Tue, 10 Mar 2026 09:14:52 +0000</pubDate>\n"
              "        <dc:creator><![CDATA[Mira Holt]]></dc:creator>\n"
              "        <category><![CDATA[Orvane]]></category>\n"
              "        <category><![CDATA[Keyword research]]></category>\n"
              "        <category><![CDATA[Guides]]></category>\n"
              "        <guid isPermaLink=\"false\">https://www.brask.example/?p="
            + n
            + "</guid>\n"
              "        <description><![CDATA[A phrase of three or four words draws fewer "
              "searches, but the people behind them know what they want. Here is how to find "
              "such phrases and judge whether they are worth a page. [&#8230;]]]></description>\n"
              "        <content:encoded><![CDATA[<p>A phrase of three or four words draws fewer "
              "searches than a single word, but the people who type it <em>know what they "
              "want</em>. &#8220;Shoes&#8221; is a wish; &#8220;waterproof trail running shoes "
              "for women&#8221; is a shopping list.</p>\n<p>Start a research with the short "
              "word, sort the results by niche rating and look for rows with a high niche bar "
              "and a low competition bar.</p>\n<table>\n<tr><th>Niche</th><th>Competition</th>"
              "<th>Verdict</th></tr>\n<tr><td>high</td><td>low</td><td>write that page</td></tr>"
              "\n<tr><td>low</td><td>high</td><td>move on</td></tr>\n</table>\n"
              "<blockquote><p>Fewer searches, more buyers.</p></blockquote>]]></content:encoded>\n"
              "        <wfw:commentRss>"
            + page + "feed/</wfw:commentRss>\n        <slash:comments>" + QByteArray::number(i % 17)
            + "</slash:comments>\n        <atom:link rel=\"replies\" type=\"text/html\" href=\""
            + page + "#comments\" />\n        <media:content url=\"" + page
            + "cover.png\" medium=\"image\" />\n        <enclosure url=\"" + page
            + "clip.mp4\" length=\"1843200\" type=\"video/mp4\" />\n    </item>\n";
    }
    return xml + "</channel>\n</rss>\n";
}

// The given markup goes in unchanged ahead of the root element. The attributes are numbered
// because a repeated name would make the tag malformed: two of them give a0="1" a1="1".
QByteArray attributeFloodBehind(const QByteArray &markupBefore, int attributes)
{
    QByteArray tag = "<rss version=\"2.0\"";
    for (int i = 0; i < attributes; ++i)
        tag += " a" + QByteArray::number(i) + "=\"1\"";
    return markupBefore + tag + "><channel><title>t</title></channel></rss>";
}

// Declares count attributes with defaults for z and then writes z count times. A parser that
// applies the defaults adds all of them to each element, so 1000 gives a million attributes while
// the document itself grows only in proportion to count.
QByteArray attributeDefaultsFlood(int count)
{
    QByteArray declarations;
    for (int i = 0; i < count; ++i)
        declarations += "<!ATTLIST z a" + QByteArray::number(i) + " CDATA \"\">";
    return "<!DOCTYPE rss [" + declarations + "]><rss version=\"2.0\"><channel>"
        + QByteArray("<z/>").repeated(count) + "</channel></rss>";
}

QByteArray emptyItems(int count)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
        + QByteArray("<item/>").repeated(count) + "</channel></rss>";
}

// Writes four bytes for each code point in the given order. "<" becomes 00 00 00 3C in big endian
// and 3C 00 00 00 in little endian.
QByteArray utf32(const QString &text, QSysInfo::Endian order, bool byteOrderMark)
{
    QByteArray bytes;
    // The array holds the most significant byte first; little endian reads it from the back.
    const auto put = [&](char32_t c) {
        const char big[]
            = {char(c >> 24), char((c >> 16) & 0xFF), char((c >> 8) & 0xFF), char(c & 0xFF)};
        for (int i = 0; i < 4; ++i)
            bytes.append(big[order == QSysInfo::BigEndian ? i : 3 - i]);
    };
    // The mark goes through the same step as the text, so its bytes show the order: 00 00 FE FF or
    // FF FE 00 00.
    if (byteOrderMark)
        put(0xFEFF);
    // toUcs4() joins surrogate pairs, so a character beyond U+FFFF is written as one unit and not
    // two.
    for (const char32_t c : text.toUcs4())
        put(c);
    return bytes;
}

// In UTF-16 or UTF-32 the character U+2200 contains the byte 22, which is the ASCII quote, and
// U+223E contains 22 and 3E, a quote and ">". Read byte by byte, the value of z seems to end
// early, its real closing quote seems to open another value, and the attributes and the end of the
// tag appear to lie within quotes up to the title. Read as characters, it is an ordinary tag with
// many attributes.
QString quoteHidingAttributeFlood(int attributes)
{
    QString tag = QStringLiteral("<rss z=\"\u2200\"");
    for (int i = 0; i < attributes; ++i)
        tag += QStringLiteral(" a%1=\"\"").arg(i);
    return tag + QStringLiteral("><channel><title>\u223e</title></channel></rss>");
}

// The same shift of quotes, this time begun in the system identifier, so that to a bytewise reader
// the internal subset seems to be quoted text. Read as characters, the subset gives z a default
// attribute.
QString quoteHidingDtdSubset()
{
    return QStringLiteral(
        "<!DOCTYPE rss SYSTEM \"\u2200\" [<!ATTLIST z a CDATA \"\">]>"
        "<rss version=\"2.0\"><channel><title>\u223e</title><z/></channel></rss>");
}

} // namespace FeedFixtures
