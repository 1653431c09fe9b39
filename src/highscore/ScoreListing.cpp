/*
 * Turns the command-line list names into HighScoreList values and prints a table's list as
 * tab-separated lines, with Field keeping every text within one field.
 */
#include "highscore/ScoreListing.h"

#include "highscore/HighScoreEntry.h"

#include <algorithm>

namespace {

std::string Field(std::string strText) {
    // The unsigned cast keeps bytes above 127, such as UTF-8 letters, while tabs, line ends and
    // DEL become spaces.
    std::replace_if(
        strText.begin(), strText.end(),
        [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }, ' ');
    return strText;
}

} // namespace

bool ParseHighScoreListName(std::string_view name, HighScoreList& list) {
    if (name == "local")
        list = HighScoreList::Local;
    else if (name == "all-time")
        list = HighScoreList::AllTime;
    else if (name == "past-month")
        list = HighScoreList::PastMonth;
    else
        return false;
    return true;
}

std::string FormatHighScoreList(const CHighScoreTable& table, HighScoreList list) {
    std::string strOut;
    int nPosition = 1;
    for (const HighScoreEntry& entry : table.GetList(list)) {
        strOut += std::to_string(nPosition++) + '\t' + Field(entry.m_strName) + '\t' +
                  std::to_string(entry.m_nScore) + '\t' + Field(entry.m_strDate) + '\t';
        // The local list still gets the trailing tab, as in "1\tAnn\t500\t<date>\t", so every line
        // has five fields.
        if (list != HighScoreList::Local)
            strOut += Field(entry.m_strComment);
        strOut += '\n';
    }
    return strOut;
}
