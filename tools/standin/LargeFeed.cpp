/*
 * Builds an RSS 2.0 document in memory as one byte string: a fixed channel header, one item per
 * pass of the loop, then the closing tags. Everything that varies within an item follows from its
 * index, so the same count gives the same bytes on each run. Texts are pasted in without XML
 * escaping, so whoever edits the tables or the literals has to keep the markup well-formed.
 */
#include "LargeFeed.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace standin {

namespace {

// Topics land in the title as plain XML text, so an entry with "&" or "<" would break the
// document.
const char *const topics[] = {"long tail keywords", "seasonal searches", "cost per click",
    "the niche bar", "the competition bar", "website researches", "groups and folders",
    "keyword ideas for a new shop"};
// Used only inside CDATA, where the apostrophe needs no escaping; "]]>" is the one sequence a name
// must not contain.
const char *const authors[] = {"Mira Holt", "Jonas Brask", "Lena Fischer", "Sam O'Neill"};

QByteArray rfc822(const QDateTime &moment)
{
    // The C locale gives the English day and month names the format demands on any machine. The
    // "+0000" is literal text and nothing is converted here, so the moment must already be in UTC.
    return QLocale::c().toString(moment, "ddd, dd MMM yyyy HH:mm:ss +0000").toLatin1();
}

} // namespace

QByteArray largeFeed(int items)
{
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0"
	xmlns:content="http://purl.org/rss/1.0/modules/content/"
	xmlns:dc="http://purl.org/dc/elements/1.1/"
	xmlns:atom="http://www.w3.org/2005/Atom"
	xmlns:slash="http://purl.org/rss/1.0/modules/slash/">
<channel>
	<title>Brask</title>
	<atom:link href="https://www.brask.example/feed/large/" rel="self" type="application/rss+xml" />
	<link>https://www.brask.example</link>
	<description>Apps and tools for people who make things on the web</description>
	<lastBuildDate>Tue, 10 Mar 2026 09:14:52 +0000</lastBuildDate>
	<language>en-US</language>
)";
    // The same moment as lastBuildDate in the header above; change both together.
    const QDateTime newest(QDate(2026, 3, 10), QTime(9, 14, 52), QTimeZone::utc());
    for (int i = 0; i < items; ++i) {
        // Counts from 1 and goes into the link, the guid and the image name, which keeps them
        // distinct for each item.
        const QByteArray n = QByteArray::number(i + 1);
        const QByteArray topic = topics[i % std::size(topics)];
        const QByteArray page = "https://www.brask.example/archive/" + n + "/";
        // Titles from one line to well over two.
        QByteArray title = "Post " + n + ": " + topic;
        // Adds i % 4 clauses: the first item (i = 0) gets none, the fourth (i = 3) gets three, on
        // topics 4, 5 and 6.
        for (int extra = 0; extra < i % 4; ++extra)
            title += ", and what " + QByteArray(topics[(i + extra + 1) % std::size(topics)])
                + " tells you";
        // Items are seven hours apart: i = 1 is dated 02:14:52 on the same day, i = 2 is 19:14:52
        // the day before. The LL makes the product 64-bit; as an int it would overflow after some
        // 85,000 items.
        xml += "\t<item>\n\t\t<title>" + title + "</title>\n\t\t<link>" + page
            + "</link>\n\t\t<comments>" + page + "#comments</comments>\n\t\t<pubDate>"
            + rfc822(newest.addSecs(-3600LL * 7 * i)) + "</pubDate>\n\t\t<dc:creator><![CDATA["
            + authors[i % std::size(authors)]
            + "]]></dc:creator>\n"
              "\t\t<category><![CDATA[Orvane]]></category>\n"
              "\t\t<category><![CDATA[Keyword research]]></category>\n"
              "\t\t<category><![CDATA[Guides]]></category>\n"
              "\t\t<guid isPermaLink=\"false\">https://www.brask.example/?p="
            + n
            + "</guid>\n"
              "\t\t<description><![CDATA[<p>What <strong>"
            + topic
            + "</strong> tells you about a market, and what it does not: a phrase of three or "
              "four words draws fewer searches, but the people behind it know what they want. "
              "Here is how to judge whether it is worth a page&nbsp;[&#8230;]</p>]]>"
              "</description>\n"
              "\t\t<content:encoded><![CDATA[<p>A phrase of three or four words draws fewer "
              "searches than a single word, but the people who type it <em>know what they "
              "want</em>. &#8220;Shoes&#8221; is a wish; &#8220;waterproof trail running shoes "
              "for women&#8221; is a shopping list.</p>\n<p>Start a research with the short "
              "word, sort the results by niche rating and look for rows with a high niche bar "
              "and a low competition bar.</p>\n<table>\n<tr><th>Niche</th><th>Competition</th>"
              "<th>Verdict</th></tr>\n<tr><td>high</td><td>low</td><td>write that page</td></tr>"
              "\n<tr><td>low</td><td>high</td><td>move on</td></tr>\n</table>\n"
              "<blockquote><p>Fewer searches, more buyers.</p></blockquote>\n"
              "<p><img src=\"https://www.brask.example/media/post-"
            + n + ".png\" alt=\"\" width=\"640\" height=\"360\" /></p>]]></content:encoded>\n"
            + "\t\t<slash:comments>" + QByteArray::number(i % 17)
            + "</slash:comments>\n\t</item>\n";
    }
    return xml + "</channel>\n</rss>\n";
}

} // namespace standin
