#pragma once

class CDisplay;

// The playfield's background picture: the first layer of every countdown and
// play frame, scrolled with the playfield so it replaces the whole last frame.
class CBackground {
public:
    virtual ~CBackground() = default;

    bool Init(CDisplay* pDisplay);
    void Draw();

private:
    CDisplay* m_pDisplay = nullptr;
};
