/*
 * Decides where the local highscore file lives. FindLocalFileDir gathers the inputs: a write probe
 * of the program directory and the XDG_DATA_HOME and HOME variables. It hands them to
 * ChooseLocalFileDir, which decides from those values alone, without any system call.
 */
#include "highscore/LocalFileLocation.h"

#include <cstdlib>
#include <unistd.h>

namespace {

constexpr const char* AppDataSubdir = "QV-Software/Pelltor/";

// Callers pass only non-empty strings, since back() on an empty string is undefined.
std::string WithSlash(std::string strDir) {
    if (strDir.back() != '/')
        strDir += '/';
    return strDir;
}

std::string Environment(const char* pName) {
    const char* pValue = std::getenv(pName);
    return pValue != nullptr ? pValue : "";
}

} // namespace

std::string ChooseLocalFileDir(const std::string& strProgramDir, bool bProgramDirWritable,
                               const std::string& strXdgDataHome, const std::string& strHome) {
    if (bProgramDirWritable)
        return strProgramDir;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (!strXdgDataHome.empty() && strXdgDataHome.front() == '/')
        return WithSlash(strXdgDataHome) + AppDataSubdir;
    if (!strHome.empty())
        return WithSlash(strHome) + ".local/share/" + AppDataSubdir;
    return strProgramDir;
}

std::string FindLocalFileDir(const std::string& strProgramDir) {
    // An empty program directory counts as not writable, without asking access().
    const bool bWritable = !strProgramDir.empty() && ::access(strProgramDir.c_str(), W_OK) == 0;
    return ChooseLocalFileDir(strProgramDir, bWritable, Environment("XDG_DATA_HOME"),
                              Environment("HOME"));
}
