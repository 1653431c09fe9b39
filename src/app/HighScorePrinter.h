#pragma once

#include <string>

class CProfile;

// `pelltor --print-highscores LIST`: prints one list, one line per entry,
// fetching a server list first. Returns the exit code: 0, 1 when the server
// cannot be reached, 2 for an unknown list name.
int PrintHighScores(const std::string& strList, const CProfile& profile,
                    const std::string& strProgramDir);
