/*
 * Checks CScoreService over a temporary store, with a clock the test moves by hand. Lists are
 * cached until an upload or a new day, and the past-month list drops scores after 30 days. The
 * info text counts this calendar month's scores unless a fixed text is given. Parallel uploads
 * each get a reply that already includes them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "server/GameReplyDecoder.h"
#include "server/ScoreService.h"
#include "server/ScoreStore.h"
#include "server/ServerTestSupport.h"

namespace {

// 2026-12-15 12:00 UTC.
constexpr int64_t Start = 1'797'336'000;

class ScoreServiceTest : public testing::Test {
protected:
    CScoreService::Clock Clock() {
        // The clock reads m_nNow atomically, so the test can move time while threads call the
        // service.
        return [this] { return m_nNow.load(); };
    }
    CTempDir m_dir;
    CScoreStore m_store{m_dir.File("s.sqlite")};
    std::atomic<int64_t> m_nNow{Start};
};

TEST_F(ScoreServiceTest, FetchesAreCachedUntilAnUploadOrTheNextDay) {
    CScoreService service(m_store, std::nullopt, Clock());
    // Lists() returns a shared pointer, so comparing pointers shows whether the cached object was
    // reused.
    const auto pFirst = service.Lists();
    EXPECT_EQ(pFirst->Plain(), "PelltorInfo_1=0%20scores%20this%20month&qv_done=1");
    EXPECT_EQ(service.Lists(), pFirst);

    // A score stored behind the service's back stays unseen while cached.
    m_store.Insert(std::vector<StoredScore>{{ValidEntry(Start, "Side"), Start}});
    m_nNow += 3600;
    EXPECT_EQ(service.Lists(), pFirst);

    // Submit stores the score and rebuilds the lists, and the rebuilt lists now also show "Side".
    const CScoreService::UploadOutcome outcome = service.Submit(ValidEntry(Start, "Ann", 30));
    ASSERT_TRUE(outcome.m_bStored);
    ASSERT_TRUE(outcome.m_pLists);
    EXPECT_EQ(service.Lists(), outcome.m_pLists);
    const DecodedReply reply = DecodeGameReply(outcome.m_pLists->Plain());
    EXPECT_EQ(reply.m_allTime[0].m_strName, "Side");
    EXPECT_EQ(reply.m_allTime[1].m_strName, "Ann");
    EXPECT_EQ(reply.m_pastMonth[1].m_strName, "Ann");

    // Midnight of the next day changes the day number, which forces a rebuild.
    m_nNow = (Start / SecondsPerDay + 1) * SecondsPerDay;
    const auto pNextDay = service.Lists();
    EXPECT_NE(pNextDay, outcome.m_pLists);
    EXPECT_EQ(pNextDay->Day(), Start / SecondsPerDay + 1);
}

TEST_F(ScoreServiceTest, PastMonthDropsScoresAsDaysPass) {
    CScoreService service(m_store, std::nullopt, Clock());
    ASSERT_TRUE(service.Submit(ValidEntry(Start, "Old")).m_bStored);
    // At 29 days the score is still in the past month; at 30 days it drops out but stays in the
    // all-time list.
    m_nNow = Start + 29 * SecondsPerDay;
    EXPECT_EQ(DecodeGameReply(service.Lists()->Plain()).m_pastMonth[0].m_strName, "Old");
    m_nNow = Start + 30 * SecondsPerDay;
    const DecodedReply reply = DecodeGameReply(service.Lists()->Plain());
    EXPECT_FALSE(reply.m_pastMonth[0].m_bSeen);
    EXPECT_EQ(reply.m_allTime[0].m_strName, "Old");
}

TEST_F(ScoreServiceTest, InfoCountsThisMonthsScores) {
    // Two scores last month, received on 30 November.
    const int64_t nNovember = Start - 15 * SecondsPerDay;
    m_store.Insert(std::vector<StoredScore>{{ValidEntry(nNovember), nNovember},
                                            {ValidEntry(nNovember), nNovember}});
    CScoreService service(m_store, std::nullopt, Clock());
    EXPECT_EQ(DecodeGameReply(service.Lists()->Plain()).m_strInfo, "0 scores this month");
    service.Submit(ValidEntry(Start));
    EXPECT_EQ(DecodeGameReply(service.Lists()->Plain()).m_strInfo, "1 score this month");
    service.Submit(ValidEntry(Start));
    EXPECT_EQ(DecodeGameReply(service.Lists()->Plain()).m_strInfo, "2 scores this month");
    // 1 January 2027: a new month begins with no scores.
    m_nNow = Start + 17 * SecondsPerDay;
    EXPECT_EQ(DecodeGameReply(service.Lists()->Plain()).m_strInfo, "0 scores this month");

    // A fixed info text replaces the monthly count.
    CScoreService fixed(m_store, std::string("Season two starts soon"), Clock());
    EXPECT_EQ(DecodeGameReply(fixed.Lists()->Plain()).m_strInfo, "Season two starts soon");
}

TEST_F(ScoreServiceTest, ParallelUploadsAreAllStoredAndNoReplyIsStale) {
    CScoreService service(m_store, std::nullopt, Clock());
    constexpr int Threads = 8;
    constexpr int PerThread = 60;
    std::atomic<int> nFailures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                const std::string strName = "t" + std::to_string(t) + "n" + std::to_string(i);
                const auto outcome = service.Submit(ValidEntry(Start, strName, 1 + i % 40));
                // A reply built after the upload's commit counts at least
                // this thread's own uploads so far.
                if (!outcome.m_bStored || !outcome.m_pLists ||
                    std::stoi(DecodeGameReply(outcome.m_pLists->Plain()).m_strInfo) < i + 1)
                    ++nFailures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(nFailures.load(), 0);
    EXPECT_EQ(m_store.CountSinceDay(0), Threads * PerThread);
    EXPECT_EQ(DecodeGameReply(service.Lists()->Plain()).m_strInfo,
              std::to_string(Threads * PerThread) + " scores this month");
}

} // namespace
