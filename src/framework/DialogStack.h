#pragma once

#include <vector>

class CDialog;

// The open modal dialogs, bottom first. The window paints them all; only
// the top one takes input.
class CDialogStack {
public:
    static void Push(CDialog* pDialog);
    static void Pop();
    static bool IsEmpty();
    static CDialog* Top();
    static const std::vector<CDialog*>& All();
};
