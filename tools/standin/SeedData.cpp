/*
 * Builds the accounts the service starts with: one with nested groups and researches in each
 * state, one whose plan allows no new researches, and one with no entries. AccountBuilder appends
 * the entries, and every result row takes its uid from a counter passed by reference through all
 * the functions. The order of the calls therefore fixes both the listing order and the uids.
 */
#include "SeedData.h"

#include "ResultGenerator.h"
#include "StandInData.h"

#include <QStringList>
#include <array>

namespace standin {

namespace {

using namespace seed;

// Ratings that fall into each of the five levels 0, 25, 50, 75 and 100, band edges included.
const std::array<QList<int>, 5> ratingsByLevel = {{
    {0, 12, -12, 7},
    {13, 25, 37},
    {38, 50, 62},
    {63, 75, 87},
    {88, 100, 112},
}};

// Ratings whose levels (125, -25, ...) name no rating image.
const QList<std::pair<int, int>> outOfRangeRatings
    = {{113, 50}, {-13, 75}, {150, -40}, {-100, 250}};

// There are 29 keywords, one per row: 25 for the pairs of rating levels and 4 for the out-of-range
// ratings. Removing one would drop a case from the end.
const QStringList showcaseKeywords = {
    "keyword research tool",
    "free keyword research tool",
    "keyword planner",
    "long tail keywords",
    "keyword difficulty checker",
    "seo keyword finder",
    "keyword generator",
    "niche keyword ideas",
    "keyword competition analysis",
    "search volume checker",
    "best keyword tool",
    "keyword research for video",
    "keyword research for shops",
    "local keyword research",
    "keyword tracking",
    "competitor keywords",
    "related keywords finder",
    "keyword suggestions",
    "keyword research tutorial",
    "keyword research course",
    "low competition keywords",
    "high volume keywords",
    "keyword clustering",
    "keyword mapping template",
    "keyword density",
    "question keywords",
    "seasonal keywords",
    "keyword research checklist",
    "keyword research api",
};

// Besides "icon_ruby" and "icon_key", values that must show the blank icon.
const QStringList showcaseIcons = {"icon_ruby", "icon_key", "icon_blank", "", "Icon_Key"};
// As long as the keyword list, so each value appears once. It includes the values around 1000 and
// the largest 32-bit int.
const QList<int> showcaseSearches = {
    0,
    10,
    90,
    999,
    1000,
    1001,
    12345,
    123456,
    1000000,
    2147483647,
    480,
    2400,
    33100,
    74000,
    110,
    260,
    5400,
    9900,
    14800,
    40,
    720,
    1300,
    201000,
    70,
    320,
    8100,
    590,
    1600,
    22200,
};
const QStringList showcaseCpcs = {"1.25", "0.85", "12.00", "0.05", "3.40", "0.00", "27.90"};

// One row for each of the 25 rating images, then the out-of-range ratings.
QList<ResultRow> showcaseResults(int &nextUid)
{
    QList<ResultRow> rows;
    for (int i = 0; i < int(showcaseKeywords.size()); ++i) {
        ResultRow row;
        row.uid = nextUid++;
        row.keyword = showcaseKeywords[i];
        row.icon = showcaseIcons[i % showcaseIcons.size()];
        row.monthlysearches = showcaseSearches[i % showcaseSearches.size()];
        row.cpc = showcaseCpcs[i % showcaseCpcs.size()];
        if (i < 25) {
            // i / 5 picks the niche level and i % 5 the competition level, so 25 rows cover every
            // pair. Row 13 has levels 2 and 3: niche 50 (13 % 3 is 1) and competition 87 (2 % 3 is
            // 2). Each level spans five rows in either direction, enough to use every value in its
            // list.
            const QList<int> &niches = ratingsByLevel[i / 5];
            const QList<int> &competitions = ratingsByLevel[i % 5];
            row.niche = niches[i % niches.size()];
            row.competition = competitions[i / 5 % competitions.size()];
        } else {
            // Rows 25 to 28 take one pair each, niche first. The 4 is the length of
            // outOfRangeRatings and must follow it.
            std::tie(row.niche, row.competition) = outOfRangeRatings[(i - 25) % 4];
        }
        rows.append(row);
    }
    return rows;
}

// A completed research that found nothing can hold this single marker row, in contrast to one with
// an empty list.
QList<ResultRow> noResultMarker(int &nextUid)
{
    return {ResultRow {nextUid++, "icon_blank", 0, "0.00", 0, "no result", 0}};
}

// Holds references, so the account and the counter must outlive it. Neither uids nor parents are
// checked: an entry whose parent is no group of the account would not be listed.
class AccountBuilder
{
public:
    AccountBuilder(Account &account, int &nextResultUid)
        : m_account(account)
        , m_nextResultUid(nextResultUid)
    { }

    // The name must not be empty, because that is what tells a group from a research.
    void group(int uid, int parentId, const QString &name)
    {
        m_account.entries.append(KeywordEntry {uid, parentId, name, {}, false, -1, {}});
    }
    // Has no rows and no completion time; KeywordService sets the time when the research is first
    // seen and makes the rows when it completes.
    void running(int uid, int parentId, const QString &phrase)
    {
        m_account.entries.append(KeywordEntry {uid, parentId, {}, phrase, false, -1, {}});
    }
    // Makes the rows from the phrase, then hands them to the overload that takes a finished list.
    void complete(int uid, int parentId, const QString &phrase, int resultCount)
    {
        complete(uid, parentId, phrase, generateResults(phrase, resultCount, m_nextResultUid));
    }
    void complete(int uid, int parentId, const QString &phrase, const QList<ResultRow> &results)
    {
        m_account.entries.append(KeywordEntry {uid, parentId, {}, phrase, true, -1, results});
    }

private:
    Account &m_account;
    int &m_nextResultUid;
};

Account demoAccount(int &nextResultUid, int largeResults)
{
    Account account {demoUser, demoPassword, "Dana", "Demo", Account::Plan::Full, {}};
    AccountBuilder add(account, nextResultUid);
    add.group(gardeningGroupId, 0, "Gardening");
    add.group(travelGroupId, 0, "Travel");
    add.group(emptyGroupId, 0, "Archive");
    // These rows come before the large research, so their uids do not depend on largeResults;
    // those of the generated rows after it do.
    add.complete(showcaseResearchId, 0, "keyword research tool", showcaseResults(nextResultUid));
    add.complete(largeResearchId, 0, "running shoes", largeResults);
    add.complete(noResultResearchId, 0, "zxqv purple teapot", noResultMarker(nextResultUid));
    add.running(runningRootResearchId, 0, "home espresso machine");
    add.complete(ampersandResearchId, 0, "salt & pepper grinder", 16);
    add.complete(accentedResearchId, 0, "café crème brûlée", 12);
    add.running(secondRunningRootResearchId, 0, "standing desk");

    // Three levels deep: Tomatoes and Herbs lie in Vegetables, which lies in Gardening.
    add.group(vegetablesGroupId, gardeningGroupId, "Vegetables");
    add.complete(111, gardeningGroupId, "organic fertilizer", 24);
    add.complete(112, gardeningGroupId, "compost bin", 19);
    add.group(tomatoesGroupId, vegetablesGroupId, "Tomatoes");
    add.complete(113, vegetablesGroupId, "raised bed vegetable garden", 31);
    add.complete(114, tomatoesGroupId, "heirloom tomato seeds", 22);
    add.running(runningTomatoesResearchId, tomatoesGroupId, "tomato blight");
    add.group(herbsGroupId, vegetablesGroupId, "Herbs");
    add.running(runningHerbsResearchId, herbsGroupId, "basil varieties");

    add.complete(116, travelGroupId, "cheap flights to lisbon", 27);
    // Already complete, so no rows are generated for it later and its results stay an empty list.
    add.complete(emptyResearchId, travelGroupId, "qwertyuiop asdfgh", QList<ResultRow>());
    add.running(runningTravelResearchId, travelGroupId, "weekend trips europe");
    return account;
}

// The plan makes addKeyword() refuse, but the existing researches can still be listed, and the
// running one completes as usual.
Account limitedAccount(int &nextResultUid)
{
    Account account {
        limitedUser, limitedPassword, "Sam", "Starter", Account::Plan::NoNewResearches, {}};
    AccountBuilder add(account, nextResultUid);
    add.complete(201, 0, "vegan recipes", 18);
    add.group(40, 0, "Ideas");
    add.complete(202, 40, "meal prep", 14);
    add.running(203, 40, "sourdough starter");
    return account;
}

} // namespace

// A user who signed up and has not started a research yet.
Account newcomerAccount()
{
    return {newcomerUser, newcomerPassword, "Nico", "Newcomer", Account::Plan::Full, {}};
}

QList<Account> seedAccounts(int &nextResultUid, int largeResults)
{
    // A braced list is evaluated from left to right, so the accounts draw their uids in this order
    // on every platform; function arguments would not guarantee that.
    return {
        demoAccount(nextResultUid, largeResults), limitedAccount(nextResultUid), newcomerAccount()};
}

} // namespace standin
