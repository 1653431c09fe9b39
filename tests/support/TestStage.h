#pragma once

#include "framework/ViewPort.h"
#include "present/Display.h"
#include "present/Sound.h"
#include "support/FixtureFiles.h"

#include <cstdint>

// A view port over a hidden window with a software renderer, as the main
// window would offer it; it counts the frames shown.
class CTestViewPort : public CViewPort {
public:
    CTestViewPort();
    CTestViewPort(const CTestViewPort&) = delete;
    CTestViewPort& operator=(const CTestViewPort&) = delete;
    ~CTestViewPort() override;

    SDL_Window* GetSdlWindow() const override { return m_pWindow; }
    SDL_Renderer* GetRenderer() const override { return m_pRenderer; }
    void PresentView(SDL_Texture* pTexture) override;
    void SetGameHoldsInput(bool) override {}

    int GetPresentCount() const { return m_nPresents; }

private:
    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    int m_nPresents = 0;
};

// Everything a game object needs to run for real: SDL, a view port, the
// display with the fixture pictures loaded and the sound system with the
// fixture sounds.
class CTestStage {
public:
    explicit CTestStage(const CFixtureDir::PictureMaker& makePicture);
    CTestStage(const CTestStage&) = delete;
    CTestStage& operator=(const CTestStage&) = delete;
    virtual ~CTestStage();

    CDisplay& GetDisplay() { return m_display; }
    CSound& GetSound() { return m_sound; }
    CTestViewPort& GetViewPort() { return *m_pViewPort; }

    // The back buffer's colour at (x, y) as 0xRRGGBB.
    uint32_t PixelAt(int x, int y) const;

private:
    bool m_bSdlStarted = false;
    CFixtureDir m_fixtures;
    std::unique_ptr<CTestViewPort> m_pViewPort;
    CDisplay m_display;
    CSound m_sound;
};
