#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// A static text of a dialog that acts as a hyperlink: drawn in link colours
// and underlined, a hand cursor and a tooltip with its target while the
// mouse is over it, and a click opens the target in the desktop's browser
// or mail program. A failure is told in a message box.
class CLinkLabel {
public:
    // Colours as 0xRRGGBB.
    static constexpr uint32_t LinkColour = 0x0000EE;
    static constexpr uint32_t VisitedColour = 0x551A8B;
    static constexpr uint32_t HoverColour = 0x0078D7;

    CLinkLabel() = default;
    explicit CLinkLabel(std::string strText) : m_strText(std::move(strText)) {}

    // A link without a target opens its text; a link without a text shows
    // its target.
    void SetText(std::string strText) { m_strText = std::move(strText); }
    void SetTarget(std::string strTarget) { m_strTarget = std::move(strTarget); }
    void SetUnderlined(bool bUnderlined) { m_bUnderlined = bUnderlined; }
    void SetVisitedState(bool bVisited) { m_bWasVisited = bVisited; }

    const std::string& GetText() const { return m_strText.empty() ? m_strTarget : m_strText; }
    const std::string& GetTarget() const { return m_strTarget.empty() ? m_strText : m_strTarget; }
    bool IsVisited() const { return m_bWasVisited; }
    bool IsMouseOver() const { return m_bMouseOver; }
    // Hover colour over visited colour over link colour.
    uint32_t GetTextColour() const;

    // Paints the link with its top left corner at (x, y) in dialog units of
    // the dialog being painted. The control fits its text.
    void Draw(float x, float y);

    // Opens the target; afterwards the link counts as visited exactly when
    // that succeeded.
    void OnClicked();

private:
    bool m_bMouseOver = false;
    bool m_bWasVisited = false;
    bool m_bUnderlined = true;
    std::string m_strText;
    std::string m_strTarget;
};

// Opens a checked address in the desktop's handler for it; false with a
// reason when that cannot be done. SDL_OpenURL unless replaced: tests
// install their own to see what would be opened; an empty function
// restores SDL's.
using UrlOpener = std::function<bool(const std::string& strUrl, std::string& strError)>;
void SetUrlOpener(UrlOpener opener);

// True when strUrl is a web address ("http://" or "https://") or a mail
// address ("mailto:") with something after the scheme and no blank or
// control byte; otherwise false with a reason. No other kind of target is
// ever handed to the desktop.
bool IsOpenableUrl(const std::string& strUrl, std::string& strError);
