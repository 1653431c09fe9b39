#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
class CTempDir {
public:
    CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;
    ~CTempDir();

    // The directory with a trailing separator, ready for file names.
    const std::string& GetPath() const { return m_strPath; }
    std::string PathOf(const std::string& strName) const { return m_strPath + strName; }
    void WriteFile(const std::string& strName, const std::vector<uint8_t>& bytes) const;
    void RemoveFile(const std::string& strName) const;

private:
    std::string m_strPath;
};

} // namespace TestSupport
