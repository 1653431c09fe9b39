#pragma once

#include "framework/AppWindow.h"

#include <string>
#include <vector>

class CCmdTarget;

// The main window: a fixed-size window titled "Pelltor" whose menu bar holds
// the five commands, over the 640 x 480 view (no sunken edge: the view is
// drawn flush under the menu bar). Commands go to the view first, then the
// application.
class CMainFrame {
public:
    bool Create();
    void Show() { m_window.Show(); }
    CAppWindow& GetWindow() { return m_window; }

    // The command targets in routing order.
    void SetRouting(std::vector<CCmdTarget*> targets) { m_routing = std::move(targets); }
    // Routes a command; Exit (and any command nobody takes) ends here.
    void RouteCommand(int nCommand);

private:
    CAppWindow m_window;
    std::vector<CCmdTarget*> m_routing;
};
