/*
 * Shows a "Please wait" dialog with no close box, plus the wait cursor, while the high-score store
 * talks to the server. CServerWaitHook registers its Begin and End as the store's callbacks for
 * its lifetime. Begin pushes the dialog and repaints at once. End pops the dialog only if it is
 * still on top.
 */
#include "dialogs/WaitDlg.h"

#include "dialogs/DialogControls.h"
#include "framework/DialogStack.h"
#include "highscore/HighScoreTable.h"

CWaitDlg::CWaitDlg() : CDialog("Please wait...", 153, 42) {
    SetCloseBox(false);
}

void CWaitDlg::DrawControls() {
    DrawLabel("Please wait\nContacting server...", 17, 12, 118, 19, Align::Center);
}

CServerWaitHook::CServerWaitHook(CHighScoreTable& store) : m_store(store) {
    // The callbacks capture this. The destructor clears them, so the store cannot call a destroyed
    // hook.
    m_store.SetWaitHooks([this] { Begin(); }, [this] { End(); });
}

CServerWaitHook::~CServerWaitHook() {
    End();
    m_store.SetWaitHooks({}, {});
}

void CServerWaitHook::Begin() {
    CAppWindow* pWindow = CAppWindow::Get();
    // m_bShown turns a repeated Begin into a no-op, and with no window there is nothing to show.
    if (m_bShown || pWindow == nullptr)
        return;
    m_pWaitCursor = std::make_unique<CWaitCursor>();
    CDialogStack::Push(&m_dlgWait);
    m_bShown = true;
    pWindow->Repaint();
}

void CServerWaitHook::End() {
    if (!m_bShown)
        return;
    // A dialog pushed above the wait dialog is left alone, and only the wait dialog's own entry is
    // removed.
    if (CDialogStack::Top() == &m_dlgWait)
        CDialogStack::Pop();
    m_bShown = false;
    m_pWaitCursor.reset();
    if (CAppWindow* pWindow = CAppWindow::Get())
        pWindow->Repaint();
}
