/*
 * Prints one highscore list to standard output without opening a window. It checks the list name,
 * sends the store's messages to standard error and loads the local lists. For a server list it
 * fetches the lists first.
 */
#include "app/HighScorePrinter.h"

#include "app/ServerSettings.h"
#include "framework/MessageBox.h"
#include "highscore/HighScoreTable.h"
#include "highscore/ScoreListing.h"

#include <cstdio>

int PrintHighScores(const std::string& strList, const CProfile& profile,
                    const std::string& strProgramDir) {
    // Only a placeholder: ParseHighScoreListName overwrites it on success.
    HighScoreList list = HighScoreList::Local;
    if (!ParseHighScoreListName(strList, list)) {
        std::fprintf(stderr, "pelltor: unknown list \"%s\" (local, all-time or past-month)\n",
                     strList.c_str());
        return 2;
    }
    // No window: whatever the store would tell the user goes to standard error.
    SetMessageBoxPresenter([](const std::string& strText, const std::string&, MessageIcon) {
        std::fprintf(stderr, "%s\n", strText.c_str());
    });
    CHighScoreTable store;
    store.SetProgramDir(strProgramDir);
    store.SetCgiBaseUrl(ReadServerSettings(profile).m_strCgiBaseUrl);
    store.LoadAll();
    if (list != HighScoreList::Local) {
        store.FetchServerLists();
        // A failed fetch prints no list; any explanation reaches the user only through the
        // presenter set above.
        if (!store.IsServerLoaded())
            return 1;
    }
    const std::string strText = FormatHighScoreList(store, list);
    std::fwrite(strText.data(), 1, strText.size(), stdout);
    return 0;
}
