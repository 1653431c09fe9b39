/*
 * Draws the start picture at the origin and presents it; Init must run first.
 */
#include "game/StartScreen.h"

#include "present/Display.h"
#include "present/PictureIndex.h"

bool CStartScreen::Init(CDisplay* pDisplay) {
    m_pDisplay = pDisplay;
    return true;
}

void CStartScreen::Draw() {
    m_pDisplay->Draw(0, 0, Picture::StartScreen);
    m_pDisplay->Present();
}
