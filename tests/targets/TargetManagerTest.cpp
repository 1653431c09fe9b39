/*
 * Drives CTargetManager on a real test stage to check hit-testing against object rectangles, the
 * sound each hit plays, the splash and bird-hit animations, the limit on spawns per frame, Reset,
 * and kind counts out of range. Each case calls Start, which reseeds the generator and
 * reinitialises the manager. RunUntilLive then plays 40-ms frames until a live object exists, so
 * with a fixed seed every case meets the same object. A shot is an Update with the shot flag and a
 * position.
 */
#include "targets/TargetTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Fixed so that every Start replays the same spawns and RunUntilLive returns the same object.
constexpr unsigned Seed = 7;

class TargetManagerTest : public CTargetTestBase, public ::testing::Test {};

TEST_F(TargetManagerTest, ShotHitsFromTheLeftAndTopEdgeUpToTheRightAndBottomEdge) {
    struct Case {
        const char* pszName;
        int dx; // from the left edge; the width is added where bFromRight
        int dy; // from the top edge; the height is added where bFromBottom
        bool bFromRight;
        bool bFromBottom;
        bool bHit;
    };
    // Rectangles are half-open: left and top belong to the object, right and bottom do not. With
    // bFromRight and dx = -1, x is rc.right - 1, the last column inside; with dx = 0 it is
    // rc.right, the first column outside.
    const Case cases[] = {
        {"left edge", 0, 10, false, false, true},
        {"top edge", 10, 0, false, false, true},
        {"top-left corner", 0, 0, false, false, true},
        {"last pixel inside", -1, -1, true, true, true},
        {"right edge", 0, 10, true, false, false},
        {"bottom edge", 10, 0, false, true, false},
        {"left of the left edge", -1, 10, false, false, false},
        {"above the top edge", 10, -1, false, false, false},
    };
    for (const Case& c : cases) {
        Start(Seed);
        const Target target = RunUntilLive(false);
        const Rect rc = m_manager.GetTargetRect(target);
        const Point size = KindSize(target.kind);
        // Ties the manager's rectangle to the fixture sizes; kind 0 at (100, 50) would give {100,
        // 50, 140, 100}.
        ASSERT_EQ(rc,
                  (Rect{target.pos.x, target.pos.y, target.pos.x + size.x, target.pos.y + size.y}));
        const size_t nLive = m_manager.GetTargets().size();

        const int x = (c.bFromRight ? rc.right : rc.left) + c.dx;
        const int y = (c.bFromBottom ? rc.bottom : rc.top) + c.dy;
        m_manager.Update(true, x, y, 0);

        const size_t nKind = static_cast<size_t>(target.kind);
        EXPECT_EQ(m_manager.GetHitsThisFrame()[nKind], c.bHit ? 1 : 0) << c.pszName;
        EXPECT_EQ(TotalHitsThisFrame(), c.bHit ? 1 : 0) << c.pszName;
        EXPECT_EQ(m_manager.GetKilled(target.kind), c.bHit ? 1 : 0) << c.pszName;
        EXPECT_EQ(IsLive(target), !c.bHit) << c.pszName;
        EXPECT_EQ(m_manager.GetTargets().size(), c.bHit ? nLive - 1 : nLive) << c.pszName;
        ASSERT_EQ(m_manager.GetSplashes().size(), c.bHit ? 1u : 0u) << c.pszName;
        if (c.bHit) {
            // The splash is centred on the rectangle; target widths are even, so 100..140 gives
            // exactly 120.
            const Point center{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
            EXPECT_EQ(m_manager.GetSplashes()[0].center, center) << c.pszName;
        }
        EXPECT_TRUE(m_manager.GetBirdHits().empty()) << c.pszName;

        // The next frame starts with empty per-frame counts; the kill stays.
        m_manager.Update(false, x, y, 0);
        EXPECT_EQ(TotalHitsThisFrame(), 0) << c.pszName;
        EXPECT_EQ(m_manager.GetKilled(target.kind), c.bHit ? 1 : 0) << c.pszName;
    }
}

TEST_F(TargetManagerTest, HitSoundsTellTargetsFromBirds) {
    struct Case {
        const char* pszName;
        bool bBird;
        bool bOnTheObject;
        int nSoundPlaying; // -1: none
    };
    const Case cases[] = {
        {"target", false, true, SoundSlot::Splash},
        {"bird", true, true, SoundSlot::Aj},
        {"nothing", false, false, -1},
    };
    for (const Case& c : cases) {
        // Sounds last five seconds, so the sound system is reopened to keep the previous case's
        // sound from counting.
        m_stage.RestartSound();
        Start(Seed);
        const Target target = RunUntilLive(c.bBird);
        const Rect rc = m_manager.GetTargetRect(target);
        // Just right of the object nothing stands: objects keep a gap.
        const Point shot = c.bOnTheObject ? Point{rc.left, rc.top} : Point{rc.right, rc.top};
        m_manager.Update(true, shot.x, shot.y, 0);

        EXPECT_EQ(m_manager.GetBirdsHitThisFrame(), c.bBird && c.bOnTheObject ? 1 : 0) << c.pszName;
        EXPECT_EQ(m_manager.GetBirdHits().size(), c.bBird && c.bOnTheObject ? 1u : 0u) << c.pszName;
        // Both slots are checked in every case, so a target hit must leave the bird slot silent
        // and a miss must leave both silent.
        for (int nSlot : {SoundSlot::Splash, SoundSlot::Aj}) {
            EXPECT_EQ(m_stage.GetSound().IsPlaying(nSlot), nSlot == c.nSoundPlaying)
                << c.pszName << ", slot " << nSlot;
        }
        if (c.bBird) {
            // A bird is no target: no kind counts and no kill.
            for (int nKind = 0; nKind < 9; ++nKind) {
                EXPECT_EQ(m_manager.GetHitsThisFrame()[static_cast<size_t>(nKind)], 0);
                EXPECT_EQ(m_manager.GetKilled(nKind), 0);
            }
            EXPECT_TRUE(m_manager.GetSplashes().empty());
        }
    }
}

TEST_F(TargetManagerTest, HitAnimationsShowOnePicturePerFrameCentredOnTheObject) {
    struct Case {
        const char* pszName;
        bool bBird;
        int nFirstPicture;
        int nFrames;
    };
    const Case cases[] = {
        {"splash", false, Picture::SplashFirst, Picture::SplashFrames},
        {"bird hit", true, Picture::BirdHitFirst, Picture::BirdHitFrames},
    };
    CDisplay& display = m_stage.GetDisplay();
    for (const Case& c : cases) {
        Start(Seed);
        const Target target = RunUntilLive(c.bBird);
        const Rect rc = m_manager.GetTargetRect(target);
        const Point center{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        const auto& animations = c.bBird ? m_manager.GetBirdHits() : m_manager.GetSplashes();

        // Frame n is the frame of the hit; later frames pass no time, so
        // nothing else changes on the playfield.
        for (int f = 0; f <= c.nFrames; ++f) {
            // Clearing first means every pixel read afterwards was drawn by this frame's Update
            // alone.
            display.Clear();
            m_manager.Update(f == 0, rc.left, rc.top, 0);
            if (f == 0) {
                // 0 is the cleared back buffer. The centred first animation picture does not reach
                // this corner: a 20 x 18 splash on a 40 x 50 target starts 10 pixels right of it
                // and 16 below it.
                EXPECT_EQ(m_stage.PixelAt(rc.left, rc.top), 0u)
                    << c.pszName << ": the hit object is not drawn in the frame of the hit";
            }
            // In frame n + nFrames the animation has ended, so none of its pictures' colours may
            // remain at the centre.
            if (f == c.nFrames) {
                EXPECT_TRUE(animations.empty()) << c.pszName << " gone in frame n + " << f;
                for (int i = 0; i < c.nFrames; ++i) {
                    EXPECT_NE(m_stage.PixelAt(center.x, center.y),
                              StandardPictures::ColourOf(c.nFirstPicture + i))
                        << c.pszName << " frame n + " << f;
                }
                break;
            }
            ASSERT_EQ(animations.size(), 1u) << c.pszName << " frame n + " << f;
            const int nPicture = c.nFirstPicture + f;
            const uint32_t nColour = StandardPictures::ColourOf(nPicture);
            // The image rectangle starts at 0, so right and bottom are the width and height; a 20
            // x 18 frame centred at (120, 75) covers x 110..129 and y 66..83.
            const Rect rcPicture = display.GetImageRect(nPicture);
            const int nLeft = center.x - rcPicture.right / 2;
            const int nTop = center.y - rcPicture.bottom / 2;
            EXPECT_EQ(m_stage.PixelAt(center.x, center.y), nColour)
                << c.pszName << " frame n + " << f;
            EXPECT_EQ(m_stage.PixelAt(nLeft, nTop), nColour) << c.pszName << " frame n + " << f;
            EXPECT_EQ(m_stage.PixelAt(nLeft + rcPicture.right - 1, nTop + rcPicture.bottom - 1),
                      nColour)
                << c.pszName << " frame n + " << f;
            // One pixel left of or above the picture must not carry its colour, which pins the
            // placement exactly rather than just checking that it covers the centre.
            EXPECT_NE(m_stage.PixelAt(nLeft - 1, nTop), nColour) << c.pszName << " frame n + " << f;
            EXPECT_NE(m_stage.PixelAt(nLeft, nTop - 1), nColour) << c.pszName << " frame n + " << f;
        }
    }
}

TEST_F(TargetManagerTest, OneTargetAndOneBirdPerFrameHoweverLongTheFrame) {
    for (const unsigned nSeed : {1u, 2u, 3u}) {
        Start(nSeed);
        for (int nFrame = 1; nFrame <= 3; ++nFrame) {
            m_stage.GetDisplay().Clear();
            // 100000 ms exceeds every delay and life the replayed draws allow, yet each Update may
            // add at most one target and one bird.
            m_manager.Update(false, 0, 0, 100000);
            EXPECT_EQ(m_manager.GetTargetsAppeared(), nFrame) << "seed " << nSeed;
            EXPECT_EQ(m_manager.GetBirdsAppeared(), nFrame) << "seed " << nSeed;
            int nByKind = 0;
            for (int nKind = 0; nKind < 9; ++nKind) {
                nByKind += m_manager.GetAppeared(nKind);
            }
            // Per-kind counts cover targets only, so their sum must equal the target count alone.
            EXPECT_EQ(nByKind, nFrame) << "seed " << nSeed;
            // Every life is shorter than the frame: both died unseen.
            EXPECT_TRUE(m_manager.GetTargets().empty()) << "seed " << nSeed;
            // The overshoot is dropped: the next delays start afresh, and
            // no delay is shorter than 200 ms.
            m_manager.Update(false, 0, 0, 199);
            EXPECT_EQ(m_manager.GetTargetsAppeared() + m_manager.GetBirdsAppeared(), 2 * nFrame)
                << "seed " << nSeed;
        }
        // No Update in this seed drew anything: objects born and dead within one frame never reach
        // the 640 x 480 buffer.
        bool bDrawn = false;
        for (int y = 0; y < 480 && !bDrawn; ++y) {
            for (int x = 0; x < 640 && !bDrawn; ++x) {
                bDrawn = m_stage.PixelAt(x, y) != 0;
            }
        }
        EXPECT_FALSE(bDrawn) << "seed " << nSeed;
    }
}

TEST_F(TargetManagerTest, ResetForgetsTheLastGame) {
    Start(Seed);
    const Target target = RunUntilLive(false);
    // The top-left corner lies inside the half-open rectangle, so this shot kills.
    m_manager.Update(true, target.pos.x, target.pos.y, 0);
    ASSERT_EQ(m_manager.GetKilled(target.kind), 1);
    ASSERT_GT(m_manager.GetTargetsAppeared(), 0);

    m_manager.Reset();
    EXPECT_TRUE(m_manager.GetTargets().empty());
    EXPECT_TRUE(m_manager.GetSplashes().empty());
    EXPECT_TRUE(m_manager.GetBirdHits().empty());
    EXPECT_EQ(TotalHitsThisFrame(), 0);
    EXPECT_EQ(m_manager.GetTargetsAppeared(), 0);
    EXPECT_EQ(m_manager.GetBirdsAppeared(), 0);
    for (int nKind = 0; nKind < 9; ++nKind) {
        EXPECT_EQ(m_manager.GetAppeared(nKind), 0) << "kind " << nKind;
        EXPECT_EQ(m_manager.GetKilled(nKind), 0) << "kind " << nKind;
    }
}

TEST_F(TargetManagerTest, CountsOutsideTheNineKindsReadAsZero) {
    Start(Seed);
    // 100 frames of 40 ms make four seconds, and the assertion below confirms that birds appeared,
    // so the zeros read afterwards come from the range check and not from counters that were never
    // used.
    for (int nFrame = 0; nFrame < 100; ++nFrame) {
        m_manager.Update(false, 0, 0, 40);
    }
    ASSERT_GT(m_manager.GetBirdsAppeared(), 0);
    // -1 lies below the range, 9 is one past the last target kind and still reads 0 even though
    // birds appeared, and 1000 is far beyond.
    for (const int nKind : {-1, 9, 10, 1000}) {
        EXPECT_EQ(m_manager.GetAppeared(nKind), 0) << "kind " << nKind;
        EXPECT_EQ(m_manager.GetKilled(nKind), 0) << "kind " << nKind;
    }
}

} // namespace
