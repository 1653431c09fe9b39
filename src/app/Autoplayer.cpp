#include "app/Autoplayer.h"

#include "dialogs/GameStats.h"
#include "framework/Commands.h"
#include "game/Aim.h"
#include "game/AppSettings.h"
#include "game/PelltorView.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace {

// How far the player moves the mouse in one frame, per axis: quick, but a
// long way across the playfield still takes a few frames.
constexpr int MaxMovePerFrame = 48;
// A target about to vanish is not worth the trip.
constexpr int MinLifeLeftMs = 120;

// The shortest way from a to b on a ring of the given length.
int WrappedDelta(int a, int b, int nLength) {
    int d = (b - a) % nLength;
    if (d >= nLength / 2)
        d -= nLength;
    if (d < -nLength / 2)
        d += nLength;
    return d;
}

// The mouse movement (within the player's reach per frame) that moves the
// aim closest to nWanted pixels once the game's acceleration is applied.
int MovementFor(int nWanted, const AppSettings& settings) {
    int nBest = 0;
    for (int m = -MaxMovePerFrame; m <= MaxMovePerFrame; ++m)
        if (std::abs(AccelerateMovement(m, settings) - nWanted) <
            std::abs(AccelerateMovement(nBest, settings) - nWanted))
            nBest = m;
    return nBest;
}

bool Contains(const Rect& rc, Point pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

} // namespace

CAutoplayer::CAutoplayer(CPelltorView& view, const AppSettings& settings, int nGames,
                         std::FILE* pReport)
    : m_view(view), m_settings(settings), m_nGames(nGames), m_pReport(pReport) {}

void CAutoplayer::StartGameIfWaiting() {
    if (m_view.GetState() == GameState::WaitForStart)
        m_view.OnStartGame();
}

void CAutoplayer::BeforeTick() {
    // The input takes pushed events as they are pushed, so what is pushed
    // now is read by the coming pass, which draws a frame when one is due.
    if (m_view.GetState() == GameState::Playing && m_view.GetIdleWaitMs() == 0)
        PlayFrame();
}

void CAutoplayer::PlayFrame() {
    // A shot needs the button up for a frame before it goes down again.
    const bool bMayFire = !m_bButtonDown;
    if (m_bButtonDown) {
        PushButton(false);
        m_bButtonDown = false;
    }
    // The aim point the crosshair will compute from the current offset.
    const Point offset = m_view.GetOffset();
    const Point aim{(CDisplay::Width - offset.x + CDisplay::Width / 2) % CDisplay::Width,
                    (CDisplay::Height - offset.y + CDisplay::Height / 2) % CDisplay::Height};
    Rect target;
    if (!ChooseTarget(aim, target))
        return;
    const Point centre{(target.left + target.right) / 2, (target.top + target.bottom) / 2};
    const AppSettings& settings = m_settings;
    const int dx = MovementFor(WrappedDelta(aim.x, centre.x, CDisplay::Width), settings);
    const int dy = MovementFor(WrappedDelta(aim.y, centre.y, CDisplay::Height), settings);
    if (dx != 0 || dy != 0)
        PushMotion(dx, dy);
    const Point next{(aim.x + AccelerateMovement(dx, settings) + CDisplay::Width) % CDisplay::Width,
                     (aim.y + AccelerateMovement(dy, settings) + CDisplay::Height) %
                         CDisplay::Height};
    if (bMayFire && Contains(target, next) && !IsOverBird(next)) {
        PushButton(true);
        m_bButtonDown = true;
    }
}

bool CAutoplayer::ChooseTarget(Point aim, Rect& target) const {
    const CTargetManager& manager = m_view.GetTargetManager();
    int nBestPoints = 0;
    int nBestDistance = 0;
    for (const Target& candidate : manager.GetTargets()) {
        if (candidate.kind == CTargetManager::BirdKind || candidate.life < MinLifeLeftMs)
            continue;
        const Rect rc = manager.GetTargetRect(candidate);
        const Point centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        // Only the part inside the playfield can be hit.
        if (centre.x >= CDisplay::Width || centre.y >= CDisplay::Height)
            continue;
        const int nPoints = CScoreBoard::PointsForKind(candidate.kind);
        const int nDistance = std::abs(WrappedDelta(aim.x, centre.x, CDisplay::Width)) +
                              std::abs(WrappedDelta(aim.y, centre.y, CDisplay::Height));
        if (nPoints > nBestPoints || (nPoints == nBestPoints && nDistance < nBestDistance)) {
            nBestPoints = nPoints;
            nBestDistance = nDistance;
            target = rc;
        }
    }
    return nBestPoints > 0;
}

bool CAutoplayer::IsOverBird(Point aim) const {
    const CTargetManager& manager = m_view.GetTargetManager();
    return std::any_of(manager.GetTargets().begin(), manager.GetTargets().end(),
                       [&](const Target& candidate) {
                           return candidate.kind == CTargetManager::BirdKind &&
                                  Contains(manager.GetTargetRect(candidate), aim);
                       });
}

void CAutoplayer::PushMotion(int dx, int dy) {
    // Moving the mouse right moves the aim right: the offset goes the other way.
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
}

void CAutoplayer::PushButton(bool bDown) {
    SDL_Event event{};
    event.type = bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

bool CAutoplayer::OnGameOver(const GameStats& stats) {
    ++m_nGamesPlayed;
    std::fprintf(m_pReport,
                 "game=%d score=%d hits=%d misses=%d birds=%d shots=%d targets=%d "
                 "birds_appeared=%d\n",
                 m_nGamesPlayed, stats.m_nScore, stats.m_nTargetsKilled,
                 stats.m_nShotsFired - stats.m_nTargetsKilled, stats.m_nBirdsKilled,
                 stats.m_nShotsFired, stats.m_nTargetsAppeared, stats.m_nBirdsAppeared);
    std::fflush(m_pReport);
    if (m_bButtonDown) {
        PushButton(false);
        m_bButtonDown = false;
    }
    return m_nGames == 0 || m_nGamesPlayed < m_nGames;
}
