// How long the game takes to read a score server reply: a full reply of
// both lists as the server sends it, and the largest reply the client
// accepts, dense with escapes.
#include "highscore/HighScoreTable.h"
#include "highscore/HttpClient.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds both lists, keys without suffix for the first and with "M" for the second, ServerListSize
// entries each, every value percent-escaped. For example, entry 3 of the second list gets keys
// such as nameM_3 and score 397 (400 - 3). An info text and qv_done=1 close the reply.
std::string FullListsReply() {
    std::string strReply;
    for (const char* pSuffix : {"", "M"}) {
        for (int i = 1; i <= ServerListSize; ++i) {
            const std::string strIndex = std::string(pSuffix) + "_" + std::to_string(i);
            strReply += "name" + strIndex + "=Player%20" + std::to_string(i) + "%c3%ab&score" +
                        strIndex + "=" + std::to_string(400 - i) + "&date" + strIndex +
                        "=March%2007%2c%202024&comment" + strIndex +
                        "=Good%20game%2c%20well%20played&time" + strIndex + "=1709800000&mouseacc" +
                        strIndex + "=2&";
        }
    }
    return strReply + "PelltorInfo_1=42%20scores%20this%20month&qv_done=1";
}

// Repeats a short entry dense with percent escapes, including a malformed %2, until the text
// reaches MaxReplyBytes, then cuts it to exactly that size, so the last entry may end in the
// middle of an escape.
std::string EscapeDenseReply() {
    std::string strReply;
    for (int i = 0; strReply.size() < MaxReplyBytes; ++i)
        strReply += "name_" + std::to_string(i % 100 + 1) + "=%2541%2%0062%20%c3%ab&";
    strReply.resize(MaxReplyBytes);
    return strReply;
}

// The same store is parsed into on every iteration; reading the first all-time name keeps the
// parse from being dropped, and bytes processed is iterations times reply length.
void ParseReply(benchmark::State& state, const std::string& strReply) {
    CHighScoreTable store;
    for (auto _ : state) {
        store.ParseResponse(strReply);
        benchmark::DoNotOptimize(store.GetList(HighScoreList::AllTime)[0].m_strName.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * strReply.size()));
}

void BM_ParseFullLists(benchmark::State& state) {
    ParseReply(state, FullListsReply());
}
BENCHMARK(BM_ParseFullLists)->Unit(benchmark::kMicrosecond);

void BM_ParseMebibyteOfEscapes(benchmark::State& state) {
    ParseReply(state, EscapeDenseReply());
}
BENCHMARK(BM_ParseMebibyteOfEscapes)->Unit(benchmark::kMillisecond);

} // namespace
