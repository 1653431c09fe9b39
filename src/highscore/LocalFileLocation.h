#pragma once

#include <string>

constexpr const char* LocalFileName = "highscore.dat";

// The directory (ending with "/") that holds the local highscore file. The
// program directory is used while it can be written; an installed,
// read-only copy keeps its list in the user's data directory instead:
// $XDG_DATA_HOME/QV-Software/Pelltor/ when that variable holds an absolute
// path, otherwise ~/.local/share/QV-Software/Pelltor/. Without a home
// directory there is nowhere better than the program directory.
std::string ChooseLocalFileDir(const std::string& strProgramDir, bool bProgramDirWritable,
                               const std::string& strXdgDataHome, const std::string& strHome);

// ChooseLocalFileDir with the program directory probed for writing and the
// two variables taken from the environment.
std::string FindLocalFileDir(const std::string& strProgramDir);
