// Calls that end without an answer: each kind of fault reaches the holder as a fault, and its
// text never holds the address, its query, the user name or the password.

#include "StandInClient.h"
#include "StandInData.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>

namespace seed = standin::seed;

using Call = std::function<PendingCall *(OrvaneMobileAPI &)>;
// Qt Test stores the columns of a data table as QVariant, so these three types have to be declared
// as metatypes before addColumn and QFETCH can carry them. Call wraps one API method with its
// arguments bound, which lets one test body drive different operations.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(standin::Fault)
Q_DECLARE_METATYPE(CallFault::Kind)

namespace {

// Unusual enough that a match can only be a leak.
const QString secretUser = "user-7f3a9";
// verifyFault also searches for "pass=", which would reveal a leaked query even if the value after
// it had been percent-encoded and no longer matched this text.
const QString secretPass = "pass-Q8z!k2";

// Answers every request with one redirect.
class RedirectingServer : public QObject
{
public:
    // Listening without a port number lets the system pick a free one, so origin() is meaningful
    // only after construction. The answer is built once and copied into the lambdas, so it does
    // not depend on the caller's arguments staying alive.
    RedirectingServer(int status, const QByteArray &location)
    {
        m_server.listen(QHostAddress::LocalHost);
        const QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: "
            + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        connect(&m_server, &QTcpServer::newConnection, this, [this, answer] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // The socket is its own context object, so the handler goes away with it. A blank
                // line ends the headers of an HTTP request, and the redirect is held back until
                // one is seen.
                connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write(answer);
                    // disconnectFromHost sends what is still queued before closing, so the answer
                    // written just above is not cut off. The disconnected signal then deletes the
                    // socket.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl origin() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

private:
    QTcpServer m_server;
};

} // namespace

class ApiClientFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void faultsKeepSecrets_data();
    void faultsKeepSecrets();
    void certificateNotTrusted();
    void addedAuthoritiesKeepTheSystemOnes_data();
    void addedAuthoritiesKeepTheSystemOnes();
    void checkApiOrigin_data();
    void checkApiOrigin();
    void insecureOriginSendsNothing();
    void plainHttpOnLoopbackIsSent();
    void redirectNotFollowed_data();
    void redirectNotFollowed();

private:
    // Not a slot, because Qt Test would run a private slot as a test of its own. The status is
    // compared only for HttpStatus and Redirected; for other kinds the argument is ignored.
    void verifyFault(const Outcome &outcome, CallFault::Kind kind, int httpStatus = 0);

    StandInClient m_client;
};

void ApiClientFaultsTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.service.errorString()));
    // 1024 bytes above the default limit, so a huge body has to trip the size check.
    m_client.service.setHugeBodySize(NetworkAccess::defaultMaxAnswerBytes + 1024);
    // The pause must stay well below the 500 ms silence limit set in faultsKeepSecrets, so that a
    // dripped body keeps resetting that limit and the overall deadline is what ends the call.
    m_client.service.setDripPause(std::chrono::milliseconds(100));
}

void ApiClientFaultsTest::init()
{
    m_client.service.clearFaults();
    m_client.service.clearRequests();
    // faultsKeepSecrets shortens both limits; without this reset the tests after it would run with
    // 500 ms and 2000 ms.
    m_client.network.setTimeoutMs(NetworkAccess::defaultTimeoutMs);
    m_client.network.setDeadlineMs(NetworkAccess::defaultDeadlineMs);
}

void ApiClientFaultsTest::verifyFault(const Outcome &outcome, CallFault::Kind kind, int httpStatus)
{
    // QVERIFY2 returns from this helper alone, not from the test that called it. The order matters
    // here: the fault is dereferenced only after it is known to exist.
    QVERIFY2(outcome.arrived, "nothing was announced");
    QVERIFY2(outcome.fault, "an answer was announced");
    QCOMPARE(outcome.fault->kind, kind);
    if (kind == CallFault::Kind::HttpStatus || kind == CallFault::Kind::Redirected)
        QCOMPARE(outcome.fault->httpStatus, httpStatus);

    const QString text = outcome.fault->text();
    QVERIFY(!text.isEmpty());
    const QUrl origin = m_client.service.apiOrigin();
    // Host and port are searched for separately, so a text that quotes just one of them fails too,
    // and "://" catches a URL of any scheme. The comparison ignores case because a host name may
    // be printed in another case than it was given.
    for (const QString &secret : {secretUser, secretPass, QString("pass="), QString("api.json"),
             origin.host(), QString::number(origin.port()), QString("://")}) {
        QVERIFY2(!text.contains(secret, Qt::CaseInsensitive),
            qPrintable(QString("\"%1\" holds \"%2\"").arg(text, secret)));
    }
}

void ApiClientFaultsTest::faultsKeepSecrets_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Call>("call");
    QTest::addColumn<standin::Fault>("fault");
    QTest::addColumn<CallFault::Kind>("kind");
    QTest::addColumn<int>("httpStatus");

    using standin::Fault;
    using Kind = CallFault::Kind;
    // The lambdas are stored as Call, not auto: a row's value must have exactly the type of its
    // column, and a bare lambda has a type of its own.
    const Call getAccount
        = [](OrvaneMobileAPI &api) { return api.getAccount(secretUser, secretPass); };
    const Call addKeyword = [](OrvaneMobileAPI &api) {
        return api.addKeyword(secretUser, secretPass, "garden hose", 0, "en", "US");
    };
    const Call getKeywords
        = [](OrvaneMobileAPI &api) { return api.getKeywords(secretUser, secretPass, 0); };
    const Call getResults = [](OrvaneMobileAPI &api) {
        return api.getResults("101", seed::demoUser, seed::demoPassword);
    };
    const Call delKeyword = [](OrvaneMobileAPI &api) {
        return api.delKeyword("105", secretUser, secretPass, "DELETE");
    };

    QTest::newRow("no connection")
        << "getAccount" << getAccount << Fault::RefuseConnection << Kind::NoConnection << 0;
    QTest::newRow("silence limit")
        << "getAccount" << getAccount << Fault::NeverAnswer << Kind::TimedOut << 0;
    QTest::newRow("deadline, sign-in dripped")
        << "getAccount" << getAccount << Fault::DripBody << Kind::TimedOut << 0;
    QTest::newRow("deadline, keyword list dripped")
        << "getKeywords" << getKeywords << Fault::DripBody << Kind::TimedOut << 0;
    QTest::newRow("HTTP 500") << "getAccount" << getAccount << Fault::Http500 << Kind::HttpStatus
                              << 500;
    QTest::newRow("HTTP 500 of a POST")
        << "addKeyword" << addKeyword << Fault::Http500 << Kind::HttpStatus << 500;
    QTest::newRow("garbage body") << "getAccount" << getAccount << Fault::GarbageBody
                                  << Kind::UnreadableAnswer << 0;
    QTest::newRow("garbage body of delKeyword")
        << "delKeyword" << delKeyword << Fault::GarbageBody << Kind::UnreadableAnswer << 0;
    QTest::newRow("truncated body")
        << "getAccount" << getAccount << Fault::TruncatedBody << Kind::UnreadableAnswer << 0;
    QTest::newRow("huge body") << "getAccount" << getAccount << Fault::HugeBody
                               << Kind::AnswerTooLarge << 0;
    QTest::newRow("huge body of a large answer")
        << "getResults" << getResults << Fault::HugeBody << Kind::AnswerTooLarge << 0;
}

void ApiClientFaultsTest::faultsKeepSecrets()
{
    QFETCH(QString, operation);
    QFETCH(Call, call);
    QFETCH(standin::Fault, fault);
    QFETCH(CallFault::Kind, kind);
    QFETCH(int, httpStatus);

    QVERIFY(m_client.service.setFault(operation, fault));
    // Only the stand-in's silence or its drip can reach these.
    m_client.network.setTimeoutMs(500);
    // With a 100 ms drip pause the 500 ms silence limit does not expire between pieces, so the
    // dripped rows end at 2000 ms. A service that stays silent ends at 500 ms. Both must give
    // TimedOut.
    m_client.network.setDeadlineMs(2000);
    PendingCallHolder holder;
    // The spies are attached before the call starts, so no announcement can be missed.
    QSignalSpy results(&holder, &PendingCallHolder::result);
    QSignalSpy faults(&holder, &PendingCallHolder::fault);
    QPointer<PendingCall> pending = call(*m_client.api);
    const Outcome outcome = await(holder, pending);
    verifyFault(outcome, kind, httpStatus);
    QTRY_VERIFY(pending.isNull()); // once gone, it can announce nothing more
    // Counted only after the call object is gone, so a second announcement or a late result would
    // show up here. One fault, no result and a holder that is no longer pending together mean the
    // call ended exactly once.
    QCOMPARE(faults.size(), 1);
    QCOMPARE(results.size(), 0);
    QVERIFY(!holder.lastResult().isValid());
    QVERIFY(!holder.isPending());
}

void ApiClientFaultsTest::certificateNotTrusted()
{
    NetworkAccess systemTrustOnly;
    OrvaneMobileAPI api(&systemTrustOnly, m_client.service.apiOrigin());
    PendingCallHolder loginResult;
    verifyFault(await(loginResult, api.getAccount(secretUser, secretPass)),
        CallFault::Kind::CertificateNotTrusted);
    // TLS is negotiated before any HTTP is sent, so a refused certificate means the user name and
    // password did not leave the app.
    QVERIFY(m_client.service.requests().isEmpty());
}

void ApiClientFaultsTest::addedAuthoritiesKeepTheSystemOnes_data()
{
    QTest::addColumn<QString>("expectedHost");

    QTest::newRow("read when first needed") << QString();
    QTest::newRow("read ahead for a public host") << "https://api.orvane.example";
    QTest::newRow("a loopback host reads none ahead") << "https://127.0.0.1:8443";
    QTest::newRow("plain http reads none ahead") << "http://www.orvane.example/feed/";
}

// Qt stops looking up the system's authorities once a configuration names its own.
void ApiClientFaultsTest::addedAuthoritiesKeepTheSystemOnes()
{
    QFETCH(QString, expectedHost);
    NetworkAccess network;
    QVERIFY(network.addCaCertificates(m_client.service.caCertificateFile()));
    // The first row passes an empty string and skips expectHost, which covers the case where
    // nothing announced the host beforehand.
    if (!expectedHost.isEmpty())
        network.expectHost(QUrl(expectedHost));
    const QList<QSslCertificate> added
        = QSslCertificate::fromPath(m_client.service.caCertificateFile());
    // Exactly one certificate is expected in the file, so checking the first one covers all that
    // was added.
    QCOMPARE(added.size(), 1);
    const QList<QSslCertificate> trusted = network.tlsConfiguration().caCertificates();
    QVERIFY(trusted.contains(added.first()));
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    // With an empty system list the loop below would pass without checking anything, so the test
    // needs a machine that has authorities installed.
    QVERIFY(!system.isEmpty());
    for (const QSslCertificate &authority : system)
        QVERIFY(trusted.contains(authority));
}

void ApiClientFaultsTest::checkApiOrigin_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("https") << "https://api.orvane.example" << true;
    QTest::newRow("https with a port") << "https://203.0.113.5:8443" << true;
    QTest::newRow("http, another host") << "http://api.orvane.example" << false;
    QTest::newRow("http, a private network") << "http://192.168.1.10:8080" << false;
    QTest::newRow("http, 127.0.0.1") << "http://127.0.0.1:8080" << true;
    QTest::newRow("http, elsewhere in 127/8") << "http://127.8.9.10" << true;
    QTest::newRow("http, ::1") << "http://[::1]:8080" << true;
    QTest::newRow("http, localhost") << "http://localhost:8080" << true;
    QTest::newRow("http, LOCALHOST") << "http://LOCALHOST" << true;
    QTest::newRow("http, a name that starts like loopback") << "http://127.0.0.1.example" << false;
    QTest::newRow("http, a name under localhost") << "http://localhost.example" << false;
    QTest::newRow("another scheme") << "ftp://127.0.0.1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no host") << "https:///api" << false;
}

void ApiClientFaultsTest::checkApiOrigin()
{
    QFETCH(QString, origin);
    QFETCH(bool, accepted);
    // checkApiOrigin returns something empty for an acceptable address, so isEmpty() is true
    // exactly when the origin is accepted.
    QCOMPARE(NetworkAccess::checkApiOrigin(QUrl(origin)).isEmpty(), accepted);
}

void ApiClientFaultsTest::insecureOriginSendsNothing()
{
    OrvaneMobileAPI api(&m_client.network, QUrl("http://api.orvane.example"));
    const QList<Call> calls {
        [](OrvaneMobileAPI &api) { return api.getKeywords(secretUser, secretPass, 0); },
        [](OrvaneMobileAPI &api) { return api.getResults("101", secretUser, secretPass); },
        [](OrvaneMobileAPI &api) {
            return api.addKeyword(secretUser, secretPass, "garden hose", 0, "en", "US");
        },
        [](OrvaneMobileAPI &api) { return api.getAccount(secretUser, secretPass); },
        [](OrvaneMobileAPI &api) {
            return api.delKeyword("105", secretUser, secretPass, "DELETE");
        },
    };
    // A new holder per call keeps the outcomes apart. The check after verifyFault is needed
    // because its macros leave only the helper, and the loop would otherwise go on after a
    // failure.
    for (const Call &call : calls) {
        // The fault comes later than the call returns, so a holder that takes the call at
        // once hears of it.
        PendingCallHolder holder;
        verifyFault(await(holder, call(api)), CallFault::Kind::InsecureAddress);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(m_client.service.requests().isEmpty());
}

void ApiClientFaultsTest::plainHttpOnLoopbackIsSent()
{
    // The stand-in's feed port speaks plain HTTP and records whatever it is sent.
    QUrl origin = m_client.service.feedUrl();
    // Dropping the feed's path leaves scheme, host and port, to which the API appends its own
    // path, as the last check shows.
    origin.setPath(QString());
    OrvaneMobileAPI api(&m_client.network, origin);
    PendingCallHolder loginResult;
    const Outcome outcome = await(loginResult, api.getAccount(seed::demoUser, seed::demoPassword));
    QVERIFY(outcome.arrived);
    // Whether the feed port gives a usable answer does not matter here. Any outcome except
    // InsecureAddress will do, since the recorded request is the proof that the call was sent.
    QVERIFY(!outcome.fault || outcome.fault->kind != CallFault::Kind::InsecureAddress);
    QCOMPARE(m_client.service.requests().size(), 1);
    QCOMPARE(m_client.service.requests().first().path, "/api.json/orvane/2/account");
}

void ApiClientFaultsTest::redirectNotFollowed_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");

    const QByteArray standIn = m_client.service.apiOrigin().toEncoded();
    const QByteArray withCredentials = "/api.json/orvane/2/account?user=demo&pass=demo-pass";
    QTest::newRow("302 to another origin") << 302 << standIn + withCredentials;
    QTest::newRow("301 to another origin") << 301 << standIn + withCredentials;
    QTest::newRow("308 to another origin") << 308 << standIn + withCredentials;
    // Followed on the same origin until Qt gives up.
    QTest::newRow("303 in a loop") << 303 << withCredentials;
}

// The service's answer says to look elsewhere: nothing is sent there, and the text says what
// happened without the address.
void ApiClientFaultsTest::redirectNotFollowed()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);

    RedirectingServer redirecting(status, location);
    OrvaneMobileAPI api(&m_client.network, redirecting.origin());
    PendingCallHolder loginResult;
    const Outcome outcome = await(loginResult, api.getAccount(secretUser, secretPass));
    verifyFault(outcome, CallFault::Kind::Redirected, status);
    // The status is available as a field of the fault, while the text stays the same for all four
    // rows.
    QCOMPARE(outcome.fault->text(),
        "The service sent the app to another address; the app did not follow.");
    QVERIFY(!outcome.fault->text().contains(QString::number(status)));
    QVERIFY(m_client.service.requests().isEmpty());
}

// Creates a QCoreApplication, which supplies the event loop that sockets and signals need without
// requiring a display.
QTEST_GUILESS_MAIN(ApiClientFaultsTest)
#include "tst_apiclient_faults.moc"
