#pragma once

#include "highscore/HighScoreEntry.h"
#include "highscore/HttpClient.h"
#include "highscore/ScoreProof.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The three lists a dialog can show, in the order of its radio buttons.
enum class HighScoreList { Local, AllTime, PastMonth };

// Told by a fetch that fails, and by the Game Over dialog when an upload
// fails.
constexpr const char* ConnectionErrorText =
    "Could not establish a connection with the server...\nThe server may be down or your "
    "computer are not connected to the internet.";
constexpr const char* ConnectionErrorCaption = "Connection Error";

constexpr const char* DefaultCgiBaseUrl = "http://localhost:8642/cgi-bin/";

// One piece of a server reply, split into its key, index and value.
struct ResponsePair {
    std::string m_strKey;
    std::string m_strValue;
    int m_nIndex = 0;
};

// All highscore data of a run: the player's name, the local top 20 kept in
// "highscore.dat", and the score server's all-time and past-month lists of
// 100 with the server's information text.
class CHighScoreTable {
public:
    CHighScoreTable();
    virtual ~CHighScoreTable() = default;

    // Where the program lives (ending with "/"); decides where the local
    // file is read and written. Set before LoadAll.
    void SetProgramDir(const std::string& strProgramDir);
    const std::string& GetLocalFilePath() const { return m_strLocalFilePath; }

    void SetCgiBaseUrl(const std::string& strBaseUrl) { m_strCgiBaseUrl = strBaseUrl; }
    void SetTimeouts(const HttpTimeouts& timeouts) { m_timeouts = timeouts; }

    // Called around each connection to the score server so that the user
    // interface can show its wait window and cursor; either may be empty.
    void SetWaitHooks(std::function<void()> fnWaitBegin, std::function<void()> fnWaitEnd);

    // The local file, or the local defaults when it cannot be read; both
    // server lists "- Not Loaded -".
    void LoadAll();
    bool ReadLocalFile();
    // Replaces the local file atomically; a failed save leaves the previous
    // file intact. Callers may ignore the result.
    bool SaveLocalFile() const;
    void SetLocalDefaults();
    void SetServerNotLoaded();

    // The 0-based position a score would take in the local list (below
    // equal scores), or -1 when it does not enter.
    int LocalPosition(int nScore) const;
    // Positions outside 0..19 are ignored by both.
    void InsertLocal(int nPosition, HighScoreEntry entry);
    void SetLocalName(int nPosition, const std::string& strName);

    bool IsServerLoaded() const { return m_bServerLoaded; }
    std::string GetServerInfo() const { return m_strServerInfo; }
    std::span<const HighScoreEntry> GetList(HighScoreList list) const;

    // Fetches both server lists; tells the user when the server cannot be
    // reached.
    void FetchServerLists();
    // Uploads the entry with its proof value; true when the server took the
    // request and its reply (the new lists) has been read.
    bool UploadScore(HighScoreEntry entry, const std::string& strStats);
    // Replaces both server lists with the reply's contents.
    void ParseResponse(std::string_view reply);
    static ResponsePair ParsePair(std::string_view piece);

    static uint32_t ComputeChecksum(const HighScoreEntry& entry);
    static std::string BuildStats(const std::array<int, TargetKindCount>& nAppeared,
                                  const std::array<int, TargetKindCount>& nKilled,
                                  int nBirdsAppeared, int nBirdsShot, int nShotsFired);
    static void CleanQueryText(std::string& strText);

    std::string m_strPlayerName;

private:
    // The reply body of a request to the score server, with the wait hooks
    // run around it; false when the server could not be reached.
    bool Request(const std::string& strUrl, std::string& strBody) const;
    void SetServerEmpty();
    void StoreValue(const ResponsePair& pair);

    std::array<HighScoreEntry, LocalListSize> m_local;
    std::array<HighScoreEntry, ServerListSize> m_allTime;
    std::array<HighScoreEntry, ServerListSize> m_pastMonth;
    bool m_bServerLoaded = false;
    std::string m_strServerInfo;

    std::string m_strLocalFilePath;
    std::string m_strCgiBaseUrl = DefaultCgiBaseUrl;
    HttpTimeouts m_timeouts;
    std::function<void()> m_fnWaitBegin;
    std::function<void()> m_fnWaitEnd;
};
