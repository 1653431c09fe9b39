#pragma once

#include "present/Display.h"
#include "present/Sound.h"
#include "present/support/GifWriter.h"
#include "present/support/SdlSession.h"
#include "present/support/TempDir.h"
#include "present/support/TestViewPort.h"

#include <cstdint>
#include <functional>

// Everything a game object needs to run for real: SDL, a view port over a
// hidden window, the display with fixture pictures loaded and the sound
// system with fixture sounds, all from a temporary program directory.
class CTestStage {
public:
    using PictureMaker = std::function<TestSupport::IndexedPicture(int nIndex)>;

    // Sounds last long enough that a sound started during a test is still
    // playing when the test looks at it.
    static constexpr int SoundMilliseconds = 5000;

    explicit CTestStage(const PictureMaker& makePicture);
    CTestStage(const CTestStage&) = delete;
    CTestStage& operator=(const CTestStage&) = delete;
    virtual ~CTestStage();

    CDisplay& GetDisplay() { return m_display; }
    CSound& GetSound() { return m_sound; }
    TestSupport::CTestViewPort& GetViewPort() { return m_viewPort; }

    // Opens the sound system again, so that no slot is playing.
    void RestartSound();

    // The back buffer's colour at (x, y) as 0xRRGGBB.
    uint32_t PixelAt(int x, int y) const;

private:
    TestSupport::CSdlSession m_session;
    TestSupport::CTempDir m_dataDir;
    TestSupport::CTestViewPort m_viewPort;
    CDisplay m_display;
    CSound m_sound;
};
