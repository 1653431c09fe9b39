/*
 * Writes the contents to a unique temporary file beside the target, retrying partial writes until
 * every byte is out. It then sets the permissions, syncs the file to disk and renames it over the
 * target. On any failure it removes the temporary file and returns false.
 */
#include "framework/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

bool WriteFileAtomically(const std::string& strPath, const std::string& strContents) {
    const std::filesystem::path path(strPath);
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);

    std::string strTemp = strPath + ".XXXXXX";
    // mkstemp replaces the six X's in place and creates the file with owner-only access, so fchmod
    // later widens it to 0644.
    const int nFile = mkstemp(strTemp.data());
    if (nFile < 0)
        return false;
    bool bWritten = true;
    size_t nDone = 0;
    while (bWritten && nDone < strContents.size()) {
        const ssize_t nCount = write(nFile, strContents.data() + nDone, strContents.size() - nDone);
        if (nCount > 0)
            nDone += static_cast<size_t>(nCount);
        else
            bWritten = false;
    }
    bWritten = bWritten && fchmod(nFile, 0644) == 0 && fsync(nFile) == 0;
    // Close runs even after a failed write or sync, and a failed close also counts as a failed
    // write.
    bWritten = close(nFile) == 0 && bWritten;
    if (!bWritten || std::rename(strTemp.c_str(), strPath.c_str()) != 0) {
        std::remove(strTemp.c_str());
        return false;
    }
    return true;
}
