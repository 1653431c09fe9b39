// Costs of the score server's own work per request, without the network:
// checking an upload, building the PLAIN reply and the page, and reading
// both lists from a database of many scores.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>

#include "highscore/ScoreProof.h"
#include "server/LeaderboardPage.h"
#include "server/QueryText.h"
#include "server/ReplyEncoding.h"
#include "server/ScoreStore.h"
#include "server/UploadCheck.h"

namespace {

// A fixed clock for the checks, equal to the time stamp written into every entry and into the
// upload query.
constexpr int64_t Now = 1'797'300'000;

// Name and comment carry non-ASCII and markup bytes so encoding has work to do. The score cycles
// through 1..40, e.g. i = 45 gives 1 + 45 % 40 = 6. Stats record ten appeared and ten killed of
// target kind 6 only.
ScoreEntry Entry(int i) {
    std::array<int, TargetKindCount> nAppeared{};
    std::array<int, TargetKindCount> nKilled{};
    nAppeared[6] = 10;
    nKilled[6] = 10;
    ScoreEntry entry;
    entry.m_strName = "Player \xe9 number " + std::to_string(i);
    entry.m_nScore = 1 + i % 40;
    entry.m_strDate = "December 15, 2026";
    entry.m_strComment = "a comment with <odd> bytes \xfe\xff " + std::to_string(i);
    entry.m_nTime = static_cast<uint32_t>(Now);
    entry.m_nMouseAcc = 2;
    entry.m_strStats = BuildStats(nAppeared, nKilled, 3, 1, 12);
    return entry;
}

// Both lists are filled to ListLength; past-month entries are numbered from 1000 so their names
// differ from the all-time list.
ScoreLists FullLists() {
    ScoreLists lists;
    for (int i = 0; i < ListLength; ++i) {
        lists.m_allTime.push_back(Entry(i));
        lists.m_pastMonth.push_back(Entry(i + 1000));
    }
    return lists;
}

void BM_ParseAndCheckUpload(benchmark::State& state) {
    const ScoreEntry entry = Entry(7);
    // The query carries entry 7's name escaped, score 8 (1 + 7 % 40), Now as time, an empty
    // comment and a checksum computed over exactly those values, so it is expected to pass every
    // iteration; a refusal skips the benchmark with its reason.
    const std::string strQuery =
        "game_title=pelltor&game_author=qv&return_type=PLAIN&my_name=Player%20%E9%20number%207"
        "&my_score=8&date=December%2015%2C%202026&time=1797300000&checksum=" +
        std::to_string(ComputeProofValue(entry.m_strName, 8, entry.m_strDate, entry.m_nTime, "")) +
        "&comment=&stats=" + entry.m_strStats + "&mouseacc=2";
    for (auto _ : state) {
        const QueryParseResult parsed = ParseQueryText(strQuery);
        const UploadVerdict verdict = CheckUpload(parsed.m_params, Now);
        if (!verdict.m_entry)
            state.SkipWithError(verdict.m_strReason.c_str());
        benchmark::DoNotOptimize(verdict);
    }
}
BENCHMARK(BM_ParseAndCheckUpload);

void BM_BuildPlainReply(benchmark::State& state) {
    const ScoreLists lists = FullLists();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildPlainReply(lists, "1234 scores this month"));
    // The label reports the reply size once, outside the timed loop.
    state.SetLabel(std::to_string(BuildPlainReply(lists, "").size()) + " bytes");
}
BENCHMARK(BM_BuildPlainReply);

void BM_BuildLeaderboardPage(benchmark::State& state) {
    const ScoreLists lists = FullLists();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildLeaderboardPage(lists, "1234 scores this month"));
}
BENCHMARK(BM_BuildLeaderboardPage);

// Reading both lists with state.range(0) scores spread over the last 60 days.
void BM_ReadLists(benchmark::State& state) {
    // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed in.
    std::string strDir = (std::filesystem::temp_directory_path() / "pelltor-bench-XXXXXX").string();
    if (!mkdtemp(strDir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        CScoreStore store(strDir + "/bench.sqlite");
        std::vector<StoredScore> scores;
        for (int i = 0; i < state.range(0); ++i)
            scores.push_back({Entry(i), Now - (i % 60) * SecondsPerDay});
        store.Insert(scores);
        for (auto _ : state)
            benchmark::DoNotOptimize(store.ReadLists(Now / SecondsPerDay));
    }
    std::filesystem::remove_all(strDir);
}
BENCHMARK(BM_ReadLists)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
