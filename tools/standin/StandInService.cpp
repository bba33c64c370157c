#include "StandInService.h"

#include "FeedService.h"
#include "HttpConnection.h"
#include "HttpRequest.h"
#include "HttpServer.h"
#include "KeywordService.h"
#include "LoopbackCertificates.h"

#include <QTemporaryDir>
#include <QTimer>

namespace standin {

namespace {

// Neither JSON nor XML, nor valid UTF-8.
constexpr char garbageBytes[] = "\x1f\x8b\x08\x00 <<{{ garbled \xff\xfe ]]>";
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
    , keywords_(std::make_unique<KeywordService>())
{ }

StandInService::~StandInService() = default;

void StandInService::setStateDirectory(const QString &folder)
{
    stateDirectory_ = folder;
}

bool StandInService::start(quint16 apiPort, quint16 feedPort)
{
    if (stateDirectory_.isEmpty()) {
        temporaryDir_ = std::make_unique<QTemporaryDir>();
        if (!temporaryDir_->isValid()) {
            error_ = "Cannot create a temporary folder: " + temporaryDir_->errorString();
            return false;
        }
        stateDirectory_ = temporaryDir_->path();
    }
    LoopbackCertificates certificates;
    if (!certificates.generate(stateDirectory_)) {
        error_ = certificates.errorString();
        return false;
    }
    caCertificateFile_ = certificates.caCertificateFile();

    apiServer_ = std::make_unique<HttpServer>(certificates.serverConfiguration());
    feedServer_ = std::make_unique<HttpServer>(std::nullopt);
    connect(
        apiServer_.get(), &HttpServer::requestReceived, this, &StandInService::handleApiRequest);
    connect(
        feedServer_.get(), &HttpServer::requestReceived, this, &StandInService::handleFeedRequest);
    if (!apiServer_->listen(apiPort)) {
        error_ = "API port: " + apiServer_->errorString();
        return false;
    }
    if (!feedServer_->listen(feedPort)) {
        error_ = "Feed port: " + feedServer_->errorString();
        return false;
    }
    return true;
}

QUrl StandInService::apiOrigin() const
{
    return apiServer_ ? loopbackUrl("https", apiServer_->port()) : QUrl();
}

QUrl StandInService::feedUrl() const
{
    return feedServer_ ? loopbackUrl("http", feedServer_->port(), FeedService::feedPath) : QUrl();
}

QString StandInService::caCertificateFile() const
{
    return caCertificateFile_;
}

QString StandInService::stateDirectory() const
{
    return stateDirectory_;
}

QStringList StandInService::operations()
{
    return {"getKeywords", "getResults", "addKeyword", "getAccount", "delKeyword", "getData"};
}

bool StandInService::setFault(const QString &operation, Fault fault)
{
    if (!operations().contains(operation))
        return false;
    faults_.insert(operation, fault);
    return true;
}

void StandInService::clearFaults()
{
    faults_.clear();
}

void StandInService::setResearchDuration(std::chrono::milliseconds duration)
{
    keywords_->setResearchDuration(duration);
}

int StandInService::acceptedConnections() const
{
    return apiServer_ ? apiServer_->acceptedConnections() : 0;
}

int StandInService::acceptedFeedConnections() const
{
    return feedServer_ ? feedServer_->acceptedConnections() : 0;
}

void StandInService::handleApiRequest(HttpConnection *connection, const HttpRequest &request)
{
    const QString operation = KeywordService::operationFor(request);
    record(operation, request);
    deliver(connection, operation, [this, request] { return keywords_->answer(request); });
}

void StandInService::handleFeedRequest(HttpConnection *connection, const HttpRequest &request)
{
    const QString operation = FeedService::operationFor(request);
    record(operation, request);
    deliver(connection, operation, [request] { return FeedService::answer(request); });
}

void StandInService::record(const QString &operation, const HttpRequest &request)
{
    requests_.append(RecordedRequest {operation, QString::fromLatin1(request.method),
        request.path(), request.rawQuery(), decodeForm(request.rawQuery()), request.body,
        request.header("Content-Type")});
}

void StandInService::deliver(HttpConnection *connection, const QString &operation,
    const std::function<HttpResponse()> &answer)
{
    switch (faults_.value(operation, Fault::None)) {
    case Fault::None:
        connection->respond(answer());
        return;
    case Fault::RefuseConnection:
        connection->drop();
        return;
    case Fault::NeverAnswer:
        return; // the connection stays open until the client gives up
    case Fault::Http500:
        connection->respond({500, "text/html; charset=utf-8", errorPage});
        return;
    case Fault::GarbageBody: {
        HttpResponse response = answer();
        response.body = garbage;
        connection->respond(response);
        return;
    }
    case Fault::TruncatedBody:
        connection->respondTruncated(answer());
        return;
    case Fault::HugeBody: {
        HttpResponse response = answer();
        if (response.body.size() < hugeBodySize_)
            response.body.append(QByteArray(hugeBodySize_ - response.body.size(), ' '));
        connection->respond(response);
        return;
    }
    case Fault::SlowAnswer:
        // The timer dies with the connection if the client leaves first.
        QTimer::singleShot(
            slowAnswerDelay_, connection, [connection, answer] { connection->respond(answer()); });
        return;
    }
}

} // namespace standin
