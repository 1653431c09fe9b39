#include "app/PelltorApp.h"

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
    m_settings.m_bInvertX = m_profile.GetInt(SettingsSection, KeyInvertX, 0) != 0;
    m_settings.m_bInvertY = m_profile.GetInt(SettingsSection, KeyInvertY, 0) != 0;
    m_store.m_strPlayerName = m_profile.GetString(SettingsSection, KeyName, DefaultName);
}

void CPelltorApp::SaveSettings() {
    m_profile.WriteInt(SettingsSection, KeyMouseAccel, m_settings.m_nMouseAccel);
    m_profile.WriteInt(SettingsSection, KeyInvertX, m_settings.m_bInvertX ? 1 : 0);
    m_profile.WriteInt(SettingsSection, KeyInvertY, m_settings.m_bInvertY ? 1 : 0);
    m_profile.WriteString(SettingsSection, KeyName, m_store.m_strPlayerName);
    if (!m_profile.Save())
        SDL_Log("Could not save the settings to %s", m_profile.GetPath().c_str());
}

bool CPelltorApp::InitInstance() {
    LoadSettings();
    ApplyMouseAccel(m_settings);
    if (m_strDataDir.empty())
        m_strDataDir = GetExecutableDir();

    if (!m_frame.Create())
        return false;
    m_pView = std::make_unique<CPelltorView>(*this, m_clock);
    m_frame.SetRouting({m_pView.get(), this});
    m_frame.GetWindow().SetActivationHandler(
        [this](bool bActive) { m_pView->OnActivateView(bActive); });
    m_pView->OnInitialUpdate(m_frame.GetWindow());

    m_frame.GetWindow().SetIcon(m_strDataDir + "pelltor-64.png");
    m_frame.Show();
    // Showing the window activates it, as the first focus notice would.
    m_pView->OnActivateView(true);
    m_store.LoadAll(m_strDataDir);
    m_pView->SetState(GameState::ShowStartScreen);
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
        SDL_Event event;
        const int nWaitMs = m_bActive ? m_pView->GetIdleWaitMs() : -1;
        if (window.WaitEvent(event, nWaitMs)) {
            if (event.type == SDL_QUIT)
                break;
            Dispatch(event);
        } else if (m_bActive) {
            m_pView->Tick();
        }
    }
    ExitInstance();
    return 0;
}

void CPelltorApp::Dispatch(const SDL_Event& event) {
    if (const int nCommand = GetCommand(event)) {
        m_frame.RouteCommand(nCommand);
        return;
    }
    m_frame.GetWindow().HandleEvent(event);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
        m_pView->OnDraw();
}

void CPelltorApp::ExitInstance() {
    m_store.SaveLocalFile();
    SaveSettings();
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
    default:
        return false;
    }
}
