#pragma once

#include <functional>
#include <string>

enum class MessageIcon { Information, Warning, Error };

// Shows a modal message box with an OK button and returns when it is closed.
// Before the main window exists (or when no presenter is installed) this is
// SDL's own message box; once the window runs, the window installs a
// presenter that draws the box with ImGui on top of the dialog stack.
void ShowMessageBox(const std::string& strText, const std::string& strCaption, MessageIcon icon);

// The presenter receives every message box. Tests install one to see what
// the user would be told; an empty function restores SDL's box.
using MessageBoxPresenter =
    std::function<void(const std::string& strText, const std::string& strCaption, MessageIcon)>;
void SetMessageBoxPresenter(MessageBoxPresenter presenter);
