#include "StandInService.h"

#include "FeedService.h"
#include "HttpConnection.h"
#include "HttpRequest.h"
#include "HttpServer.h"
#include "KeywordService.h"
#include "LoopbackCertificates.h"
#include "StandInData.h"

#include <QTemporaryDir>
#include <QTimer>

namespace standin {

namespace {

// Neither JSON nor XML, nor valid UTF-8.
constexpr char garbageBytes[] = "\x1f\x8b\x08\x00 <<{{ garbled \xff\xfe ]]>";
// The explicit length keeps the zero byte inside the literal, where a length found by strlen would
// stop after three bytes; the minus 1 drops the terminator.
const QByteArray garbage = QByteArray(garbageBytes, sizeof(garbageBytes) - 1).repeated(8);

const QByteArray errorPage = "<html><head><title>500 Internal Server Error</title></head>"
                             "<body><h1>Internal Server Error</h1></body></html>\n";

QUrl loopbackUrl(const QString &scheme, quint16 port, const QString &path = {})
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost("127.0.0.1");
    url.setPort(port);
    url.setPath(path);
    return url;
}

} // namespace

StandInService::StandInService(QObject *parent)
    : QObject(parent)
    , m_keywords(std::make_unique<KeywordService>())
{ }

// Defined here because the unique_ptr members need the complete types to delete them. Members go
// in reverse order of declaration: the servers first, then the KeywordService they draw answers
// from, and the temporary folder last.
StandInService::~StandInService() = default;

void StandInService::setStateDirectory(const QString &folder)
{
    m_stateDirectory = folder;
}

bool StandInService::start(quint16 apiPort, quint16 feedPort)
{
    // The QTemporaryDir is kept as a member because its destructor deletes the folder; a local one
    // would take the certificates with it when start() returns.
    if (m_stateDirectory.isEmpty()) {
        m_temporaryDir = std::make_unique<QTemporaryDir>();
        if (!m_temporaryDir->isValid()) {
            m_error = "Cannot create a temporary folder: " + m_temporaryDir->errorString();
            return false;
        }
        m_stateDirectory = m_temporaryDir->path();
    }
    LoopbackCertificates certificates;
    if (!certificates.generate(m_stateDirectory)) {
        m_error = certificates.errorString();
        return false;
    }
    m_caCertificateFile = certificates.caCertificateFile();

    m_apiServer = std::make_unique<HttpServer>(certificates.serverConfiguration());
    m_feedServer = std::make_unique<HttpServer>(std::nullopt);
    // Both handlers are connected before either port opens, so no request can arrive without a
    // receiver.
    connect(
        m_apiServer.get(), &HttpServer::requestReceived, this, &StandInService::handleApiRequest);
    connect(
        m_feedServer.get(), &HttpServer::requestReceived, this, &StandInService::handleFeedRequest);
    if (!m_apiServer->listen(apiPort)) {
        m_error = "API port: " + m_apiServer->errorString();
        return false;
    }
    if (!m_feedServer->listen(feedPort)) {
        m_error = "Feed port: " + m_feedServer->errorString();
        return false;
    }
    return true;
}

QUrl StandInService::apiOrigin() const
{
    // Asks the server for its port instead of remembering the argument of start(), which may have
    // been 0.
    return m_apiServer ? loopbackUrl("https", m_apiServer->port()) : QUrl();
}

QUrl StandInService::feedUrl() const
{
    return m_feedServer ? loopbackUrl("http", m_feedServer->port(), FeedService::feedPath) : QUrl();
}

QString StandInService::caCertificateFile() const
{
    return m_caCertificateFile;
}

QString StandInService::stateDirectory() const
{
    return m_stateDirectory;
}

QStringList StandInService::operations()
{
    // deliver() finds a fault by the name that operationFor() returned, so a name here must be
    // spelled exactly as it is there.
    return {"getKeywords", "getResults", "addKeyword", "getAccount", "delKeyword", "getData"};
}

bool StandInService::setFault(const QString &operation, Fault fault)
{
    if (!operations().contains(operation))
        return false;
    // An operation has one fault at a time: a second call replaces the first, and Fault::None
    // restores the normal answer.
    m_faults.insert(operation, fault);
    return true;
}

void StandInService::setCannedAnswer(const QString &operation, const QByteArray &jsonBody)
{
    if (jsonBody.isEmpty())
        m_cannedAnswers.remove(operation);
    else
        m_cannedAnswers.insert(operation, jsonBody);
}

void StandInService::clearFaults()
{
    m_faults.clear();
}

void StandInService::setResearchDuration(std::chrono::milliseconds duration)
{
    m_keywords->setResearchDuration(duration);
}

bool StandInService::setLargeResearchResults(int count)
{
    // A refused count, such as 0 or 100000, leaves the earlier one in force.
    if (count < 1 || count > seed::largeResearchMaxResults)
        return false;
    m_keywords->setLargeResearchResults(count);
    return true;
}

int StandInService::acceptedConnections() const
{
    return m_apiServer ? m_apiServer->acceptedConnections() : 0;
}

int StandInService::acceptedFeedConnections() const
{
    return m_feedServer ? m_feedServer->acceptedConnections() : 0;
}

int StandInService::abandonedAnswers() const
{
    return (m_apiServer ? m_apiServer->abandonedAnswers() : 0)
        + (m_feedServer ? m_feedServer->abandonedAnswers() : 0);
}

void StandInService::handleApiRequest(HttpConnection *connection, const HttpRequest &request)
{
    const QString operation = KeywordService::operationFor(request);
    record(operation, request);
    // A canned operation never reaches m_keywords, so a canned addKeyword starts no research. The
    // bytes are captured by value: an answer held back by SlowAnswer keeps its body even if the
    // canned answer is changed meanwhile.
    if (const QByteArray canned = m_cannedAnswers.value(operation); !canned.isEmpty()) {
        deliver(connection, operation, [canned] {
            return HttpResponse {200, "application/json; charset=utf-8", canned};
        });
        return;
    }
    // The request is captured by copy because SlowAnswer calls this function after the handler,
    // and the reference it was given, are done with.
    deliver(connection, operation, [this, request] { return m_keywords->answer(request); });
}

void StandInService::handleFeedRequest(HttpConnection *connection, const HttpRequest &request)
{
    const QString operation = FeedService::operationFor(request);
    record(operation, request);
    deliver(connection, operation, [request] { return FeedService::answer(request); });
}

void StandInService::record(const QString &operation, const HttpRequest &request)
{
    // Recorded before any fault is applied, so requests that are dropped or left unanswered are
    // listed too. The list grows until clearRequests().
    m_requests.append(RecordedRequest {operation, QString::fromLatin1(request.method),
        request.path(), request.rawQuery(), decodeForm(request.rawQuery()), request.body,
        request.header("Content-Type")});
}

void StandInService::deliver(HttpConnection *connection, const QString &operation,
    const std::function<HttpResponse()> &answer)
{
    switch (m_faults.value(operation, Fault::None)) {
    case Fault::None:
        connection->respond(answer());
        return;
    // Takes effect once the request has been received and recorded; the operation itself is not
    // carried out.
    case Fault::RefuseConnection:
        connection->drop();
        return;
    case Fault::NeverAnswer:
        return; // the connection stays open until the client gives up
    case Fault::Http500:
        connection->respond({500, "text/html; charset=utf-8", errorPage});
        return;
    // The operation is really carried out, and its status and content type are kept; only the body
    // is replaced.
    case Fault::GarbageBody: {
        HttpResponse response = answer();
        response.body = garbage;
        connection->respond(response);
        return;
    }
    case Fault::TruncatedBody:
        connection->respondTruncated(answer());
        return;
    // Pads with trailing spaces, which JSON and XML both permit, so the body is oversized but
    // still well formed. At the default of 20,971,520 bytes, a body of 1,520 gets 20,970,000
    // spaces; one already long enough is sent as it is.
    case Fault::HugeBody: {
        HttpResponse response = answer();
        if (response.body.size() < m_hugeBodySize)
            response.body.append(QByteArray(m_hugeBodySize - response.body.size(), ' '));
        connection->respond(response);
        return;
    }
    // The operation runs when the delay ends, not when the request arrives, so the answer shows
    // the data as it is by then. Other requests are served in the meantime.
    case Fault::SlowAnswer:
        // The timer dies with the connection if the client leaves first.
        QTimer::singleShot(
            m_slowAnswerDelay, connection, [connection, answer] { connection->respond(answer()); });
        return;
    case Fault::DripBody:
        connection->respondDripping(answer(), m_dripPause);
        return;
    }
}

} // namespace standin
