/*
 * Checks the text functions behind a news row without a window, a network or a running app. Qt
 * Test calls a slot once for each row of the function that has the same name plus _data, so a new
 * case is usually just a new row. Items are built in memory by the helpers at the top and handed
 * to static functions that return text, a date or an address. Where the current time or the locale
 * matters the test passes it in, so results do not depend on the day the test runs.
 */
#include "core/valueObjects/Guid.h"
#include "core/valueObjects/RssFeedItem.h"
#include "news/FeedDate.h"
#include "news/ItemPage.h"
#include "news/MarkupExcerpt.h"
#include "news/NewsItemRenderer.h"

#include <QTest>

using valueObjects::Guid;
using valueObjects::RssFeedItem;

namespace {

std::shared_ptr<RssFeedItem> newItem()
{
    // The entity class hands out a general entity pointer; the cast gives back the concrete type,
    // or null if something else was made.
    return std::dynamic_pointer_cast<RssFeedItem>(RssFeedItem::staticEntityClass().create());
}

// The attribute is passed as text, so a test can give it odd spellings, or a null string to leave
// it out.
std::shared_ptr<Guid> newGuid(const QString &text, const QString &isPermaLink)
{
    auto guid = std::dynamic_pointer_cast<Guid>(Guid::staticEntityClass().create());
    guid->setGuid(text);
    guid->setIsPermaLink(isPermaLink);
    return guid;
}

// A default-made QString is null, which differs from an empty one. In the page rows that
// difference decides: a null link lets the guid step in, while an empty link does not.
const QString nullText;

} // namespace

// What a news row shows and opens, from the item's texts: excerpts of markup, feed dates,
// the page a tap opens, and the byline.
class TestNewsRows : public QObject
{
    Q_OBJECT

private slots:
    void excerpt_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("excerpt");

        QTest::newRow("plain text") << "Just words."
                                    << "Just words.";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("block tags separate words") << "<p>one</p><p>two</p>three<br/>four"
                                                   << "one two three four";
        QTest::newRow("inline tags do not") << "<b>Bo</b>ld and <a href=\"x\">li</a>nk"
                                            << "Bold and link";
        // The tags inside the script's string are not read as markup, and the upper-case STYLE is
        // recognised too. Each dropped element leaves a word break behind, which gives "a b c" and
        // not "abc".
        QTest::newRow("script, style and head content dropped")
            << "<head><title>t</title></head>a<script>alert('<p>x</p>')</script>b"
               "<STYLE type=\"text/css\">p { color: red }</STYLE>c"
            << "a b c";
        // The slash ends the element at once. Were it ignored, the search for a closing script tag
        // would swallow the b.
        QTest::newRow("a self-closing script hides nothing") << "a<script src=\"x\"/>b"
                                                             << "a b";
        // Unlike a dropped script, these leave no word break: a and b stay joined.
        QTest::newRow("comments, doctype and processing instructions dropped")
            << "<!DOCTYPE html><?xml version=\"1.0\"?>a<!-- <p>hidden</p> -->b"
            << "ab";
        QTest::newRow("CDATA in the markup is text") << "a <![CDATA[<not a tag>]]> b"
                                                     << "a <not a tag> b";
        // A tag ends at the first > outside quotes. Ending it at the one in the title would leave
        // the rest of the attributes in the text.
        QTest::newRow("quoted > inside an attribute") << "<a title=\"x > y\" href='>'>link</a>"
                                                      << "link";
        QTest::newRow("an image is dropped, never fetched")
            << "see <img src=\"https://tracker.example/p.gif\" alt=\"pixel\"> here"
            << "see here";
        // The quote is never closed, so no end of the tag is found and everything from the < on is
        // dropped; the space before it is then trimmed.
        QTest::newRow("a tag that never ends drops the rest") << "text <a href=\"x"
                                                              << "text";
        // A < followed by a space or a digit does not open a tag.
        QTest::newRow("a lone < is text") << "a < b and 3<4"
                                          << "a < b and 3<4";
        QTest::newRow("named references") << "caf&eacute; &amp; cr&egrave;me &hellip; &euro;5"
                                          << "café & crème … €5";
        // Hexadecimal references work with a small or a capital x. The last one lies beyond U+FFFF
        // and takes two UTF-16 units, so the expected text is built from UCS-4.
        QTest::newRow("numeric references")
            << "&#233;&#xE9;&#X1F600;" << u"éé"_qs + QString::fromUcs4(U"\U0001F600", 1);
        // Code 150 is a control character in Unicode, but in Windows-1252 it is the en dash, the
        // same character as 8211. Code 146 likewise becomes the right single quotation mark,
        // U+2019.
        QTest::newRow("Windows-1252 codes as browsers read them")
            << "&#150; &#8211; &#146;" << u"– – ’"_qs;
        // Zero, a lone surrogate and a value above U+10FFFF each give one replacement character,
        // and the text around them is kept.
        QTest::newRow("impossible code points become U+FFFD")
            << "a&#0;b&#xD800;c&#x110000;d" << u"a\uFFFDb\uFFFDc\uFFFDd"_qs;
        // The result of decoding is not read again: the first part does not become a bold tag, and
        // &amp;amp; gives &amp; and not a bare ampersand.
        QTest::newRow("decoded once: escaped markup stays text") << "&lt;b&gt;x&lt;/b&gt; &amp;amp;"
                                                                 << "<b>x</b> &amp;";
        // A reference needs its closing semicolon and, after #, digits only. Whatever fails this
        // stays in the text unchanged instead of being dropped.
        QTest::newRow("unknown or unfinished references as written")
            << "&bogus; &amp &#12a; &#; & x"
            << "&bogus; &amp &#12a; &#; & x";
        // The no-break spaces count as white space too, so two of them shrink to one plain space.
        QTest::newRow("white space collapsed and trimmed")
            << "  \n\t<p> a \r\n b&nbsp;&nbsp;c </p>\n "
            << "a b c";
        QTest::newRow("control characters dropped") << u"a\u0001b\u007Fc"_qs << "abc";
        QTest::newRow("right-to-left and CJK text kept") << "<p>שלום <b>עולם</b></p><p>日本語</p>"
                                                         << "שלום עולם 日本語";
    }

    void excerpt()
    {
        QFETCH(QString, markup);
        QFETCH(QString, excerpt);
        QCOMPARE(MarkupExcerpt::fromMarkup(markup), excerpt);
    }

    void longTextsAreCut()
    {
        // The text has 1000 characters against a limit of 50.
        const QString words = QString("word ").repeated(200);
        const QString cut = MarkupExcerpt::fromMarkup("<p>" + words + "</p>", 50);
        // The range leaves some freedom. A cut after 50 characters lands behind a space: without
        // that space 49 remain, and the ellipsis makes 50. A full 50 plus the ellipsis would be
        // 51.
        QVERIFY(cut.size() >= 49 && cut.size() <= 51);
        QVERIFY(cut.endsWith(u'\u2026'));
        QVERIFY(!cut.chopped(1).endsWith(u' '));
        // Taking off the one-unit ellipsis has to leave an unchanged beginning of the input.
        QVERIFY(words.startsWith(cut.chopped(1)));
        // Input that fits the limit comes back without an ellipsis, only trimmed: 50 characters
        // ending in a space give 49.
        QCOMPARE(MarkupExcerpt::fromMarkup(words.left(50), 50), words.left(50).trimmed());

        // A character outside the BMP is never split.
        const QString emoji = QString::fromUcs4(U"\U0001F389", 1);
        // Each emoji takes two UTF-16 units, so a cut after 5 units would fall inside the first
        // one, behind the 4 letters. The whole emoji is kept instead, giving 6 units before the
        // ellipsis.
        const QString cutEmoji = MarkupExcerpt::fromMarkup("abcd" + emoji.repeated(10), 5);
        QCOMPARE(cutEmoji, "abcd" + emoji + u'\u2026');
    }

    void date_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("moment"); // invalid: cannot be read

        const QDateTime none;
        // Date and time are the wall clock at the given offset, not converted to UTC. Minutes
        // become seconds for Qt: +0130 is 90 minutes, or 5400 seconds.
        auto utc = [](int y, int mo, int d, int h, int mi, int s, int offsetMinutes = 0) {
            return QDateTime(
                QDate(y, mo, d), QTime(h, mi, s), Qt::OffsetFromUTC, offsetMinutes * 60);
        };
        QTest::newRow("usual") << "Tue, 10 Mar 2026 09:14:52 +0000" << utc(2026, 3, 10, 9, 14, 52);
        QTest::newRow("offset") << "Mon, 09 Mar 2026 16:20:00 +0130"
                                << utc(2026, 3, 9, 16, 20, 0, 90);
        QTest::newRow("negative offset")
            << "Tue, 03 Mar 2026 09:00:00 -0500" << utc(2026, 3, 3, 9, 0, 0, -300);
        QTest::newRow("no day name, one-digit day")
            << "5 Mar 2026 10:00:00 GMT" << utc(2026, 3, 5, 10, 0, 0);
        // Missing seconds count as zero, and EST stands for five hours behind UTC, so -300
        // minutes.
        QTest::newRow("no seconds, US zone")
            << "Thu, 05 Mar 2026 10:00 EST" << utc(2026, 3, 5, 10, 0, 0, -300);
        QTest::newRow("two-digit year, lower case, extra spaces")
            << "  thu,  5 mar 26  10:00:00   UT " << utc(2026, 3, 5, 10, 0, 0);
        // Here 95 means 1995, while 26 in the row above means 2026. Where the change between the
        // centuries lies is not fixed by these rows.
        QTest::newRow("two-digit year before 2000")
            << "Sun, 05 Mar 95 10:00:00 Z" << utc(1995, 3, 5, 10, 0, 0);
        // QTime has no second 60, so a leap second is read as second 59 of the same minute.
        QTest::newRow("leap second")
            << "31 Dec 2016 23:59:60 +0000" << utc(2016, 12, 31, 23, 59, 59);
        QTest::newRow("29 February of a leap year")
            << "29 Feb 2024 12:00:00 +0000" << utc(2024, 2, 29, 12, 0, 0);

        // From here on the text must be refused as a whole. A day that does not exist is not
        // rolled over into March.
        QTest::newRow("no such day") << "Tue, 31 Feb 2026 10:00:00 +0000" << none;
        QTest::newRow("29 February of another year") << "29 Feb 2025 12:00:00 +0000" << none;
        QTest::newRow("hour out of range") << "10 Mar 2026 25:00:00 +0000" << none;
        QTest::newRow("minute out of range") << "10 Mar 2026 10:61:00 +0000" << none;
        // 10 March 2026 is a Tuesday. A day name may be left out, but one that is there has to fit
        // the date.
        QTest::newRow("day name contradicts the date") << "Wed, 10 Mar 2026 09:14:52 +0000" << none;
        QTest::newRow("unknown month") << "10 Mrz 2026 09:14:52 +0000" << none;
        QTest::newRow("unknown zone") << "10 Mar 2026 09:14:52 CET" << none;
        QTest::newRow("military zone") << "10 Mar 2026 09:14:52 A" << none;
        QTest::newRow("no zone") << "10 Mar 2026 09:14:52" << none;
        // The last two digits of an offset are minutes, and 75 is too many.
        QTest::newRow("offset out of range") << "10 Mar 2026 09:14:52 +0975" << none;
        QTest::newRow("no time") << "Tue, 10 Mar 2026" << none;
        QTest::newRow("something left over") << "Tue, 10 Mar 2026 09:14:52 +0000 (UTC) x" << none;
        QTest::newRow("ISO 8601") << "2026-02-20T10:00:00Z" << none;
        QTest::newRow("three-digit year") << "10 Mar 126 09:14:52 +0000" << none;
        QTest::newRow("words") << "yesterday" << none;
        QTest::newRow("empty") << "" << none;
        // These are Arabic-Indic digits for 10. QChar::isDigit accepts them as well, so a reader
        // that relied on it would take them for a day.
        QTest::newRow("non-ASCII digits") << u"١٠ Mar 2026 09:14:52 +0000"_qs << none;
    }

    void date()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, moment);
        const std::optional<QDateTime> read = FeedDate::read(text);
        // An invalid expected moment stands for a refusal, so both sides have to agree before the
        // value is looked at.
        QCOMPARE(read.has_value(), moment.isValid());
        if (read) {
            QCOMPARE(*read, moment);
            // QDateTime calls two values equal when they mean the same moment, so 10:00 at -0500
            // equals 15:00 UTC. The offset needs a check of its own.
            QCOMPARE(read->offsetFromUtc(), moment.offsetFromUtc());
        }
    }

    void shortDateOrTodaysTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("hoursBefore");
        QTest::addColumn<QString>("shown");

        QTest::newRow("today, en_US") << "en_US" << 3 << "3:00 PM";
        QTest::newRow("today, de_DE") << "de_DE" << 3 << "15:00";
        // 19 hours before 18:00 is 23:00 on the day before. That is less than 24 hours ago, yet
        // the date is shown, because the calendar day decides.
        QTest::newRow("yesterday, en_US") << "en_US" << 19 << "3/9/26";
        QTest::newRow("yesterday, de_DE") << "de_DE" << 19 << "09.03.26";
        // 400 days before 10 March 2026 is 3 February 2025, written with the day first.
        QTest::newRow("last year, en_GB") << "en_GB" << 24 * 400 << "03/02/2025";
    }

    void shortDateOrTodaysTime()
    {
        QFETCH(QString, locale);
        QFETCH(int, hoursBefore);
        QFETCH(QString, shown);
        const QDateTime now(QDate(2026, 3, 10), QTime(18, 0), Qt::LocalTime);
        // The moment is passed in UTC, so the function has to bring it to local time before it
        // compares days. On a machine five hours behind UTC, 23:00 on 9 March is already 04:00 on
        // 10 March in UTC.
        const QDateTime moment = now.addSecs(-3600LL * hoursBefore).toUTC();
        QCOMPARE(FeedDate::shortText(moment, now, QLocale(locale)), shown);
    }

    void pageOfAnItem_data()
    {
        QTest::addColumn<QString>("link"); // null: no link element
        QTest::addColumn<QString>("guid"); // null: no guid element
        QTest::addColumn<QString>("isPermaLink"); // null: no attribute
        QTest::addColumn<QString>("opened"); // empty: nothing

        const QString page = "https://www.brask.example/2026/03/post/";
        QTest::newRow("https link") << page << nullText << nullText << page;
        QTest::newRow("http link") << "http://www.brask.example/a?b=c#d" << nullText << nullText
                                   << "http://www.brask.example/a?b=c#d";
        QTest::newRow("white space around the link") << "\n  " + page + "  \n"
                                                     << nullText << nullText << page;
        QTest::newRow("upper-case scheme") << "HTTPS://www.brask.example/x" << nullText << nullText
                                           << "https://www.brask.example/x";
        // A link that is present but empty or blank, or has a scheme other than http and https,
        // opens nothing. The usable guid in these rows shows that it is not taken as a substitute.
        QTest::newRow("empty link") << "" << page << nullText << "";
        QTest::newRow("blank link") << "   " << page << nullText << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << page << nullText << "";
        QTest::newRow("file") << "file:///etc/passwd" << nullText << nullText << "";
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << nullText << nullText
                              << "";
        QTest::newRow("mailto") << "mailto:someone@brask.example" << nullText << nullText << "";
        QTest::newRow("relative") << "/2026/03/post/" << nullText << nullText << "";
        QTest::newRow("scheme-relative") << "//www.brask.example/x" << nullText << nullText << "";
        QTest::newRow("no host") << "http:///path" << nullText << nullText << "";
        // The space is in the host name, where it cannot be escaped, unlike the spaces in the
        // paths below.
        QTest::newRow("not an address") << "https://exa mple.com/" << nullText << nullText << "";
        // Links as feeds write them and browsers open them: handed on escaped.
        QTest::newRow("space in the path")
            << "https://www.brask.example/spring sale/" << nullText << nullText
            << "https://www.brask.example/spring%20sale/";
        QTest::newRow("bar in the query")
            << "https://www.brask.example/?tags=seo|sem" << nullText << nullText
            << "https://www.brask.example/?tags=seo%7Csem";
        // A percent sign that two hexadecimal digits do not follow is itself escaped as %25. The
        // next row has a proper escape, which must not be escaped twice.
        QTest::newRow("stray percent") << "https://www.brask.example/50%-off" << nullText
                                       << nullText << "https://www.brask.example/50%25-off";
        QTest::newRow("escape kept") << "https://www.brask.example/a%20b" << nullText << nullText
                                     << "https://www.brask.example/a%20b";
        QTest::newRow("letters beyond ASCII") << "https://www.brask.example/über" << nullText
                                              << nullText << "https://www.brask.example/%C3%BCber";
        // The line break vanishes but the three spaces after it stay, each as %20. The end of the
        // result therefore reads as three escapes followed by 03.
        QTest::newRow("line break inside")
            << "https://www.brask.example/2026/\n   03/post/" << nullText << nullText
            << "https://www.brask.example/2026/%20%20%2003/post/";
        // The space and the quotes must not open a way around the scheme check: it holds for
        // repaired addresses too.
        QTest::newRow("tolerant still refuses javascript")
            << "javascript:alert('a b')" << nullText << nullText << "";
        QTest::newRow("tolerant, no authority")
            << "https:www.brask.example/a b" << nullText << nullText << "";
        // Ports end at 65535.
        QTest::newRow("tolerant, port out of range")
            << "https://www.brask.example:99999/a b" << nullText << nullText << "";
        QTest::newRow("no link, permanent guid with a space")
            << nullText << "https://www.brask.example/?p=1 2" << nullText
            << "https://www.brask.example/?p=1%202";
        // A guid without the attribute counts as permanent, as RSS defines it, and so serves as
        // the address when there is no link.
        QTest::newRow("no link, permanent guid by default") << nullText << page << nullText << page;
        QTest::newRow("no link, guid marked permanent") << nullText << page << "true" << page;
        QTest::newRow("no link, guid not permanent") << nullText << page << "false"
                                                     << "";
        // The attribute is compared without regard to case or surrounding spaces.
        QTest::newRow("no link, guid not permanent, other spelling")
            << nullText << page << " FALSE "
            << "";
        QTest::newRow("no link, permanent guid of another scheme")
            << nullText << "javascript:alert(1)" << nullText << "";
        QTest::newRow("no link, permanent guid that is no address")
            << nullText << "post-1184" << nullText << "";
        QTest::newRow("no link, no guid") << nullText << nullText << nullText << "";
    }

    void pageOfAnItem()
    {
        QFETCH(QString, link);
        QFETCH(QString, guid);
        QFETCH(QString, isPermaLink);
        QFETCH(QString, opened);
        auto item = newItem();
        item->setLink(link);
        // A null guid leaves the item without a guid object, which is not the same as a guid with
        // an empty text.
        if (!guid.isNull())
            item->setGuid(newGuid(guid, isPermaLink));
        // Compared as handed to the browser, so that an address that reads the same but is
        // escaped differently shows.
        QCOMPARE(ItemPage::of(*item).toString(QUrl::FullyEncoded), opened);
        // The row carries a note exactly when a tap would open nothing.
        QCOMPARE(NewsItemRenderer::getPageNote(*item).isEmpty(), !opened.isEmpty());
    }

    void byline_data()
    {
        QTest::addColumn<QString>("pubDate");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("byline");

        // First strong isolate and pop directional isolate. They wrap the author's name so that
        // right-to-left letters cannot reorder the date and the dot beside it.
        const QString fsi = QStringLiteral("\u2068");
        const QString pdi = QStringLiteral("\u2069");
        // White space in the author's name is collapsed like that of a title. The dot appears only
        // when both parts are there, as the rows below with a single part show.
        QTest::newRow("date and author")
            << "Mon, 09 Mar 2026 12:00:00 +0000"
            << " Mira\n Holt " << u"3/9/26 · "_qs + fsi + "Mira Holt" + pdi;
        QTest::newRow("right-to-left author stays on its side")
            << "Mon, 09 Mar 2026 12:00:00 +0000"
            << "سارة أحمد" << u"3/9/26 · "_qs + fsi + u"سارة أحمد"_qs + pdi;
        QTest::newRow("unreadable date left out") << "Tue, 31 Feb 2026 10:00:00 +0000"
                                                  << "Mira Holt" << fsi + "Mira Holt" + pdi;
        QTest::newRow("date only") << "Mon, 09 Mar 2026 12:00:00 +0000" << nullText << "3/9/26";
        QTest::newRow("blank author") << "Mon, 09 Mar 2026 12:00:00 +0000"
                                      << "  "
                                      << "3/9/26";
        QTest::newRow("neither") << nullText << nullText << "";
    }

    void byline()
    {
        QFETCH(QString, pubDate);
        QFETCH(QString, author);
        QFETCH(QString, byline);
        auto item = newItem();
        item->setPubDate(pubDate);
        item->setDc_creator(author);
        // The dated rows lie exactly one day before this moment, so they show a short date and not
        // a time.
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
        QCOMPARE(NewsItemRenderer::getByline(*item, now, QLocale("en_US")), byline);
    }

    void labelAndExcerpt()
    {
        // A title that was never set and one of white space only both fall back to the same label.
        auto item = newItem();
        QCOMPARE(NewsItemRenderer::getLabel(*item), QString("Untitled"));
        item->setTitle("  \n ");
        QCOMPARE(NewsItemRenderer::getLabel(*item), QString("Untitled"));
        // As written: an ampersand, something like a tag and a reference stay as they are.
        item->setTitle("Tips &\n tricks: <b>not bold</b> &amp; &Alt");
        // A title is plain text, unlike the excerpt below: only its white space is collapsed, so
        // the line break after the first ampersand becomes a single space.
        QCOMPARE(NewsItemRenderer::getLabel(*item),
            QString("Tips & tricks: <b>not bold</b> &amp; &Alt"));

        QCOMPARE(NewsItemRenderer::getExcerpt(*item), QString());
        // The full content is set first, while there is no description, to show that it steps in.
        // The description set afterwards then takes precedence over it.
        item->setContent_encoded("<p>Full <em>content</em></p>");
        QCOMPARE(NewsItemRenderer::getExcerpt(*item), QString("Full content"));
        item->setDescription("<p>The summary</p>");
        QCOMPARE(NewsItemRenderer::getExcerpt(*item), QString("The summary"));
    }
};

// Creates a QCoreApplication only, so the functions tested here have to work without a window
// system. The .moc include below belongs after the class, which uses Q_OBJECT in a .cpp file.
QTEST_GUILESS_MAIN(TestNewsRows)
#include "tst_newsrows.moc"
