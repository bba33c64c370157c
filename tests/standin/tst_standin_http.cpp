// The stand-in's HTTP request parser and form decoding: requests that arrive in pieces,
// malformed requests, keep-alive rules, and "+"/percent/UTF-8 decoding.

#include "FormEncoding.h"
#include "HttpRequestParser.h"

#include <QTest>

using namespace standin;

class StandInHttpTest : public QObject
{
    Q_OBJECT

private slots:
    void requestsSplitAtAnyByte();
    void malformedRequests_data();
    void malformedRequests();
    void keepAlive_data();
    void keepAlive();
    void formDecoding_data();
    void formDecoding();
};

// Cuts the stream in two at each position, both ends included, where one piece is empty. The cuts
// fall inside the request line, header names, line ends, the blank line and the body, and the
// result must be the same each time.
void StandInHttpTest::requestsSplitAtAnyByte()
{
    // The body is exactly 26 bytes, as Content-Length says; change both together. The header name
    // is in lower case here and looked up as Content-Type below, so the lookup has to ignore case.
    const QByteArray post = "POST /api.json/orvane/2/keywords HTTP/1.1\r\n"
                            "Host: 127.0.0.1\r\n"
                            "content-type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: 26\r\n\r\n"
                            "user=demo&phrase=a+b%26c&x";
    const QByteArray get = "GET /feed/?a=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // With nothing between the two requests, the parser must end the body after 26 bytes and keep
    // what follows as the start of the GET.
    const QByteArray stream = post + get;

    for (qsizetype split = 0; split <= stream.size(); ++split) {
        HttpRequestParser parser;
        QList<HttpRequest> parsed;
        for (const QByteArray &piece : {stream.left(split), stream.mid(split)}) {
            parser.append(piece);
            // A loop, because one piece can complete both requests: with split 0 the second piece
            // is the whole stream. Taking a request out lets the next call go on to the one behind
            // it.
            while (parser.parse() == HttpRequestParser::Status::RequestReady)
                parsed.append(parser.takeRequest());
        }
        // QCOMPARE leaves the function on failure, so the indexing below is reached only with two
        // requests.
        QCOMPARE(parsed.size(), 2);
        QCOMPARE(parsed[0].method, "POST");
        QCOMPARE(parsed[0].path(), "/api.json/orvane/2/keywords");
        QCOMPARE(parsed[0].header("Content-Type"), "application/x-www-form-urlencoded");
        // The body is expected as sent, with + and %26 intact; decoding is a separate step, tested
        // in formDecoding.
        QCOMPARE(parsed[0].body, "user=demo&phrase=a+b%26c&x");
        QCOMPARE(parsed[1].method, "GET");
        QCOMPARE(parsed[1].path(), "/feed/");
        QCOMPARE(parsed[1].rawQuery(), "a=1");
        QVERIFY(parsed[1].body.isEmpty());
    }
}

void StandInHttpTest::malformedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");

    QTest::newRow("no version") << QByteArray("GET /feed/\r\n\r\n") << 400;
    QTest::newRow("not HTTP/1") << QByteArray("GET /feed/ HTTP/2\r\n\r\n") << 400;
    QTest::newRow("header without colon") << QByteArray("GET / HTTP/1.1\r\nHost\r\n\r\n") << 400;
    QTest::newRow("bad length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: x1\r\n\r\n")
                                << 400;
    QTest::newRow("chunked body") << QByteArray(
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n")
                                  << 501;
    // Only the length is announced and no body follows, so the refusal has to come from the head
    // alone.
    QTest::newRow("body too large")
        << QByteArray("POST / HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n") << 413;
    // The header line never ends. The parser must give up once the head passes maxHeadSize and not
    // go on waiting for the blank line.
    QTest::newRow("endless head") << "GET / HTTP/1.1\r\nX: "
            + QByteArray(HttpRequestParser::maxHeadSize + 1, 'a')
                                  << 431;
}

void StandInHttpTest::malformedRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    HttpRequestParser parser;
    parser.append(request);
    // One call to parse has to reach the verdict, as the whole input has already been appended.
    QCOMPARE(parser.parse(), HttpRequestParser::Status::Malformed);
    QCOMPARE(parser.errorStatus(), status);
}

void StandInHttpTest::keepAlive_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("connection");
    QTest::addColumn<bool>("keepAlive");

    // An empty connection value means that the header is left out, which tests the default: keep
    // open for HTTP/1.1, close for HTTP/1.0. The capitals in Close and Keep-Alive check that case
    // is ignored.
    QTest::newRow("1.1 default") << QByteArray("HTTP/1.1") << QByteArray() << true;
    QTest::newRow("1.1 close") << QByteArray("HTTP/1.1") << QByteArray("Close") << false;
    QTest::newRow("1.0 default") << QByteArray("HTTP/1.0") << QByteArray() << false;
    QTest::newRow("1.0 keep-alive") << QByteArray("HTTP/1.0") << QByteArray("Keep-Alive") << true;
}

void StandInHttpTest::keepAlive()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, connection);
    QFETCH(bool, keepAlive);
    HttpRequest request;
    request.version = version;
    if (!connection.isEmpty())
        request.headers.append({"Connection", connection});
    QCOMPARE(request.wantsKeepAlive(), keepAlive);
}

void StandInHttpTest::formDecoding_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("present");

    QTest::newRow("plus is space") << QByteArray("phrase=salt+and+pepper") << "phrase"
                                   << "salt and pepper" << true;
    // Pairs must be split before the escapes are decoded. Decoded first, %26 would become a
    // separator and the phrase would end after salt.
    QTest::newRow("escaped ampersand") << QByteArray("a=1&phrase=salt+%26+pepper&b=2") << "phrase"
                                       << "salt & pepper" << true;
    // A + must become a space before %2B is decoded; in the other order c%2B%2B would end as c and
    // two spaces.
    QTest::newRow("escaped plus") << QByteArray("phrase=c%2B%2B") << "phrase"
                                  << "c++" << true;
    // An accented letter is two escaped bytes, such as %C3%A9 for é, so the bytes have to be
    // joined before they are read as UTF-8.
    QTest::newRow("UTF-8") << QByteArray("phrase=caf%C3%A9+cr%C3%A8me") << "phrase"
                           << QString::fromUtf8("café crème") << true;
    QTest::newRow("escaped name") << QByteArray("REQUEST%5FMETHOD=DELETE") << "REQUEST_METHOD"
                                  << "DELETE" << true;
    QTest::newRow("empty value") << QByteArray("user=&pass=x") << "user"
                                 << "" << true;
    // A name without an equals sign counts as present with an empty value, just like user= in the
    // row above.
    QTest::newRow("no equals sign") << QByteArray("user&pass=x") << "user"
                                    << "" << true;
    QTest::newRow("absent") << QByteArray("pass=x") << "user" << QString() << false;
}

void StandInHttpTest::formDecoding()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, present);
    const QString decoded = formValue(decodeForm(encoded), name);
    QCOMPARE(decoded, value);
    // QCOMPARE treats a null and an empty QString as equal, so the line above can't tell a missing
    // field from an empty one. This check does: formValue must return a null string only when the
    // name is absent.
    QCOMPARE(!decoded.isNull(), present);
}

QTEST_GUILESS_MAIN(StandInHttpTest)
#include "tst_standin_http.moc"
