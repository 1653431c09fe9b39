#pragma once

#include <string>
#include <string_view>

#include "server/ScoreEntry.h"

// Stored text for an HTML page: the five characters with a meaning in HTML
// as entities; text that is valid UTF-8 stays as it is, any other byte above
// 127 is taken as Latin-1 (the game's 8-bit text) and written as a numeric
// character reference.
std::string HtmlText(std::string_view strText);

// The leaderboard page served at "/": both lists and the information text.
std::string BuildLeaderboardPage(const ScoreLists& lists, std::string_view strInfo);
