/*
 * Exercises CPicture against files written into a temporary directory. LoadFile reads a GIF or
 * JPEG and records its width, height and file length. Free and failed loads set the size back to
 * zero, and DrawTo scales the loaded picture into a rectangle of an SDL surface. The SDL session
 * records message boxes, so tests can check that only a missing file produces one. Target surfaces
 * are 32-bit RGB888, so PixelAt reads one uint32_t per pixel.
 */
#include "present/Picture.h"

#include "present/support/GifWriter.h"
#include "present/support/PictureSet.h"
#include "present/support/SdlSession.h"
#include "present/support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace TestSupport;

namespace {

struct SurfaceDeleter {
    // Lets SurfacePtr free its surface through SDL_FreeSurface when it goes out of scope.
    void operator()(SDL_Surface* pSurface) const { SDL_FreeSurface(pSurface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Builds a 32-bit RGB888 surface of the given size, filled with one pixel value, for DrawTo to
// write into.
SurfacePtr MakeTarget(int nWidth, int nHeight, uint32_t nFill) {
    SurfacePtr pTarget(
        SDL_CreateRGBSurfaceWithFormat(0, nWidth, nHeight, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(pTarget.get(), nullptr, nFill);
    return pTarget;
}

uint32_t PixelAt(const SDL_Surface* pSurface, int x, int y) {
    // Rows are pitch bytes apart, which can exceed width times four, so the row start is computed
    // in bytes before 32-bit pixels are indexed.
    const auto* pRow = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(pSurface->pixels) + y * pSurface->pitch);
    return pRow[x];
}

class PictureTest : public ::testing::Test {
protected:
    // Writes the encoded picture into the temporary directory and returns the full path for
    // LoadFile.
    std::string WriteGif(const std::string& strName, const IndexedPicture& picture) {
        m_dir.WriteFile(strName, EncodeGif(picture));
        return m_dir.PathOf(strName);
    }

    CSdlSession m_sdl{SDL_INIT_VIDEO};
    CTempDir m_dir;
    CPicture m_picture;
};

TEST_F(PictureTest, LoadsGifWithItsSizeAndFileLength) {
    const std::string strPath = WriteGif("a.gif", SolidPicture(32, 32, SDL_Color{9, 8, 7, 255}));
    ASSERT_TRUE(m_picture.LoadFile(strPath));
    EXPECT_EQ(m_picture.GetWidth(), 32);
    EXPECT_EQ(m_picture.GetHeight(), 32);
    // GetDataSize reports the byte length of the file read, checked here against the size on disk.
    EXPECT_EQ(m_picture.GetDataSize(), std::filesystem::file_size(strPath));

    // A second load replaces the first picture.
    ASSERT_TRUE(m_picture.LoadFile(WriteGif("b.gif", SolidPicture(7, 5, SDL_Color{1, 1, 1, 255}))));
    EXPECT_EQ(m_picture.GetWidth(), 7);
    EXPECT_EQ(m_picture.GetHeight(), 5);
    EXPECT_TRUE(m_sdl.GetMessages().empty());
}

TEST_F(PictureTest, MissingFileShowsOneBoxNamingIt) {
    const std::string strPath = m_dir.PathOf("Q. X..gif");
    ASSERT_TRUE(
        m_picture.LoadFile(WriteGif("loaded.gif", SolidPicture(3, 3, SDL_Color{1, 1, 1, 255}))));
    // The failed load also discards the 3 by 3 picture loaded just before, so all sizes read 0.
    // The box text is the path followed by " was not found."
    EXPECT_FALSE(m_picture.LoadFile(strPath));
    ASSERT_EQ(m_sdl.GetMessages().size(), 1u);
    EXPECT_EQ(m_sdl.GetMessages()[0].m_strCaption, "CPicture Error");
    EXPECT_EQ(m_sdl.GetMessages()[0].m_strText, strPath + " was not found.");
    EXPECT_EQ(m_picture.GetWidth(), 0);
    EXPECT_EQ(m_picture.GetHeight(), 0);
    EXPECT_EQ(m_picture.GetDataSize(), 0u);
}

TEST_F(PictureTest, UndecodableFilesFailWithoutBox) {
    std::vector<uint8_t> gif = EncodeGif(SolidPicture(8, 8, SDL_Color{1, 2, 3, 255}));
    std::vector<uint8_t> wideGif = gif;
    wideGif[13 + 768 + 5] = 0x10; // first image 4104 pixels wide
    wideGif[13 + 768 + 6] = 0x10;
    std::vector<uint8_t> png;
    {
        SurfacePtr pSurface = MakeTarget(4, 4, 0x112233);
        // Writes a real PNG through SDL_image and reads it back, so the refused case is a
        // well-formed picture in another format.
        ASSERT_EQ(IMG_SavePNG(pSurface.get(), m_dir.PathOf("p.png").c_str()), 0);
        png.resize(std::filesystem::file_size(m_dir.PathOf("p.png")));
        FILE* pFile = std::fopen(m_dir.PathOf("p.png").c_str(), "rb");
        ASSERT_EQ(std::fread(png.data(), 1, png.size(), pFile), png.size());
        std::fclose(pFile);
    }

    struct Case {
        const char* pszName;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text named like a GIF",
         {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}},
        {"GIF cut in its image descriptor", std::vector<uint8_t>(gif.begin(), gif.begin() + 785)},
        {"GIF too wide to be a picture of the game", wideGif},
        {"PNG", png},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_dir.WriteFile("bad.gif", c.bytes);
        EXPECT_FALSE(m_picture.LoadFile(m_dir.PathOf("bad.gif")));
        EXPECT_EQ(m_picture.GetWidth(), 0);
        EXPECT_EQ(m_picture.GetHeight(), 0);
        // Even when decoding fails, GetDataSize reports how many bytes were read, which is 0 for
        // the empty file.
        EXPECT_EQ(m_picture.GetDataSize(), c.bytes.size());
    }
    // None of these failures shows a message box; only a missing file does.
    EXPECT_TRUE(m_sdl.GetMessages().empty());
}

TEST_F(PictureTest, OversizedFileIsNotRead) {
    std::vector<uint8_t> bytes = EncodeGif(SolidPicture(8, 8, SDL_Color{1, 2, 3, 255}));
    // The file is padded with zero bytes to one byte past CPicture::MaxFileSize. LoadFile refuses
    // it without loading a picture and without showing a box.
    bytes.resize(CPicture::MaxFileSize + 1, 0);
    m_dir.WriteFile("huge.gif", bytes);
    EXPECT_FALSE(m_picture.LoadFile(m_dir.PathOf("huge.gif")));
    EXPECT_EQ(m_picture.GetWidth(), 0);
    EXPECT_TRUE(m_sdl.GetMessages().empty());
}

TEST_F(PictureTest, DrawToScalesIntoTheRectangle) {
    IndexedPicture checker;
    checker.m_nWidth = 2;
    checker.m_nHeight = 2;
    checker.m_palette = {SDL_Color{0, 0, 0, 255}, SDL_Color{255, 0, 0, 255},
                         SDL_Color{0, 255, 0, 255}, SDL_Color{0, 0, 255, 255}};
    checker.m_pixels = {0, 1, 2, 3};
    checker.m_nTransparent = 0;
    ASSERT_TRUE(m_picture.LoadFile(WriteGif("checker.gif", checker)));

    SurfacePtr pTarget = MakeTarget(8, 8, 0x777777);
    // The check treats x and y from 2 to 5 as inside, so the right and bottom edges of Rect{2, 2,
    // 6, 6} are exclusive.
    ASSERT_TRUE(m_picture.DrawTo(pTarget.get(), Rect{2, 2, 6, 6}));
    // Each picture pixel covers 2 x 2 target pixels; the transparent black
    // entry arrives as black, the rest of the target is untouched.
    const uint32_t expected[4] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool bInside = x >= 2 && x < 6 && y >= 2 && y < 6;
            // For example, target pixel (5, 3) maps to ((3 - 2) / 2) * 2 + (5 - 2) / 2 = 1, the
            // red entry.
            const uint32_t nWant = bInside ? expected[((y - 2) / 2) * 2 + (x - 2) / 2] : 0x777777u;
            ASSERT_EQ(PixelAt(pTarget.get(), x, y), nWant) << x << "," << y;
        }
    }
}

TEST_F(PictureTest, DrawToRefusesWithoutTargetOrPicture) {
    SurfacePtr pTarget = MakeTarget(4, 4, 0);
    // DrawTo refuses when nothing has been loaded yet. It also refuses a null target, and after
    // Free the picture is empty again.
    EXPECT_FALSE(m_picture.DrawTo(pTarget.get(), Rect{0, 0, 4, 4}));
    ASSERT_TRUE(m_picture.LoadFile(WriteGif("a.gif", SolidPicture(4, 4, SDL_Color{1, 2, 3, 255}))));
    EXPECT_FALSE(m_picture.DrawTo(nullptr, Rect{0, 0, 4, 4}));
    m_picture.Free();
    EXPECT_EQ(m_picture.GetWidth(), 0);
    EXPECT_FALSE(m_picture.DrawTo(pTarget.get(), Rect{0, 0, 4, 4}));
    EXPECT_TRUE(m_sdl.GetMessages().empty());
}

TEST_F(PictureTest, JpegRendersWithUnusedByteZero) {
    // A JPEG decodes to 24-bit pixels; rendered into the display's format
    // its black must be exactly the pixel value 0 that the colour key names.
    SurfacePtr pSource(SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(pSource.get(), nullptr, SDL_MapRGB(pSource->format, 0, 0, 0));
    SDL_Rect bright{12, 0, 12, 16};
    // The left 12 columns are black and the right 12 are bright. Pixel (2, 8), checked last, lies
    // in the black half.
    SDL_FillRect(pSource.get(), &bright, SDL_MapRGB(pSource->format, 200, 180, 40));
    ASSERT_EQ(IMG_SaveJPG(pSource.get(), m_dir.PathOf("a.jpg").c_str(), 100), 0);

    ASSERT_TRUE(m_picture.LoadFile(m_dir.PathOf("a.jpg")));
    EXPECT_EQ(m_picture.GetWidth(), 24);
    EXPECT_EQ(m_picture.GetHeight(), 16);
    // The target starts with every bit set, so the top-byte check proves that DrawTo wrote each of
    // the 24 by 16 pixels with that byte cleared.
    SurfacePtr pTarget = MakeTarget(24, 16, 0xFFFFFFFFu);
    ASSERT_TRUE(m_picture.DrawTo(pTarget.get(), Rect{0, 0, 24, 16}));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(PixelAt(pTarget.get(), x, y) & 0xFF000000u, 0u) << x << "," << y;
    EXPECT_EQ(PixelAt(pTarget.get(), 2, 8), 0u);
}

} // namespace
