#pragma once

#include "present/PictureIndex.h"
#include "support/StandardPictures.h"
#include "support/TestStage.h"
#include "targets/TargetManager.h"

#include <cstdlib>
#include <stdexcept>

// Size of the standard fixture picture of an object kind (0..8 targets, 9 bird).
inline Point KindSize(int nKind) {
    if (nKind == CTargetManager::BirdKind) {
        return {36, 22};
    }
    return {40 + 4 * nKind, 50 + 3 * nKind};
}

// The manager's random draws in the order it makes them, replayed from the
// same seed so that a test knows the spawns in advance. Leaves the shared
// generator in a used state: seed it again before running the manager.
class CDrawReplay {
public:
    explicit CDrawReplay(unsigned nSeed) { std::srand(nSeed); }

    int TargetDelay() { return std::rand() % 600 + 200; }
    int BirdDelay() { return std::rand() % 1000 + 500; }
    int Life() { return std::rand() % 1500 + 500; }
    int Kind() { return std::rand() % 9; }
    // The first candidate spot of an object of the given size.
    Point FirstSpot(Point size) {
        const int x = std::rand() % (640 - size.x);
        const int y = std::rand() % (480 - size.y);
        return {x, y};
    }
};

// A stage and a manager on it, started from a fixed seed.
class CTargetTestBase {
protected:
    explicit CTargetTestBase(const CTestStage::PictureMaker& makePicture = StandardPictures::Make)
        : m_stage(makePicture) {}

    void Start(unsigned nSeed) {
        std::srand(nSeed);
        m_manager.Init(&m_stage.GetDisplay(), &m_stage.GetSound());
    }

    // Plays 40-ms frames without shots until an object of the wanted sort is
    // live; returns a copy of the oldest such object.
    Target RunUntilLive(bool bBird) {
        for (int nFrame = 0; nFrame < 1000; ++nFrame) {
            m_manager.Update(false, 0, 0, 40);
            for (const Target& target : m_manager.GetTargets()) {
                if ((target.kind == CTargetManager::BirdKind) == bBird) {
                    return target;
                }
            }
        }
        throw std::runtime_error("no object appeared");
    }

    int TotalHitsThisFrame() const {
        int nTotal = m_manager.GetBirdsHitThisFrame();
        for (const int nCount : m_manager.GetHitsThisFrame()) {
            nTotal += nCount;
        }
        return nTotal;
    }

    bool IsLive(const Target& wanted) const {
        for (const Target& target : m_manager.GetTargets()) {
            if (target.kind == wanted.kind && target.pos == wanted.pos) {
                return true;
            }
        }
        return false;
    }

    CTestStage m_stage;
    CTargetManager m_manager;
};
