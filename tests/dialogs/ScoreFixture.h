#pragma once

#include "DialogTestWindow.h"
#include "highscore/FakeScoreServer.h"
#include "highscore/HighScoreTable.h"

#include <cstdint>

// A store whose local list holds the defaults and one game, and whose
// server requests go to a stand-in score server on a loopback port.
class ScoreDialogTest : public DialogWindowTest {
protected:
    static constexpr uint32_t GameTime = 1700000000;
    static constexpr int GameScore = 42;

    void SetUp() override {
        DialogWindowTest::SetUp();
        m_store.SetLocalDefaults();
        m_store.SetServerNotLoaded();
        m_store.SetCgiBaseUrl(m_server.BaseUrl());
        m_store.SetTimeouts({2000, 5000});
        m_store.m_strPlayerName = "Your Name";
    }

    // The game just played, entered into the local list where its score
    // places it.
    HighScoreEntry EnterGame(int nScore) {
        HighScoreEntry entry{"Your Name", nScore, "March 07, 2024", "", 0, GameTime, 2};
        const int nPosition = m_store.LocalPosition(nScore);
        m_store.InsertLocal(nPosition, entry);
        return entry;
    }

    const HighScoreEntry& Local(int nIndex) const {
        return m_store.GetList(HighScoreList::Local)[static_cast<size_t>(nIndex)];
    }

    CFakeScoreServer m_server;
    CHighScoreTable m_store;
};
