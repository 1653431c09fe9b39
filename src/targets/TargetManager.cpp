#include "targets/TargetManager.h"

#include "present/Display.h"
#include "present/PictureIndex.h"
#include "present/Sound.h"

#include <cstdlib>

namespace {
int RandomTargetDelay() {
    return std::rand() % 600 + 200;
}
int RandomBirdDelay() {
    return std::rand() % 1000 + 500;
}
int RandomLife() {
    return std::rand() % 1500 + 500;
}

int PictureOfKind(int nKind) {
    return Picture::TargetFirst + nKind;
}

Point CenterOf(const Rect& rc) {
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Rectangles that only touch count as overlapping, so placed objects stay at
// least one pixel apart.
bool RectsOverlap(const Rect& a, const Rect& b) {
    return a.right >= b.left && a.left <= b.right && a.bottom >= b.top && a.top <= b.bottom;
}

// Removes the records for which removes(record) is true, keeping the others
// in order. Every record is seen exactly once, oldest first, and removes may
// change it or draw it; after a removal the record that moved into its place
// is seen next.
template <typename Record, typename Predicate>
void RemoveWhere(std::vector<Record>& records, Predicate removes) {
    for (size_t i = 0; i < records.size();) {
        if (removes(records[i])) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}
} // namespace

bool CTargetManager::Init(CDisplay* pDisplay, CSound* pSound) {
    m_pDisplay = pDisplay;
    m_pSound = pSound;
    Reset();
    return true;
}

void CTargetManager::Reset() {
    m_targets.clear();
    m_splashes.clear();
    m_birdHits.clear();
    m_nTargetTimer = RandomTargetDelay();
    m_nBirdTimer = RandomBirdDelay();
    m_nHitsThisFrame.fill(0);
    m_nTargetsAppeared = 0;
    m_nAppeared.fill(0);
    m_nKilled.fill(0);
}

void CTargetManager::Update(bool bShot, int x, int y, int nElapsed) {
    m_nHitsThisFrame.fill(0);
    // The shot is judged against what the player saw: the objects of the
    // last frame, before this frame spawns or ages anything.
    if (bShot) {
        HitTest(x, y);
    }
    SpawnAndAge(nElapsed);
    Animate(m_splashes, Picture::SplashFrames, Picture::SplashFirst);
    Animate(m_birdHits, Picture::BirdHitFrames, Picture::BirdHitFirst);
}

int CTargetManager::GetAppeared(int nKind) const {
    if (nKind < 0 || nKind >= TargetKinds) {
        return 0;
    }
    return m_nAppeared[static_cast<size_t>(nKind)];
}

int CTargetManager::GetKilled(int nKind) const {
    if (nKind < 0 || nKind >= TargetKinds) {
        return 0;
    }
    return m_nKilled[static_cast<size_t>(nKind)];
}

Rect CTargetManager::GetTargetRect(const Target& target) const {
    const Rect rcPicture = m_pDisplay->GetImageRect(PictureOfKind(target.kind));
    return {target.pos.x, target.pos.y, target.pos.x + rcPicture.right,
            target.pos.y + rcPicture.bottom};
}

void CTargetManager::HitTest(int x, int y) {
    RemoveWhere(m_targets, [&](const Target& target) {
        const Rect rc = GetTargetRect(target);
        // Left and top edges belong to the object, right and bottom do not.
        if (x < rc.left || x >= rc.right || y < rc.top || y >= rc.bottom) {
            return false;
        }
        const HitAnimation animation(0, CenterOf(rc));
        if (target.kind == BirdKind) {
            m_birdHits.push_back(animation);
            m_pSound->Play(SoundSlot::Aj);
        } else {
            m_splashes.push_back(animation);
            m_pSound->Play(SoundSlot::Splash);
            ++m_nKilled[static_cast<size_t>(target.kind)];
        }
        ++m_nHitsThisFrame[static_cast<size_t>(target.kind)];
        return true;
    });
}

void CTargetManager::SpawnAndAge(int nElapsed) {
    m_nTargetTimer -= nElapsed;
    m_nBirdTimer -= nElapsed;

    // At most one target and one bird per frame, however long the frame; the
    // time by which a timer went below 0 is dropped. The random draws come in
    // a fixed order: life, kind, position, next delay.
    if (m_nTargetTimer <= 0) {
        const int nLife = RandomLife();
        const int nKind = std::rand() % TargetKinds;
        if (Spawn(nKind, nLife)) {
            ++m_nTargetsAppeared;
        }
        m_nTargetTimer = RandomTargetDelay();
    }
    // The target is placed first, so the bird has to avoid it.
    if (m_nBirdTimer <= 0) {
        const int nLife = RandomLife();
        Spawn(BirdKind, nLife);
        m_nBirdTimer = RandomBirdDelay();
    }

    // A new object ages in its first frame too and may vanish unseen.
    RemoveWhere(m_targets, [&](Target& target) {
        target.life -= nElapsed;
        if (target.life <= 0) {
            return true;
        }
        m_pDisplay->DrawScrolled(target.pos.x, target.pos.y, PictureOfKind(target.kind));
        return false;
    });
}

bool CTargetManager::Spawn(int nKind, int nLife) {
    Target target(nKind, nLife, {});
    if (!PlaceTarget(target)) {
        return false;
    }
    m_targets.push_back(target);
    ++m_nAppeared[static_cast<size_t>(nKind)];
    return true;
}

bool CTargetManager::PlaceTarget(Target& target) const {
    const Rect rcPicture = m_pDisplay->GetImageRect(PictureOfKind(target.kind));
    const int w = rcPicture.right;
    const int h = rcPicture.bottom;
    const int nMaxX = CDisplay::Width - w;
    const int nMaxY = CDisplay::Height - h;
    if (nMaxX <= 0 || nMaxY <= 0) {
        return false;
    }

    int x = std::rand() % nMaxX;
    int y = std::rand() % nMaxY;
    for (int nPass = 0; nPass < MaxPlacementPasses; ++nPass) {
        const Rect rcCandidate{x, y, x + w, y + h};
        const Target* pHit = nullptr;
        for (const Target& other : m_targets) {
            if (RectsOverlap(rcCandidate, GetTargetRect(other))) {
                pHit = &other;
                break;
            }
        }
        if (pHit == nullptr) {
            target.pos = {x, y};
            return true;
        }
        // Step right and down by the size of the object in the way (not the new
        // object's size), wrapping into the range of first positions. The
        // remainder keeps the spot inside the playfield even when the object
        // in the way is wider or taller than that range.
        const Rect rcHit = GetTargetRect(*pHit);
        x = (x + rcHit.Width()) % nMaxX;
        y = (y + rcHit.Height()) % nMaxY;
    }
    return false;
}

void CTargetManager::Animate(std::vector<HitAnimation>& animations, int nFrames,
                             int nFirstPicture) {
    RemoveWhere(animations, [&](HitAnimation& animation) {
        if (animation.frame >= nFrames) {
            return true;
        }
        const int nPicture = nFirstPicture + animation.frame;
        const Rect rcPicture = m_pDisplay->GetImageRect(nPicture);
        m_pDisplay->DrawScrolled(animation.center.x - rcPicture.right / 2,
                                 animation.center.y - rcPicture.bottom / 2, nPicture);
        ++animation.frame;
        return false;
    });
}
