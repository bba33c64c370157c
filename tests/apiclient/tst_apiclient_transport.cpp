// How calls share the network and one holder: connection reuse, calls made while the added
// authorities are still being read, overlapping calls on one holder, calls whose screen has
// gone, the silence limit and the total deadline, and the pause before a fault that repeats the
// one before.

#include "StandInClient.h"
#include "StandInData.h"
#include "core/datamodel/ObservableList.h"
#include "core/network/ApiAnswers.h"
#include "core/network/PendingCall.h"
#include "core/valueObjects/GetKeywordsResponse.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

namespace seed = standin::seed;
using namespace std::chrono_literals;
Q_DECLARE_METATYPE(standin::Fault)

class ApiClientTransportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sequentialCallsShareOneConnection();
    void callsWaitForTheAuthoritiesBeingRead();
    void callsWaitForTheTlsLibrary();
    void newestCallWins_data();
    void newestCallWins();
    void callOfAClosedScreenIsAborted();
    void timeLimit_data();
    void timeLimit();
    void deadline_data();
    void deadline();
    void aRepeatedFaultIsToldAfterAPause();

private:
    StandInClient m_client;
};

namespace {

// The uid of the first row of a getKeywords answer: tells the answers of two groups apart.
int firstUid(const QVariant &answer)
{
    const auto keywords = answerAs<valueObjects::GetKeywordsResponse>(answer);
    if (!keywords || !keywords->data() || keywords->data()->isEmpty())
        return -1;
    return keywords->data()->entityAt(0)->value("uid").toInt();
}

} // namespace

void ApiClientTransportTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.service.errorString()));
}

void ApiClientTransportTest::init()
{
    m_client.service.clearFaults();
    m_client.service.clearRequests();
    m_client.network.setTimeoutMs(NetworkAccess::defaultTimeoutMs);
    m_client.network.setDeadlineMs(NetworkAccess::defaultDeadlineMs);
}

void ApiClientTransportTest::sequentialCallsShareOneConnection()
{
    NetworkAccess network;
    QVERIFY(network.addCaCertificates(m_client.service.caCertificateFile()));
    OrvaneMobileAPI api(&network, m_client.service.apiOrigin());
    const int connectionsBefore = m_client.service.acceptedConnections();
    PendingCallHolder getKeywordsResult;
    for (int i = 0; i < 20; ++i) {
        const Outcome outcome
            = await(getKeywordsResult, api.getKeywords(seed::demoUser, seed::demoPassword, 0));
        QVERIFY(outcome.arrived && !outcome.fault);
    }
    QCOMPARE(m_client.service.requests().size(), 20);
    QCOMPARE(m_client.service.acceptedConnections() - connectionsBefore, 1);
}

// The authorities of a file are read on a thread while the app starts. A call made meanwhile is
// sent once they are in: sent before, it would fail as untrusted. A call given up while it
// waits is never sent. The reading here ends when the test says.
void ApiClientTransportTest::callsWaitForTheAuthoritiesBeingRead()
{
    QSemaphore readingMayEnd;
    const QString file = m_client.service.caCertificateFile();
    NetworkAccess network;
    network.setDeadlineMs(10000);
    network.startAddingCaCertificates([&readingMayEnd, file] {
        readingMayEnd.acquire();
        return NetworkAccess::readCaCertificates(file);
    });
    QSignalSpy read(&network, &NetworkAccess::caCertificatesRead);
    OrvaneMobileAPI api(&network, m_client.service.apiOrigin());
    PendingCallHolder waiting;
    QSignalSpy answers(&waiting, &PendingCallHolder::result);
    QSignalSpy faults(&waiting, &PendingCallHolder::fault);
    waiting.hold(api.getAccount(seed::demoUser, seed::demoPassword));
    delete api.getKeywords(seed::demoUser, seed::demoPassword, 0);
    PendingCallHolder tooLate;
    QSignalSpy tooLateFaults(&tooLate, &PendingCallHolder::fault);
    network.setDeadlineMs(200);
    tooLate.hold(api.getKeywords(seed::demoUser, seed::demoPassword, 0));

    QTRY_COMPARE(tooLateFaults.size(), 1);
    QCOMPARE(tooLateFaults.first().first().value<CallFault>().kind, CallFault::Kind::TimedOut);
    QVERIFY(answers.isEmpty() && faults.isEmpty());
    QVERIFY(read.isEmpty());

    readingMayEnd.release();
    QTRY_COMPARE(read.size(), 1);
    QTRY_COMPARE(answers.size(), 1);
    QVERIFY(faults.isEmpty());
    QCOMPARE(m_client.service.requests().size(), 1);
    QCOMPARE(m_client.service.requests().first().operation, "getAccount");
}

// The first https call has the TLS library loaded on a thread of its own and goes out once it
// is; the calls made meanwhile follow it.
void ApiClientTransportTest::callsWaitForTheTlsLibrary()
{
    NetworkAccess network;
    QVERIFY(network.addCaCertificates(m_client.service.caCertificateFile()));
    OrvaneMobileAPI api(&network, m_client.service.apiOrigin());
    PendingCallHolder first;
    PendingCallHolder second;
    QSignalSpy secondAnswers(&second, &PendingCallHolder::result);
    second.hold(api.getKeywords(seed::demoUser, seed::demoPassword, 0));
    const Outcome outcome = await(first, api.getAccount(seed::demoUser, seed::demoPassword));
    QVERIFY(outcome.arrived && !outcome.fault);
    QTRY_COMPARE(secondAnswers.size(), 1);
}

void ApiClientTransportTest::newestCallWins_data()
{
    QTest::addColumn<bool>("olderIsSlow");

    QTest::newRow("the older call answers last") << true;
    QTest::newRow("the older call answers first") << false;
}

// Two loads of the keyword list overlap on one holder: only the newer one is announced, and
// kept, whichever answer comes in first.
void ApiClientTransportTest::newestCallWins()
{
    QFETCH(bool, olderIsSlow);
    const auto slowDelay = 600ms;
    m_client.service.setSlowAnswerDelay(slowDelay);
    OrvaneMobileAPI &api = *m_client.api;
    PendingCallHolder getKeywordsResult;
    QSignalSpy results(&getKeywordsResult, &PendingCallHolder::result);
    QSignalSpy faults(&getKeywordsResult, &PendingCallHolder::fault);

    // The fault applies to requests as they arrive, so each call waits until its request has.
    auto sendArrived = [&](int group, bool slow) {
        m_client.service.setFault(
            "getKeywords", slow ? standin::Fault::SlowAnswer : standin::Fault::None);
        const qsizetype before = m_client.service.requests().size();
        getKeywordsResult.hold(api.getKeywords(seed::demoUser, seed::demoPassword, group));
        return QTest::qWaitFor([&] { return m_client.service.requests().size() > before; });
    };
    QVERIFY(sendArrived(0, olderIsSlow));
    QVERIFY(sendArrived(seed::gardeningGroupId, !olderIsSlow));

    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 5000);
    QTest::qWait(int(slowDelay.count()) + 300); // room for the other answer to come in
    QCOMPARE(results.size(), 1);
    QCOMPARE(faults.size(), 0);
    QCOMPARE(firstUid(results.first().first()), seed::vegetablesGroupId);
    QCOMPARE(firstUid(getKeywordsResult.lastResult()), seed::vegetablesGroupId);
    QVERIFY(!getKeywordsResult.isPending());
}

// The screen has closed: its holder, and the call with it, are gone before the answer. The
// reply is aborted, so the service sees the connection close under its answer, and nothing
// is announced, then or when the answer would have come.
void ApiClientTransportTest::callOfAClosedScreenIsAborted()
{
    m_client.service.setSlowAnswerDelay(300ms);
    m_client.service.setFault("getResults", standin::Fault::SlowAnswer);
    const int abandonedBefore = m_client.service.abandonedAnswers();
    auto *getResultsResult = new PendingCallHolder;
    QPointer<PendingCall> call = m_client.api->getResults(
        QString::number(seed::showcaseResearchId), seed::demoUser, seed::demoPassword);
    int announced = 0;
    QObject listener;
    connect(call, &PendingCall::answered, &listener, [&] { ++announced; });
    connect(call, &PendingCall::failed, &listener, [&] { ++announced; });
    getResultsResult->hold(call);
    QTRY_COMPARE(m_client.service.requests().size(), 1);

    delete getResultsResult;
    QVERIFY(call.isNull());
    QTRY_COMPARE(m_client.service.abandonedAnswers(), abandonedBefore + 1);
    QTest::qWait(600); // past the time the answer would have been sent
    QCOMPARE(announced, 0);

    // The connection pool is still good for the next call.
    m_client.service.clearFaults();
    PendingCallHolder next;
    const Outcome outcome
        = await(next, m_client.api->getAccount(seed::demoUser, seed::demoPassword));
    QVERIFY(outcome.arrived && !outcome.fault);
}

void ApiClientTransportTest::timeLimit_data()
{
    QTest::addColumn<standin::Fault>("behaviour");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<bool>("timedOut");

    QTest::newRow("no answer within the limit") << standin::Fault::NeverAnswer << 400 << true;
    QTest::newRow("a slow answer within the limit") << standin::Fault::SlowAnswer << 3000 << false;
}

void ApiClientTransportTest::timeLimit()
{
    QFETCH(standin::Fault, behaviour);
    QFETCH(int, limitMs);
    QFETCH(bool, timedOut);

    QCOMPARE(NetworkAccess().timeoutMs(), 30000);
    m_client.service.setSlowAnswerDelay(300ms);
    m_client.service.setFault("getAccount", behaviour);
    m_client.network.setTimeoutMs(limitMs);
    PendingCallHolder loginResult;
    const Outcome outcome
        = await(loginResult, m_client.api->getAccount(seed::demoUser, seed::demoPassword));
    QVERIFY(outcome.arrived);
    QCOMPARE(outcome.fault.has_value(), timedOut);
    if (timedOut)
        QCOMPARE(outcome.fault->kind, CallFault::Kind::TimedOut);
}

void ApiClientTransportTest::deadline_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<standin::Fault>("behaviour");
    QTest::addColumn<bool>("timedOut");

    using standin::Fault;
    QTest::newRow("sign-in, body dripped") << "getAccount" << Fault::DripBody << true;
    QTest::newRow("keyword list, body dripped") << "getKeywords" << Fault::DripBody << true;
    QTest::newRow("sign-in, usual answer") << "getAccount" << Fault::None << false;
    QTest::newRow("keyword list, usual answer") << "getKeywords" << Fault::None << false;
}

// A body that trickles in a byte at a time never falls silent for long, so only the total
// deadline ends the call: aborted, and announced once as timed out.
void ApiClientTransportTest::deadline()
{
    QFETCH(QString, operation);
    QFETCH(standin::Fault, behaviour);
    QFETCH(bool, timedOut);

    QCOMPARE(NetworkAccess().deadlineMs(), 30000);
    // Each byte well within the silence limit, the whole answer far beyond the deadline.
    m_client.service.setDripPause(200ms);
    m_client.service.setFault(operation, behaviour);
    m_client.network.setDeadlineMs(1500);
    const int abandonedBefore = m_client.service.abandonedAnswers();

    OrvaneMobileAPI &api = *m_client.api;
    QPointer<PendingCall> call = operation == "getAccount"
        ? api.getAccount(seed::demoUser, seed::demoPassword)
        : api.getKeywords(seed::demoUser, seed::demoPassword, 0);
    PendingCallHolder holder;
    QSignalSpy results(&holder, &PendingCallHolder::result);
    QSignalSpy faults(&holder, &PendingCallHolder::fault);
    const Outcome outcome = await(holder, call);
    QVERIFY(outcome.arrived);
    QCOMPARE(outcome.fault.has_value(), timedOut);
    if (timedOut) {
        QCOMPARE(outcome.fault->kind, CallFault::Kind::TimedOut);
        QCOMPARE(outcome.fault->text(), "The service did not answer in time.");
        QTRY_COMPARE(m_client.service.abandonedAnswers(), abandonedBefore + 1);
    } else {
        QVERIFY(outcome.answer.isValid());
    }

    QTRY_VERIFY(call.isNull()); // once gone, it can announce nothing more
    QCOMPARE(results.size() + faults.size(), 1);
    QVERIFY(!holder.isPending());
    QCOMPARE(m_client.service.requests().size(), 1);
    QCOMPARE(m_client.service.abandonedAnswers(), abandonedBefore + (timedOut ? 1 : 0));
}

// A user who tries again must see the attempt: a call held after a fault, failing at once, is
// told only after a pause, and pending until then. After an answer a fault is told at once,
// and a fault held back for a call that a newer one superseded is never told.
void ApiClientTransportTest::aRepeatedFaultIsToldAfterAPause()
{
    const CallFault refused {CallFault::Kind::NoConnection};
    PendingCallHolder holder;
    QSignalSpy faults(&holder, &PendingCallHolder::fault);
    const auto failedAfter = [&](PendingCall *call) {
        QElapsedTimer clock;
        clock.start();
        faults.clear();
        holder.hold(call);
        return faults.wait(10000) ? clock.elapsed() : -1;
    };

    QVERIFY(await(holder, m_client.api->getAccount(seed::demoUser, seed::demoPassword))
                .answer.isValid());
    const qint64 afterAnswer = failedAfter(new PendingCall(refused));
    QVERIFY(afterAnswer >= 0);
    QVERIFY2(afterAnswer < PendingCallHolder::repeatedFaultMs / 2,
        qPrintable(QString::number(afterAnswer)));

    faults.clear();
    holder.hold(new PendingCall(refused));
    QTest::qWait(50); // the fault itself is back by now
    QVERIFY(faults.isEmpty());
    QVERIFY(holder.isPending());
    // Superseded while held back: only the newer call's fault is told.
    const qint64 repeated = failedAfter(new PendingCall(refused));
    QVERIFY2(repeated >= PendingCallHolder::repeatedFaultMs * 9 / 10,
        qPrintable(QString::number(repeated)));
    QVERIFY(!holder.isPending());
    QVERIFY(!faults.wait(PendingCallHolder::repeatedFaultMs * 2));
}

QTEST_GUILESS_MAIN(ApiClientTransportTest)
#include "tst_apiclient_transport.moc"
