#pragma once

#include <array>
#include <span>

class CDisplay;

// The score and statistics of one game, and the heads-up display of score,
// hits, misses and birds at the top of the view. Every scoring rule lives here.
class CScoreBoard {
public:
    static constexpr int TargetKinds = 9;
    static constexpr int Quarters = 4;

    using KindCounts = std::span<const int, TargetKinds>;

    virtual ~CScoreBoard() = default;

    // Points a hit on target kind 0..8 is worth; 0 for any other kind.
    static int PointsForKind(int nKind);

    bool Init(CDisplay* pDisplay);
    void Reset();
    // Changes the score by nDelta, never below 0; the current quarter is
    // credited with the change the score really made.
    void AddPoints(int nDelta);
    // The frame's hits per kind: each kind hit scores its points once.
    int AddKills(KindCounts hits);
    // Each bird hit costs a point.
    int AddBirdHits(int nCount);
    // A shot with no target hit in the same frame is a miss and costs a point.
    int AddShot(int nCount, KindCounts hits);
    void NextQuarter();
    void Draw();

    int GetScore() const { return m_nScore; }
    int GetHits() const { return m_nHits; }
    int GetBirdHits() const { return m_nBirdHits; }
    int GetShots() const { return m_nShots; }
    // Net points of quarter 0..3; 0 for any other index.
    int GetQuarterScore(int nQuarter) const;

private:
    std::array<int, Quarters> m_nQuarterScore{};
    int m_nQuarter = 0;
    int m_nScore = 0;
    int m_nHits = 0;
    int m_nBirdHits = 0;
    int m_nShots = 0;
    CDisplay* m_pDisplay = nullptr;
};
