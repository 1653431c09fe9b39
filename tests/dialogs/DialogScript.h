#pragma once

#include "framework/Dialog.h"
#include "support/EventScript.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

// Drives modal dialogs with a script of steps. A step runs once the events
// pushed by the step before have all been handled, with the dialog then on
// top, which must be of the type the step names. A dialog that stays open
// when the script has run out, or a script that never ends, fails the test
// and is closed with -1.
class CDialogScript {
public:
    CDialogScript() {
        CDialog::SetModalFrameHook([this](CDialog& dialog) { OnFrame(dialog); });
    }
    ~CDialogScript() { CDialog::SetModalFrameHook(nullptr); }
    CDialogScript(const CDialogScript&) = delete;
    CDialogScript& operator=(const CDialogScript&) = delete;

    template <typename TDialog> CDialogScript& Then(std::function<void(TDialog&)> fnStep) {
        m_steps.push_back({&typeid(TDialog),
                           [fnStep](CDialog& dialog) { fnStep(static_cast<TDialog&>(dialog)); }});
        return *this;
    }

    bool IsFinished() const { return m_steps.empty(); }

private:
    struct Step {
        const std::type_info* pType;
        std::function<void(CDialog&)> fnRun;
    };

    static constexpr int MaxFrames = 2000;
    static constexpr int MaxIdleFrames = 20;

    void OnFrame(CDialog& dialog) {
        if (++m_nFrames > MaxFrames) {
            ADD_FAILURE() << "the script did not finish";
            dialog.EndDialog(-1);
            return;
        }
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            return;
        if (m_steps.empty()) {
            if (++m_nIdleFrames > MaxIdleFrames) {
                ADD_FAILURE() << "\"" << dialog.GetCaption() << "\" is still open";
                dialog.EndDialog(-1);
            }
            return;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        if (typeid(dialog) != *step.pType) {
            ADD_FAILURE() << "\"" << dialog.GetCaption() << "\" is on top, not a "
                          << step.pType->name();
            dialog.EndDialog(-1);
            return;
        }
        step.fnRun(dialog);
    }

    std::deque<Step> m_steps;
    int m_nFrames = 0;
    int m_nIdleFrames = 0;
};

// Clicks the middle of the control at (x, y), w x h dialog units.
inline void ClickControl(const CDialog& dialog, float x, float y, float w, float h) {
    int nX = 0;
    int nY = 0;
    dialog.ClientToWindow(x + w / 2.0f, y + h / 2.0f, nX, nY);
    PushClick(nX, nY);
}

// The close box sits at the right end of the title bar, above the client
// area of a dialog nWidthDlu units wide.
inline void ClickCloseBox(const CDialog& dialog, float fWidthDlu) {
    int nRight = 0;
    int nTop = 0;
    dialog.ClientToWindow(fWidthDlu, 0, nRight, nTop);
    PushClick(nRight - 12, nTop - 10);
}

inline void MoveMouseTo(const CDialog& dialog, float x, float y) {
    int nX = 0;
    int nY = 0;
    dialog.ClientToWindow(x, y, nX, nY);
    PushMouseMove(nX, nY);
}

// Text typed into the control that has the keyboard focus.
inline void PushText(const std::string& strText) {
    for (size_t nStart = 0; nStart < strText.size(); nStart += 8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        const std::string strPiece = strText.substr(nStart, 8);
        std::memcpy(event.text.text, strPiece.c_str(), strPiece.size() + 1);
        SDL_PushEvent(&event);
    }
}
