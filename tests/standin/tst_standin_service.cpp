// The stand-in service as the app and its tests use it: HTTPS with the generated
// authority, keep-alive, the faults, the recorded requests, the seed data, running
// researches that complete, addKeyword and delKeyword, refusals and the feed.

#include "StandInData.h"
#include "StandInService.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTest>
#include <QXmlStreamReader>

using namespace standin;
using namespace std::chrono_literals;

// Runs a StandInService on loopback and checks its behaviour through real sockets. QTest calls
// init() and cleanup() around each test and each data row, so a changed list, a fault or a
// connection count never carries over. Most tests send through a Client, whose calls block in a
// nested event loop until the reply has finished and return an Answer. That loop also lets the
// service work, as it lives on the same thread. The metatype declared here lets a Fault be a
// column of the faults() table.
Q_DECLARE_METATYPE(standin::Fault)

namespace {

// Serves both as a URL query and as the start of a POST form, so further fields are appended with
// a leading ampersand.
const QString demoCredentials = QString("user=%1&pass=%2").arg(seed::demoUser, seed::demoPassword);

// A copy of what a reply held, so it stays usable after the reply is deleted. The status is 0 when
// no HTTP head arrived, because the missing attribute converts to 0.
struct Answer
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray connectionHeader;
    qint64 elapsedMs = 0;

    // A body that is not a JSON object gives an empty object, in which any lookup reads as false,
    // 0 or an empty string.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// The calls the app makes, against one StandInService, through one network access
// manager (and so one connection pool).
class Client
{
public:
    // Keeps a reference, so the service must outlive the client. Without trustAuthority the
    // system's default authorities are the only ones accepted.
    explicit Client(const StandInService &service, bool trustAuthority = true)
        : service_(service)
    {
        tls_ = QSslConfiguration::defaultConfiguration();
        if (trustAuthority)
            tls_.addCaCertificates(service.caCertificateFile());
    }

    // The empty braces passed on are a null QByteArray, which send() takes as the sign for GET. A
    // timeoutMs of 0 sets no transfer time-out.
    Answer getApi(const QString &path, const QString &query, int timeoutMs = 0)
    {
        QUrl url = service_.apiOrigin();
        url.setPath(path);
        url.setQuery(query);
        return send(url, {}, timeoutMs);
    }
    // The form must not be null, or send() would turn the call into a GET. It must already be
    // percent-encoded, since it goes out byte for byte.
    Answer postApi(const QString &path, const QByteArray &form)
    {
        QUrl url = service_.apiOrigin();
        url.setPath(path);
        return send(url, form);
    }
    Answer getFeed() { return send(service_.feedUrl(), {}); }

    // The request the app sends for an operation, with the demo credentials.
    Answer call(const QString &operation, int timeoutMs = 0)
    {
        if (operation == "getData")
            return send(service_.feedUrl(), {}, timeoutMs);
        // postApi() has no time-out parameter, so timeoutMs does not reach this operation.
        if (operation == "addKeyword")
            return postApi("/api.json/orvane/2/keywords",
                (demoCredentials + "&phrase=desk+lamp&website=0&language=en&country=us").toUtf8());
        if (operation == "getKeywords")
            return getApi("/api.json/orvane/2/keywords", demoCredentials + "&groupid=0", timeoutMs);
        if (operation == "getResults")
            return getApi(
                QString("/api.json/orvane/2/keywords/%1/results").arg(seed::showcaseResearchId),
                demoCredentials, timeoutMs);
        // A deletion travels as a GET with REQUEST_METHOD in the query. It changes the seed data:
        // when faults() repeats this call, the research was already deleted by the first one, so
        // that test looks at transport errors and parsing, not at the success flag.
        if (operation == "delKeyword")
            return getApi(QString("/api.json/orvane/2/keywords/%1").arg(seed::ampersandResearchId),
                demoCredentials + "&REQUEST_METHOD=DELETE", timeoutMs);
        // Any name not matched above ends here, so a misspelt operation is sent as an account
        // query.
        return getApi("/api.json/orvane/2/account", demoCredentials, timeoutMs);
    }

    // While this is empty, Qt chooses the Connection header itself.
    QByteArray connectionHeaderToSend;

private:
    // Sends one request and waits for its end, so the requests of a Client never overlap. The
    // clock starts before the request is handed over and is read after the body, so elapsedMs
    // covers connecting, the TLS handshake and the whole transfer.
    Answer send(const QUrl &url, const QByteArray &form, int timeoutMs = 0)
    {
        QNetworkRequest request(url);
        request.setSslConfiguration(tls_);
        // Qt's transfer time-out starts again whenever bytes move. It therefore limits silence,
        // not total time: a body that trickles in for seconds passes with a limit of 500 ms.
        if (timeoutMs > 0)
            request.setTransferTimeout(timeoutMs);
        if (!connectionHeaderToSend.isEmpty())
            request.setRawHeader("Connection", connectionHeaderToSend);
        QElapsedTimer timer;
        timer.start();
        QNetworkReply *reply;
        // Tests for null, not empty: QByteArray() means GET, while an empty but non-null form
        // would still be posted.
        if (form.isNull()) {
            reply = manager_.get(request);
        } else {
            request.setHeader(
                QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            reply = manager_.post(request, form);
        }
        // The spy is attached before the event loop runs again, so the finished signal cannot be
        // missed.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // Running out of the 20 seconds only logs a warning. The Answer is then filled from a
        // reply still under way, and the caller's comparisons have to notice.
        if (!finished.wait(20000))
            qWarning() << "no answer from" << url.path();
        // An aborted reply may already be closed, and reading from it would only draw a warning
        // from QIODevice, hence the isReadable() check.
        Answer answer {reply->error(),
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->isReadable() ? reply->readAll() : QByteArray(), reply->rawHeader("Connection"),
            timer.elapsed()};
        reply->deleteLater();
        return answer;
    }

    const StandInService &service_;
    QSslConfiguration tls_;
    // Holds the open connections, so a second Client starts without any and has to connect anew.
    QNetworkAccessManager manager_;
};

// A missing "data" or one that is no array also comes back as an empty array. A test that must
// tell the two apart has to look at the JSON value itself, as refusals() does.
QJsonArray dataOf(const Answer &answer)
{
    return answer.json().value("data").toArray();
}

// Returns an empty object when no entry has the uid, which callers check with isEmpty().
QJsonObject entryWithUid(const QJsonArray &entries, int uid)
{
    for (const QJsonValue &entry : entries) {
        if (entry["uid"].toInt() == uid)
            return entry.toObject();
    }
    return {};
}

// Rounds to the nearest multiple of 25: 37 gives 1.48 + 0.5, floored to 1, so 25, while 38 gives
// 2.02, so 50. The floor matters below zero: -13 gives -0.02, which a plain cast would turn into 0
// but floor makes -1, so -25.
int ratingLevel(int rating)
{
    return 25 * int(std::floor(rating / 25.0 + 0.5));
}

} // namespace

// QTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so the two names must stay paired.
class StandInServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void httpsTrustsOnlyTheGeneratedAuthority();
    void keepAliveReusesOneConnection();
    void connectionCloseIsHonoured();
    void faults_data();
    void faults();
    void dripSendsTheHeadAtOnceAndTheBodyBytewise();
    void requestsAreRecorded();
    void runningResearchesCompleteAfterTheSetTime();
    void addAndDeleteChangeTheLists();
    void refusals_data();
    void refusals();
    void seedDataCoversTheScreens();
    void largeResearchOfAnySize_data();
    void largeResearchOfAnySize();
    void feedIsBlogStyleRss();
    void requestArrivingInPieces();

private:
    std::unique_ptr<StandInService> service_;
};

// If the service does not start, the failed check here makes QTest skip the test body, so tests
// can use service_ without a null check.
void StandInServiceTest::init()
{
    service_ = std::make_unique<StandInService>();
    QVERIFY2(service_->start(), qPrintable(service_->errorString()));
}

// Runs after a failed test too. By then the test function has returned and its Clients are gone,
// so none is left with a dangling reference.
void StandInServiceTest::cleanup()
{
    service_.reset();
}

void StandInServiceTest::httpsTrustsOnlyTheGeneratedAuthority()
{
    QCOMPARE(service_->apiOrigin().scheme(), "https");
    QCOMPARE(service_->apiOrigin().host(), "127.0.0.1");
    QVERIFY(QFile::exists(service_->caCertificateFile()));

    Client trusting(*service_);
    const Answer signedIn = trusting.call("getAccount");
    QCOMPARE(signedIn.error, QNetworkReply::NoError);
    QCOMPARE(signedIn.json().value("success").toBool(), true);
    QCOMPARE(signedIn.json().value("data").toObject().value("user").toString(), seed::demoUser);

    // The same call as above with only the trust changed, so the failure can come from nothing but
    // the certificate check.
    Client distrusting(*service_, false);
    QCOMPARE(distrusting.call("getAccount").error, QNetworkReply::SslHandshakeFailedError);
}

// The four operations take turns, five times each, so a POST is mixed in among the GETs. Qt opens
// parallel connections only for overlapping requests, and call() waits for each answer, so a count
// above 1 means a connection was not kept. The feed has its own counter.
void StandInServiceTest::keepAliveReusesOneConnection()
{
    Client client(*service_);
    const QStringList operations = {"getAccount", "getKeywords", "getResults", "addKeyword"};
    for (int i = 0; i < 20; ++i) {
        const Answer answer = client.call(operations[i % operations.size()]);
        QCOMPARE(answer.error, QNetworkReply::NoError);
        QCOMPARE(answer.connectionHeader, "keep-alive");
    }
    QCOMPARE(service_->acceptedConnections(), 1);

    for (int i = 0; i < 3; ++i)
        QCOMPARE(client.getFeed().status, 200);
    QCOMPARE(service_->acceptedFeedConnections(), 1);
}

// Both calls ask for "close", so each needs a connection of its own and the count is 2, where
// keep-alive would leave it at 1.
void StandInServiceTest::connectionCloseIsHonoured()
{
    Client client(*service_);
    client.connectionHeaderToSend = "close";
    QCOMPARE(client.call("getAccount").connectionHeader, "close");
    QCOMPARE(client.call("getAccount").error, QNetworkReply::NoError);
    QCOMPARE(service_->acceptedConnections(), 2);
}

// Each row names an operation, the fault put on it and what the client must then see. A status of
// 0 means that no HTTP head arrived.
void StandInServiceTest::faults_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("abandoned"); // the client gave up before the whole answer came

    using E = QNetworkReply::NetworkError;
    // RemoteHostClosedError, not ConnectionRefusedError: the listening port still accepts the
    // connection, which is then closed before any answer.
    QTest::newRow("refuse getAccount")
        << "getAccount" << Fault::RefuseConnection << E::RemoteHostClosedError << 0 << false;
    QTest::newRow("refuse getData")
        << "getData" << Fault::RefuseConnection << E::RemoteHostClosedError << 0 << false;
    // OperationCanceledError is what Qt reports when its transfer time-out aborts a request. In
    // this table the rows with this fault are the only ones that count as an abandoned answer.
    QTest::newRow("never answer getKeywords")
        << "getKeywords" << Fault::NeverAnswer << E::OperationCanceledError << 0 << true;
    QTest::newRow("never answer getData")
        << "getData" << Fault::NeverAnswer << E::OperationCanceledError << 0 << true;
    QTest::newRow("500 getResults")
        << "getResults" << Fault::Http500 << E::InternalServerError << 500 << false;
    QTest::newRow("500 getData") << "getData" << Fault::Http500 << E::InternalServerError << 500
                                 << false;
    QTest::newRow("garbage addKeyword")
        << "addKeyword" << Fault::GarbageBody << E::NoError << 200 << false;
    QTest::newRow("garbage getData")
        << "getData" << Fault::GarbageBody << E::NoError << 200 << false;
    // The head arrives, so the status is 200, but the connection closes before the announced
    // length is reached, which Qt reports as an error.
    QTest::newRow("truncated getAccount")
        << "getAccount" << Fault::TruncatedBody << E::RemoteHostClosedError << 200 << false;
    QTest::newRow("truncated getData")
        << "getData" << Fault::TruncatedBody << E::RemoteHostClosedError << 200 << false;
    QTest::newRow("huge getKeywords")
        << "getKeywords" << Fault::HugeBody << E::NoError << 200 << false;
    QTest::newRow("huge getData") << "getData" << Fault::HugeBody << E::NoError << 200 << false;
    QTest::newRow("slow delKeyword")
        << "delKeyword" << Fault::SlowAnswer << E::NoError << 200 << false;
    QTest::newRow("slow getData") << "getData" << Fault::SlowAnswer << E::NoError << 200 << false;
    // Every byte within the time-out, the whole answer long after it.
    QTest::newRow("drip getAccount")
        << "getAccount" << Fault::DripBody << E::NoError << 200 << false;
}

// Takes a healthy answer as the yardstick, spoils the operation and compares, then checks that
// another operation still works and that clearing the fault restores the first.
void StandInServiceTest::faults()
{
    QFETCH(QString, operation);
    QFETCH(Fault, fault);
    QFETCH(QNetworkReply::NetworkError, error);
    QFETCH(int, status);
    QFETCH(bool, abandoned);

    // Must stay above the slow delay of 400 ms and well above the drip pause of 20 ms, so that
    // only an answer that never comes runs into it. Raising either of those past 500 ms would make
    // the slow or drip rows time out.
    const int neverAnswerTimeoutMs = 500;
    service_->setSlowAnswerDelay(400ms);
    service_->setDripPause(20ms);
    Client client(*service_);
    const Answer healthy = client.call(operation);
    QCOMPARE(healthy.error, QNetworkReply::NoError);

    QVERIFY(service_->setFault(operation, fault));
    // A new Client has no open connection, so the fault meets a fresh one and not the one the
    // healthy call left behind.
    Client faulty(*service_);
    const Answer spoiled = faulty.call(operation, neverAnswerTimeoutMs);
    QCOMPARE(spoiled.error, error);
    QCOMPARE(spoiled.status, status);

    const bool isFeed = operation == "getData";
    // An XML error shows only once the reader reaches it, so the feed is read to its end. atEnd()
    // also turns true on an error, so the loop ends on garbage too.
    auto parses = [isFeed](const QByteArray &body) {
        if (isFeed) {
            QXmlStreamReader xml(body);
            while (!xml.atEnd())
                xml.readNext();
            return !xml.hasError();
        }
        QJsonParseError parseError;
        QJsonDocument::fromJson(body, &parseError);
        return parseError.error == QJsonParseError::NoError;
    };
    switch (fault) {
    case Fault::GarbageBody:
        QVERIFY(!spoiled.body.isEmpty());
        QVERIFY(!parses(spoiled.body));
        break;
    case Fault::HugeBody:
        // Exactly 20,971,520 bytes that begin like the healthy answer and still parse, so a client
        // cannot turn the answer down as malformed and has to cope with its size.
        QCOMPARE(spoiled.body.size(), 20 * 1024 * 1024);
        QVERIFY(spoiled.body.startsWith(healthy.body.left(100)));
        QVERIFY(parses(spoiled.body));
        break;
    case Fault::SlowAnswer:
        QVERIFY(spoiled.elapsedMs >= 400);
        QVERIFY(parses(spoiled.body));
        break;
    case Fault::DripBody:
        QCOMPARE(spoiled.body, healthy.body);
        // Shows that the answer outlasted the time-out without being cut off. With 20 ms between
        // bytes this takes a body of more than about 25 bytes.
        QVERIFY(spoiled.elapsedMs > neverAnswerTimeoutMs);
        break;
    default:
        break;
    }

    // Other operations are untouched; clearing the fault heals the operation.
    const QString other = operation == "getAccount" ? "getKeywords" : "getAccount";
    QCOMPARE(faulty.call(other).error, QNetworkReply::NoError);
    service_->clearFaults();
    QCOMPARE(faulty.call(operation).error, QNetworkReply::NoError);
    // Read last, so it covers all the calls of the row: the healthy, the healed and the other
    // operation must not add to the count.
    QCOMPARE(service_->abandonedAnswers(), abandoned ? 1 : 0);
}

// Uses a reply of its own, not Client, because the order of the signals during the transfer is
// what is being checked, and send() shows only the end result.
void StandInServiceTest::dripSendsTheHeadAtOnceAndTheBodyBytewise()
{
    service_->setDripPause(20ms);
    QVERIFY(service_->setFault("getKeywords", Fault::DripBody));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(service_->caCertificateFile());
    QUrl url = service_->apiOrigin();
    url.setPath("/api.json/orvane/2/keywords");
    url.setQuery(demoCredentials + "&groupid=" + QString::number(seed::tomatoesGroupId));
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));

    // Starting at -1 makes a missing metaDataChanged signal fail the length comparison below.
    qint64 announcedLength = -1;
    qint64 bodyWithTheHead = -1;
    int pieces = 0;
    // This signal comes once the head has been parsed, so bytesAvailable() tells how much of the
    // body had come along with it.
    connect(reply.get(), &QNetworkReply::metaDataChanged, this, [&] {
        announcedLength = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        bodyWithTheHead = reply->bytesAvailable();
    });
    connect(reply.get(), &QNetworkReply::readyRead, this, [&] { ++pieces; });
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(20000));

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    const QByteArray body = reply->readAll();
    QCOMPARE(body.size(), announcedLength);
    QVERIFY(QJsonDocument::fromJson(body).isObject());
    // The limits are loose because several bytes can be read in one go on a busy machine. For a
    // body of 200 bytes, fewer than 100 may come with the head and more than 50 separate readyRead
    // signals are needed.
    QVERIFY2(bodyWithTheHead < body.size() / 2,
        qPrintable(
            QString("%1 of %2 bytes came with the head").arg(bodyWithTheHead).arg(body.size())));
    QVERIFY2(pieces > body.size() / 4, qPrintable(QString("%1 pieces").arg(pieces)));
    QCOMPARE(service_->abandonedAnswers(), 0);
}

void StandInServiceTest::requestsAreRecorded()
{
    Client client(*service_);
    client.call("getAccount");
    // Drops the record of the account call, so the three requests below stand at indexes 0 to 2.
    service_->clearRequests();

    // The phrase holds each kind of encoding that matters in a form: a plus for a space, %26 for
    // an ampersand that must not end the field, and %C3%A9 for the two UTF-8 bytes of é.
    const QByteArray form = demoCredentials.toUtf8()
        + "&phrase=salt+%26+pepper+caf%C3%A9&website=0&language=de&country=at";
    const int uid = client.postApi("/api.json/orvane/2/keywords", form).json()["uid"].toInt();
    client.getApi(QString("/api.json/orvane/2/keywords/%1").arg(uid),
        demoCredentials + "&REQUEST_METHOD=DELETE");
    client.getFeed();

    const QList<RecordedRequest> requests = service_->requests();
    QCOMPARE(requests.size(), 3);
    const RecordedRequest &add = requests[0];
    QCOMPARE(add.operation, "addKeyword");
    QCOMPARE(add.method, "POST");
    QCOMPARE(add.path, "/api.json/orvane/2/keywords");
    QCOMPARE(add.contentType, "application/x-www-form-urlencoded");
    // The recorded body stays as sent, while bodyValue() decodes the field, so both forms are
    // compared.
    QCOMPARE(add.body, form);
    QCOMPARE(add.bodyValue(u"phrase"), QString::fromUtf8("salt & pepper café"));
    QVERIFY(add.rawQuery.isEmpty());

    const RecordedRequest &del = requests[1];
    QCOMPARE(del.operation, "delKeyword");
    // The recorded method is the one on the wire. That the request was a deletion shows in the
    // operation and in REQUEST_METHOD.
    QCOMPARE(del.method, "GET");
    QCOMPARE(del.path, QString("/api.json/orvane/2/keywords/%1").arg(uid));
    QCOMPARE(del.queryValue(u"REQUEST_METHOD"), "DELETE");
    QCOMPARE(del.queryValue(u"user"), seed::demoUser);
    QVERIFY(del.body.isEmpty());
    QVERIFY(del.contentType.isEmpty());

    QCOMPARE(requests[2].operation, "getData");
    QCOMPARE(requests[2].path, "/feed/");

    service_->clearRequests();
    QVERIFY(service_->requests().isEmpty());
}

void StandInServiceTest::runningResearchesCompleteAfterTheSetTime()
{
    // Long enough for three calls on a loaded machine with sanitizers.
    service_->setResearchDuration(1000ms);
    Client client(*service_);
    // Fetches the list anew on every call, so each use sees the current state and also counts as a
    // listing.
    auto research = [&] {
        return entryWithUid(dataOf(client.call("getKeywords")), seed::runningRootResearchId);
    };
    const QString resultsPath
        = QString("/api.json/orvane/2/keywords/%1/results").arg(seed::runningRootResearchId);

    QCOMPARE(research()["complete"].toBool(), false); // first listed: the clock starts
    // While the research runs, its results are refused, not returned as an empty list.
    QCOMPARE(client.getApi(resultsPath, demoCredentials).json()["success"].toBool(), false);
    QCOMPARE(research()["complete"].toBool(), false);
    // Longer than the 1000 ms duration by itself, so the research is due however quickly the calls
    // above went.
    QTest::qWait(1100);
    QCOMPARE(research()["complete"].toBool(), true);
    const Answer results = client.getApi(resultsPath, demoCredentials);
    QCOMPARE(results.json()["success"].toBool(), true);
    QVERIFY(!dataOf(results).isEmpty());
}

void StandInServiceTest::addAndDeleteChangeTheLists()
{
    // An hour keeps the new research from completing during the test, so the check for "complete"
    // being false does not depend on the machine's speed.
    service_->setResearchDuration(1h);
    Client client(*service_);
    const QByteArray form = demoCredentials.toUtf8()
        + "&phrase=www.garden-tools.example&website=1&language=en&country=gb";
    const QJsonObject added = client.postApi("/api.json/orvane/2/keywords", form).json();
    QCOMPARE(added["success"].toBool(), true);
    QCOMPARE(added["errorCode"].toInt(), 0);
    const int uid = added["uid"].toInt();

    const QJsonObject listed = entryWithUid(dataOf(client.call("getKeywords")), uid);
    QCOMPARE(listed["keyword"].toString(), "www.garden-tools.example");
    // An empty "group" marks a research; entries that are groups carry a name there, which
    // seedDataCoversTheScreens() relies on.
    QCOMPARE(listed["group"].toString(), "");
    QCOMPARE(listed["complete"].toBool(), false);

    const QString path = QString("/api.json/orvane/2/keywords/%1").arg(uid);
    QCOMPARE(
        client.getApi(path, demoCredentials + "&REQUEST_METHOD=DELETE").json()["success"], true);
    QVERIFY(entryWithUid(dataOf(client.call("getKeywords")), uid).isEmpty());
    // Compared as a JSON value without toBool(), so a reply lacking the "success" field would not
    // pass as false.
    QCOMPARE(
        client.getApi(path, demoCredentials + "&REQUEST_METHOD=DELETE").json()["success"], false);

    // Without REQUEST_METHOD=DELETE the path deletes nothing.
    const QString showcase
        = QString("/api.json/orvane/2/keywords/%1").arg(seed::showcaseResearchId);
    // An unknown request gets a real HTTP 404, unlike the refusals of known operations, which come
    // with status 200 and an errorCode in the body.
    QCOMPARE(client.getApi(showcase, demoCredentials).status, 404);
    QVERIFY(!entryWithUid(dataOf(client.call("getKeywords")), seed::showcaseResearchId).isEmpty());
}

// A null form makes the row a GET with the query. Any other form makes it a POST, for which the
// query column is not used.
void StandInServiceTest::refusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<int>("errorCode");

    const QString account = "/api.json/orvane/2/account";
    const QString keywords = "/api.json/orvane/2/keywords";
    const QString results = QString("/api.json/orvane/2/keywords/%1/results");
    const QByteArray demo = demoCredentials.toUtf8();
    // The remaining fields with valid values, so that a row using them is refused for its account
    // or its phrase and for nothing else.
    const QByteArray rest = "&website=0&language=en&country=us";

    QTest::newRow("wrong password") << account << "user=demo&pass=wrong" << QByteArray() << 401;
    QTest::newRow("no credentials") << account << "" << QByteArray() << 401;
    QTest::newRow("list, wrong password")
        << keywords << "user=demo&pass=wrong&groupid=0" << QByteArray() << 401;
    QTest::newRow("unknown group")
        << keywords << demoCredentials + "&groupid=999" << QByteArray() << 404;
    QTest::newRow("results of a group")
        << results.arg(seed::gardeningGroupId) << demoCredentials << QByteArray() << 404;
    QTest::newRow("results, wrong password")
        << results.arg(seed::showcaseResearchId) << "user=demo&pass=wrong" << QByteArray() << 401;
    // These credentials must be accepted for the row to mean anything: a wrong password would give
    // 401, not 400.
    QTest::newRow("plan allows no research")
        << keywords << "" << QByteArray("user=starter&pass=starter-pass&phrase=meal+plan") + rest
        << 400;
    // The plus decodes to a space, so this is a phrase of blanks only, which has to count as
    // empty.
    QTest::newRow("empty phrase") << keywords << "" << demo + "&phrase=+" + rest << 422;
    QTest::newRow("website that is none")
        << keywords << "" << demo + "&phrase=not+a+site&website=1&language=en&country=us" << 422;
    // One row past the limit: 81 characters are refused. It does not show that 80 are accepted.
    QTest::newRow("phrase too long")
        << keywords << "" << demo + "&phrase=" + QByteArray(81, 'a') + rest << 422;
    QTest::newRow("unknown kind") << keywords << ""
                                  << demo + "&phrase=lamp&website=2&language=en&country=us" << 422;
    QTest::newRow("no language") << keywords << ""
                                 << demo + "&phrase=lamp&website=0&language=&country=us" << 422;
}

void StandInServiceTest::refusals()
{
    QFETCH(QString, path);
    QFETCH(QString, query);
    QFETCH(QByteArray, form);
    QFETCH(int, errorCode);

    Client client(*service_);
    const Answer answer = form.isNull() ? client.getApi(path, query) : client.postApi(path, form);
    // The HTTP status stays 200 for every row, so a client has to read the body to learn of the
    // refusal.
    QCOMPARE(answer.status, 200);
    const QJsonObject json = answer.json();
    QCOMPARE(json["success"].toBool(), false);
    QCOMPARE(json["errorCode"].toInt(), errorCode);
    QVERIFY(!json["errorMessage"].toString().isEmpty());
    // A refused list must still carry "data" as an empty array. The type is checked as well
    // because a missing field would also convert to an empty array.
    if (path.endsWith("keywords") && form.isNull())
        QVERIFY(json["data"].isArray() && json["data"].toArray().isEmpty());
}

void StandInServiceTest::seedDataCoversTheScreens()
{
    Client client(*service_);
    auto results = [&](int uid) {
        return dataOf(client.getApi(
            QString("/api.json/orvane/2/keywords/%1/results").arg(uid), demoCredentials));
    };
    // Returns the uids of the groups directly inside the given group, leaving researches out by
    // their empty "group" field. Group 0 is the top level.
    auto groups = [&](int groupId) {
        QSet<int> ids;
        const Answer answer = client.getApi("/api.json/orvane/2/keywords",
            demoCredentials + "&groupid=" + QString::number(groupId));
        for (const QJsonValue &entry : dataOf(answer)) {
            if (!entry["group"].toString().isEmpty())
                ids.insert(entry["uid"].toInt());
        }
        return ids;
    };

    QSet<QString> icons;
    // Five levels each for niche and competition, 0, 25, 50, 75 and 100, make the 25 pairs
    // demanded below, so every combination must occur in the showcase research.
    QSet<std::pair<int, int>> levels;
    bool outOfRange = false, below1000 = false, above1000 = false;
    for (const QJsonValue &row : results(seed::showcaseResearchId)) {
        icons.insert(row["icon"].toString());
        const int niche = ratingLevel(row["niche"].toInt());
        const int competition = ratingLevel(row["competition"].toInt());
        // Judged after rounding: a rating of 112 becomes 100 and still counts, while 113 becomes
        // 125 and is out of range. Such rows set the flag and stay out of the pairs.
        if (niche < 0 || niche > 100 || competition < 0 || competition > 100)
            outOfRange = true;
        else
            levels.insert({niche, competition});
        below1000 |= row["monthlysearches"].toInt() < 1000;
        above1000 |= row["monthlysearches"].toInt() >= 1000;
        QVERIFY(row["cpc"].isString());
    }
    QVERIFY(icons.contains("icon_ruby"));
    QVERIFY(icons.contains("icon_key"));
    QVERIFY(icons.size() >= 3);
    QCOMPARE(levels.size(), 25);
    QVERIFY(outOfRange);
    QVERIFY(below1000 && above1000);

    QCOMPARE(results(seed::largeResearchId).size(), seed::largeResearchResultCount);
    // Two different cases: one research answers with a single kind of placeholder row whose
    // keyword is "no result", the next with no rows at all.
    QCOMPARE(results(seed::noResultResearchId).first()["keyword"].toString(), "no result");
    QVERIFY(results(seed::emptyResearchId).isEmpty());

    // Walks down three levels of nesting, from the top to gardening, vegetables and tomatoes.
    QVERIFY(groups(0).contains(seed::gardeningGroupId));
    QVERIFY(groups(seed::gardeningGroupId).contains(seed::vegetablesGroupId));
    QVERIFY(groups(seed::vegetablesGroupId).contains(seed::tomatoesGroupId));
    QVERIFY(groups(seed::emptyGroupId).isEmpty());

    const Answer limited = client.getApi("/api.json/orvane/2/account",
        QString("user=%1&pass=%2").arg(seed::limitedUser, seed::limitedPassword));
    QCOMPARE(limited.json()["success"].toBool(), true);
}

// Both ends of the accepted range and the first value beyond each.
void StandInServiceTest::largeResearchOfAnySize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("taken");
    QTest::newRow("one") << 1 << true;
    QTest::newRow("as many as an answer holds") << seed::largeResearchMaxResults << true;
    QTest::newRow("none") << 0 << false;
    QTest::newRow("more than an answer holds") << seed::largeResearchMaxResults + 1 << false;
}

// The large research holds the results asked for, every keyword distinct, and the rest of the
// seed data stays as it is; a count out of range changes nothing.
void StandInServiceTest::largeResearchOfAnySize()
{
    QFETCH(int, count);
    QFETCH(bool, taken);
    QCOMPARE(service_->setLargeResearchResults(count), taken);
    Client client(*service_);
    const auto results = [&](int uid) {
        return dataOf(client.getApi(
            QString("/api.json/orvane/2/keywords/%1/results").arg(uid), demoCredentials));
    };
    const QJsonArray large = results(seed::largeResearchId);
    // After a refused count the research must still have its default size, not 0 or the nearest
    // allowed value.
    QCOMPARE(large.size(), taken ? count : seed::largeResearchResultCount);
    // A set drops duplicates, so a repeated keyword or uid makes it smaller than the array.
    QSet<QString> keywords;
    QSet<int> uids;
    for (const QJsonValue &row : large) {
        keywords.insert(row["keyword"].toString());
        uids.insert(row["uid"].toInt());
    }
    QCOMPARE(keywords.size(), large.size());
    QCOMPARE(uids.size(), large.size());
    QCOMPARE(large.first()["keyword"].toString(), "running shoes");
    // A different research, to show that resizing the large one leaves its neighbours alone.
    QCOMPARE(results(seed::accentedResearchId).size(), 12);
}

void StandInServiceTest::feedIsBlogStyleRss()
{
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(service_->feedUrl())));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait());
    QVERIFY(reply->header(QNetworkRequest::ContentTypeHeader)
                .toString()
                .startsWith("application/rss+xml"));

    const QStringList channelElements = {"title", "atom:link", "link", "description",
        "lastBuildDate", "language", "sy:updatePeriod", "sy:updateFrequency", "generator"};
    const QStringList itemElements = {"title", "link", "comments", "pubDate", "dc:creator",
        "category", "guid", "description", "content:encoded", "wfw:commentRss", "slash:comments"};
    QXmlStreamReader xml(reply->readAll());
    // Moves onto the root element, so the loop further down starts just inside rss with depth 0.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), "rss");
    QCOMPARE(xml.attributes().value("version").toString(), "2.0");
    QStringList prefixes;
    for (const QXmlStreamNamespaceDeclaration &ns : xml.namespaceDeclarations())
        prefixes << ns.prefix().toString();
    for (const QString prefix : {"content", "wfw", "dc", "atom", "sy", "slash"})
        QVERIFY2(prefixes.contains(prefix), qPrintable(prefix));

    QStringList channelSeen;
    QList<QStringList> items;
    int cdataSections = 0;
    bool unmappedInItem = false;
    // Counts open elements below rss: 1 is the channel, 2 its children and 3 the children of an
    // item. An opening item at depth 2 starts a new list, and its title then arrives at depth 3
    // and is added to that list.
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCDATA())
            ++cdataSections;
        if (xml.isEndElement())
            --depth;
        if (!xml.isStartElement())
            continue;
        ++depth;
        const QString name = xml.qualifiedName().toString();
        if (depth == 2 && name == "item")
            items.append(QStringList());
        else if (depth == 2)
            channelSeen << name;
        else if (depth == 3 && !items.isEmpty()) {
            items.last() << name;
            unmappedInItem |= !itemElements.contains(name);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (const QString &element : channelElements)
        QVERIFY2(channelSeen.contains(element), qPrintable(element));
    QVERIFY(items.size() >= 8);
    for (const QStringList &item : items) {
        for (const QString &element : itemElements)
            QVERIFY2(item.contains(element), qPrintable(element));
        QVERIFY(item.count("category") >= 2);
    }
    // At least four sections per item on average, so 8 items need 32.
    QVERIFY(cdataSections >= 4 * items.size());
    // At least one item must hold an element outside the expected list, so that readers of the
    // feed also meet something they do not know.
    QVERIFY(unmappedInItem);
}

void StandInServiceTest::requestArrivingInPieces()
{
    // The service runs on this thread: wait by spinning the event loop, never by blocking.
    QTcpSocket socket;
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, service_->feedUrl().port());
    QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
    // The cuts fall inside the path, inside a header name and before the final blank line.
    // Flushing and then waiting 20 ms lets each piece reach the service as a separate read;
    // written together, they would probably arrive as one.
    for (const char *piece : {"GET /fe", "ed/ HTTP/1.1\r\nHo", "st: 127.0.0.1\r\n", "\r\n"}) {
        socket.write(piece);
        socket.flush();
        QTest::qWait(20);
    }
    QTRY_VERIFY(answer.trimmed().endsWith("</rss>"));
    QVERIFY(answer.startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY(answer.contains("\r\nContent-Length: "));

    // The same socket is used again, which works only if the service kept it open after the feed.
    // Clearing first makes the last check look at the second answer alone.
    answer.clear();
    socket.write("BROKEN\r\n\r\n");
    // Waiting for the close both shows that the service ends the connection after a malformed
    // request and ensures that its answer has arrived before it is checked.
    QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(answer.startsWith("HTTP/1.1 400 "));
}

QTEST_GUILESS_MAIN(StandInServiceTest)
#include "tst_standin_service.moc"
