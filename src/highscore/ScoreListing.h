#pragma once

#include "highscore/HighScoreTable.h"

#include <string>
#include <string_view>

// The list names of the command line: "local", "all-time", "past-month".
// False for any other name.
bool ParseHighScoreListName(std::string_view name, HighScoreList& list);

// One line per entry, best first: position (from 1), name, score, date and
// comment separated by tabs; the comment is empty for the local list. Tabs,
// line breaks and other control bytes inside the texts become spaces, so
// that every entry stays one line of five fields.
std::string FormatHighScoreList(const CHighScoreTable& table, HighScoreList list);
