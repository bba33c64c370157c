#pragma once

#include "Account.h"
#include "FormEncoding.h"
#include "HttpResponse.h"

#include <QElapsedTimer>
#include <QHash>
#include <chrono>

namespace standin {

struct HttpRequest;

// The keyword research JSON API: the accounts with their groups, researches and results,
// held in memory. Running researches complete a set time after they were first seen.
class KeywordService
{
public:
    KeywordService();

    void setResearchDuration(std::chrono::milliseconds duration) { m_researchDuration = duration; }
    // Starts again from the seed data, the large research with this many results.
    void setLargeResearchResults(int count);

    // getKeywords, getResults, addKeyword, getAccount or delKeyword; empty for anything else.
    static QString operationFor(const HttpRequest &request);
    // Carries out the request and answers it; refusals are JSON answers with status 200.
    HttpResponse answer(const HttpRequest &request);

private:
    QJsonObject getAccount(const FormFields &fields);
    QJsonObject getKeywords(const FormFields &fields);
    QJsonObject getResults(const QString &keywordId, const FormFields &fields);
    HttpResponse resultsAnswer(const QString &keywordId, const FormFields &fields);
    QJsonObject addKeyword(const FormFields &fields);
    QJsonObject delKeyword(const QString &keywordId, const FormFields &fields);

    // The account of the credentials, with its due researches completed; null if refused.
    Account *signIn(const FormFields &fields);
    KeywordEntry *findResearch(Account &account, const QString &keywordId);
    void startClock(KeywordEntry &research);
    void completeDueResearches(Account &account);
    qint64 nowMs() const { return m_clock.elapsed(); }

    QList<Account> m_accounts;
    // The answers of completed researches by uid: they never change, so they are made once.
    QHash<int, HttpResponse> m_completeResults;
    QElapsedTimer m_clock;
    std::chrono::milliseconds m_researchDuration {20000};
    int m_nextKeywordUid = 1000;
    static constexpr int firstResultUid = 100000;
    int m_nextResultUid = firstResultUid;
};

} // namespace standin
