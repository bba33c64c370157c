// What the client puts on the wire, as the stand-in service received it: method, path, query,
// body and content type of every operation, and texts that must arrive intact.

#include "StandInClient.h"
#include "StandInData.h"

#include <QTest>
#include <algorithm>
#include <functional>

using standin::FormFields;
namespace seed = standin::seed;

using Call = std::function<PendingCall *(OrvaneMobileAPI &)>;
// QTest passes column values around as QVariant, so a callable type of our own has to be declared
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Call)

class ApiClientWireTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wireFormat_data();
    void wireFormat();
    void textArrivesIntact_data();
    void textArrivesIntact();

private:
    // The requests the call made, as the service received them.
    QList<standin::RecordedRequest> send(const Call &call);

    StandInClient m_client;
};

namespace {

// Takes its list by value, so the caller's order stays as it was. Comparing two sorted lists
// ignores the order of the fields but not their number: a field sent twice still fails.
FormFields sorted(FormFields fields)
{
    std::sort(fields.begin(), fields.end());
    return fields;
}

// These have static storage, so the lambdas in the rows use them without capturing anything, and a
// stored Call can outlive the data function.
const QString user = seed::demoUser;
const QString pass = seed::demoPassword;

} // namespace

void ApiClientWireTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.service.errorString()));
}

// Clears the record first, so the list returned holds this call's requests and none from earlier
// rows. The outcome of await is dropped on purpose: these tests judge what was sent, not what was
// answered. The holder lives only as long as the call it waits for.
QList<standin::RecordedRequest> ApiClientWireTest::send(const Call &call)
{
    m_client.service.clearRequests();
    PendingCallHolder holder;
    await(holder, call(*m_client.api));
    return m_client.service.requests();
}

void ApiClientWireTest::wireFormat_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("operation"); // as the stand-in routes the request
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<FormFields>("query");
    // Compared for POST rows only. A GET row leaves it empty, and wireFormat then demands a bare
    // request with neither body nor content type.
    QTest::addColumn<FormFields>("body");

    const QString keywords = "/api.json/orvane/2/keywords";
    // Group 0 is still named in the query, as "0", and not left out as a default.
    QTest::newRow("getKeywords, root group")
        << Call([](OrvaneMobileAPI &api) { return api.getKeywords(user, pass, 0); })
        << "getKeywords"
        << "GET" << keywords << FormFields {{"user", user}, {"pass", pass}, {"groupid", "0"}}
        << FormFields {};
    // The query spells out "10", so this row also depends on the seed giving the gardening group
    // that id.
    QTest::newRow("getKeywords, a group")
        << Call([](OrvaneMobileAPI &api) {
               return api.getKeywords(user, pass, seed::gardeningGroupId);
           })
        << "getKeywords"
        << "GET" << keywords << FormFields {{"user", user}, {"pass", pass}, {"groupid", "10"}}
        << FormFields {};
    QTest::newRow("getResults, keyword id in the path")
        << Call([](OrvaneMobileAPI &api) { return api.getResults("42", user, pass); })
        << "getResults"
        << "GET" << keywords + "/42/results" << FormFields {{"user", user}, {"pass", pass}}
        << FormFields {};
    // Everything travels in the body. The empty query column makes sure that the credentials do
    // not also appear in the URL.
    QTest::newRow("addKeyword, seed phrase") << Call([](OrvaneMobileAPI &api) {
        return api.addKeyword(user, pass, "garden hose", 0, "en", "US");
    }) << "addKeyword"
                                             << "POST" << keywords << FormFields {}
                                             << FormFields {{"user", user}, {"pass", pass},
                                                    {"phrase", "garden hose"}, {"website", "0"},
                                                    {"language", "en"}, {"country", "US"}};
    QTest::newRow("addKeyword, website") << Call([](OrvaneMobileAPI &api) {
        return api.addKeyword(user, pass, "www.garden.example", 1, "de", "DE");
    }) << "addKeyword"
                                         << "POST" << keywords << FormFields {}
                                         << FormFields {{"user", user}, {"pass", pass},
                                                {"phrase", "www.garden.example"}, {"website", "1"},
                                                {"language", "de"}, {"country", "DE"}};
    QTest::newRow("getAccount") << Call([](OrvaneMobileAPI &api) {
        return api.getAccount(user, pass);
    }) << "getAccount"
                                << "GET"
                                << "/api.json/orvane/2/account"
                                << FormFields {{"user", user}, {"pass", pass}} << FormFields {};
    // A null QString must still send its field with an empty value. Qt holds null and empty
    // strings equal, so what this row checks is that both fields are present.
    QTest::newRow("getAccount, credentials absent from the store")
        << Call([](OrvaneMobileAPI &api) { return api.getAccount(QString(), QString()); })
        << "getAccount"
        << "GET"
        << "/api.json/orvane/2/account" << FormFields {{"user", ""}, {"pass", ""}} << FormFields {};
    // The request itself is a GET. DELETE is only the value of a query field, so wireFormat takes
    // its branch without a body.
    QTest::newRow("delKeyword, a GET that names DELETE")
        << Call([](OrvaneMobileAPI &api) { return api.delKeyword("104", user, pass, "DELETE"); })
        << "delKeyword"
        << "GET" << keywords + "/104"
        << FormFields {{"user", user}, {"pass", pass}, {"REQUEST_METHOD", "DELETE"}}
        << FormFields {};
}

void ApiClientWireTest::wireFormat()
{
    QFETCH(Call, call);
    QFETCH(QString, operation);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(FormFields, query);
    QFETCH(FormFields, body);

    const QList<standin::RecordedRequest> requests = send(call);
    // Exactly one request: a repeated or extra one fails here, and an empty list never reaches
    // first().
    QCOMPARE(requests.size(), 1);
    const standin::RecordedRequest &request = requests.first();
    QCOMPARE(request.operation, operation);
    QCOMPARE(request.method, method);
    QCOMPARE(request.path, path);
    QCOMPARE(sorted(request.query), sorted(query));
    if (method == "POST") {
        QCOMPARE(request.contentType, "application/x-www-form-urlencoded");
        // The raw body is decoded before the comparison, so different escapes for the same text
        // pass as long as the fields come out equal.
        QCOMPARE(sorted(standin::decodeForm(request.body)), sorted(body));
    } else {
        QVERIFY(request.body.isEmpty());
        QVERIFY(request.contentType.isEmpty());
    }
}

// Each text has characters that a missing or doubled encoding step would change, so a failing row
// points to the kind of character that was mishandled.
void ApiClientWireTest::textArrivesIntact_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("several words") << "best running shoes for flat feet";
    QTest::newRow("ampersand") << "salt & pepper grinder";
    // Left unescaped in a form or query, this would split at the ampersand into two fields, and
    // the plus would be read as a blank.
    QTest::newRow("plus and equals") << "a+b=c&d=e";
    // The percent signs must be escaped themselves. Sent as it stands, "%20" would come back as a
    // blank, and "%zz" is no valid escape at all.
    QTest::newRow("percent") << "100% cotton %20 %zz";
    QTest::newRow("hash and question mark") << "#1 choice? yes/no";
    QTest::newRow("accents") << "café crème brûlée";
    QTest::newRow("other scripts and emoji") << QString::fromUtf8("日本語 тест 🍅");
    QTest::newRow("blanks at the ends") << "  padded  ";
    QTest::newRow("quotes and brackets") << R"("quoted" 'single' <tag> [x] {y})";
}

// In a form body, in a query and in the path.
void ApiClientWireTest::textArrivesIntact()
{
    QFETCH(QString, text);

    // Capturing by reference is fine here, because send waits for the call before it returns.
    const auto added = send(
        [&](OrvaneMobileAPI &api) { return api.addKeyword(user, pass, text, 0, "en", "US"); });
    QCOMPARE(added.size(), 1);
    QCOMPARE(added[0].bodyValue(u"phrase"), text);

    // One text serves as both user and password, so the two query fields are checked with a single
    // request.
    const auto signIn = send([&](OrvaneMobileAPI &api) { return api.getAccount(text, text); });
    QCOMPARE(signIn.size(), 1);
    QCOMPARE(signIn[0].queryValue(u"user"), text);
    QCOMPARE(signIn[0].queryValue(u"pass"), text);

    const auto results
        = send([&](OrvaneMobileAPI &api) { return api.getResults(text, user, pass); });
    QCOMPARE(results.size(), 1);
    // The recorded path is compared with the plain text, so the id must be escaped to stay one
    // piece: in "#1 choice? yes/no" a bare "#" or "?" would end the path early.
    QCOMPARE(results[0].path, "/api.json/orvane/2/keywords/" + text + "/results");
}

QTEST_GUILESS_MAIN(ApiClientWireTest)
#include "tst_apiclient_wire.moc"
