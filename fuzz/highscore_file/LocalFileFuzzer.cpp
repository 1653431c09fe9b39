// Feeds arbitrary bytes to the reader of the local highscore file. Whatever
// it accepts must survive a save and a load: loading what was saved gives the
// same list (texts cut to the stored length), and saving again gives the
// same bytes.
#include "highscore/LocalListFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    // The reader never sees more of a file than this.
    const size_t nRead = nSize < LocalFileReadLimit ? nSize : LocalFileReadLimit;
    LocalList list{};
    if (!DecodeLocalList(std::string_view(reinterpret_cast<const char*>(pData), nRead), list))
        return 0;

    const std::string strSaved = EncodeLocalList(list);
    LocalList reloaded{};
    if (!DecodeLocalList(strSaved, reloaded))
        std::abort();
    for (size_t i = 0; i < list.size(); ++i) {
        HighScoreEntry expected = list[i];
        expected.m_strName = CutText(expected.m_strName, MaxStoredTextBytes);
        expected.m_strDate = CutText(expected.m_strDate, MaxStoredTextBytes);
        if (!(reloaded[i] == expected))
            std::abort();
    }
    if (EncodeLocalList(reloaded) != strSaved)
        std::abort();
    return 0;
}
