/*
 * Draws the background picture at the playfield origin, through the display's scrolled drawing.
 */
#include "game/Background.h"

#include "present/Display.h"
#include "present/PictureIndex.h"

bool CBackground::Init(CDisplay* pDisplay) {
    m_pDisplay = pDisplay;
    return true;
}

void CBackground::Draw() {
    m_pDisplay->DrawScrolled(0, 0, Picture::Background);
}
