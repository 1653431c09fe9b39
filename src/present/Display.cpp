#include "present/Display.h"

#include "framework/MessageBox.h"
#include "framework/ViewPort.h"
#include "present/Picture.h"
#include "present/PictureCatalog.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* MessageCaption = "Pelltor";

// Positions beyond this lie far outside the back buffer whatever the
// picture; clamping keeps the piece arithmetic free of overflow without
// changing what is drawn.
constexpr int64_t PositionLimit = 1 << 24;

int ClampPosition(int64_t nValue) {
    return static_cast<int>(std::clamp(nValue, -PositionLimit, PositionLimit));
}

bool IsInside(const Rect& rect, int nWidth, int nHeight) {
    return !rect.IsEmpty() && rect.left >= 0 && rect.top >= 0 && rect.right <= nWidth &&
           rect.bottom <= nHeight;
}

SDL_Rect ToSdlRect(const Rect& rect) {
    return SDL_Rect{rect.left, rect.top, rect.Width(), rect.Height()};
}

void ShowSetupError(const char* pszText) {
    ShowMessageBox(pszText, MessageCaption, MessageIcon::Error);
}

} // namespace

CDisplay::~CDisplay() {
    Release();
}

bool CDisplay::Init(CViewPort& viewPort, const std::string& strDataDir) {
    Release();
    m_pViewPort = &viewPort;
    if (!CreateSurfaces())
        return false;
    return LoadImages(strDataDir);
}

bool CDisplay::CreateSurfaces() {
    SDL_Renderer* pRenderer = m_pViewPort->GetRenderer();
    if (pRenderer == nullptr) {
        ShowSetupError("Failed to create directdraw object.");
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(pRenderer, &info) != 0) {
        ShowSetupError("Failed to set directdraw display behavior.");
        return false;
    }
    // The view texture stands where the window's own surface would: every
    // finished frame is copied into it and shown from there.
    m_pViewTexture = SDL_CreateTexture(pRenderer, SDL_PIXELFORMAT_RGB888,
                                       SDL_TEXTUREACCESS_STREAMING, Width, Height);
    if (m_pViewTexture == nullptr) {
        ShowSetupError("Failed to create primary surface.");
        return false;
    }
    // XRGB8888 with its unused byte 0 (a new surface is zero-filled), so
    // that black is the pixel value 0 that the colour key names.
    m_pBackBuffer = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGB888);
    if (m_pBackBuffer == nullptr) {
        ShowSetupError("Failed to create back buffer surface.");
        return false;
    }
    if (SDL_SetTextureBlendMode(m_pViewTexture, SDL_BLENDMODE_NONE) != 0) {
        SDL_DestroyTexture(m_pViewTexture);
        m_pViewTexture = nullptr;
        ShowSetupError("Failed to create primary surface.");
        return false;
    }
    return true;
}

bool CDisplay::LoadImages(const std::string& strDataDir) {
    const uint32_t nFormat = m_pBackBuffer->format->format;
    for (int i = 0; i < Picture::Count; ++i) {
        const PictureFile& file = g_pictureCatalog[static_cast<std::size_t>(i)];
        ImageSurface& image = m_images[static_cast<std::size_t>(i)];
        if (LoadImageFile(strDataDir + file.m_pszName, image, nFormat) == nullptr)
            return false;
        // Keyed right after loading, before the next file is read.
        if (file.m_bColorKey && image.SetColorKey(0) != 0)
            return false;
    }
    return true;
}

void CDisplay::Release() {
    for (ImageSurface& image : m_images)
        image.ReleaseSurface();
    if (m_pBackBuffer != nullptr)
        SDL_FreeSurface(m_pBackBuffer);
    m_pBackBuffer = nullptr;
    if (m_pViewTexture != nullptr)
        SDL_DestroyTexture(m_pViewTexture);
    m_pViewTexture = nullptr;
    m_pViewPort = nullptr;
}

void CDisplay::RestoreLostImages() {
    // Every surface here is an SDL software surface in ordinary memory,
    // which is never lost, so there is nothing to restore. The operation
    // stays because the view calls it on each activation.
}

void CDisplay::UploadBackBuffer() {
    if (m_pViewTexture != nullptr && m_pBackBuffer != nullptr)
        SDL_UpdateTexture(m_pViewTexture, nullptr, m_pBackBuffer->pixels, m_pBackBuffer->pitch);
}

void CDisplay::Clear() {
    if (m_pBackBuffer == nullptr)
        return;
    SDL_FillRect(m_pBackBuffer, nullptr, 0);
    UploadBackBuffer();
}

void CDisplay::Present() {
    if (m_pViewPort == nullptr || m_pViewTexture == nullptr || m_pBackBuffer == nullptr ||
        !m_pViewPort->IsVisible())
        return;
    UploadBackBuffer();
    m_pViewPort->PresentView(m_pViewTexture);
}

void CDisplay::SetScrollOffset(int x, int y) {
    m_scrollOffset = Point{x, y};
}

const ImageSurface* CDisplay::FindImage(int nIndex) const {
    if (nIndex < 0 || nIndex >= Picture::Count)
        return nullptr;
    const ImageSurface& image = m_images[static_cast<std::size_t>(nIndex)];
    return image.m_pSurface != nullptr ? &image : nullptr;
}

int CDisplay::BltToBack(const Rect& dest, SDL_Surface* pSource, const Rect& source) {
    if (m_pBackBuffer == nullptr || pSource == nullptr)
        return -1;
    if (!IsInside(dest, Width, Height) || !IsInside(source, pSource->w, pSource->h))
        return -1;
    if (dest.Width() != source.Width() || dest.Height() != source.Height())
        return -1;
    SDL_Rect sourceRect = ToSdlRect(source);
    SDL_Rect destRect = ToSdlRect(dest);
    return SDL_BlitSurface(pSource, &sourceRect, m_pBackBuffer, &destRect) == 0 ? 0 : -1;
}

void CDisplay::Draw(int x, int y, int nIndex) {
    const ImageSurface* pImage = FindImage(nIndex);
    if (pImage == nullptr)
        return;
    x = ClampPosition(x);
    y = ClampPosition(y);

    // The back buffer wraps at its right and bottom edges only: what hangs
    // over them reappears at the left and top.
    const int w = pImage->m_rect.right;
    const int h = pImage->m_rect.bottom;
    const Rect full{x, y, x + w, y + h};
    const int overX = std::max(full.right - Width, 0);
    const int overY = std::max(full.bottom - Height, 0);
    SDL_Surface* pSurface = pImage->m_pSurface;

    BltToBack(Rect{x, y, full.right - overX, full.bottom - overY}, pSurface,
              Rect{0, 0, w - overX, h - overY});
    if (overX > 0)
        BltToBack(Rect{0, y, overX, full.bottom - overY}, pSurface,
                  Rect{w - overX, 0, w, h - overY});
    if (overY > 0)
        BltToBack(Rect{x, 0, full.right - overX, overY}, pSurface,
                  Rect{0, h - overY, w - overX, h});
    if (overX > 0 && overY > 0)
        BltToBack(Rect{0, 0, overX, overY}, pSurface, Rect{w - overX, h - overY, w, h});
}

void CDisplay::DrawScrolled(int x, int y, int nIndex) {
    // One subtraction each: 640 and 480 themselves stay, and Draw wraps them.
    int64_t nX = static_cast<int64_t>(x) + m_scrollOffset.x;
    if (nX > Width)
        nX -= Width;
    int64_t nY = static_cast<int64_t>(y) + m_scrollOffset.y;
    if (nY > Height)
        nY -= Height;
    Draw(ClampPosition(nX), ClampPosition(nY), nIndex);
}

void CDisplay::DrawPart(const Rect& dest, const Rect& source, int nIndex) {
    const ImageSurface* pImage = FindImage(nIndex);
    if (pImage != nullptr)
        BltToBack(dest, pImage->m_pSurface, source);
}

void CDisplay::DrawDigits(int x, int y, const std::string& strText) {
    // Cell i holds the picture of the digit at position i; anything other
    // than a digit leaves its cell empty.
    const int64_t nAdvance = static_cast<int64_t>(GetImageRect(Picture::Digit0).right) + 5;
    for (std::size_t i = 0; i < strText.size(); ++i) {
        const char c = strText[i];
        if (c < '0' || c > '9')
            continue;
        Draw(ClampPosition(x + nAdvance * static_cast<int64_t>(i)), y, Picture::Digit0 + (c - '0'));
    }
}

void CDisplay::DrawLabelDigits(int x, int y, const std::string& strText) {
    // The values sit 3 pixels right of and 14 pixels below their label.
    DrawDigits(ClampPosition(static_cast<int64_t>(x) + 3),
               ClampPosition(static_cast<int64_t>(y) + 14), strText);
}

Rect CDisplay::GetImageRect(int nIndex) const {
    if (nIndex < 0 || nIndex >= Picture::Count)
        return Rect{};
    return m_images[static_cast<std::size_t>(nIndex)].m_rect;
}
