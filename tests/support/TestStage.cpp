#include "support/TestStage.h"

#include "present/Picture.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace {
void StartSdl() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
    }
}
} // namespace

CTestViewPort::CTestViewPort() {
    m_pWindow = SDL_CreateWindow("test view", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                 CDisplay::Width, CDisplay::Height, SDL_WINDOW_HIDDEN);
    if (m_pWindow == nullptr) {
        throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    }
    m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_SOFTWARE);
    if (m_pRenderer == nullptr) {
        SDL_DestroyWindow(m_pWindow);
        throw std::runtime_error(std::string("SDL_CreateRenderer: ") + SDL_GetError());
    }
}

CTestViewPort::~CTestViewPort() {
    SDL_DestroyRenderer(m_pRenderer);
    SDL_DestroyWindow(m_pWindow);
}

void CTestViewPort::PresentView(SDL_Texture* pTexture) {
    SDL_RenderClear(m_pRenderer);
    SDL_RenderCopy(m_pRenderer, pTexture, nullptr, nullptr);
    SDL_RenderPresent(m_pRenderer);
    ++m_nPresents;
}

CTestStage::CTestStage(const CFixtureDir::PictureMaker& makePicture)
    : m_bSdlStarted((StartSdl(), true)), m_fixtures(makePicture),
      m_pViewPort(std::make_unique<CTestViewPort>()) {
    if (!m_display.Init(*m_pViewPort, m_fixtures.GetPath())) {
        throw std::runtime_error("the display cannot load the fixture pictures");
    }
    if (!m_sound.Init(m_fixtures.GetPath())) {
        throw std::runtime_error("the sound system cannot load the fixture sounds");
    }
}

CTestStage::~CTestStage() {
    m_sound.Release();
    m_display.Release();
    m_pViewPort.reset();
    if (m_bSdlStarted) {
        SDL_Quit();
    }
}

uint32_t CTestStage::PixelAt(int x, int y) const {
    const SDL_Surface* pBack = m_display.GetBackBuffer();
    if (pBack == nullptr || x < 0 || y < 0 || x >= pBack->w || y >= pBack->h) {
        throw std::out_of_range("pixel outside the back buffer");
    }
    const auto* pRow = static_cast<const uint8_t*>(pBack->pixels) + y * pBack->pitch;
    const uint32_t nPixel = reinterpret_cast<const uint32_t*>(pRow)[x];
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    SDL_GetRGB(nPixel, pBack->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}
