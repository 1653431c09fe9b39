// Feeds arbitrary bytes as the raw query of the game's endpoint through the
// whole path from query text to a checked entry and back out as reply and
// log text, and traps on any broken guarantee of that path.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "highscore/ScoreProof.h"
#include "server/GameRules.h"
#include "server/QueryText.h"
#include "server/ReplyEncoding.h"
#include "server/UploadCheck.h"

namespace {

// The clock the seed corpus's uploads were made for.
constexpr int64_t FuzzNow = 1'797'300'000;

// __builtin_trap stops the process at once, which the fuzzer records as a crash for the current
// input.
void Require(bool bHolds) {
    if (!bHolds)
        __builtin_trap();
}

// Text counts as clean when CleanQueryText leaves it unchanged.
bool IsClean(const std::string& strText) {
    std::string strCleaned = strText;
    CleanQueryText(strCleaned);
    return strCleaned == strText;
}

// Every byte of an encoded value must be an unreserved character or a percent sign followed by two
// digits or lower-case hex letters; a space would pass as %20 but fail as + or %2A's upper-case
// form.
void CheckEncoded(const std::string& strValue) {
    const std::string strEncoded = EncodeReplyValue(strValue);
    for (size_t i = 0; i < strEncoded.size(); ++i) {
        const char c = strEncoded[i];
        const bool bPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (bPlain)
            continue;
        // The bound check comes first, so both hex digits are known to exist before they are read.
        Require(c == '%' && i + 2 < strEncoded.size());
        for (size_t j = i + 1; j <= i + 2; ++j)
            Require((strEncoded[j] >= '0' && strEncoded[j] <= '9') ||
                    (strEncoded[j] >= 'a' && strEncoded[j] <= 'f'));
        i += 2;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string_view strRaw(reinterpret_cast<const char*>(pData), nSize);

    // The logged form of any raw query, parsable or not, must be printable ASCII without spaces or
    // control bytes.
    for (const char c : QueryForLog(strRaw))
        Require(c > 0x20 && c < 0x7f);

    const QueryParseResult parsed = ParseQueryText(strRaw);
    if (!parsed.m_bOk)
        return 0;
    // The result is ignored; the call only has to survive every parsed input.
    CheckGameIdentity(parsed.m_params);
    if (!IsUploadQuery(parsed.m_params))
        return 0;
    const UploadVerdict verdict = CheckUpload(parsed.m_params, FuzzNow);
    // A verdict holds either an entry or a reason, never both and never neither.
    Require(verdict.m_entry.has_value() == verdict.m_strReason.empty());
    if (!verdict.m_entry)
        return 0;

    const ScoreEntry& entry = *verdict.m_entry;
    Require(!entry.m_strName.empty() && entry.m_strName.size() <= MaxNameBytes);
    Require(entry.m_strComment.size() <= MaxCommentBytes && entry.m_strDate.size() <= MaxDateBytes);
    Require(IsClean(entry.m_strName) && IsClean(entry.m_strComment) && IsClean(entry.m_strDate));
    Require(entry.m_nScore >= 1 && entry.m_nScore <= MaxGameScore);
    Require(entry.m_nMouseAcc >= 0 && entry.m_nMouseAcc <= MaxMouseAcc);
    // The stored checksum must equal one recomputed from the stored fields.
    Require(entry.m_nChecksum == ComputeProofValue(entry.m_strName, entry.m_nScore, entry.m_strDate,
                                                   entry.m_nTime, entry.m_strComment));
    CheckEncoded(entry.m_strName);
    CheckEncoded(entry.m_strComment);
    CheckEncoded(entry.m_strDate);

    ScoreLists lists;
    lists.m_allTime.push_back(entry);
    // Even a reply with a single entry and an empty info text must end with the closing marker.
    const std::string strReply = BuildPlainReply(lists, "");
    Require(strReply.size() > 10 && strReply.substr(strReply.size() - 10) == "&qv_done=1");
    return 0;
}
