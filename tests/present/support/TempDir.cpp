/*
 * Creates a uniquely named temporary directory with mkdtemp, writes and removes files in it by
 * name, and deletes it with all its contents on destruction. The error_code form of remove_all
 * keeps the destructor from throwing.
 */
#include "present/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace TestSupport {

CTempDir::CTempDir() {
    std::string strTemplate = (std::filesystem::temp_directory_path() / "pelltor-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the buffer in place, so strTemplate holds the created name
    // afterwards.
    if (mkdtemp(strTemplate.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    m_strPath = strTemplate + "/";
}

CTempDir::~CTempDir() {
    std::error_code error;
    std::filesystem::remove_all(m_strPath, error);
}

void CTempDir::WriteFile(const std::string& strName, const std::vector<uint8_t>& bytes) const {
    std::ofstream file(PathOf(strName), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open or a short write leaves the stream failed, and that is turned into an
    // exception.
    if (!file)
        throw std::runtime_error("cannot write " + PathOf(strName));
}

void CTempDir::RemoveFile(const std::string& strName) const {
    std::filesystem::remove(PathOf(strName));
}

} // namespace TestSupport
