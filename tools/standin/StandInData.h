#pragma once

// The accounts and notable entries of the stand-in's seed data.
namespace standin::seed {

// The account with the full set of groups and researches.
inline constexpr char demoUser[] = "demo";
inline constexpr char demoPassword[] = "demo-pass";
// An account whose plan refuses addKeyword with errorCode 400.
inline constexpr char limitedUser[] = "starter";
inline constexpr char limitedPassword[] = "starter-pass";
// An account with no researches and no groups at all.
inline constexpr char newcomerUser[] = "newcomer";
inline constexpr char newcomerPassword[] = "newcomer-pass";

// Groups of the demo account: Gardening > Vegetables > Tomatoes, Travel, and an empty one.
inline constexpr int gardeningGroupId = 10;
inline constexpr int vegetablesGroupId = 11;
inline constexpr int tomatoesGroupId = 12;
inline constexpr int herbsGroupId = 13; // holds exactly one research, a running one
inline constexpr int travelGroupId = 20;
inline constexpr int emptyGroupId = 30;

// Researches of the demo account.
inline constexpr int showcaseResearchId = 101; // every icon and rating image, odd values
inline constexpr int largeResearchId = 102; // 10,000 results
inline constexpr int noResultResearchId = 103; // first result "no result"
inline constexpr int emptyResearchId = 104; // completed with no results at all (in Travel)
inline constexpr int runningRootResearchId = 105;
inline constexpr int secondRunningRootResearchId = 106;
inline constexpr int ampersandResearchId = 107; // "salt & pepper grinder"
inline constexpr int accentedResearchId = 108; // "café crème brûlée"
inline constexpr int runningTomatoesResearchId = 115; // running, three groups deep
inline constexpr int runningTravelResearchId = 117;
inline constexpr int runningHerbsResearchId = 118; // alone in Herbs

inline constexpr int largeResearchResultCount = 10000;
// The most the large research can be given (--large-results): with its answer's own entity
// it is the most entities an answer may hold.
inline constexpr int largeResearchMaxResults = 99999;

} // namespace standin::seed
