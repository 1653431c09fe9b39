#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "server/QueryText.h"
#include "server/ScoreEntry.h"

// A fresh directory under the system's temporary folder, removed with the
// object.
class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& strName) const { return (m_path / strName).string(); }

private:
    std::filesystem::path m_path;
};

// A game-like upload that the server accepts at the clock nNow: kind 6
// appeared 10 times and was shot 10 times (40 points possible).
ScoreEntry ValidEntry(int64_t nNow, const std::string& strName = "Ann", int nScore = 40);

// The upload query parameters of an entry, with its proof value computed.
QueryParams UploadParams(const ScoreEntry& entry);

// The fetch query's three parameters.
QueryParams FetchParams();

// A raw query: every byte but letters and digits percent-encoded, as a
// careful client sends it.
std::string EncodeQuery(const QueryParams& params);
