#pragma once

#include "framework/AppWindow.h"
#include "framework/Dialog.h"

#include <memory>

class CHighScoreTable;

// "Please wait...": on screen while a connection to the score server is
// made. It is not modal and has no close box: it goes on the dialog stack,
// is painted once, and comes off when the connection attempt is over.
class CWaitDlg : public CDialog {
public:
    CWaitDlg();

protected:
    void DrawControls() override;
};

// Installed as the store's wait hooks for its lifetime: the wait window and
// the wait cursor around every connection to the score server.
class CServerWaitHook {
public:
    explicit CServerWaitHook(CHighScoreTable& store);
    ~CServerWaitHook();
    CServerWaitHook(const CServerWaitHook&) = delete;
    CServerWaitHook& operator=(const CServerWaitHook&) = delete;

    bool IsWaiting() const { return m_bShown; }

private:
    void Begin();
    void End();

    CHighScoreTable& m_store;
    CWaitDlg m_dlgWait;
    std::unique_ptr<CWaitCursor> m_pWaitCursor;
    bool m_bShown = false;
};
