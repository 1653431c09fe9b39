/*
 * Loads a picture file through SDL_image into a texture of the application window's renderer and
 * paints it as an ImGui image at a position given in dialog units. Load frees any earlier texture
 * before it tries, so the object holds at most one picture. The destructor and Release free the
 * texture. Draw places the picture below the dialog's content start, as a square.
 */
#include "dialogs/IconImage.h"

#include "framework/AppWindow.h"
#include "framework/DialogUnits.h"

#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>

#include <algorithm>

CIconImage::~CIconImage() {
    Release();
}

bool CIconImage::Load(const std::string& strPath) {
    // The old texture goes first, so a failed load leaves the object empty rather than still
    // showing the previous picture.
    Release();
    const CAppWindow* pWindow = CAppWindow::Get();
    // A texture belongs to one renderer, so there is nothing to create it with until the window's
    // renderer exists.
    if (pWindow == nullptr || pWindow->GetRenderer() == nullptr)
        return false;
    SDL_Surface* pSurface = IMG_Load(strPath.c_str());
    if (pSurface == nullptr)
        return false;
    m_pTexture = SDL_CreateTextureFromSurface(pWindow->GetRenderer(), pSurface);
    // The surface is only needed for the conversion, because the texture keeps its own copy of the
    // pixels.
    SDL_FreeSurface(pSurface);
    return m_pTexture != nullptr;
}

void CIconImage::Release() {
    if (m_pTexture != nullptr) {
        SDL_DestroyTexture(m_pTexture);
        m_pTexture = nullptr;
    }
}

void CIconImage::Draw(float x, float y, float w, float h) const {
    if (m_pTexture == nullptr)
        return;
    // x is measured from the window's left edge, while y is offset from the start of the content,
    // below the title bar.
    ImGui::SetCursorPos(ImVec2(DluToPixelsX(x), ImGui::GetCursorStartPos().y + DluToPixelsY(y)));
    // An icon is square: the smaller side of the box decides.
    const float fSide = std::min(DluToPixelsX(w), DluToPixelsY(h));
    ImGui::Image(static_cast<ImTextureID>(m_pTexture), ImVec2(fSide, fSide));
}
