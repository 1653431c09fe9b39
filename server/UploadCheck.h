#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/QueryText.h"
#include "server/ScoreEntry.h"

// Limits on the text fields of an upload, in bytes.
constexpr size_t MaxNameBytes = 30;
constexpr size_t MaxCommentBytes = 50;
constexpr size_t MaxDateBytes = 40;
constexpr size_t MaxStatsBytes = 256;
constexpr int MaxMouseAcc = 6;
// An upload's time may differ from the server's clock by this many seconds.
constexpr int64_t MaxClockSkew = 24 * 60 * 60;

// The three parameters every request of the game carries, with their values.
// Returns an empty text when they are all there, else the reason to refuse.
std::string CheckGameIdentity(const QueryParams& params);

// True when the query carries any of the upload's own parameters; such a
// query must then carry all of them.
bool IsUploadQuery(const QueryParams& params);

struct UploadVerdict {
    std::optional<ScoreEntry> m_entry; // set when the upload is accepted
    std::string m_strReason;           // one line, set when it is refused
};

// Checks an upload's parameters against the game's rules and its proof value,
// with the server clock at nNow (seconds since 1970). Pure: stores nothing.
UploadVerdict CheckUpload(const QueryParams& params, int64_t nNow);
