/*
 * Runs the game. It loads settings from the profile and builds the window and view, plus either
 * the highscore store or the built-in player. It then drives a loop that waits for SDL events
 * until the next frame is due, ticks the view when the wait runs out, and routes events and menu
 * commands. The Enable calls must come before InitInstance, and Run calls ExitInstance on every
 * way out. In autoplay the shown code neither reads nor writes the player's profile or highscore
 * file.
 */
#include "app/PelltorApp.h"

#include "app/Autoplayer.h"
#include "app/ServerSettings.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/GameOverDlg.h"
#include "dialogs/GameStats.h"
#include "dialogs/HighScoreDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/WaitDlg.h"
#include "framework/Clock.h"
#include "framework/ExecutableDir.h"
#include "game/PelltorView.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* SettingsSection = "Settings";
constexpr const char* KeyMouseAccel = "Mouse Acceleration";
constexpr const char* KeyInvertX = "Mouse Invert X Axis";
constexpr const char* KeyInvertY = "Mouse Invert Y Axis";
constexpr const char* KeyName = "Name";
constexpr const char* DefaultName = "Your Name";

} // namespace

CPelltorApp::CPelltorApp(std::string strProfilePath, CClock& clock)
    : m_profile(std::move(strProfilePath)), m_clock(clock) {}

CPelltorApp::~CPelltorApp() = default;

void CPelltorApp::LoadSettings() {
    // A missing or unreadable profile leaves every value at its default.
    m_profile.Load();
    m_settings.m_nMouseAccel =
        m_profile.GetInt(SettingsSection, KeyMouseAccel, AppSettings::DefaultAccelStep);
    // Any nonzero value counts as set, and SaveSettings writes it back as 1 or 0.
    m_settings.m_bInvertX = m_profile.GetInt(SettingsSection, KeyInvertX, 0) != 0;
    m_settings.m_bInvertY = m_profile.GetInt(SettingsSection, KeyInvertY, 0) != 0;
    m_store.m_strPlayerName = m_profile.GetString(SettingsSection, KeyName, DefaultName);
    m_serverSettings = ReadServerSettings(m_profile);
    m_store.SetCgiBaseUrl(m_serverSettings.m_strCgiBaseUrl);
    m_credits = ReadServerCredits(m_profile);
    m_aboutTexts = ReadAboutTexts(m_profile);
}

void CPelltorApp::SaveSettings() {
    m_profile.WriteInt(SettingsSection, KeyMouseAccel, m_settings.m_nMouseAccel);
    m_profile.WriteInt(SettingsSection, KeyInvertX, m_settings.m_bInvertX ? 1 : 0);
    m_profile.WriteInt(SettingsSection, KeyInvertY, m_settings.m_bInvertY ? 1 : 0);
    m_profile.WriteString(SettingsSection, KeyName, m_store.m_strPlayerName);
    WriteServerSettings(m_profile, m_serverSettings);
    // A failed save is only logged, and shutting down carries on.
    if (!m_profile.Save())
        SDL_Log("Could not save the settings to %s", m_profile.GetPath().c_str());
}

void CPelltorApp::EnableAutoplay(int nGames, std::FILE* pReport) {
    m_nAutoplayGames = nGames;
    m_pAutoplayReport = pReport;
}

bool CPelltorApp::InitInstance() {
    // Autoplay is keyed on the report pointer, so EnableAutoplay with a null report gives a normal
    // game.
    const bool bAutoplay = m_pAutoplayReport != nullptr;
    // The built-in player plays with the default settings, whatever the
    // player chose, so that a seed always gives the same games.
    if (!bAutoplay)
        LoadSettings();
    // This runs even when LoadSettings was skipped, so the default acceleration still takes
    // effect.
    ApplyMouseAccel(m_settings);
    m_strDataDir = GetExecutableDir();

    if (!m_frame.Create())
        return false;
    m_frame.GetWindow().SetHeadless(m_bHeadless);
    m_pView = std::make_unique<CPelltorView>(*this, m_clock);
    m_frame.SetRouting({m_pView.get(), this});
    m_frame.GetWindow().SetActivationHandler(
        [this](bool bActive) { m_pView->OnActivateView(bActive); });
    m_pView->OnInitialUpdate(m_frame.GetWindow());

    m_frame.GetWindow().SetIcon(m_strDataDir + "pelltor-64.png");
    if (!m_bHeadless)
        m_frame.Show();
    // Showing the window activates it, as the first focus notice would.
    m_pView->OnActivateView(true);
    // The autoplay store gets local defaults and is marked as having no server lists, with no file
    // loaded.
    if (bAutoplay) {
        m_store.SetLocalDefaults();
        m_store.SetServerNotLoaded();
        m_pAutoplayer =
            std::make_unique<CAutoplayer>(*m_pView, m_settings, m_nAutoplayGames, m_pAutoplayReport);
    } else {
        m_pWaitHook = std::make_unique<CServerWaitHook>(m_store);
        m_store.SetProgramDir(m_strDataDir);
        m_store.LoadAll();
    }
    m_pView->SetState(GameState::ShowStartScreen);
    // If the view is not ready, the first turn of Run quits through ExitInstance.
    m_bQuit = !m_pView->IsReady();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return true;
}

int CPelltorApp::Run() {
    CAppWindow& window = m_frame.GetWindow();
    for (;;) {
        if (m_bQuit) {
            ExitInstance();
            return 0;
        }
        if (m_pAutoplayer)
            m_pAutoplayer->StartGameIfWaiting();
        SDL_Event event;
        const int nWaitMs = m_bActive ? m_pView->GetIdleWaitMs() : -1;
        bool bEvent = false;
        // A virtual clock is only polled. For example, if the next frame is due in 16 ms and no
        // event is queued, the clock jumps 16 ms and the loop turns again; the wait is then 0, the
        // real wait times out and the view ticks.
        if (m_clock.IsVirtual() && nWaitMs != 0) {
            // Nothing happens between events on a virtual clock: jump to
            // the moment the next frame is due.
            bEvent = window.WaitEvent(event, 0);
            if (!bEvent) {
                // An inactive window gives -1, which becomes 1 ms so that the virtual clock still
                // moves.
                m_clock.Sleep(nWaitMs > 0 ? nWaitMs : 1);
                continue;
            }
        } else {
            bEvent = window.WaitEvent(event, nWaitMs);
        }
        // A timeout means a frame is due; the autoplayer pushes its events first so that this
        // tick's input pass reads them.
        if (!bEvent) {
            if (m_bActive) {
                if (m_pAutoplayer)
                    m_pAutoplayer->BeforeTick();
                m_pView->Tick();
            }
            continue;
        }
        if (event.type == SDL_QUIT)
            break;
        Dispatch(event);
    }
    ExitInstance();
    return 0;
}

void CPelltorApp::Dispatch(const SDL_Event& event) {
    // An event that maps to a nonzero command goes to the frame's routing and is not passed to the
    // window.
    if (const int nCommand = GetCommand(event)) {
        m_frame.RouteCommand(nCommand);
        return;
    }
    m_frame.GetWindow().HandleEvent(event);
    // The window handles the expose first, then the view repaints.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
        m_pView->OnDraw();
}

void CPelltorApp::ExitInstance() {
    // The built-in player leaves the player's files alone.
    if (m_pAutoplayer)
        return;
    m_store.SaveLocalFile();
    SaveSettings();
}

void CPelltorApp::SaveLocalHighScores() {
    if (!m_pAutoplayer)
        m_store.SaveLocalFile();
}

std::string CPelltorApp::RunGameOver(const GameStats& stats) {
    // Autoplay shows no dialog and keeps the name already in stats; after the last game asked for,
    // a quit is posted so the loop ends.
    if (m_pAutoplayer) {
        if (!m_pAutoplayer->OnGameOver(stats))
            m_frame.GetWindow().PostQuit();
        return stats.m_strEnteredName;
    }
    CGameOverDlg dialog(m_store, stats, m_credits);
    dialog.DoModal();
    return dialog.GetEnteredName();
}

void CPelltorApp::OnHighScore() {
    CHighScoreDlg dialog(m_store, m_credits);
    dialog.m_nList = CHighScoreDlg::LocalView;
    dialog.m_nHighlightTime = 0;
    dialog.DoModal();
}

void CPelltorApp::OnOptions() {
    COptionsDlg dialog;
    dialog.m_nMouseAccel = m_settings.m_nMouseAccel;
    dialog.m_bInvertX = m_settings.m_bInvertX;
    dialog.m_bInvertY = m_settings.m_bInvertY;
    // Cancel keeps the old settings. Accepted values take effect at once but are written to the
    // profile only at exit, by SaveSettings.
    if (dialog.DoModal() != IDOK)
        return;
    m_settings.m_nMouseAccel = dialog.m_nMouseAccel;
    m_settings.m_bInvertX = dialog.m_bInvertX;
    m_settings.m_bInvertY = dialog.m_bInvertY;
    ApplyMouseAccel(m_settings);
}

void CPelltorApp::OnAppAbout() {
    CAboutDlg dialog(m_aboutTexts, m_strDataDir);
    dialog.DoModal();
}

bool CPelltorApp::OnCommand(int nCommand) {
    switch (nCommand) {
    case Command::HighScore:
        OnHighScore();
        return true;
    case Command::Options:
        OnOptions();
        return true;
    case Command::About:
        OnAppAbout();
        return true;
    // Any other command returns false, marking it as not handled here.
    default:
        return false;
    }
}
