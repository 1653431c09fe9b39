/*
 * Keeps the open dialogs in one function-local static vector of pointers, which it never deletes.
 * Pop does nothing on an empty stack, and Top then returns null.
 */
#include "framework/DialogStack.h"

namespace {

std::vector<CDialog*>& Stack() {
    static std::vector<CDialog*> s_dialogs;
    return s_dialogs;
}

} // namespace

void CDialogStack::Push(CDialog* pDialog) {
    Stack().push_back(pDialog);
}

void CDialogStack::Pop() {
    if (!Stack().empty())
        Stack().pop_back();
}

bool CDialogStack::IsEmpty() {
    return Stack().empty();
}

CDialog* CDialogStack::Top() {
    return Stack().empty() ? nullptr : Stack().back();
}

const std::vector<CDialog*>& CDialogStack::All() {
    return Stack();
}
