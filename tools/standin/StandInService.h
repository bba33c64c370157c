#pragma once

#include "Fault.h"
#include "RecordedRequest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

class QTemporaryDir;

namespace standin {

class HttpConnection;
class HttpServer;
class KeywordService;
struct HttpRequest;
struct HttpResponse;

// Stand-in of the keyword research service (JSON over HTTPS) and of the maker's news feed
// (RSS over HTTP), both on 127.0.0.1, with the seed data of StandInData.h held in memory.
// Runs on the thread that creates it; every instance starts from the same data.
class StandInService : public QObject
{
    Q_OBJECT

public:
    explicit StandInService(QObject *parent = nullptr);
    ~StandInService() override;

    // Where the certificates are made; by default a temporary folder removed with the
    // service. Set before start().
    void setStateDirectory(const QString &folder);
    // Makes the certificates and listens; port 0 lets the system choose.
    bool start(quint16 apiPort = 0, quint16 feedPort = 0);
    QString errorString() const { return m_error; }

    QUrl apiOrigin() const; // https://127.0.0.1:PORT
    QUrl feedUrl() const; // http://127.0.0.1:PORT/feed/
    QString caCertificateFile() const;
    QString stateDirectory() const;

    // The operations that faults apply to: getKeywords, getResults, addKeyword, getAccount,
    // delKeyword (the API) and getData (the feed).
    static QStringList operations();
    // False for an unknown operation.
    bool setFault(const QString &operation, Fault fault);
    void clearFaults();
    // Answers an operation with this JSON body instead of carrying it out (an empty body
    // ends that); faults still apply to it.
    void setCannedAnswer(const QString &operation, const QByteArray &jsonBody);
    void setSlowAnswerDelay(std::chrono::milliseconds delay) { m_slowAnswerDelay = delay; }
    void setHugeBodySize(qsizetype bytes) { m_hugeBodySize = bytes; }
    void setDripPause(std::chrono::milliseconds pause) { m_dripPause = pause; }

    // How long after it is first seen (listed, asked for or started) a running research
    // completes; 20 s unless set.
    void setResearchDuration(std::chrono::milliseconds duration);
    // How many results the large research holds (1 to seed::largeResearchMaxResults; 10,000
    // unless set); false for another number. Set before the first request.
    bool setLargeResearchResults(int count);

    // Every request received on either port, oldest first.
    QList<RecordedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // Connections accepted on the API port (TLS handshake completed) and on the feed port.
    int acceptedConnections() const;
    int acceptedFeedConnections() const;
    // Requests on either port whose client hung up before it had the whole answer (a client
    // that gave up on a call, or aborted it).
    int abandonedAnswers() const;

private:
    void handleApiRequest(HttpConnection *connection, const HttpRequest &request);
    void handleFeedRequest(HttpConnection *connection, const HttpRequest &request);
    void record(const QString &operation, const HttpRequest &request);
    void deliver(HttpConnection *connection, const QString &operation,
        const std::function<HttpResponse()> &answer);

    std::unique_ptr<QTemporaryDir> m_temporaryDir;
    QString m_stateDirectory;
    QString m_caCertificateFile;
    std::unique_ptr<KeywordService> m_keywords;
    std::unique_ptr<HttpServer> m_apiServer;
    std::unique_ptr<HttpServer> m_feedServer;
    QHash<QString, Fault> m_faults;
    QHash<QString, QByteArray> m_cannedAnswers;
    std::chrono::milliseconds m_slowAnswerDelay {3000};
    std::chrono::milliseconds m_dripPause {1000};
    qsizetype m_hugeBodySize = 20 * 1024 * 1024;
    QList<RecordedRequest> m_requests;
    QString m_error;
};

} // namespace standin
