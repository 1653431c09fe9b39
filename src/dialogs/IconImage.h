#pragma once

#include <string>

struct SDL_Texture;

// A picture file made into a texture of the main window's renderer, for
// drawing inside a dialog. Empty when the file is missing or unreadable,
// or when no window exists.
class CIconImage {
public:
    CIconImage() = default;
    ~CIconImage();
    CIconImage(const CIconImage&) = delete;
    CIconImage& operator=(const CIconImage&) = delete;

    bool Load(const std::string& strPath);
    void Release();
    bool IsLoaded() const { return m_pTexture != nullptr; }

    // Paints the picture scaled into (x, y), w x h dialog units of the
    // dialog being painted; nothing when empty.
    void Draw(float x, float y, float w, float h) const;

private:
    SDL_Texture* m_pTexture = nullptr;
};
