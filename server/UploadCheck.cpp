/*
 * Decides whether a CGI query is an acceptable score upload from the game. CheckGameIdentity
 * checks three fixed identity fields. IsUploadQuery tells an upload from a list request by the
 * presence of any upload field. CheckUpload requires all eight upload fields and then checks them
 * in a fixed order: the text fields, the score, the time, the mouse setting, the statistics
 * against the score, and the checksum last. The first failed check's reason is returned. Otherwise
 * the verdict carries the parsed ScoreEntry.
 */
#include "server/UploadCheck.h"

#include <array>
#include <charconv>

#include "highscore/ScoreProof.h"
#include "server/GameRules.h"

namespace {

// Both IsUploadQuery and CheckUpload use this list, so a field added here is both detected and
// required.
constexpr std::array<const char*, 8> UploadFields = {"my_name",  "my_score", "date",  "time",
                                                     "checksum", "comment",  "stats", "mouseacc"};

// A decimal integer exactly as the game writes it with "%i" or "%u": no sign
// for non-negative values, no leading zeros, no other characters.
template <typename T> std::optional<T> ParseCanonical(std::string_view strText) {
    T nValue{};
    const char* pEnd = strText.data() + strText.size();
    // For an unsigned T, from_chars already rejects a leading '-'.
    const auto [pStop, error] = std::from_chars(strText.data(), pEnd, nValue);
    if (error != std::errc() || pStop != pEnd || strText.empty())
        return std::nullopt;
    const bool bNegative = strText.front() == '-';
    const std::string_view strDigits = bNegative ? strText.substr(1) : strText;
    // "42" and "0" pass. "042", "-0" and "-" fail, and "+42" already failed in from_chars.
    if (strDigits.empty() || (strDigits.size() > 1 && strDigits.front() == '0') ||
        (bNegative && nValue == 0))
        return std::nullopt;
    return nValue;
}

// Text the game's query cleaning leaves as it is: the game never sends
// anything else, and only such text comes back unchanged through the game's
// reply decoding.
bool IsCleanText(const std::string& strText) {
    // CleanQueryText changes its argument in place, so it works on a copy. The text is clean when
    // cleaning leaves it the same.
    std::string strCleaned = strText;
    CleanQueryText(strCleaned);
    return strCleaned == strText;
}

struct GameCounts {
    std::array<int, TargetKindCount> m_nAppeared{};
    std::array<int, TargetKindCount> m_nKilled{};
    int m_nBirdsAppeared = 0;
    int m_nBirdsShot = 0;
    int m_nShots = 0;
};

// Reads the statistics text back into counts; only text that the game's own
// BuildStats would write from those counts is accepted.
std::optional<GameCounts> ParseStats(const std::string& strStats) {
    // The size cap is checked before any parsing.
    if (strStats.size() > MaxStatsBytes)
        return std::nullopt;
    const char* p = strStats.data();
    const char* const pEnd = p + strStats.size();
    auto number = [&](int& nOut) {
        // from_chars skips no spaces and accepts no '+'. p moves forward only after a successful
        // parse.
        const auto [pStop, error] = std::from_chars(p, pEnd, nOut);
        if (error != std::errc() || nOut < 0)
            return false;
        p = pStop;
        return true;
    };
    auto expect = [&](char c) {
        if (p == pEnd || *p != c)
            return false;
        ++p;
        return true;
    };
    auto pair = [&](int& nFirst, int& nSecond) {
        return number(nFirst) && expect('(') && number(nSecond) && expect(')');
    };

    GameCounts counts;
    // Expects TargetKindCount pairs written as N(M), then the bird pair, then the shot count, with
    // nothing left over.
    for (int nKind = 0; nKind < TargetKindCount; ++nKind) {
        if (!pair(counts.m_nAppeared[nKind], counts.m_nKilled[nKind]))
            return std::nullopt;
    }
    if (!pair(counts.m_nBirdsAppeared, counts.m_nBirdsShot) || !number(counts.m_nShots) ||
        p != pEnd)
        return std::nullopt;
    // Round-tripping through BuildStats refuses forms this parser accepts but the game never
    // writes, such as leading zeros.
    if (BuildStats(counts.m_nAppeared, counts.m_nKilled, counts.m_nBirdsAppeared,
                   counts.m_nBirdsShot, counts.m_nShots) != strStats)
        return std::nullopt;
    return counts;
}

// Why the counts cannot come from one game that scored nScore, or empty.
std::string CheckCounts(const GameCounts& counts, int nScore) {
    // nPointsPossible is the most the kills can score. For example, two kills of a kind worth 10
    // points and one kill of a kind worth 50 allow at most 70.
    int nTargets = 0;
    int nKills = 0;
    int nPointsPossible = 0;
    for (int nKind = 0; nKind < TargetKindCount; ++nKind) {
        // The per-kind checks keep every term bounded by MaxTargetsPerGame before it is added to
        // the sums.
        if (counts.m_nKilled[nKind] > counts.m_nAppeared[nKind])
            return "stats: more kills than appearances";
        if (counts.m_nAppeared[nKind] > MaxTargetsPerGame)
            return "stats: more targets than a game can show";
        nTargets += counts.m_nAppeared[nKind];
        nKills += counts.m_nKilled[nKind];
        nPointsPossible += counts.m_nKilled[nKind] * PointsForKind[nKind];
    }
    if (nTargets > MaxTargetsPerGame)
        return "stats: more targets than a game can show";
    if (counts.m_nBirdsAppeared > MaxBirdsPerGame)
        return "stats: more birds than a game can show";
    if (counts.m_nBirdsShot > counts.m_nBirdsAppeared)
        return "stats: more birds shot than appeared";
    if (counts.m_nShots > MaxShotsPerGame)
        return "stats: more shots than a game allows";
    // Each kill needs at least one shot.
    if (nKills > counts.m_nShots)
        return "stats: more hits than shots";
    if (nScore > nPointsPossible)
        return "score: higher than the kills allow";
    return {};
}

// The refusal's entry is left default.
UploadVerdict Refuse(std::string strReason) {
    UploadVerdict verdict;
    verdict.m_strReason = std::move(strReason);
    return verdict;
}

} // namespace

std::string CheckGameIdentity(const QueryParams& params) {
    static constexpr std::array<std::pair<const char*, const char*>, 3> Identity = {{
        {"game_title", "pelltor"},
        {"game_author", "qv"},
        {"return_type", "PLAIN"},
    }};
    // Values are compared exactly and case-sensitively. For each field, absence is reported before
    // a wrong value, in array order.
    for (const auto& [pName, pValue] : Identity) {
        const auto it = params.find(pName);
        if (it == params.end())
            return std::string("missing field ") + pName;
        if (it->second != pValue)
            return std::string(pName) + " must be " + pValue;
    }
    return {};
}

bool IsUploadQuery(const QueryParams& params) {
    for (const char* pName : UploadFields) {
        // One field is enough, so a partial upload is refused by CheckUpload instead of being
        // served as a list request.
        if (params.contains(pName))
            return true;
    }
    return false;
}

UploadVerdict CheckUpload(const QueryParams& params, int64_t nNow) {
    for (const char* pName : UploadFields) {
        if (!params.contains(pName))
            return Refuse(std::string("missing field ") + pName);
    }
    ScoreEntry entry;
    // find cannot fail here because presence was checked above.
    entry.m_strName = params.find("my_name")->second;
    entry.m_strDate = params.find("date")->second;
    entry.m_strComment = params.find("comment")->second;
    entry.m_strStats = params.find("stats")->second;

    // Length limits count bytes.
    if (entry.m_strName.empty() || entry.m_strName.size() > MaxNameBytes)
        return Refuse("my_name: must be 1 to 30 bytes");
    if (!IsCleanText(entry.m_strName))
        return Refuse("my_name: holds a character the game never sends");
    if (entry.m_strComment.size() > MaxCommentBytes)
        return Refuse("comment: must be at most 50 bytes");
    if (!IsCleanText(entry.m_strComment))
        return Refuse("comment: holds a character the game never sends");
    if (entry.m_strDate.size() > MaxDateBytes)
        return Refuse("date: must be at most 40 bytes");
    if (!IsCleanText(entry.m_strDate))
        return Refuse("date: holds a character the game never sends");

    // The score is parsed before the statistics because CheckCounts compares the kills against it.
    const auto nScore = ParseCanonical<int>(params.find("my_score")->second);
    if (!nScore)
        return Refuse("my_score: not a decimal number");
    if (*nScore < 1 || *nScore > MaxGameScore)
        return Refuse("my_score: must be 1 to " + std::to_string(MaxGameScore));
    entry.m_nScore = *nScore;

    const auto nTime = ParseCanonical<uint32_t>(params.find("time")->second);
    if (!nTime)
        return Refuse("time: not a decimal number");
    // Widening to int64_t before the comparison keeps the window of MaxClockSkew on each side of
    // nNow from wrapping around.
    if (static_cast<int64_t>(*nTime) < nNow - MaxClockSkew ||
        static_cast<int64_t>(*nTime) > nNow + MaxClockSkew)
        return Refuse("time: more than a day away from the server's clock");
    entry.m_nTime = *nTime;

    const auto nMouseAcc = ParseCanonical<int>(params.find("mouseacc")->second);
    if (!nMouseAcc)
        return Refuse("mouseacc: not a decimal number");
    if (*nMouseAcc < 0 || *nMouseAcc > MaxMouseAcc)
        return Refuse("mouseacc: must be 0 to 6");
    entry.m_nMouseAcc = *nMouseAcc;

    const std::optional<GameCounts> counts = ParseStats(entry.m_strStats);
    if (!counts)
        return Refuse("stats: not in the game's statistics form");
    if (std::string strWhy = CheckCounts(*counts, entry.m_nScore); !strWhy.empty())
        return Refuse(std::move(strWhy));

    const auto nChecksum = ParseCanonical<uint32_t>(params.find("checksum")->second);
    if (!nChecksum)
        return Refuse("checksum: not a decimal number");
    // The proof value covers the name, score, date, time and comment only, so stats and mouseacc
    // are checked above but are not bound by the checksum.
    if (*nChecksum != ComputeProofValue(entry.m_strName, entry.m_nScore, entry.m_strDate,
                                        entry.m_nTime, entry.m_strComment))
        return Refuse("checksum: does not match the upload");
    entry.m_nChecksum = *nChecksum;

    UploadVerdict verdict;
    verdict.m_entry = std::move(entry);
    return verdict;
}
