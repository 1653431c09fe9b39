/*
 * Base fixture that creates and shows the main window the dialogs run in. Until TearDown removes
 * the presenter, it collects each message box in m_messages instead of showing it.
 */
#pragma once

#include "framework/AppWindow.h"
#include "framework/Commands.h"
#include "framework/MessageBox.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ShownMessage {
    std::string m_strText;
    std::string m_strCaption;
    MessageIcon m_icon;
};

// The main window the dialogs run in, and the message boxes they show.
class DialogWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_window.Create("Pelltor", {{"&Start Game", Command::StartGame}}));
        m_window.Show();
        // Leftover window events would hold back the first script step, which waits for an empty
        // event queue.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SetMessageBoxPresenter(
            [this](const std::string& strText, const std::string& strCaption, MessageIcon icon) {
                m_messages.push_back({strText, strCaption, icon});
            });
    }
    void TearDown() override { SetMessageBoxPresenter({}); }

    CAppWindow m_window;
    std::vector<ShownMessage> m_messages;
};
