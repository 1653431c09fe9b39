/*
 * Tests CDisplay, which loads a picture set, keeps a 640 by 480 RGB888 back buffer, draws whole
 * pictures, digit strings and rectangles into it with wrapping at the right and bottom edges, and
 * shows it through a view port. The fixture writes a picture set in which Aim is replaced by a
 * stripe whose colours vary with position, so that a shifted pixel shows. InitDisplay then paints
 * the back buffer with Fill. Each test draws and then compares the whole buffer with a function of
 * (x, y) that returns Fill wherever nothing should be drawn. Messages shown during loading are
 * collected by CSdlSession and checked by the tests.
 */
#include "present/Display.h"

#include "present/PictureCatalog.h"
#include "present/support/PictureSet.h"
#include "present/support/SdlSession.h"
#include "present/support/TempDir.h"
#include "present/support/TestViewPort.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <optional>

using namespace TestSupport;

namespace {

constexpr uint32_t Fill = 0x00406080; // never a fixture colour

// A picture whose every pixel has its own colour, so that any misplaced
// pixel shows: column and row are encoded in the palette index.
constexpr int StripeWidth = 100;
constexpr int StripeHeight = 20;

// The index is 1 + (3x + 11y) mod 250, so it lies in 1..250; for (2, 1) it is 1 + 17 = 18.
uint8_t StripeIndex(int x, int y) {
    return static_cast<uint8_t>(1 + (x * 3 + y * 11) % 250);
}

SDL_Color StripeColour(int nIndex) {
    // Red and green always add up to 255, so no palette entry is black, the colour that keyed
    // pictures leave out.
    return SDL_Color{static_cast<Uint8>(nIndex), static_cast<Uint8>(255 - nIndex), 90, 255};
}

IndexedPicture StripePicture() {
    IndexedPicture picture;
    picture.m_nWidth = StripeWidth;
    picture.m_nHeight = StripeHeight;
    // All 256 entries are filled, so every index the stripe uses has a colour.
    for (int i = 0; i < 256; ++i)
        picture.m_palette.push_back(StripeColour(i));
    for (int y = 0; y < StripeHeight; ++y)
        for (int x = 0; x < StripeWidth; ++x)
            picture.m_pixels.push_back(StripeIndex(x, y));
    return picture;
}

// The value the back buffer should hold for stripe pixel (x, y), converted by PixelValue.
uint32_t StripePixel(int x, int y) {
    return PixelValue(StripeColour(StripeIndex(x, y)));
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override { WritePictureSet(m_dir, {{Picture::Aim, StripePicture()}}); }

    void InitDisplay() {
        ASSERT_TRUE(m_display.Init(m_viewPort, m_dir.GetPath()));
        // Every pixel the display does not touch then reads Fill.
        FillBack(Fill);
    }

    void FillBack(uint32_t nValue) {
        // const_cast is needed because GetBackBuffer returns a const surface; the fill only
        // changes pixels.
        SDL_FillRect(const_cast<SDL_Surface*>(m_display.GetBackBuffer()), nullptr, nValue);
    }

    uint32_t Back(int x, int y) const {
        const SDL_Surface* pBack = m_display.GetBackBuffer();
        // Rows lie pitch bytes apart, which can exceed the width times 4, so the row is found in
        // bytes before indexing 32-bit pixels.
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pBack->pixels) +
                                                 y * pBack->pitch)[x];
    }

    // Compares the whole back buffer with expected(x, y); stops at the first
    // difference so a failure names one pixel.
    template <typename Expected> void ExpectBack(Expected expected) {
        for (int y = 0; y < CDisplay::Height; ++y)
            for (int x = 0; x < CDisplay::Width; ++x)
                ASSERT_EQ(Back(x, y), expected(x, y)) << "at " << x << "," << y;
    }

    // The stripe drawn with its top-left corner at (x0, y0) where the back
    // buffer wraps at its right and bottom edges; nothing when not drawn.
    void ExpectStripeAt(std::optional<std::pair<int, int>> origin) {
        ExpectBack([&](int x, int y) {
            if (!origin)
                return Fill;
            // Adding the width first keeps the operand non-negative: origin 600 and x = 10 give
            // (10 - 600 + 640) % 640 = 50, which is column 50 of the stripe.
            const int px = (x - origin->first + CDisplay::Width) % CDisplay::Width;
            const int py = (y - origin->second + CDisplay::Height) % CDisplay::Height;
            return px < StripeWidth && py < StripeHeight ? StripePixel(px, py) : Fill;
        });
    }

    CSdlSession m_sdl{SDL_INIT_VIDEO};
    CTempDir m_dir;
    CTestViewPort m_viewPort;
    CDisplay m_display;
};

TEST_F(DisplayTest, InitLoadsEveryPictureInTheBackBufferFormat) {
    InitDisplay();
    const SDL_Surface* pBack = m_display.GetBackBuffer();
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->w, 640);
    EXPECT_EQ(pBack->h, 480);
    EXPECT_EQ(pBack->format->format, static_cast<uint32_t>(SDL_PIXELFORMAT_RGB888));
    for (int i = 0; i < Picture::Count; ++i) {
        SCOPED_TRACE(i);
        // Aim has the stripe's size, and every other picture keeps the size of its fixture.
        const int nWidth = i == Picture::Aim ? StripeWidth : FixtureWidth(i);
        const int nHeight = i == Picture::Aim ? StripeHeight : FixtureHeight(i);
        EXPECT_EQ(m_display.GetImageRect(i), (Rect{0, 0, nWidth, nHeight}));
    }
    // Indices outside 0..Count-1 yield an empty rectangle.
    EXPECT_EQ(m_display.GetImageRect(-1), Rect{});
    EXPECT_EQ(m_display.GetImageRect(Picture::Count), Rect{});
    EXPECT_TRUE(m_sdl.GetMessages().empty());
}

TEST_F(DisplayTest, DrawWrapsAtTheRightAndBottomEdgesOnly) {
    InitDisplay();
    struct Case {
        int x;
        int y;
        std::optional<std::pair<int, int>> origin;
    };
    // A start of exactly 640 or 480 wraps to 0, but 641, 481, any negative coordinate or a huge
    // value near two billion draws nothing.
    const Case cases[] = {
        {600, 10, std::pair{600, 10}},   // 40 columns at 600..639, 60 at 0..59
        {10, 470, std::pair{10, 470}},   // 10 rows at the bottom, 10 at the top
        {580, 465, std::pair{580, 465}}, // all four pieces
        {640, 5, std::pair{0, 5}},       // wholly at the left edge
        {5, 480, std::pair{5, 0}},       // wholly at the top edge
        {640, 480, std::pair{0, 0}},
        {540, 460, std::pair{540, 460}}, // touches both edges, no wrap
        {-1, 10, std::nullopt},          // no wrap at the left edge
        {10, -1, std::nullopt},          // nor at the top
        {641, 10, std::nullopt},         // beyond one wrap
        {10, 481, std::nullopt},
        {2000000000, 2000000000, std::nullopt},
        {-2000000000, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Draw at " << c.x << "," << c.y);
        FillBack(Fill);
        m_display.Draw(c.x, c.y, Picture::Aim);
        ExpectStripeAt(c.origin);
    }
}

TEST_F(DisplayTest, DrawScrolledWrapsTheOffsetOnce) {
    InitDisplay();
    struct Case {
        Point offset;
        int x;
        int y;
        std::pair<int, int> origin;
    };
    // DrawScrolled adds the offset and takes one screen size away only when the sum exceeds it. A
    // sum of exactly 640 or 480 passes on, and Draw's own wrap puts it at 0. In the last case, 630
    // and 475 stay on screen and the stripe wraps at both edges.
    const Case cases[] = {
        {{630, 0}, 10, 5, {0, 5}}, // x + offset = 640 stays 640: drawn at 0
        {{631, 0}, 10, 5, {1, 5}}, // 641 becomes 1
        {{0, 470}, 3, 10, {3, 0}}, // 480 stays 480: drawn at 0
        {{0, 471}, 3, 10, {3, 1}},        {{100, 50}, 200, 100, {300, 150}},
        {{600, 450}, 30, 25, {630, 475}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset.x << "," << c.offset.y);
        FillBack(Fill);
        m_display.SetScrollOffset(c.offset.x, c.offset.y);
        m_display.DrawScrolled(c.x, c.y, Picture::Aim);
        ExpectStripeAt(c.origin);
    }
}

TEST_F(DisplayTest, ScrolledBackgroundCoversTheBackBuffer) {
    InitDisplay();
    m_display.SetScrollOffset(100, 50);
    m_display.DrawScrolled(0, 0, Picture::Background);
    // With offset (100, 50), the background's own (0, 0) lands at (100, 50), and screen (0, 0)
    // shows background pixel (640 - 100, 480 - 50) = (540, 430).
    EXPECT_EQ(Back(100, 50), PixelValue(BackgroundColour(0, 0)));
    EXPECT_EQ(Back(0, 0), PixelValue(BackgroundColour(540, 430)));
    ExpectBack([](int x, int y) {
        return PixelValue(BackgroundColour((x + 540) % 640, (y + 430) % 480));
    });
}

TEST_F(DisplayTest, DigitsAdvanceByTheWidthOfZeroPlusFive) {
    InitDisplay();
    // Each character cell is the width of digit 0 plus 5, whatever digit it holds.
    const int nAdvance = FixtureWidth(Picture::Digit0) + 5;
    struct Case {
        const char* pszName;
        bool bLabel;
        int x;
        int y;
    };
    for (const Case& c : {Case{"digits", false, 30, 40}, Case{"label digits", true, 20, 20}}) {
        SCOPED_TRACE(c.pszName);
        FillBack(Fill);
        if (c.bLabel)
            m_display.DrawLabelDigits(c.x, c.y, "0 7");
        else
            m_display.DrawDigits(c.x, c.y, "0 7");
        // The label's values start 3 right of and 14 below the label.
        const int x0 = c.bLabel ? c.x + 3 : c.x;
        const int y0 = c.bLabel ? c.y + 14 : c.y;
        // The space takes a cell of its own but draws nothing, so the 7 appears two advances to
        // the right.
        const int cellDigit[3] = {0, -1, 7};
        ExpectBack([&](int x, int y) {
            if (y < y0 || y >= y0 + FixtureHeight(Picture::Digit0) || x < x0)
                return Fill;
            const int nCell = (x - x0) / nAdvance;
            const int nColumn = (x - x0) % nAdvance;
            // Nothing is drawn beyond the third cell, in the space's cell, or in the 5-column gap
            // after each digit.
            if (nCell > 2 || cellDigit[nCell] < 0 || nColumn >= FixtureWidth(Picture::Digit0))
                return Fill;
            // Digit pictures are keyed: their black corner is not drawn.
            if (nColumn < FixtureHole && y - y0 < FixtureHole)
                return Fill;
            return PixelValue(FixtureColour(Picture::Digit0 + cellDigit[nCell]));
        });
    }
    // The first digit's top-left corner lands at (23, 34); its corner
    // pixels are black and keyed, so look just beside them.
    FillBack(Fill);
    m_display.DrawLabelDigits(20, 20, "5");
    const uint32_t nFive = PixelValue(FixtureColour(Picture::Digit0 + 5));
    // The pixels just below and just right of the keyed corner are drawn; the column and row
    // outside the picture are not.
    EXPECT_EQ(Back(23, 34 + FixtureHole), nFive);
    EXPECT_EQ(Back(22, 34 + FixtureHole), Fill);
    EXPECT_EQ(Back(23 + FixtureHole, 34), nFive);
    EXPECT_EQ(Back(23 + FixtureHole, 33), Fill);
}

TEST_F(DisplayTest, DigitsSkipWhatIsNoDigit) {
    InitDisplay();
    // These are the three characters just below '0' and the one just after '9' in ASCII, so both
    // ends of the digit range are checked.
    m_display.DrawDigits(0, 0, "-./:");
    ExpectBack([](int, int) { return Fill; });
}

TEST_F(DisplayTest, BlackIsLeftOutOfKeyedPicturesOnly) {
    InitDisplay();
    struct Case {
        int nIndex;
        bool bKeyed;
    };
    for (const Case& c : {Case{Picture::Digit0 + 4, true}, Case{Picture::Bird, true},
                          Case{Picture::LabelScore, true}, Case{Picture::TimeScale, false}}) {
        SCOPED_TRACE(c.nIndex);
        FillBack(Fill);
        m_display.Draw(100, 100, c.nIndex);
        // TimeScale is not keyed, so its black corner is drawn as 0; keyed pictures leave Fill
        // there.
        EXPECT_EQ(Back(100, 100), c.bKeyed ? Fill : 0u);
        EXPECT_EQ(Back(100 + FixtureHole - 1, 100 + FixtureHole - 1), c.bKeyed ? Fill : 0u);
        // Just past the corner, each picture shows its fixture colour.
        EXPECT_EQ(Back(100 + FixtureHole, 100), PixelValue(FixtureColour(c.nIndex)));
    }
}

TEST_F(DisplayTest, BltToBackRefusesRectanglesOutsideOrUnequal) {
    InitDisplay();
    SDL_Surface* pSource = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(pSource, nullptr, 0x00ABCDEF);
    struct Case {
        const char* pszName;
        Rect dest;
        Rect source;
        bool bDrawn;
    };
    // Rects are left, top, right, bottom, with right and bottom exclusive. The destination must be
    // non-empty, lie within 640 by 480 and match the source size, and the source must lie within
    // its surface. The first case touches the bottom-right corner exactly.
    const Case cases[] = {
        {"inside", {610, 450, 640, 480}, {0, 0, 30, 30}, true},
        {"empty", {10, 10, 10, 40}, {0, 0, 0, 30}, false},
        {"inverted", {40, 40, 10, 10}, {0, 0, 30, 30}, false},
        {"over the right edge", {611, 0, 641, 30}, {0, 0, 30, 30}, false},
        {"over the bottom edge", {0, 451, 30, 481}, {0, 0, 30, 30}, false},
        {"over the left edge", {-1, 0, 29, 30}, {0, 0, 30, 30}, false},
        {"over the top edge", {0, -1, 30, 29}, {0, 0, 30, 30}, false},
        {"sizes differ", {0, 0, 20, 20}, {0, 0, 30, 30}, false},
        {"source outside its surface", {0, 0, 30, 30}, {1, 0, 31, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        FillBack(Fill);
        const int nResult = m_display.BltToBack(c.dest, pSource, c.source);
        // A result of 0 means drawn, and any refusal must leave the buffer untouched.
        EXPECT_EQ(nResult == 0, c.bDrawn);
        ExpectBack([&](int x, int y) {
            const bool bInside = c.bDrawn && x >= c.dest.left && x < c.dest.right &&
                                 y >= c.dest.top && y < c.dest.bottom;
            return bInside ? 0x00ABCDEFu : Fill;
        });
    }
    SDL_FreeSurface(pSource);
}

TEST_F(DisplayTest, DrawPartCopiesOneRectangle) {
    InitDisplay();
    m_display.DrawPart(Rect{300, 200, 340, 210}, Rect{60, 5, 100, 15}, Picture::Aim);
    ExpectBack([](int x, int y) {
        const bool bInside = x >= 300 && x < 340 && y >= 200 && y < 210;
        // Destination (300, 200) takes source (60, 5), so every pixel is offset by (240, 195).
        return bInside ? StripePixel(x - 240, y - 195) : Fill;
    });
}

TEST_F(DisplayTest, UnknownPictureIndexDrawsNothing) {
    InitDisplay();
    // Below 0, exactly Count, and far beyond; all three draw calls must leave Fill everywhere.
    for (int nIndex : {-1, Picture::Count, 1000}) {
        m_display.Draw(10, 10, nIndex);
        m_display.DrawScrolled(10, 10, nIndex);
        m_display.DrawPart(Rect{0, 0, 5, 5}, Rect{0, 0, 5, 5}, nIndex);
    }
    ExpectBack([](int, int) { return Fill; });
}

TEST_F(DisplayTest, PresentShowsTheBackBufferAndClearBlanksIt) {
    InitDisplay();
    // Present must copy every back-buffer pixel, including the wrapped part of Aim, to the view
    // port exactly once.
    m_display.Draw(0, 0, Picture::StartScreen);
    m_display.Draw(600, 470, Picture::Aim);
    m_display.Present();
    ASSERT_EQ(m_viewPort.GetPresentCount(), 1);
    for (int y = 0; y < CDisplay::Height; ++y)
        for (int x = 0; x < CDisplay::Width; ++x)
            ASSERT_EQ(m_viewPort.ShownPixel(x, y), Back(x, y)) << x << "," << y;

    m_display.Clear();
    // Clear blanks the buffer to 0, not to Fill.
    ExpectBack([](int, int) { return 0u; });
    m_display.Present();
    EXPECT_EQ(m_viewPort.GetPresentCount(), 2);
    EXPECT_EQ(m_viewPort.ShownPixel(620, 475), 0u);
}

TEST_F(DisplayTest, ReleaseTwiceAndUseAfterReleaseAreHarmless) {
    InitDisplay();
    // Release frees the back buffer; any further Release, draw, present or restore call must do
    // nothing.
    m_display.Release();
    EXPECT_EQ(m_display.GetBackBuffer(), nullptr);
    m_display.Release();
    m_display.Draw(0, 0, Picture::Background);
    m_display.Clear();
    m_display.Present();
    m_display.RestoreLostImages();
    EXPECT_EQ(m_viewPort.GetPresentCount(), 0);
    // The pictures stay with their records: sizes are still known.
    EXPECT_EQ(m_display.GetImageRect(Picture::Aim), (Rect{0, 0, StripeWidth, StripeHeight}));
}

TEST_F(DisplayTest, StopsAtTheFirstPictureThatFailsToLoad) {
    struct Case {
        int nIndex;
        bool bMissing; // otherwise an empty file
    };
    for (const Case& c :
         {Case{Picture::Background, true}, Case{Picture::LabelShotsFired, true},
          Case{Picture::BirdHitFirst + 12, true}, Case{Picture::TargetFirst + 5, false}}) {
        const std::string strName = g_pictureCatalog[static_cast<std::size_t>(c.nIndex)].m_pszName;
        SCOPED_TRACE(strName);
        CSdlSession* pSdl = &m_sdl;
        // Counted before each case, because every case adds to the one shared session.
        const std::size_t nMessagesBefore = pSdl->GetMessages().size();
        CTempDir dir;
        WritePictureSet(dir);
        if (c.bMissing)
            dir.RemoveFile(strName);
        else
            dir.WriteFile(strName, {});

        CDisplay display;
        EXPECT_FALSE(display.Init(m_viewPort, dir.GetPath()));
        // Init loads pictures in catalog order and stops at the first that fails: every earlier
        // picture has its size, while that one and all later ones stay empty.
        for (int i = 0; i < Picture::Count; ++i)
            ASSERT_EQ(display.GetImageRect(i).IsEmpty(), i >= c.nIndex) << "picture " << i;

        // A missing file produces one "CPicture Error" message, while an empty file fails without
        // any message.
        const auto& messages = pSdl->GetMessages();
        if (c.bMissing) {
            ASSERT_EQ(messages.size(), nMessagesBefore + 1);
            EXPECT_EQ(messages.back().m_strCaption, "CPicture Error");
            EXPECT_EQ(messages.back().m_strText, dir.GetPath() + strName + " was not found.");
        } else {
            EXPECT_EQ(messages.size(), nMessagesBefore);
        }
    }
}

TEST_F(DisplayTest, ViewPortWithoutRendererFailsWithItsMessage) {
    // Passing false builds a view port without a renderer, so Init fails and the background record
    // stays empty.
    CTestViewPort noRenderer(false);
    EXPECT_FALSE(m_display.Init(noRenderer, m_dir.GetPath()));
    ASSERT_EQ(m_sdl.GetMessages().size(), 1u);
    EXPECT_EQ(m_sdl.GetMessages()[0].m_strText, "Failed to create directdraw object.");
    EXPECT_EQ(m_display.GetBackBuffer(), nullptr);
    EXPECT_TRUE(m_display.GetImageRect(Picture::Background).IsEmpty());
}

} // namespace
