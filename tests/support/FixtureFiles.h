#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// A test picture: a palette of up to 127 colours (0xRRGGBB) and, for every
// pixel, an index into it. Index 0 is black, the colour a keyed picture
// leaves out.
struct FixturePicture {
    int nWidth = 1;
    int nHeight = 1;
    std::vector<uint32_t> palette{0x000000};
    std::vector<uint8_t> pixels{0};
};

// A picture of one colour.
FixturePicture SolidPicture(int nWidth, int nHeight, uint32_t nColour);

// The GIF file of a picture; every catalogue file is written this way,
// whatever its name says, because the decoder goes by the content.
std::vector<uint8_t> EncodeGif(const FixturePicture& picture);

// A PCM WAV file, 8-bit mono at 8000 Hz, nMilliseconds of silence.
std::vector<uint8_t> EncodeSilentWave(int nMilliseconds);

// A temporary program directory with the 58 catalogue pictures and the six
// sounds; removed with the object.
class CFixtureDir {
public:
    using PictureMaker = std::function<FixturePicture(int nIndex)>;

    // Sounds last long enough that a sound started during a test is still
    // playing when the test looks at it.
    static constexpr int SoundMilliseconds = 5000;

    explicit CFixtureDir(const PictureMaker& makePicture);
    CFixtureDir(const CFixtureDir&) = delete;
    CFixtureDir& operator=(const CFixtureDir&) = delete;
    virtual ~CFixtureDir();

    // The directory with a trailing separator, as the game's loaders expect it.
    std::string GetPath() const { return m_path.string() + "/"; }

private:
    std::filesystem::path m_path;
};
