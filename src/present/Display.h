#pragma once

#include "present/Geometry.h"

#include <array>
#include <memory>
#include <string>

class CViewPort;
class CPicture;
struct SDL_Surface;
struct SDL_Texture;

// One loaded picture: its surface in the back buffer's format, its size, and
// whether black (pixel value 0) is left out when it is drawn.
struct ImageSurface {
    virtual ~ImageSurface();
    // ... fields and operations: see the presentation layer
};

// Owns the 640 x 480 back buffer every frame is composed in, the texture that
// shows it in the window, and one surface per catalogue picture.
class CDisplay {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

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
};
