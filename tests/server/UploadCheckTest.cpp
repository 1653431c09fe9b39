/*
 * Tests CheckUpload, which takes an upload's query parameters and the current time and returns
 * either the checked entry or a reason for refusing it. It also tests CheckGameIdentity and
 * IsUploadQuery. Each case starts from ValidEntry and UploadParams, changes one thing and inspects
 * the verdict. Accepted entries must come back field for field as sent, and refused ones must give
 * a one-line reason. Paired refusal and edge cases pin limits from both sides, such as a 30-byte
 * name passing and a 31-byte name failing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "highscore/ScoreProof.h"
#include "server/GameRules.h"
#include "server/ServerTestSupport.h"
#include "server/UploadCheck.h"

namespace {

constexpr int64_t Now = 1'797'300'000; // a moment in December 2026

// Gives every target kind the same count, for building statistics with BuildStats.
std::array<int, TargetKindCount> Counts(int nValue) {
    std::array<int, TargetKindCount> counts{};
    counts.fill(nValue);
    return counts;
}

TEST(UploadCheck, AcceptsTheGameUploadUnchanged) {
    // The name mixes lone bytes above 127, markup and punctuation, all of which must come back
    // byte for byte.
    ScoreEntry entry = ValidEntry(Now, std::string("\xc5sa \xe9 <b>\"'_=+;:"), 40);
    // Comment, date and mouse acceleration are set to the largest values the refusal cases leave
    // allowed: 50 bytes, 40 bytes and 6.
    entry.m_strComment = std::string(50, '\xfe');
    entry.m_strDate = std::string(40, 'D');
    entry.m_nMouseAcc = 6;
    const QueryParams params = UploadParams(entry);
    const UploadVerdict verdict = CheckUpload(params, Now);
    ASSERT_TRUE(verdict.m_entry) << verdict.m_strReason;
    EXPECT_EQ(verdict.m_entry->m_strName, entry.m_strName);
    EXPECT_EQ(verdict.m_entry->m_strComment, entry.m_strComment);
    EXPECT_EQ(verdict.m_entry->m_strDate, entry.m_strDate);
    EXPECT_EQ(verdict.m_entry->m_nScore, 40);
    EXPECT_EQ(verdict.m_entry->m_nTime, entry.m_nTime);
    EXPECT_EQ(verdict.m_entry->m_nMouseAcc, 6);
    EXPECT_EQ(verdict.m_entry->m_strStats, entry.m_strStats);
    EXPECT_EQ(verdict.m_entry->m_nChecksum, ComputeProofValue(entry.m_strName, 40, entry.m_strDate,
                                                              entry.m_nTime, entry.m_strComment));
    // The proof must also equal the decimal text that was sent in the query.
    EXPECT_EQ(std::to_string(verdict.m_entry->m_nChecksum), params.at("checksum"));
}

// Each case changes one thing in a valid upload; the proof value is computed
// afterwards (unless the case changes it), so only the named rule can refuse.
struct RefusalCase {
    const char* pWhat;
    std::function<void(ScoreEntry&)> fnEntry;
    std::function<void(QueryParams&)> fnParams;
};

TEST(UploadCheck, RefusesEachBrokenRule) {
    // These helpers turn new statistics, one parameter's new value, or a parameter's removal into
    // a case's edit. param and drop act on the query after the proof is computed, so their changes
    // are never re-proved.
    auto stats = [](std::array<int, TargetKindCount> nAppeared,
                    std::array<int, TargetKindCount> nKilled, int nBirds, int nBirdsShot,
                    int nShots) {
        return [=](ScoreEntry& entry) {
            entry.m_strStats = BuildStats(nAppeared, nKilled, nBirds, nBirdsShot, nShots);
        };
    };
    auto param = [](const char* pName, std::string strValue) {
        return [=](QueryParams& params) { params[pName] = strValue; };
    };
    auto drop = [](const char* pName) { return [=](QueryParams& params) { params.erase(pName); }; };
    const RefusalCase cases[] = {
        {"empty name", [](ScoreEntry& e) { e.m_strName.clear(); }, nullptr},
        {"31-byte name", [](ScoreEntry& e) { e.m_strName.assign(31, 'n'); }, nullptr},
        {"name with &", [](ScoreEntry& e) { e.m_strName = "a&b"; }, nullptr},
        {"name with %", [](ScoreEntry& e) { e.m_strName = "100%"; }, nullptr},
        {"name with NUL", [](ScoreEntry& e) { e.m_strName = std::string("a\0b", 3); }, nullptr},
        {"name with tab", [](ScoreEntry& e) { e.m_strName = "a\tb"; }, nullptr},
        {"51-byte comment", [](ScoreEntry& e) { e.m_strComment.assign(51, 'c'); }, nullptr},
        {"comment with |", [](ScoreEntry& e) { e.m_strComment = "a|b"; }, nullptr},
        {"41-byte date", [](ScoreEntry& e) { e.m_strDate.assign(41, 'd'); }, nullptr},
        {"date with ?", [](ScoreEntry& e) { e.m_strDate = "May?"; }, nullptr},
        {"score 0", [](ScoreEntry& e) { e.m_nScore = 0; }, nullptr},
        {"negative score", [](ScoreEntry& e) { e.m_nScore = -5; }, nullptr},
        {"score above the game's bound",
         [&](ScoreEntry& e) {
             e.m_nScore = MaxGameScore + 1;
             // The counts are raised to 33 of every kind with 1500 shots, so the kills' points do
             // not refuse first and only the game's bound is left.
             stats(Counts(33), Counts(33), 0, 0, 1500)(e);
         },
         nullptr},
        {"score above the kills' points", [](ScoreEntry& e) { e.m_nScore = 41; }, nullptr},
        {"time two days ago", [](ScoreEntry& e) { e.m_nTime = Now - 2 * 86400; }, nullptr},
        {"time two days ahead", [](ScoreEntry& e) { e.m_nTime = Now + 2 * 86400; }, nullptr},
        {"mouse acceleration 7", [](ScoreEntry& e) { e.m_nMouseAcc = 7; }, nullptr},
        {"mouse acceleration -1", [](ScoreEntry& e) { e.m_nMouseAcc = -1; }, nullptr},
        {"more kills than appearances",
         [&](ScoreEntry& e) {
             std::array<int, TargetKindCount> nAppeared = Counts(3);
             // Kind 0 appears twice but is killed three times.
             nAppeared[0] = 2;
             stats(nAppeared, Counts(3), 3, 1, 30)(e);
         },
         nullptr},
        {"more hits than shots", stats(Counts(3), Counts(3), 3, 1, 26), nullptr},
        {"more birds shot than appeared", stats(Counts(3), Counts(3), 1, 2, 30), nullptr},
        {"more targets than a game shows", stats(Counts(34), Counts(3), 3, 1, 30), nullptr},
        {"more birds than a game shows", stats(Counts(3), Counts(3), 121, 0, 30), nullptr},
        {"more shots than a game allows", stats(Counts(3), Counts(3), 3, 1, 1501), nullptr},
        {"stats with a leading zero", nullptr,
         param("stats", "10(10)0(0)0(0)0(0)0(0)0(0)10(10)0(0)0(0)3(1)012")},
        {"stats with a sign", nullptr,
         param("stats", "-0(0)0(0)0(0)0(0)0(0)0(0)10(10)0(0)0(0)3(1)12")},
        {"stats cut short", nullptr, param("stats", "0(0)0(0)")},
        {"stats with a tail", nullptr,
         param("stats", "0(0)0(0)0(0)0(0)0(0)0(0)10(10)0(0)0(0)3(1)12x")},
        {"stats overflowing", nullptr,
         param("stats", "99999999999(0)0(0)0(0)0(0)0(0)0(0)10(10)0(0)0(0)3(1)12")},
        {"score not a number", nullptr, param("my_score", "forty")},
        {"score with a leading zero", nullptr, param("my_score", "040")},
        {"score with a plus", nullptr, param("my_score", "+40")},
        {"score overflowing", nullptr, param("my_score", "99999999999999999999")},
        {"time negative", nullptr, param("time", "-1")},
        {"time above 32 bits", nullptr, param("time", "4294967296")},
        {"checksum not a number", nullptr, param("checksum", "0x10")},
        {"wrong checksum", nullptr, param("checksum", "12345")},
        {"checksum of other text", nullptr,
         param("checksum", std::to_string(ComputeProofValue("Bob", 40, "December 15, 2026", Now,
                                                            "good game")))},
        {"missing my_name", nullptr, drop("my_name")},
        {"missing stats", nullptr, drop("stats")},
        {"missing comment", nullptr, drop("comment")},
        {"missing mouseacc", nullptr, drop("mouseacc")},
    };
    // Entry edits come before UploadParams recomputes the proof, and parameter edits come after
    // it.
    for (const RefusalCase& test : cases) {
        SCOPED_TRACE(test.pWhat);
        ScoreEntry entry = ValidEntry(Now);
        if (test.fnEntry)
            test.fnEntry(entry);
        QueryParams params = UploadParams(entry);
        if (test.fnParams)
            test.fnParams(params);
        const UploadVerdict verdict = CheckUpload(params, Now);
        EXPECT_FALSE(verdict.m_entry);
        EXPECT_FALSE(verdict.m_strReason.empty());
        // The reason must fit on one line.
        EXPECT_EQ(verdict.m_strReason.find('\n'), std::string::npos);
    }
}

TEST(UploadCheck, AcceptsTheEdgesOfEachRange) {
    // The statistics the refusal cases start from, unchanged.
    const std::string strCaseBase = BuildStats(Counts(3), Counts(3), 3, 1, 30);
    const struct {
        const char* pWhat;
        std::function<void(ScoreEntry&)> fnEntry;
    } cases[] = {
        {"one-byte name", [](ScoreEntry& e) { e.m_strName = "x"; }},
        {"30-byte name", [](ScoreEntry& e) { e.m_strName.assign(30, 'n'); }},
        {"empty comment and date",
         [](ScoreEntry& e) {
             e.m_strComment.clear();
             e.m_strDate.clear();
         }},
        {"score 1", [](ScoreEntry& e) { e.m_nScore = 1; }},
        {"highest score a game allows",
         [](ScoreEntry& e) {
             // Every limit at once: kind 6 at the target maximum, every bird shot and the most
             // shots, which together must allow the highest score.
             std::array<int, TargetKindCount> nAll{};
             nAll[6] = MaxTargetsPerGame;
             e.m_nScore = MaxGameScore;
             e.m_strStats =
                 BuildStats(nAll, nAll, MaxBirdsPerGame, MaxBirdsPerGame, MaxShotsPerGame);
         }},
        {"time a day ago", [](ScoreEntry& e) { e.m_nTime = Now - 86400; }},
        {"time a day ahead", [](ScoreEntry& e) { e.m_nTime = Now + 86400; }},
        {"mouse acceleration 0", [](ScoreEntry& e) { e.m_nMouseAcc = 0; }},
        {"statistics the refusals start from", [&](ScoreEntry& e) { e.m_strStats = strCaseBase; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pWhat);
        ScoreEntry entry = ValidEntry(Now);
        test.fnEntry(entry);
        const UploadVerdict verdict = CheckUpload(UploadParams(entry), Now);
        EXPECT_TRUE(verdict.m_entry) << verdict.m_strReason;
    }
}

TEST(UploadCheck, GameIdentityAndUploadDetection) {
    const struct {
        QueryParams params;
        bool bIdentityOk;
        bool bUpload;
    } cases[] = {
        {FetchParams(), true, false},
        {{{"game_title", "pelltor"}, {"game_author", "qv"}}, false, false},
        {{{"game_title", "Pelltor"}, {"game_author", "qv"}, {"return_type", "PLAIN"}},
         false,
         false},
        {{{"game_title", "pelltor"}, {"game_author", "qv"}, {"return_type", "HTML"}}, false, false},
        {{{"game_title", "pelltor"},
          {"game_author", "qv"},
          {"return_type", "PLAIN"},
          {"mouseacc", "2"}},
         true,
         true},
        {UploadParams(ValidEntry(Now)), true, true},
    };
    for (const auto& test : cases) {
        // An empty string from CheckGameIdentity means the identity passed. All three fetch
        // parameters must be present, the title is matched case-sensitively, and a return_type
        // other than PLAIN fails. A mouseacc parameter alone is enough for IsUploadQuery.
        EXPECT_EQ(CheckGameIdentity(test.params).empty(), test.bIdentityOk);
        EXPECT_EQ(IsUploadQuery(test.params), test.bUpload);
    }
}

} // namespace
