// Feeds arbitrary replies to the reply parser, and checks the one-sweep
// escape decoder against the literal pass-by-pass rule on inputs small enough
// for the slow rule.
#include "highscore/EscapeDecoder.h"
#include "highscore/EscapeReference.h"
#include "highscore/HighScoreTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string_view reply(reinterpret_cast<const char*>(pData), nSize);
    CHighScoreTable store;
    store.ParseResponse(reply);
    for (const HighScoreList list : {HighScoreList::AllTime, HighScoreList::PastMonth}) {
        if (store.GetList(list).size() != ServerListSize)
            std::abort();
    }

    constexpr size_t ReferenceLimit = 4096;
    if (nSize <= ReferenceLimit && DecodeResponseEscapes(reply) != DecodeEscapesByPasses(reply))
        std::abort();
    return 0;
}
