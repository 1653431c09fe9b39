/*
 * Sets up a real SDL video session, a fixture data directory, the display and the sound system for
 * tests, and reads back-buffer pixels as 0xRRGGBB. The constructor writes every picture and every
 * sound before the display and sound loaders read the directory. It throws if either load fails.
 */
#include "support/TestStage.h"

#include "present/support/PictureSet.h"
#include "present/support/WaveWriter.h"

#include <SDL.h>

#include <map>
#include <stdexcept>

namespace {
constexpr const char* SoundFiles[] = {"bang.wav", "splash.wav", "aj.wav",
                                      "end.wav",  "tick.wav",   "time.wav"};
}

CTestStage::CTestStage(const PictureMaker& makePicture) : m_session(SDL_INIT_VIDEO) {
    std::map<int, TestSupport::IndexedPicture> pictures;
    for (int i = 0; i < Picture::Count; ++i) {
        pictures[i] = makePicture(i);
    }
    TestSupport::WritePictureSet(m_dataDir, pictures);

    TestSupport::WaveLayout silence;
    silence.m_nSamplesPerSec = 8000;
    silence.m_nBitsPerSample = 8;
    // 8000 samples per second make 8 per millisecond, so 40000 samples of 0x80, the midpoint of
    // unsigned 8-bit PCM, give five seconds of silence.
    silence.m_samples.assign(8 * SoundMilliseconds, 0x80);
    const std::vector<uint8_t> wave = TestSupport::EncodeWave(silence);
    for (const char* pszName : SoundFiles) {
        m_dataDir.WriteFile(pszName, wave);
    }

    if (!m_display.Init(m_viewPort, m_dataDir.GetPath())) {
        throw std::runtime_error("the display cannot load the fixture pictures");
    }
    RestartSound();
}

CTestStage::~CTestStage() {
    // Released in the reverse order of setup; the SDL session, declared first, is destroyed last.
    m_sound.Release();
    m_display.Release();
}

void CTestStage::RestartSound() {
    if (!m_sound.Init(m_dataDir.GetPath())) {
        throw std::runtime_error("the sound system cannot load the fixture sounds");
    }
}

uint32_t CTestStage::PixelAt(int x, int y) const {
    const SDL_Surface* pBack = m_display.GetBackBuffer();
    if (pBack == nullptr || x < 0 || y < 0 || x >= pBack->w || y >= pBack->h) {
        throw std::out_of_range("pixel outside the back buffer");
    }
    // Rows are stepped by pitch rather than by width, and each pixel is read as 32 bits before
    // SDL_GetRGB splits it through the surface format.
    const auto* pRow = static_cast<const uint8_t*>(pBack->pixels) + y * pBack->pitch;
    const uint32_t nPixel = reinterpret_cast<const uint32_t*>(pRow)[x];
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    SDL_GetRGB(nPixel, pBack->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}
