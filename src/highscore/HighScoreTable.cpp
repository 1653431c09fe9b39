/*
 * Keeps the local list and fills every list with placeholder rows. LoadAll reads the local file
 * from the path set by SetProgramDir. When the file cannot be read, it uses rows "Empty 1" to
 * "Empty 20" stamped with the current time, and it marks both server lists "- Not Loaded -".
 * LocalPosition and InsertLocal together place a new score: the position is the first row with a
 * lower score, and inserting there shifts the rows below down and drops the last one.
 */
#include "highscore/HighScoreTable.h"

#include "highscore/LocalFileLocation.h"
#include "highscore/LocalListFile.h"
#include "framework/SafeFile.h"

#include <ctime>
#include <utility>

namespace {

// Server rows that have not been read show this name; time 1 never matches
// the row of a game just played.
constexpr const char* NotLoadedName = "- Not Loaded -";
constexpr uint32_t ServerDefaultTime = 1;
constexpr int32_t DefaultMouseAcc = 2;

HighScoreEntry DefaultEntry(std::string strName, uint32_t nTime) {
    HighScoreEntry entry;
    entry.m_strName = std::move(strName);
    entry.m_nTime = nTime;
    entry.m_nMouseAcc = DefaultMouseAcc;
    return entry;
}

std::string EmptyName(size_t nIndex) {
    // Rows are numbered from 1: index 0 gives "Empty 1".
    return "Empty " + std::to_string(nIndex + 1);
}

} // namespace

CHighScoreTable::CHighScoreTable() : m_strLocalFilePath(LocalFileName) {}

void CHighScoreTable::SetProgramDir(const std::string& strProgramDir) {
    m_strLocalFilePath = FindLocalFileDir(strProgramDir) + LocalFileName;
}

void CHighScoreTable::SetWaitHooks(std::function<void()> fnWaitBegin,
                                   std::function<void()> fnWaitEnd) {
    m_fnWaitBegin = std::move(fnWaitBegin);
    m_fnWaitEnd = std::move(fnWaitEnd);
}

void CHighScoreTable::LoadAll() {
    if (!ReadLocalFile())
        SetLocalDefaults();
    SetServerNotLoaded();
}

bool CHighScoreTable::ReadLocalFile() {
    std::string strBytes;
    return ReadFilePrefix(m_strLocalFilePath, LocalFileReadLimit, strBytes) &&
           DecodeLocalList(strBytes, m_local);
}

bool CHighScoreTable::SaveLocalFile() const {
    const size_t nSlash = m_strLocalFilePath.rfind('/');
    // The per-user data directory may not exist yet; the program directory
    // always does.
    if (nSlash != std::string::npos && nSlash > 0)
        CreateDirectories(m_strLocalFilePath.substr(0, nSlash));
    // The whole encoded list is written each time.
    return WriteFileAtomically(m_strLocalFilePath, EncodeLocalList(m_local));
}

void CHighScoreTable::SetLocalDefaults() {
    // Every default local row gets this same time.
    const auto nNow = static_cast<uint32_t>(std::time(nullptr));
    for (size_t i = 0; i < m_local.size(); ++i)
        m_local[i] = DefaultEntry(EmptyName(i), nNow);
}

void CHighScoreTable::SetServerNotLoaded() {
    m_allTime.fill(DefaultEntry(NotLoadedName, ServerDefaultTime));
    m_pastMonth.fill(DefaultEntry(NotLoadedName, ServerDefaultTime));
}

void CHighScoreTable::SetServerEmpty() {
    for (size_t i = 0; i < m_allTime.size(); ++i) {
        m_allTime[i] = DefaultEntry(EmptyName(i), ServerDefaultTime);
        m_pastMonth[i] = m_allTime[i];
    }
}

int CHighScoreTable::LocalPosition(int nScore) const {
    for (size_t i = 0; i < m_local.size(); ++i) {
        // The test is strictly less-than, so a score equal to a row goes below it. For rows 50,
        // 40, 40, 30, a new 40 gets position 3, and a score no higher than the last row gives -1.
        if (m_local[i].m_nScore < nScore)
            return static_cast<int>(i);
    }
    return -1;
}

void CHighScoreTable::InsertLocal(int nPosition, HighScoreEntry entry) {
    if (nPosition < 0 || nPosition >= LocalListSize)
        return;
    // From the bottom up, so that the former last entry is the one dropped.
    for (int i = LocalListSize - 1; i > nPosition; --i)
        m_local[i] = m_local[i - 1];
    m_local[nPosition] = std::move(entry);
}

void CHighScoreTable::SetLocalName(int nPosition, const std::string& strName) {
    if (nPosition < 0 || nPosition >= LocalListSize)
        return;
    m_local[nPosition].m_strName = strName;
}

std::span<const HighScoreEntry> CHighScoreTable::GetList(HighScoreList list) const {
    switch (list) {
    case HighScoreList::AllTime:
        return m_allTime;
    case HighScoreList::PastMonth:
        return m_pastMonth;
    case HighScoreList::Local:
        break;
    }
    // Local is also returned for any value outside the three named lists.
    return m_local;
}
