/*
 * Writes the files a test program loads in place of game data: GIF pictures, silent WAVE sounds
 * and a temporary directory holding them. EncodeGif and EncodeSilentWave build the bytes in memory
 * with little-endian helpers, and WriteFile puts them on disk. CFixtureDir fills a fresh directory
 * with a picture for every catalog entry and one shared sound under six names, and removes it all
 * on destruction.
 */
#include "support/FixtureFiles.h"

#include "present/PictureCatalog.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Little-endian, as both GIF and WAVE store their numbers: 0x1234 gives the bytes 0x34 then 0x12.
void PutU16(std::vector<uint8_t>& bytes, int nValue) {
    bytes.push_back(static_cast<uint8_t>(nValue & 0xFF));
    bytes.push_back(static_cast<uint8_t>((nValue >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& bytes, uint32_t nValue) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<uint8_t>((nValue >> (8 * i)) & 0xFF));
    }
}

// Copies the text without its terminating NUL.
void PutText(std::vector<uint8_t>& bytes, const char* pszText) {
    for (; *pszText != '\0'; ++pszText) {
        bytes.push_back(static_cast<uint8_t>(*pszText));
    }
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so failing to open the file and failing to write it both throw
    // here.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

FixturePicture SolidPicture(int nWidth, int nHeight, uint32_t nColour) {
    FixturePicture picture;
    picture.nWidth = nWidth;
    picture.nHeight = nHeight;
    picture.palette = {0x000000, nColour};
    // Every pixel is index 1, the given colour, and index 0 is black. The size is multiplied as
    // size_t so large pictures do not overflow int.
    picture.pixels.assign(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight), 1);
    return picture;
}

std::vector<uint8_t> EncodeGif(const FixturePicture& picture) {
    // A 128-entry colour table gives LZW codes of 8 bits: 0..127 are
    // literals, 128 clears the table, 129 ends the data. Clearing the table
    // every 100 literals keeps the code width at 8 bits, so each code is
    // exactly one byte and no compression is needed.
    constexpr int MinCodeSize = 7;
    constexpr uint8_t ClearCode = 128;
    constexpr uint8_t EndCode = 129;
    constexpr int LiteralsPerClear = 100;

    // Fails on an empty palette, more than 127 colours, or a pixel count other than width times
    // height.
    if (picture.palette.empty() || picture.palette.size() > 127 ||
        picture.pixels.size() !=
            static_cast<size_t>(picture.nWidth) * static_cast<size_t>(picture.nHeight)) {
        throw std::invalid_argument("malformed fixture picture");
    }

    std::vector<uint8_t> bytes;
    PutText(bytes, "GIF89a");
    PutU16(bytes, picture.nWidth);
    PutU16(bytes, picture.nHeight);
    bytes.push_back(0xF6); // global colour table of 2^(6 + 1) entries, 8 bits per channel
    bytes.push_back(0);    // background colour index
    bytes.push_back(0);    // no aspect ratio
    // The table always has 128 entries, and the unused ones are black. Each colour is read as
    // 0xRRGGBB and written red, green, blue.
    for (int i = 0; i < 128; ++i) {
        const uint32_t nColour = static_cast<size_t>(i) < picture.palette.size()
                                     ? picture.palette[static_cast<size_t>(i)]
                                     : 0;
        bytes.push_back(static_cast<uint8_t>(nColour >> 16));
        bytes.push_back(static_cast<uint8_t>(nColour >> 8));
        bytes.push_back(static_cast<uint8_t>(nColour));
    }

    bytes.push_back(0x2C); // image descriptor
    PutU16(bytes, 0);
    PutU16(bytes, 0);
    PutU16(bytes, picture.nWidth);
    PutU16(bytes, picture.nHeight);
    bytes.push_back(0); // no local colour table, not interlaced
    bytes.push_back(MinCodeSize);

    std::vector<uint8_t> codes;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        // A clear code goes before pixel 0 and before every 100th pixel after it. For example, 250
        // pixels get clears before pixels 0, 100 and 200, making 254 codes with the end code.
        if (i % LiteralsPerClear == 0) {
            codes.push_back(ClearCode);
        }
        codes.push_back(picture.pixels[i]);
    }
    codes.push_back(EndCode);

    // Codes go out in sub-blocks of at most 255 bytes, each after its length byte. For example,
    // 300 codes become one block of 255 and one of 45.
    for (size_t nStart = 0; nStart < codes.size(); nStart += 255) {
        const size_t nLength = std::min<size_t>(255, codes.size() - nStart);
        bytes.push_back(static_cast<uint8_t>(nLength));
        bytes.insert(bytes.end(), codes.begin() + static_cast<std::ptrdiff_t>(nStart),
                     codes.begin() + static_cast<std::ptrdiff_t>(nStart + nLength));
    }
    bytes.push_back(0);    // end of the image data
    bytes.push_back(0x3B); // trailer
    return bytes;
}

std::vector<uint8_t> EncodeSilentWave(int nMilliseconds) {
    constexpr uint32_t SampleRate = 8000;
    // At 8000 one-byte samples a second, 250 ms gives 2000 data bytes.
    const uint32_t nDataLength = SampleRate * static_cast<uint32_t>(nMilliseconds) / 1000;

    std::vector<uint8_t> bytes;
    PutText(bytes, "RIFF");
    // The RIFF size counts everything after itself: 4 for WAVE, 8 for the fmt header, 16 for its
    // body, 8 for the data header, then the samples.
    PutU32(bytes, 4 + 8 + 16 + 8 + nDataLength);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1); // PCM
    PutU16(bytes, 1); // mono
    PutU32(bytes, SampleRate);
    PutU32(bytes, SampleRate); // bytes per second
    PutU16(bytes, 1);          // block align
    PutU16(bytes, 8);          // bits per sample
    PutText(bytes, "data");
    PutU32(bytes, nDataLength);
    bytes.insert(bytes.end(), nDataLength, 0x80); // unsigned 8-bit silence
    return bytes;
}

CFixtureDir::CFixtureDir(const PictureMaker& makePicture) {
    std::string strTemplate =
        (std::filesystem::temp_directory_path() / "pelltor-fixture-XXXXXX").string();
    if (mkdtemp(strTemplate.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    m_path = strTemplate;

    // Each picture is named from the catalog, and its content comes from makePicture called with
    // the catalog index.
    for (int i = 0; i < Picture::Count; ++i) {
        WriteFile(m_path / g_pictureCatalog[static_cast<size_t>(i)].m_pszName,
                  EncodeGif(makePicture(i)));
    }
    const std::vector<uint8_t> wave = EncodeSilentWave(SoundMilliseconds);
    for (const char* pszName :
         {"bang.wav", "splash.wav", "aj.wav", "end.wav", "tick.wav", "time.wav"}) {
        WriteFile(m_path / pszName, wave);
    }
}

CFixtureDir::~CFixtureDir() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}
