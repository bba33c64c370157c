/*
 * Answers the keyword API from accounts held in memory. A request is matched to a route by method
 * and path, its form fields are decoded, and one handler per operation builds the JSON. Each
 * handler signs in first, and signing in is also what completes the researches that have become
 * due, so no timer runs and the state is current whenever a handler looks at it. Seeded and new
 * researches take their result uids from one shared counter.
 */
#include "KeywordService.h"

#include "HttpRequest.h"
#include "ResearchChoices.h"
#include "ResultGenerator.h"
#include "SeedData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace standin {

namespace {

constexpr QStringView apiPrefix = u"/api.json/orvane/2/";
constexpr int maxPhraseLength = 80;
constexpr int resultsOfNewResearch = 20;

// An empty operation means that no route matched; answer() turns that into a 404.
struct ApiRoute
{
    QString operation;
    QString keywordId; // from the path, as sent
};

ApiRoute routeOf(const HttpRequest &request)
{
    const QString path = request.path();
    if (!path.startsWith(apiPrefix))
        return {};
    // "/api.json/orvane/2/keywords/113/results" gives "keywords", "113", "results". A trailing
    // slash adds an empty part, so "account/" matches no route.
    const QStringList parts = path.mid(apiPrefix.size()).split('/');
    const bool get = request.method == "GET";
    if (parts == QStringList {"account"} && get)
        return {"getAccount", {}};
    if (parts == QStringList {"keywords"} && get)
        return {"getKeywords", {}};
    if (parts == QStringList {"keywords"} && request.method == "POST")
        return {"addKeyword", {}};
    if (parts.size() == 3 && parts[0] == "keywords" && parts[2] == "results" && get)
        return {"getResults", parts[1]};
    // Deletion travels as a GET that names the method it stands for.
    if (parts.size() == 2 && parts[0] == "keywords" && get
        && formValue(decodeForm(request.rawQuery()), u"REQUEST_METHOD") == "DELETE")
        return {"delKeyword", parts[1]};
    return {};
}

// The fields of the request: the query of a GET, the body of a form POST. Like the
// service's web server, a POST of any other content type yields no fields.
FormFields fieldsOf(const HttpRequest &request)
{
    if (request.method != "POST")
        return decodeForm(request.rawQuery());
    // Only the start is compared, in lower case, so a parameter such as "; charset=UTF-8" may
    // follow.
    const QByteArray contentType = request.header("Content-Type").toLower();
    if (!contentType.startsWith("application/x-www-form-urlencoded"))
        return {};
    return decodeForm(request.body);
}

// The error code travels in the body. The HTTP status stays 200 unless the caller passes another
// one to HttpResponse::json().
QJsonObject refusal(const QString &message, int errorCode)
{
    return {{"success", false}, {"errorMessage", message}, {"errorCode", errorCode}};
}

// A refused list still carries an array under "data", the same type as in a successful answer.
QJsonObject listRefusal(const QString &message, int errorCode)
{
    QJsonObject answer = refusal(message, errorCode);
    answer.insert("data", QJsonArray());
    return answer;
}

const QString wrongCredentials = "Wrong user name or password.";

// Groups and researches share this shape: a group has an empty keyword, a research an empty group
// name. The parent and the completion time are not sent.
QJsonObject toJson(const KeywordEntry &entry)
{
    return {{"uid", entry.uid}, {"keyword", entry.keyword}, {"group", entry.group},
        {"complete", entry.complete}};
}

QJsonObject toJson(const ResultRow &row)
{
    return {{"uid", row.uid}, {"icon", row.icon}, {"monthlysearches", row.monthlysearches},
        {"cpc", row.cpc}, {"niche", row.niche}, {"keyword", row.keyword},
        {"competition", row.competition}};
}

bool looksLikeWebsite(const QString &text)
{
    static const QRegularExpression website(
        R"(^(https?://)?[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+(/\S*)?$)");
    return website.match(text).hasMatch();
}

// "https://www.garden-tools.example/shop" becomes "garden tools": the phrase whose
// results a website research shows.
QString phraseOfWebsite(QString website)
{
    website.remove(QRegularExpression("^https?://")).remove(QRegularExpression("^www\\."));
    website = website.section('/', 0, 0).section('.', 0, 0);
    return website.replace('-', ' ');
}

} // namespace

// Seeding advances m_nextResultUid through the reference, so rows made later continue after the
// seeded ones. The clock counts from here, and completion times are measured on it.
KeywordService::KeywordService()
{
    m_accounts = seedAccounts(m_nextResultUid);
    m_clock.start();
}

void KeywordService::setLargeResearchResults(int count)
{
    // Setting the counter back gives the rows before the large research the same uids as at the
    // first seeding. Researches added or deleted since then are undone, and running ones wait to
    // be seen again.
    m_nextResultUid = firstResultUid;
    m_accounts = seedAccounts(m_nextResultUid, count);
    // Seeded researches keep their uids, so answers cached before would otherwise hide the new
    // rows.
    m_completeResults.clear();
}

// Looks at the route alone, so a request that answer() will refuse for its credentials or fields
// still has an operation name.
QString KeywordService::operationFor(const HttpRequest &request)
{
    return routeOf(request).operation;
}

HttpResponse KeywordService::answer(const HttpRequest &request)
{
    const ApiRoute route = routeOf(request);
    const FormFields fields = fieldsOf(request);
    if (route.operation == "getAccount")
        return HttpResponse::json(getAccount(fields));
    if (route.operation == "getKeywords")
        return HttpResponse::json(getKeywords(fields));
    if (route.operation == "getResults")
        return resultsAnswer(route.keywordId, fields);
    if (route.operation == "addKeyword")
        return HttpResponse::json(addKeyword(fields));
    if (route.operation == "delKeyword")
        return HttpResponse::json(delKeyword(route.keywordId, fields));
    // The one refusal here whose HTTP status is not 200.
    return HttpResponse::json(refusal("Unknown request.", 404), 404);
}

QJsonObject KeywordService::getAccount(const FormFields &fields)
{
    const Account *account = signIn(fields);
    if (!account)
        return refusal(wrongCredentials, 401);
    return {{"success", true}, {"errorMessage", ""},
        {"data",
            QJsonObject {{"forename", account->forename}, {"lastname", account->lastname},
                {"user", account->user}}}};
}

// Lists only the direct children of one group, in the order of the account's entries; a client
// descends by asking again with a subgroup's uid. A missing groupid means the root level.
QJsonObject KeywordService::getKeywords(const FormFields &fields)
{
    Account *account = signIn(fields);
    if (!account)
        return listRefusal(wrongCredentials, 401);
    const QString groupText = formValue(fields, u"groupid");
    bool ok = true;
    const int groupId = groupText.isEmpty() ? 0 : groupText.toInt(&ok);
    const bool groupExists = groupId == 0
        || std::any_of(account->entries.cbegin(), account->entries.cend(),
            [&](const KeywordEntry &e) { return e.uid == groupId && e.isGroup(); });
    // Text that is no number converts to 0, which would pass for the root level, so ok must be
    // checked as well.
    if (!ok || !groupExists)
        return listRefusal("No such group.", 404);

    QJsonArray data;
    for (KeywordEntry &entry : account->entries) {
        if (entry.parentId != groupId)
            continue;
        // Being listed is what starts a seeded running research. The entry is still sent as
        // incomplete, even with a duration of 0, because only the next sign-in completes it.
        startClock(entry);
        data.append(toJson(entry));
    }
    return {{"success", true}, {"data", data}};
}

QJsonObject KeywordService::getResults(const QString &keywordId, const FormFields &fields)
{
    Account *account = signIn(fields);
    if (!account)
        return listRefusal(wrongCredentials, 401);
    KeywordEntry *research = findResearch(*account, keywordId);
    if (!research)
        return listRefusal("No such research.", 404);
    if (!research->complete) {
        startClock(*research);
        return listRefusal("The research is still running.", 409);
    }
    QJsonArray data;
    // as_const keeps the loop from detaching the shared list.
    for (const ResultRow &row : std::as_const(research->results))
        data.append(toJson(row));
    return {{"success", true}, {"data", data}};
}

// Like a real service with a cache, a long list is served without being built anew each time.
HttpResponse KeywordService::resultsAnswer(const QString &keywordId, const FormFields &fields)
{
    // Signing in and finding the research come before the cache lookup, so wrong credentials or a
    // deleted research are refused even if an answer is stored. Refusals are not stored, since a
    // running research will answer differently later. The key is the research uid alone, so uids
    // must differ between accounts.
    Account *account = signIn(fields);
    const KeywordEntry *research = account ? findResearch(*account, keywordId) : nullptr;
    if (!research || !research->complete)
        return HttpResponse::json(getResults(keywordId, fields));
    auto cached = m_completeResults.constFind(research->uid);
    if (cached == m_completeResults.cend())
        cached = m_completeResults.insert(
            research->uid, HttpResponse::json(getResults(keywordId, fields)));
    return *cached;
}

QJsonObject KeywordService::addKeyword(const FormFields &fields)
{
    // Refusals carry uid 0, which no new research gets because their uids start at 1000.
    auto refuse = [](const QString &message, int errorCode) {
        QJsonObject answer = refusal(message, errorCode);
        answer.insert("uid", 0);
        return answer;
    };
    Account *account = signIn(fields);
    if (!account)
        return refuse(wrongCredentials, 401);
    if (account->plan == Account::Plan::NoNewResearches)
        return refuse("Your plan includes no new researches. Upgrade to start more.", 400);

    // Trims the ends and folds inner white space, so "  garden   tools " counts as "garden tools"
    // and blanks alone count as empty. The length limit applies to the result.
    const QString phrase = formValue(fields, u"phrase").simplified();
    const QString website = formValue(fields, u"website");
    if (phrase.isEmpty())
        return refuse("Please enter a seed phrase or a website.", 422);
    if (phrase.size() > maxPhraseLength)
        return refuse(
            QString("A seed phrase has at most %1 characters.").arg(maxPhraseLength), 422);
    // A missing field is a null string and is refused here too.
    if (website != "0" && website != "1")
        return refuse("Unknown kind of research.", 422);
    if (website == "1" && !looksLikeWebsite(phrase))
        return refuse("Please enter a website address such as www.example.com.", 422);
    const QString language = formValue(fields, u"language");
    const QString country = formValue(fields, u"country");
    if (language.isEmpty())
        return refuse("Please choose a language.", 422);
    if (!ResearchChoices::offered().hasLanguage(language))
        return refuse(
            "Researches are not offered in this language. Please choose another one.", 422);
    if (country.isEmpty())
        return refuse("Please choose a country.", 422);
    if (!ResearchChoices::offered().hasCountry(country))
        return refuse(
            "Researches are not offered for this country. Please choose another one.", 422);

    // Every check is done by now, so a refused request uses up no uid. The parent stays 0, which
    // puts the research at the root level.
    KeywordEntry research;
    research.uid = m_nextKeywordUid++;
    research.keyword = phrase;
    const QString resultsPhrase = website == "1" ? phraseOfWebsite(phrase) : phrase;
    // The results are made now and shown once the research completes.
    research.results = generateResults(resultsPhrase, resultsOfNewResearch, m_nextResultUid);
    // Must come before append(), which stores a copy.
    startClock(research);
    account->entries.append(research);
    return {{"success", true}, {"errorMessage", ""}, {"errorCode", 0}, {"uid", research.uid}};
}

QJsonObject KeywordService::delKeyword(const QString &keywordId, const FormFields &fields)
{
    Account *account = signIn(fields);
    if (!account)
        return refusal(wrongCredentials, 401);
    KeywordEntry *research = findResearch(*account, keywordId);
    if (!research)
        return refusal("No such research.", 404);
    // Copied because removeIf() shifts and destroys entries while the predicate runs, so research
    // must not be read there.
    const int uid = research->uid;
    account->entries.removeIf([uid](const KeywordEntry &e) { return e.uid == uid; });
    return {{"success", true}};
}

// The pointer leads into m_accounts and holds until the accounts are seeded again. Only the
// account that matches has its due researches completed.
Account *KeywordService::signIn(const FormFields &fields)
{
    const QString user = formValue(fields, u"user");
    const QString password = formValue(fields, u"pass");
    for (Account &account : m_accounts) {
        if (account.user == user && account.password == password) {
            completeDueResearches(account);
            return &account;
        }
    }
    return nullptr;
}

// Null for an id that is no number, for an unknown uid and for the uid of a group, so groups can
// be neither deleted nor asked for results. The pointer holds until the account's entries change.
KeywordEntry *KeywordService::findResearch(Account &account, const QString &keywordId)
{
    bool ok = false;
    const int uid = keywordId.toInt(&ok);
    if (!ok)
        return nullptr;
    for (KeywordEntry &entry : account.entries) {
        if (entry.uid == uid && !entry.isGroup())
            return &entry;
    }
    return nullptr;
}

// Only the first call has an effect. With 20000 ms, a research first seen at 5000 completes at
// 25000; seeing it again at 9000 or changing the duration does not move that.
void KeywordService::startClock(KeywordEntry &research)
{
    if (!research.isGroup() && !research.complete && research.completesAtMs < 0)
        research.completesAtMs = nowMs() + m_researchDuration.count();
}

void KeywordService::completeDueResearches(Account &account)
{
    for (KeywordEntry &entry : account.entries) {
        if (entry.isGroup() || entry.complete || entry.completesAtMs < 0
            || nowMs() < entry.completesAtMs)
            continue;
        entry.complete = true;
        // Seeded running researches have no rows until now. Those from addKeyword() keep theirs,
        // which for a website were made from the derived phrase and not from the address in
        // keyword.
        if (entry.results.isEmpty())
            entry.results = generateResults(entry.keyword, resultsOfNewResearch, m_nextResultUid);
    }
}

} // namespace standin
