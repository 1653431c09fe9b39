/*
 * Keeps one game's score, hit, bird and shot counts and its net points per quarter, and draws them
 * as four labelled columns. Every score change goes through AddPoints, which clamps at 0 and
 * credits the current quarter with the change actually made. AddKills, AddBirdHits and AddShot
 * feed it from one frame's results. NextQuarter moves that credit forward and stops at the last
 * quarter, so Reset must run before each game to zero the counts and the quarter totals.
 */
#include "game/ScoreBoard.h"

#include "present/Display.h"
#include "present/PictureIndex.h"

#include <cstdio>

namespace {
// Indexed by target kind.
constexpr std::array<int, CScoreBoard::TargetKinds> KindPoints = {1, 2, 2, 1, 1, 2, 4, 1, 2};

// One column of the heads-up display: its label picture sits at the anchor,
// the value's digits just below it.
struct Column {
    int x;
    int y;
    int nLabel;
};
constexpr std::array<Column, 4> Columns = {{
    {20, 20, Picture::LabelScore},
    {125, 20, Picture::LabelHits},
    {230, 20, Picture::LabelMisses},
    {335, 20, Picture::LabelBirds},
}};

// AddShot uses this to decide whether the frame's shots count as misses.
bool AnyHit(CScoreBoard::KindCounts hits) {
    for (const int nCount : hits) {
        if (nCount > 0) {
            return true;
        }
    }
    return false;
}
} // namespace

int CScoreBoard::PointsForKind(int nKind) {
    if (nKind < 0 || nKind >= TargetKinds) {
        return 0;
    }
    return KindPoints[static_cast<size_t>(nKind)];
}

bool CScoreBoard::Init(CDisplay* pDisplay) {
    m_pDisplay = pDisplay;
    Reset();
    return true;
}

void CScoreBoard::Reset() {
    m_nScore = 0;
    m_nHits = 0;
    m_nBirdHits = 0;
    m_nShots = 0;
    m_nQuarter = 0;
    m_nQuarterScore.fill(0);
}

void CScoreBoard::AddPoints(int nDelta) {
    const int nOld = m_nScore;
    m_nScore = nOld + nDelta;
    if (m_nScore < 0) {
        m_nScore = 0;
    }
    // Credits the clamped change, not nDelta: from a score of 1, AddPoints(-3) sets 0 and credits
    // -1, so the quarter totals always add up to the score.
    m_nQuarterScore[static_cast<size_t>(m_nQuarter)] += m_nScore - nOld;
}

int CScoreBoard::AddKills(KindCounts hits) {
    for (int nKind = 0; nKind < TargetKinds; ++nKind) {
        const int nCount = hits[static_cast<size_t>(nKind)];
        if (nCount > 0) {
            m_nHits += nCount;
            AddPoints(PointsForKind(nKind));
        }
    }
    return m_nHits;
}

int CScoreBoard::AddBirdHits(int nCount) {
    m_nBirdHits += nCount;
    AddPoints(-nCount);
    return m_nBirdHits;
}

int CScoreBoard::AddShot(int nCount, KindCounts hits) {
    m_nShots += nCount;
    if (nCount > 0 && !AnyHit(hits)) {
        AddPoints(-nCount);
    }
    return m_nShots;
}

void CScoreBoard::NextQuarter() {
    if (m_nQuarter < Quarters - 1) {
        ++m_nQuarter;
    }
}

int CScoreBoard::GetQuarterScore(int nQuarter) const {
    if (nQuarter < 0 || nQuarter >= Quarters) {
        return 0;
    }
    return m_nQuarterScore[static_cast<size_t>(nQuarter)];
}

void CScoreBoard::Draw() {
    // The misses column is shots minus hits.
    const std::array<int, Columns.size()> values = {m_nScore, m_nHits, m_nShots - m_nHits,
                                                    m_nBirdHits};
    for (const Column& column : Columns) {
        m_pDisplay->Draw(column.x, column.y, column.nLabel);
    }
    for (size_t i = 0; i < Columns.size(); ++i) {
        char szText[16];
        // At least three digits with leading zeros: 7 prints as "007", 1234 as "1234".
        std::snprintf(szText, sizeof szText, "%03i", values[i]);
        m_pDisplay->DrawLabelDigits(Columns[i].x, Columns[i].y, szText);
    }
}
