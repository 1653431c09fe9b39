#include "shell/MainFrame.h"

#include "framework/Commands.h"

bool CMainFrame::Create() {
    // The mnemonic markers of the menu texts are dropped: ImGui's menu bar
    // has no keyboard mnemonics.
    return m_window.Create("Pelltor", {{"Start Game", Command::StartGame},
                                       {"HighScore", Command::HighScore},
                                       {"Options", Command::Options},
                                       {"About Pelltor", Command::About},
                                       {"Exit", Command::Exit}});
}

void CMainFrame::RouteCommand(int nCommand) {
    if (nCommand == Command::Exit) {
        // Exit closes the window, which ends the program as the close box does.
        m_window.PostQuit();
        return;
    }
    for (CCmdTarget* pTarget : m_routing)
        if (pTarget->OnCommand(nCommand))
            return;
}
