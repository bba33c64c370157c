// The news feed client against the stand-in's feed over plain HTTP on 127.0.0.1: the request
// it sends, the decoded answer in the pending-call holder, and every way a call can fail
// arriving as a fault with no answer.

#include "EntityDump.h"
#include "FeedFixtures.h"
#include "FeedService.h"
#include "StandInService.h"
#include "core/datamodel/Entity.h"
#include "core/datamodel/ObservableList.h"
#include "core/network/NetworkAccess.h"
#include "core/network/PendingCallHolder.h"
#include "news/client/BraskRSS.h"
#include "news/client/FeedDecoder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using standin::Fault;

Q_DECLARE_METATYPE(standin::Fault)
Q_DECLARE_METATYPE(CallFault::Kind)

namespace {

// The fault a feed read from a file ends in (the stand-in serves only its own feeds); nothing
// when the call gave an answer or did not end.
std::optional<CallFault> faultOfFeedFile(const QByteArray &xml)
{
    QTemporaryFile file;
    if (!file.open() || file.write(xml) != xml.size())
        return std::nullopt;
    file.close();
    NetworkAccess network;
    BraskRSS client(&network, QUrl::fromLocalFile(file.fileName()));
    PendingCallHolder getDataResult;
    QSignalSpy faults(&getDataResult, &PendingCallHolder::fault);
    getDataResult.hold(client.getData());
    if (!faults.wait(10000) || getDataResult.lastResult().isValid())
        return std::nullopt;
    return faults.at(0).at(0).value<CallFault>();
}

} // namespace

class FeedCallsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void getDataAnswersWithTheFeed();
    void failuresArriveAsFaults_data();
    void failuresArriveAsFaults();
    void feedPastTheEntityBudgetArrivesAsTooLarge();
    void largeFeedArrivesAsItsBytesDecode();
    void flawLateInALargeFeedArrivesAsUnreadable();

private:
    standin::StandInService m_service;
};

void FeedCallsTest::initTestCase()
{
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

void FeedCallsTest::init()
{
    m_service.clearFaults();
    m_service.clearRequests();
}

void FeedCallsTest::getDataAnswersWithTheFeed()
{
    NetworkAccess network;
    BraskRSS client(&network, m_service.feedUrl());
    PendingCallHolder getDataResult;
    QSignalSpy results(&getDataResult, &PendingCallHolder::result);

    getDataResult.hold(client.getData());
    QVERIFY(results.wait());

    const datamodel::Entity *feed = datamodel::entityFromVariant(getDataResult.lastResult());
    QVERIFY(feed);
    QCOMPARE(feed->entityClass().typeName(), "valueObjects.GetRssResponse");
    const datamodel::Entity *channel
        = datamodel::entityFromVariant(feed->value(QStringLiteral("channel")));
    QVERIFY(channel);
    QFile served(QStringLiteral(":/standin/feed.xml"));
    QVERIFY(served.open(QIODevice::ReadOnly));
    const datamodel::ObservableList *items
        = datamodel::listFromVariant(channel->value(QStringLiteral("item")));
    QVERIFY(items);
    QCOMPARE(items->size(), served.readAll().count("<item>"));

    const QList<standin::RecordedRequest> requests = m_service.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].operation, "getData");
    QCOMPARE(requests[0].method, "GET");
    QCOMPARE(requests[0].path, "/feed/");
    QVERIFY(requests[0].rawQuery.isEmpty());
    QVERIFY(requests[0].body.isEmpty());
}

void FeedCallsTest::failuresArriveAsFaults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<CallFault::Kind>("kind");
    QTest::addColumn<int>("httpStatus");

    QTest::newRow("never answers") << Fault::NeverAnswer << CallFault::Kind::TimedOut << 0;
    QTest::newRow("HTTP 500") << Fault::Http500 << CallFault::Kind::HttpStatus << 500;
    QTest::newRow("garbage body") << Fault::GarbageBody << CallFault::Kind::UnreadableAnswer << 0;
    // The answer began (status 200) and broke off.
    QTest::newRow("truncated body")
        << Fault::TruncatedBody << CallFault::Kind::UnreadableAnswer << 0;
    QTest::newRow("huge body") << Fault::HugeBody << CallFault::Kind::AnswerTooLarge << 0;
    QTest::newRow("connection closed")
        << Fault::RefuseConnection << CallFault::Kind::NoConnection << 0;
}

void FeedCallsTest::failuresArriveAsFaults()
{
    QFETCH(Fault, fault);
    QFETCH(CallFault::Kind, kind);
    QFETCH(int, httpStatus);
    QVERIFY(m_service.setFault(QStringLiteral("getData"), fault));

    NetworkAccess network;
    network.setTimeoutMs(400);
    BraskRSS client(&network, m_service.feedUrl());
    PendingCallHolder getDataResult;
    QSignalSpy results(&getDataResult, &PendingCallHolder::result);
    QSignalSpy faults(&getDataResult, &PendingCallHolder::fault);

    getDataResult.hold(client.getData());
    QVERIFY(faults.wait(10000));

    const CallFault reported = faults.at(0).at(0).value<CallFault>();
    QCOMPARE(reported.kind, kind);
    QCOMPARE(reported.httpStatus, httpStatus);
    QCOMPARE(results.size(), 0);
    QVERIFY(!getDataResult.lastResult().isValid());
    QVERIFY(!getDataResult.isPending());
}

// A million empty items: 7 MB on the wire, far more as entities. The whole path (client,
// pending call, decoder) ends in the too-large fault; the feed comes from a file, as the
// stand-in serves only its own feed.
void FeedCallsTest::feedPastTheEntityBudgetArrivesAsTooLarge()
{
    const std::optional<CallFault> fault = faultOfFeedFile(FeedFixtures::emptyItems(1000000));
    QVERIFY(fault);
    QCOMPARE(fault->kind, CallFault::Kind::AnswerTooLarge);
}

// The answer's body is read from the reply at its size and dropped before the answer goes
// out: the thousand items that arrive are those of the bytes that were sent, every text whole.
void FeedCallsTest::largeFeedArrivesAsItsBytesDecode()
{
    const QString path = QString::fromLatin1(standin::FeedService::largeFeedPath);
    const datamodel::EntityPtr expected = FeedDecoder::decode(standin::FeedService::document(path));
    QVERIFY(expected);

    NetworkAccess network;
    BraskRSS client(&network, m_service.feedUrl().resolved(QUrl(path)));
    PendingCallHolder getDataResult;
    QSignalSpy results(&getDataResult, &PendingCallHolder::result);
    getDataResult.hold(client.getData());
    QVERIFY(results.wait(10000));

    const datamodel::Entity *feed = datamodel::entityFromVariant(getDataResult.lastResult());
    QVERIFY(feed);
    const datamodel::Entity *channel
        = datamodel::entityFromVariant(feed->value(QStringLiteral("channel")));
    QVERIFY(channel);
    QCOMPARE(datamodel::listFromVariant(channel->value(QStringLiteral("item")))->size(),
        standin::FeedService::largeFeedItems);
    QCOMPARE(dumpEntity(*feed), dumpEntity(*expected));
}

// A large feed that arrives whole but breaks its markup near its end fails as unreadable, after
// the decoder has made most of its entities.
void FeedCallsTest::flawLateInALargeFeedArrivesAsUnreadable()
{
    QByteArray xml = FeedFixtures::generatedFeed(1000);
    const qsizetype lastTitle = xml.lastIndexOf("</title>");
    QVERIFY(lastTitle > xml.size() * 9 / 10);
    xml.replace(lastTitle, 8, "</titel>");
    const std::optional<CallFault> fault = faultOfFeedFile(xml);
    QVERIFY(fault);
    QCOMPARE(fault->kind, CallFault::Kind::UnreadableAnswer);
}

QTEST_GUILESS_MAIN(FeedCallsTest)
#include "tst_feedclient_calls.moc"
