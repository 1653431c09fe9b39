/*
 * Feeds byte buffers to ReadPictureHeader and checks the kind, width and height it reports. GIFs
 * come from the test GIF writer, either as a full picture or as a raw code stream. JPEGs come from
 * JpegHead, a marker sequence that stops after the frame header. Valid inputs must yield their
 * size. Truncated, foreign or malformed inputs must return false and leave the kind Unknown. GIF
 * code streams are judged against the decoder's growing table, and two stored data files cover
 * variable code widths and a table that refers to itself.
 */
#include "present/PictureHeader.h"

#include "present/support/GifWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using TestSupport::EncodeGif;
using TestSupport::EncodeGifCodes;
using TestSupport::SolidPicture;

namespace {

// A JPEG's markers up to its frame header: SOI, an APP0 segment, a
// quantisation table, then SOF0 with the given size.
std::vector<uint8_t> JpegHead(int nWidth, int nHeight, uint8_t nFrameMarker = 0xC0) {
    std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xDB, 0x00, 0x04, 0x00, 0x01}); // fill byte before DQT
    // Height comes before width, and each is split big-endian over two bytes: 5000 becomes 5000 >>
    // 8 = 19 and 5000 & 0xFF = 136.
    bytes.insert(bytes.end(),
                 {0xFF, nFrameMarker, 0x00, 0x0B, 0x08, static_cast<uint8_t>(nHeight >> 8),
                  static_cast<uint8_t>(nHeight), static_cast<uint8_t>(nWidth >> 8),
                  static_cast<uint8_t>(nWidth), 0x01, 0x01, 0x11, 0x00});
    return bytes;
}

TEST(PictureHeaderTest, FindsKindAndSize) {
    std::vector<uint8_t> gif = EncodeGif(SolidPicture(33, 17, SDL_Color{1, 2, 3, 255}));
    // A comment extension before the image descriptor is passed over.
    std::vector<uint8_t> gifWithComment(gif.begin(), gif.begin() + 13 + 768);
    gifWithComment.insert(gifWithComment.end(), {0x21, 0xFE, 0x03, 'a', 'b', 'c', 0x00});
    // The rest of the GIF follows unchanged, so both GIF cases must report 33 by 17.
    gifWithComment.insert(gifWithComment.end(), gif.begin() + 13 + 768, gif.end());

    struct Case {
        const char* pszName;
        std::vector<uint8_t> bytes;
        PictureKind kind;
        int nWidth;
        int nHeight;
    };
    const Case cases[] = {
        {"GIF", gif, PictureKind::Gif, 33, 17},
        {"GIF with comment", gifWithComment, PictureKind::Gif, 33, 17},
        {"baseline JPEG", JpegHead(640, 480), PictureKind::Jpeg, 640, 480},
        {"progressive JPEG", JpegHead(5000, 3, 0xC2), PictureKind::Jpeg, 5000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        PictureHeader header;
        ASSERT_TRUE(ReadPictureHeader(c.bytes.data(), c.bytes.size(), header));
        EXPECT_EQ(header.m_kind, c.kind);
        EXPECT_EQ(header.m_nWidth, c.nWidth);
        EXPECT_EQ(header.m_nHeight, c.nHeight);
    }
}

TEST(PictureHeaderTest, RefusesWhatGivesNoSize) {
    const std::vector<uint8_t> gif = EncodeGif(SolidPicture(4, 4, SDL_Color{1, 2, 3, 255}));
    const std::vector<uint8_t> jpeg = JpegHead(8, 8);
    std::vector<uint8_t> jpegScanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
    // The scan segment comes right after SOI, and jpeg.begin() + 2 skips the head's own SOI, so a
    // full frame header still follows the scan.
    jpegScanFirst.insert(jpegScanFirst.end(), jpeg.begin() + 2, jpeg.end());
    const std::vector<uint8_t> gifTrailerOnly = {'G', 'I', 'F', '8', '7', 'a', 1,
                                                 0,   1,   0,   0,   0,   0,   ';'};

    struct Case {
        const char* pszName;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"GIF cut in its colour table", std::vector<uint8_t>(gif.begin(), gif.begin() + 100)},
        {"GIF cut in its image descriptor", std::vector<uint8_t>(gif.begin(), gif.begin() + 785)},
        {"GIF without image", gifTrailerOnly},
        {"JPEG cut before its frame size", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - 8)},
        {"JPEG with scan before frame", jpegScanFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        PictureHeader header;
        EXPECT_FALSE(ReadPictureHeader(c.bytes.data(), c.bytes.size(), header));
        // A failed read must also leave m_kind at Unknown, whatever bytes it examined.
        EXPECT_EQ(header.m_kind, PictureKind::Unknown);
    }
}

std::vector<uint8_t> ReadDataFile(const char* pszName) {
    // The name is appended to PELLTOR_TEST_DATA_DIR with no separator added. A file that cannot be
    // opened yields an empty vector, which the callers assert against.
    std::ifstream file(std::string(PELLTOR_TEST_DATA_DIR) + pszName, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

TEST(PictureHeaderTest, GifCodesMustBeKnownToTheTable) {
    // Minimum code size 8: 256 clears the table, 257 ends, 258 is the first
    // entry the table makes.
    struct Case {
        const char* pszName;
        std::vector<unsigned> codes;
        bool bSound;
    };
    // Codes up to the next free entry are accepted. Directly after the first literal, 258 is
    // accepted because it is the entry being made, while 259 is one past it. Clears pass only
    // before the first data code: every case with a clear after data is refused. A stream that
    // stops without the end code still passes.
    const Case cases[] = {
        {"literals", {256, 1, 2, 3, 4, 257}, true},
        {"repeated first clears", {256, 256, 1, 2, 257}, true},
        {"entry just made", {256, 7, 258, 259, 257}, true},
        {"stream ends early", {256, 7, 8}, true},
        {"code beyond the table", {256, 7, 259, 257}, false},
        {"entry after a clear", {256, 300, 1, 257}, false},
        {"end code after a clear", {256, 1, 256, 257, 258, 257}, false},
        {"second clear in the stream", {256, 1, 256, 256, 5, 257}, false},
        {"clear and entry in the stream", {256, 1, 2, 256, 258, 257}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::vector<uint8_t> gif = EncodeGifCodes(4, 2, c.codes);
        PictureHeader header;
        // The result depends on the code stream, not only on the header fields.
        EXPECT_EQ(ReadPictureHeader(gif.data(), gif.size(), header), c.bSound);
    }
}

TEST(PictureHeaderTest, EncoderOutputPassesAndSelfReferenceIsRefused) {
    // A GIF written by an image tool, whose code width grows as its table fills, and one
    // whose codes make the decoder's table refer to itself.
    const std::vector<uint8_t> encoded = ReadDataFile("encoder.gif");
    ASSERT_FALSE(encoded.empty());
    PictureHeader header;
    ASSERT_TRUE(ReadPictureHeader(encoded.data(), encoded.size(), header));
    EXPECT_EQ(header.m_nWidth, 64);
    EXPECT_EQ(header.m_nHeight, 48);

    const std::vector<uint8_t> selfReferring = ReadDataFile("self-referring-codes.gif");
    ASSERT_FALSE(selfReferring.empty());
    // The same header object is reused, and for the self-referring file only the return value is
    // checked.
    EXPECT_FALSE(ReadPictureHeader(selfReferring.data(), selfReferring.size(), header));
}

} // namespace
