#pragma once

class CDisplay;

// The full-window start picture shown while no game runs.
class CStartScreen {
public:
    virtual ~CStartScreen() = default;

    bool Init(CDisplay* pDisplay);
    // Draws the start picture and shows it in the window at once.
    void Draw();

private:
    CDisplay* m_pDisplay = nullptr;
};
