#pragma once

#include "present/Geometry.h"
#include "present/PictureIndex.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CViewPort;
class CPicture;
struct SDL_Surface;
struct SDL_Texture;

// One loaded picture: its surface in the back buffer's format, its size, and
// the decoded picture it was rendered from. Black (pixel value 0) is left out
// when a keyed picture is drawn, because the key rides on the surface.
struct ImageSurface {
    ImageSurface();
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;
    virtual ~ImageSurface();

    // Pixels equal to nKey are not drawn from now on. 0 on success.
    int SetColorKey(uint32_t nKey);
    // Renders the kept picture into the surface over m_rect.
    bool Redraw();
    void ReleaseSurface();

    SDL_Surface* m_pSurface = nullptr;
    Rect m_rect; // (0, 0, width, height); empty until loaded
    std::unique_ptr<CPicture> m_pPicture;
};

// Owns the 640 x 480 back buffer every frame is composed in, the texture that
// shows it in the window, and one surface per catalogue picture.
class CDisplay {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    CDisplay() = default;
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;
    virtual ~CDisplay();

    // Creates the back buffer and view texture, then loads every picture
    // from strDataDir (which ends with a separator).
    bool Init(CViewPort& viewPort, const std::string& strDataDir);
    void Release();
    void RestoreLostImages();
    void Clear();
    void Present();
    void SetScrollOffset(int x, int y);
    void Draw(int x, int y, int nIndex);
    void DrawScrolled(int x, int y, int nIndex);
    void DrawPart(const Rect& dest, const Rect& source, int nIndex);
    void DrawDigits(int x, int y, const std::string& strText);
    void DrawLabelDigits(int x, int y, const std::string& strText);
    Rect GetImageRect(int nIndex) const;

    // One copy of a source rectangle into the same-sized destination
    // rectangle of the back buffer, keyed when the source surface carries a
    // colour key. A rectangle that is empty or not wholly inside its surface
    // is refused and nothing is drawn. 0 on success.
    int BltToBack(const Rect& dest, SDL_Surface* pSource, const Rect& source);

    // The composed frame, for reading pixels back; null before Init.
    const SDL_Surface* GetBackBuffer() const { return m_pBackBuffer; }

private:
    bool CreateSurfaces();
    bool LoadImages(const std::string& strDataDir);
    void UploadBackBuffer();
    const ImageSurface* FindImage(int nIndex) const;

    std::array<ImageSurface, Picture::Count> m_images;
    CViewPort* m_pViewPort = nullptr;
    SDL_Texture* m_pViewTexture = nullptr; // streaming copy of the back buffer shown in the view
    SDL_Surface* m_pBackBuffer = nullptr;
    Point m_scrollOffset;
};
