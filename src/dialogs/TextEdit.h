#pragma once

#include <string>
#include <vector>

// A single-line edit that scrolls horizontally and accepts at most a given
// number of bytes. Like a dialog's edit control it holds its own text; the
// dialog reads it into its members and writes them back.
class CTextEdit {
public:
    explicit CTextEdit(size_t nLimit);

    // The text is cut to the limit (never inside a UTF-8 sequence). The
    // edit is only rewritten when the text differs from what it holds.
    void SetText(const std::string& strText);
    std::string GetText() const;

    void Enable(bool bEnabled) { m_bEnabled = bEnabled; }
    bool IsEnabled() const { return m_bEnabled; }
    // The edit takes the keyboard focus at its next paint.
    void SetFocus() { m_bFocusPending = true; }

    // Paints the edit at (x, y), w x h dialog units; true in the frame in
    // which it loses the keyboard focus.
    bool Draw(const char* pszId, float x, float y, float w, float h);

private:
    std::vector<char> m_buffer;
    bool m_bEnabled = true;
    bool m_bFocusPending = false;
};
