#include "framework/SafeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor on every way out of a function.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int nFd) : m_nFd(nFd) {}
    ~CFileDescriptor() {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    int Get() const { return m_nFd; }
    bool IsOpen() const { return m_nFd >= 0; }

    // Closes now, so that a failing close (a late write error) is seen.
    bool Close() {
        const int nFd = m_nFd;
        m_nFd = -1;
        return ::close(nFd) == 0;
    }

private:
    int m_nFd;
};

bool WriteAll(int nFd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t nWritten = ::write(nFd, bytes.data(), bytes.size());
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(nWritten));
    }
    return true;
}

std::string DirectoryOf(const std::string& strPath) {
    const size_t nSlash = strPath.rfind('/');
    if (nSlash == std::string::npos)
        return ".";
    return nSlash == 0 ? "/" : strPath.substr(0, nSlash);
}

// A name beside strPath that no other writer uses: the process id keeps
// programs apart, the counter keeps the saves of one program apart.
CFileDescriptor CreateSibling(const std::string& strPath, std::string& strTempPath) {
    static unsigned s_nCounter = 0;
    // Stale names left by a crashed run with the same process id are
    // skipped; the bound keeps a directory full of them from looping.
    constexpr int MaxAttempts = 100;
    for (int nAttempt = 0; nAttempt < MaxAttempts; ++nAttempt) {
        strTempPath =
            strPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(s_nCounter++);
        const int nFd = ::open(strTempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (nFd >= 0 || errno != EEXIST)
            return CFileDescriptor(nFd);
    }
    return CFileDescriptor(-1);
}

// Makes the rename itself durable. A failure here does not undo a save that
// has already replaced the file, so it is not reported.
void SyncDirectory(const std::string& strDir) {
    CFileDescriptor dir(::open(strDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen())
        ::fsync(dir.Get());
}

} // namespace

bool ReadFilePrefix(const std::string& strPath, size_t nMaxBytes, std::string& strBytes) {
    CFileDescriptor file(::open(strPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return false;
    strBytes.assign(nMaxBytes, '\0');
    size_t nTotal = 0;
    while (nTotal < nMaxBytes) {
        const ssize_t nRead = ::read(file.Get(), strBytes.data() + nTotal, nMaxBytes - nTotal);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            return false;
        if (nRead == 0)
            break;
        nTotal += static_cast<size_t>(nRead);
    }
    strBytes.resize(nTotal);
    return true;
}

bool WriteFileAtomically(const std::string& strPath, std::string_view bytes) {
    std::string strTempPath;
    CFileDescriptor file = CreateSibling(strPath, strTempPath);
    if (!file.IsOpen())
        return false;
    const bool bWritten = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    if (!file.Close() || !bWritten || ::rename(strTempPath.c_str(), strPath.c_str()) != 0) {
        ::unlink(strTempPath.c_str());
        return false;
    }
    SyncDirectory(DirectoryOf(strPath));
    return true;
}

bool CreateDirectories(const std::string& strDir) {
    // Parents that exist already make mkdir fail harmlessly; whether the
    // whole path ends up a directory is what counts.
    for (size_t nSlash = strDir.find('/', 1); nSlash != std::string::npos;
         nSlash = strDir.find('/', nSlash + 1))
        ::mkdir(strDir.substr(0, nSlash).c_str(), 0700);
    ::mkdir(strDir.c_str(), 0700);
    struct stat info {};
    return !strDir.empty() && ::stat(strDir.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
