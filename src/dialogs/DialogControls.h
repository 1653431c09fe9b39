#pragma once

#include "framework/Dialog.h"

#include <string>

// Controls of the dialogs, drawn into the dialog being painted. Positions and
// sizes are in dialog units of its client area.

// A static text. Left-aligned text wraps at the box's right edge when the
// box is tall enough for a second line. Centred and right-aligned text is
// placed line by line and keeps its anchor even when a line is wider than
// the box.
void DrawLabel(const std::string& strText, float x, float y, float w, float h,
               CDialog::Align align = CDialog::Align::Left);

// A frame with its caption set into the top edge.
void DrawGroupBox(const std::string& strCaption, float x, float y, float w, float h);

// An automatic check box; true when the user toggled it this frame.
bool DrawCheckBox(const char* pszLabel, float x, float y, bool& bChecked);

// One button of a radio group; true when the user clicked it this frame.
bool DrawRadioButton(const char* pszLabel, float x, float y, bool bChecked);
