#include "targets/TargetTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
    return a.right >= b.left && a.left <= b.right && a.bottom >= b.top && a.top <= b.bottom;
}

Rect RectAt(Point pos, Point size) {
    return {pos.x, pos.y, pos.x + size.x, pos.y + size.y};
}

class TargetPlacementTest : public CTargetTestBase, public ::testing::Test {};

// The first spawn of a game, as the replayed draws predict it.
struct FirstSpawn {
    int nTargetDelay;
    int nBirdDelay;
    int nLife;
    int nKind;
    Point pos;
};

FirstSpawn ReplayFirstSpawn(CDrawReplay& replay) {
    FirstSpawn spawn{};
    spawn.nTargetDelay = replay.TargetDelay();
    spawn.nBirdDelay = replay.BirdDelay();
    spawn.nLife = replay.Life();
    spawn.nKind = replay.Kind();
    spawn.pos = replay.FirstSpot(KindSize(spawn.nKind));
    return spawn;
}

TEST_F(TargetPlacementTest, NewObjectAgesInItsFirstFrameAndMayVanishUnseen) {
    // A seed whose first target lives at least as long as the first delay,
    // so that one frame can both spawn it and use up exactly its life.
    unsigned nSeed = 1;
    FirstSpawn spawn{};
    for (;; ++nSeed) {
        CDrawReplay replay(nSeed);
        spawn = ReplayFirstSpawn(replay);
        if (spawn.nLife > spawn.nTargetDelay && spawn.nBirdDelay > spawn.nLife) {
            break;
        }
        ASSERT_LT(nSeed, 10000u);
    }

    struct Case {
        const char* pszName;
        int nElapsed;
        bool bLive;
    };
    const Case cases[] = {
        {"life used up", spawn.nLife, false},
        {"one millisecond left", spawn.nLife - 1, true},
    };
    CDisplay& display = m_stage.GetDisplay();
    const uint32_t nColour = StandardPictures::ColourOf(Picture::TargetFirst + spawn.nKind);
    const Point size = KindSize(spawn.nKind);
    for (const Case& c : cases) {
        Start(nSeed);
        display.SetScrollOffset(100, 50);
        display.Clear();
        // A shot at the spot in the frame the object appears cannot hit it.
        m_manager.Update(true, spawn.pos.x, spawn.pos.y, c.nElapsed);

        EXPECT_EQ(TotalHitsThisFrame(), 0) << c.pszName;
        EXPECT_EQ(m_manager.GetTargetsAppeared(), 1) << c.pszName;
        EXPECT_EQ(m_manager.GetAppeared(spawn.nKind), 1) << c.pszName;
        ASSERT_EQ(m_manager.GetTargets().size(), c.bLive ? 1u : 0u) << c.pszName;
        // Drawn, shifted by the scroll offset, only while it lives.
        const int x = (spawn.pos.x + 100) % 640;
        const int y = (spawn.pos.y + 50) % 480;
        EXPECT_EQ(m_stage.PixelAt(x, y) == nColour, c.bLive) << c.pszName;
        EXPECT_EQ(m_stage.PixelAt((x + size.x - 1) % 640, (y + size.y - 1) % 480) == nColour,
                  c.bLive)
            << c.pszName;
        if (c.bLive) {
            const Target& target = m_manager.GetTargets()[0];
            EXPECT_EQ(target.kind, spawn.nKind) << c.pszName;
            EXPECT_EQ(target.pos, spawn.pos) << c.pszName;
            EXPECT_EQ(target.life, 1) << c.pszName;
        }

        // The next frame's shot meets only what the last frame drew.
        m_manager.Update(true, spawn.pos.x, spawn.pos.y, 0);
        EXPECT_EQ(m_manager.GetKilled(spawn.nKind), c.bLive ? 1 : 0) << c.pszName;
    }
}

TEST_F(TargetPlacementTest, SpotTouchingAnObjectMovesByThatObjectsSize) {
    // For each way of touching, a seed whose second target first lands
    // touching the first one, where one step by the first one's size frees
    // it, and whose kinds differ in size, so that a step by the wrong size
    // shows.
    struct Plan {
        unsigned nSeed;
        FirstSpawn first;
        int nSecondDelay;
        int nSecondKind;
        Point firstSpot;
        Point expected;
    };
    auto findPlan = [](bool bSideBySide) {
        std::optional<Plan> plan;
        for (unsigned nSeed = 1; nSeed < 2000000 && !plan; ++nSeed) {
            CDrawReplay replay(nSeed);
            Plan p{};
            p.nSeed = nSeed;
            p.first = ReplayFirstSpawn(replay);
            p.nSecondDelay = replay.TargetDelay();
            if (p.first.nLife <= p.first.nTargetDelay ||
                p.first.nBirdDelay <= p.first.nTargetDelay + p.nSecondDelay) {
                continue; // the first must still stand, and no bird may come yet
            }
            replay.Life();
            p.nSecondKind = replay.Kind();
            if (p.nSecondKind == p.first.nKind) {
                continue;
            }
            const Point firstSize = KindSize(p.first.nKind);
            const Point secondSize = KindSize(p.nSecondKind);
            p.firstSpot = replay.FirstSpot(secondSize);
            const Rect rcFirst = RectAt(p.first.pos, firstSize);
            const Rect rcSpot = RectAt(p.firstSpot, secondSize);
            const bool bTouchesSide =
                (rcSpot.right == rcFirst.left || rcSpot.left == rcFirst.right) &&
                rcSpot.top < rcFirst.bottom && rcFirst.top < rcSpot.bottom;
            const bool bTouchesTop =
                (rcSpot.bottom == rcFirst.top || rcSpot.top == rcFirst.bottom) &&
                rcSpot.left < rcFirst.right && rcFirst.left < rcSpot.right;
            if (bSideBySide ? !bTouchesSide : !bTouchesTop) {
                continue;
            }
            p.expected = {(p.firstSpot.x + firstSize.x) % (640 - secondSize.x),
                          (p.firstSpot.y + firstSize.y) % (480 - secondSize.y)};
            if (!Overlaps(RectAt(p.expected, secondSize), rcFirst)) {
                plan = p;
            }
        }
        return plan;
    };

    for (const bool bSideBySide : {true, false}) {
        const char* pszName = bSideBySide ? "side by side" : "one above the other";
        const std::optional<Plan> plan = findPlan(bSideBySide);
        ASSERT_TRUE(plan.has_value()) << pszName;

        Start(plan->nSeed);
        m_manager.Update(false, 0, 0, plan->first.nTargetDelay);
        m_manager.Update(false, 0, 0, plan->nSecondDelay);
        EXPECT_EQ(m_manager.GetTargetsAppeared(), 2) << pszName;
        const auto& targets = m_manager.GetTargets();
        ASSERT_FALSE(targets.empty()) << pszName;
        const Target& second = targets.back();
        EXPECT_EQ(second.kind, plan->nSecondKind) << pszName;
        EXPECT_EQ(second.pos, plan->expected)
            << pszName << ": seed " << plan->nSeed << ", first spot (" << plan->firstSpot.x << ", "
            << plan->firstSpot.y << ")";
    }
}

// Targets and bird of 400 x 300: any two would overlap, so at most one object
// can stand on the playfield and every other spawn must be given up.
TestSupport::IndexedPicture HugeObjects(int nIndex) {
    if (nIndex >= Picture::TargetFirst && nIndex <= Picture::Bird) {
        return StandardPictures::Solid(400, 300, StandardPictures::ColourOf(nIndex));
    }
    return StandardPictures::Make(nIndex);
}

class CrowdedPlayfieldTest : public CTargetTestBase, public ::testing::Test {
protected:
    CrowdedPlayfieldTest() : CTargetTestBase(HugeObjects) {}
};

TEST_F(CrowdedPlayfieldTest, SpawnWithoutAFreeSpotIsSkippedAndNotCounted) {
    // A seed whose first target still stands when the second one is due.
    unsigned nSeed = 1;
    int nFirstDelay = 0;
    int nSecondDelay = 0;
    for (;; ++nSeed) {
        ASSERT_LT(nSeed, 10000u);
        CDrawReplay replay(nSeed);
        nFirstDelay = replay.TargetDelay();
        const int nBirdDelay = replay.BirdDelay();
        const int nLife = replay.Life();
        replay.Kind();
        replay.FirstSpot({400, 300});
        nSecondDelay = replay.TargetDelay();
        if (nLife > nFirstDelay + nSecondDelay && nBirdDelay > nFirstDelay + nSecondDelay) {
            break;
        }
    }
    Start(nSeed);
    m_manager.Update(false, 0, 0, nFirstDelay);
    ASSERT_EQ(m_manager.GetTargetsAppeared(), 1);
    m_manager.Update(false, 0, 0, nSecondDelay);
    EXPECT_EQ(m_manager.GetTargetsAppeared(), 1);
    EXPECT_EQ(m_manager.GetTargets().size(), 1u);
}

TEST_F(CrowdedPlayfieldTest, LongGameKeepsObjectsApartInsideThePlayfield) {
    Start(11);
    int nSeen = 0;
    std::optional<Target> last;
    for (int nFrame = 0; nFrame < 1500; ++nFrame) {
        m_manager.Update(false, 0, 0, 40);
        const auto& targets = m_manager.GetTargets();
        ASSERT_LE(targets.size(), 1u) << "frame " << nFrame;
        if (targets.empty()) {
            last.reset();
            continue;
        }
        const Target& target = targets[0];
        EXPECT_GE(target.pos.x, 0);
        EXPECT_GE(target.pos.y, 0);
        EXPECT_LE(target.pos.x + 400, 640);
        EXPECT_LE(target.pos.y + 300, 480);
        // Lives are at least 500 ms, so nothing spawns and dies unseen here:
        // a record that did not just age by 40 ms is a new object.
        if (!last || last->life - 40 != target.life || !(last->pos == target.pos)) {
            ++nSeen;
        }
        last = target;
    }
    EXPECT_GT(nSeen, 10);
    EXPECT_EQ(m_manager.GetTargetsAppeared() + m_manager.GetBirdsAppeared(), nSeen);
}

} // namespace
