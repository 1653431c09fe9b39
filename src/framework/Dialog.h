#pragma once

#include <functional>
#include <string>

// A modal dialog drawn with ImGui. DoModal pushes it on the dialog stack and
// runs a loop of its own (wait for an event, paint the window with every
// dialog on the stack, only the top one live) until EndDialog. The game does
// not tick meanwhile. Layouts are in dialog units relative to the client
// area's top left corner.
class CDialog {
public:
    enum class Align { Left, Center, Right };

    CDialog(std::string strCaption, int nWidthDlu, int nHeightDlu);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // IDOK or IDCANCEL (or what EndDialog was given); IDCANCEL at once when
    // no main window exists.
    int DoModal();
    void EndDialog(int nResult);
    bool IsEnded() const { return m_bEnded; }

    const std::string& GetCaption() const { return m_strCaption; }

    // Paints the dialog into the current ImGui frame; the window does this
    // for each dialog on the stack.
    void Draw(bool bLive);

    // Called once per turn of every modal loop with the dialog on top, after
    // the frame is painted. Tests drive dialogs through it.
    static void SetModalFrameHook(std::function<void(CDialog&)> hook);

    // Runs fnHandler from the modal loop once the paint in progress is over.
    // A control's handler that opens another dialog, shows a message box or
    // contacts the server must not run while the dialogs are being painted.
    static void PostAfterPaint(std::function<void()> fnHandler);

    // The window pixel at which the point (x, y), in dialog units of the
    // client area, was last painted.
    void ClientToWindow(float fXDlu, float fYDlu, int& nX, int& nY) const;

protected:
    // Once, when the dialog goes on the stack.
    virtual void OnInitDialog() {}
    // The controls, every frame.
    virtual void DrawControls() = 0;
    // Enter and the default button; Escape and the close box.
    virtual void OnOK() { EndDialog(1); }
    virtual void OnCancel() { EndDialog(2); }

    void SetCaption(std::string strCaption) { m_strCaption = std::move(strCaption); }
    // A window the user may not close has no close box in its title bar.
    void SetCloseBox(bool bCloseBox) { m_bCloseBox = bCloseBox; }

    // Places the next ImGui item at (x, y) with width w, in dialog units.
    void PlaceControl(float x, float y, float w) const;
    void StaticText(const std::string& strText, float x, float y, float w, float h,
                    Align align = Align::Left) const;
    // A push button; the default button is drawn highlighted.
    bool PushButton(const char* pszLabel, float x, float y, float w, float h,
                    bool bDefault = false) const;

private:
    std::string m_strCaption;
    int m_nWidthDlu;
    int m_nHeightDlu;
    int m_nResult = 2;
    bool m_bEnded = false;
    bool m_bFocusPending = true;
    bool m_bCloseBox = true;
    float m_fClientLeft = 0.0f;
    float m_fClientTop = 0.0f;
};
