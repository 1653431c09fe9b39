#include "framework/MessageBox.h"

#include "framework/AppWindow.h"
#include "framework/MessageBoxDlg.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

namespace {

MessageBoxPresenter& Presenter() {
    static MessageBoxPresenter s_presenter;
    return s_presenter;
}

Uint32 SdlFlags(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return SDL_MESSAGEBOX_WARNING;
    case MessageIcon::Error:
        return SDL_MESSAGEBOX_ERROR;
    case MessageIcon::Information:
        break;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

} // namespace

void ShowMessageBox(const std::string& strText, const std::string& strCaption, MessageIcon icon) {
    if (Presenter()) {
        Presenter()(strText, strCaption, icon);
        return;
    }
    // Once the main window exists the box is one of its dialogs; a window
    // still hidden during start-up is shown for it.
    CAppWindow* pWindow = CAppWindow::Get();
    if (pWindow != nullptr && pWindow->IsVisible()) {
        if (!pWindow->IsShown())
            pWindow->Show();
        CMessageBoxDlg dialog(strText, strCaption, icon);
        dialog.DoModal();
        return;
    }
    // Without a display SDL cannot show a box; standard error still tells.
    if (SDL_ShowSimpleMessageBox(SdlFlags(icon), strCaption.c_str(), strText.c_str(), nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n", strCaption.c_str(), strText.c_str());
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter) {
    Presenter() = std::move(presenter);
}
