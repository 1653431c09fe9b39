#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class CTempDir {
public:
    CTempDir() {
        std::string strTemplate = (std::filesystem::temp_directory_path() / "pelltor-XXXXXX");
        if (::mkdtemp(strTemplate.data()) != nullptr)
            m_strPath = strTemplate + "/";
    }
    ~CTempDir() {
        if (!m_strPath.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_strPath, error);
        }
    }
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    // The directory with a trailing "/", or empty when it could not be made.
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

inline std::string ReadWholeFile(const std::string& strPath) {
    std::ifstream file(strPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFile(const std::string& strPath, const std::string& strBytes) {
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
}
