#pragma once

#include "framework/ViewPort.h"

#include <cstdint>
#include <vector>

namespace TestSupport {

// A view port over a hidden window with a software renderer: what the
// display presents can be read back as pixels.
class CTestViewPort : public CViewPort {
public:
    // bWithRenderer false: a view port whose window has no renderer.
    explicit CTestViewPort(bool bWithRenderer = true);
    CTestViewPort(const CTestViewPort&) = delete;
    CTestViewPort& operator=(const CTestViewPort&) = delete;
    ~CTestViewPort() override;

    SDL_Window* GetSdlWindow() const override { return m_pWindow; }
    SDL_Renderer* GetRenderer() const override { return m_pRenderer; }
    // Draws the texture at the top left of the window and keeps a copy of
    // the rendered pixels (XRGB8888, 640 x 480) for the test to read.
    void PresentView(SDL_Texture* pTexture) override;
    void SetGameHoldsInput(bool /*bHolds*/) override {}
    bool IsVisible() const override { return true; }

    int GetPresentCount() const { return m_nPresents; }
    uint32_t ShownPixel(int x, int y) const;

private:
    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    int m_nPresents = 0;
    std::vector<uint32_t> m_shown;
};

} // namespace TestSupport
