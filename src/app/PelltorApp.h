#pragma once

#include "app/ServerSettings.h"
#include "dialogs/DialogSettings.h"
#include "framework/Commands.h"
#include "framework/Profile.h"
#include "game/AppSettings.h"
#include "game/GameHost.h"
#include "highscore/HighScoreTable.h"
#include "shell/MainFrame.h"

#include <cstdio>
#include <memory>
#include <string>

class CAutoplayer;
class CServerWaitHook;
class CClock;
class CPelltorView;
union SDL_Event;

// The application: settings, start-up, the game loop and shut-down.
class CPelltorApp : public CGameHost, public CCmdTarget {
public:
    CPelltorApp(std::string strProfilePath, CClock& clock);
    ~CPelltorApp() override;

    // Before InitInstance: the built-in player plays nGames games (0: until
    // quit) with the default settings, reports each game on pReport, shows
    // no Game Over dialog and leaves the player's files alone.
    void EnableAutoplay(int nGames, std::FILE* pReport);
    // Before InitInstance: a window that is never shown or painted.
    void EnableHeadless() { m_bHeadless = true; }

    // Start-up; false when the window cannot be created.
    bool InitInstance();
    // The game loop; returns the exit code.
    int Run();
    // Saves the local highscores and the settings.
    void ExitInstance();

    void SetActive(bool bActive) override { m_bActive = bActive; }
    void RequestQuit() override { m_bQuit = true; }
    const AppSettings& GetSettings() const override { return m_settings; }
    CHighScoreTable& GetStore() override { return m_store; }
    const std::string& GetDataDir() const override { return m_strDataDir; }
    bool OnCommand(int nCommand) override;
    std::string RunGameOver(const GameStats& stats) override;
    void SaveLocalHighScores() override;

    CPelltorView* GetGameView() const { return m_pView.get(); }

private:
    void LoadSettings();
    void SaveSettings();
    void Dispatch(const SDL_Event& event);
    void OnHighScore();
    void OnOptions();
    void OnAppAbout();

    CHighScoreTable m_store;
    AppSettings m_settings;
    ServerSettings m_serverSettings;
    ServerCredits m_credits;
    AboutTexts m_aboutTexts;
    std::string m_strDataDir;
    bool m_bActive = false;
    bool m_bQuit = false;
    CProfile m_profile;
    CClock& m_clock;
    CMainFrame m_frame;
    std::unique_ptr<CPelltorView> m_pView;
    std::unique_ptr<CServerWaitHook> m_pWaitHook;
    std::unique_ptr<CAutoplayer> m_pAutoplayer;
    int m_nAutoplayGames = 0;
    std::FILE* m_pAutoplayReport = nullptr;
    bool m_bHeadless = false;
};
