#pragma once

#include "present/Geometry.h"

#include <array>
#include <span>
#include <vector>

class CDisplay;
class CSound;

// One live target character (kind 0..8) or bird (kind 9) at a fixed spot.
struct Target {
    Target() = default;
    Target(int nKind, int nLife, Point ptPos) : kind(nKind), life(nLife), pos(ptPos) {}
    Target(const Target&) = default;
    Target& operator=(const Target&) = default;
    virtual ~Target() = default;

    int kind = 0;
    int life = 0; // ms left; the object is live while this is above 0
    Point pos;    // playfield position of the picture's top-left corner
};

// One running splash or bird-hit animation, one picture per frame of play.
struct HitAnimation {
    HitAnimation() = default;
    HitAnimation(int nFrame, Point ptCenter) : frame(nFrame), center(ptCenter) {}
    HitAnimation(const HitAnimation&) = default;
    HitAnimation& operator=(const HitAnimation&) = default;
    virtual ~HitAnimation() = default;

    int frame = 0; // index of the next picture to show
    Point center;  // playfield point every picture is centred on
};

// Everything that can be shot: spawns the nine target characters and the bird
// at random free spots for a random time, resolves shots against them, runs
// the hit animations and keeps the per-frame and per-game counts.
class CTargetManager {
public:
    static constexpr int TargetKinds = 9;
    static constexpr int BirdKind = 9;
    static constexpr int AllKinds = 10;
    // How often a new object's candidate spot may be moved off an object it
    // touches before the spawn is given up.
    static constexpr int MaxPlacementPasses = 100;

    using KindCounts = std::span<const int, TargetKinds>;

    virtual ~CTargetManager() = default;

    bool Init(CDisplay* pDisplay, CSound* pSound);
    void Reset();
    // One frame of play: resolves the shot at playfield point (x, y), then
    // spawns, ages and draws the live objects and the hit animations.
    void Update(bool bShot, int x, int y, int nElapsed);

    // Hits per target kind 0..8 in the last Update.
    KindCounts GetHitsThisFrame() const { return KindCounts(m_nHitsThisFrame.data(), TargetKinds); }
    int GetBirdsHitThisFrame() const { return m_nHitsThisFrame[BirdKind]; }
    // Per-game counts of target kind 0..8; 0 for any other kind.
    int GetAppeared(int nKind) const;
    int GetKilled(int nKind) const;
    int GetTargetsAppeared() const { return m_nTargetsAppeared; }
    int GetBirdsAppeared() const { return m_nAppeared[BirdKind]; }

    // The live targets and birds, oldest first, as drawn in the last Update.
    const std::vector<Target>& GetTargets() const { return m_targets; }
    // The playfield rectangle an object covers (right and bottom exclusive).
    Rect GetTargetRect(const Target& target) const;
    const std::vector<HitAnimation>& GetSplashes() const { return m_splashes; }
    const std::vector<HitAnimation>& GetBirdHits() const { return m_birdHits; }

private:
    void HitTest(int x, int y);
    void SpawnAndAge(int nElapsed);
    // Spawns one object of nKind with the given life; false when no free
    // spot was found and nothing was added.
    bool Spawn(int nKind, int nLife);
    bool PlaceTarget(Target& target) const;
    void Animate(std::vector<HitAnimation>& animations, int nFrames, int nFirstPicture);

    int m_nTargetsAppeared = 0;
    std::array<int, AllKinds> m_nAppeared{};
    std::array<int, AllKinds> m_nHitsThisFrame{};
    std::array<int, TargetKinds> m_nKilled{};
    int m_nTargetTimer = 0;
    int m_nBirdTimer = 0;
    CSound* m_pSound = nullptr;
    CDisplay* m_pDisplay = nullptr;
    std::vector<Target> m_targets;
    std::vector<HitAnimation> m_splashes;
    std::vector<HitAnimation> m_birdHits;
};
