/*
 * Keeps the per-user INI profile in memory behind a pointer to the library's parser, so the header
 * needs no parser include. Load reads the whole file, with a size limit, into the parser. The
 * getters and writers work only on that memory. Save turns it back into text and replaces the file
 * through the atomic writer, after creating the file's directory.
 */
#include "framework/Profile.h"

#include "framework/SafeFile.h"

// Values are kept as the bytes they are; the game stores UTF-8 text.
#define SI_NO_CONVERSION
// The packaged header keeps its template bodies behind this switch.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// The profile is a few lines; anything much larger is not ours.
constexpr long MaxProfileBytes = 64 * 1024;

} // namespace

struct CProfile::IniData : CSimpleIniA {};

CProfile::CProfile(std::string strPath)
    : m_strPath(std::move(strPath)), m_pIni(std::make_unique<IniData>()) {
    // The parser is told its bytes are UTF-8 text, which matches the no-conversion switch above.
    m_pIni->SetUnicode(true);
}

CProfile::~CProfile() = default;

std::string CProfile::DefaultPath() {
    std::string strBase;
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute XDG_CONFIG_HOME counts. Without HOME, the path becomes relative to the
    // working directory.
    if (pszConfig != nullptr && pszConfig[0] == '/') {
        strBase = pszConfig;
    } else {
        const char* pszHome = std::getenv("HOME");
        strBase = std::string(pszHome != nullptr ? pszHome : ".") + "/.config";
    }
    return strBase + "/QV-Software/Pelltor/Pelltor.ini";
}

bool CProfile::Load() {
    // Cleared first, so any failure below leaves an empty profile rather than a mix of old and new
    // values.
    m_pIni->Reset();
    FILE* pFile = std::fopen(m_strPath.c_str(), "rb");
    if (pFile == nullptr)
        return false;
    std::string strData;
    char buffer[4096];
    size_t nRead = 0;
    // Reading stops once more than the limit is held, and the size check below then rejects the
    // file instead of parsing a cut-off copy.
    while ((nRead = std::fread(buffer, 1, sizeof buffer, pFile)) > 0 &&
           strData.size() <= static_cast<size_t>(MaxProfileBytes))
        strData.append(buffer, nRead);
    const bool bReadError = std::ferror(pFile) != 0;
    std::fclose(pFile);
    if (bReadError || strData.size() > static_cast<size_t>(MaxProfileBytes) ||
        m_pIni->LoadData(strData) < 0) {
        m_pIni->Reset();
        return false;
    }
    return true;
}

bool CProfile::Save() const {
    std::string strData;
    if (m_pIni->Save(strData) < 0)
        return false;
    const size_t nSlash = m_strPath.rfind('/');
    // A path with no slash, or whose only slash is at the start, needs no directory created.
    if (nSlash != std::string::npos && nSlash > 0 && !CreateDirectories(m_strPath.substr(0, nSlash)))
        return false;
    return WriteFileAtomically(m_strPath, strData);
}

int CProfile::GetInt(const char* pszSection, const char* pszKey, int nDefault) const {
    const char* pszValue = m_pIni->GetValue(pszSection, pszKey, nullptr);
    if (pszValue == nullptr || *pszValue == '\0')
        return nDefault;
    errno = 0;
    char* pszEnd = nullptr;
    const long nValue = std::strtol(pszValue, &pszEnd, 10);
    // Text with trailing characters such as "12abc", a value that overflows long, or one outside
    // int reads as the default.
    if (errno != 0 || *pszEnd != '\0' || nValue < INT_MIN || nValue > INT_MAX)
        return nDefault;
    return static_cast<int>(nValue);
}

std::string CProfile::GetString(const char* pszSection, const char* pszKey,
                                const std::string& strDefault) const {
    const char* pszValue = m_pIni->GetValue(pszSection, pszKey, nullptr);
    // A key stored with an empty value returns that empty string, not the default.
    return pszValue != nullptr ? std::string(pszValue) : strDefault;
}

void CProfile::WriteInt(const char* pszSection, const char* pszKey, int nValue) {
    m_pIni->SetValue(pszSection, pszKey, std::to_string(nValue).c_str());
}

void CProfile::WriteString(const char* pszSection, const char* pszKey,
                           const std::string& strValue) {
    m_pIni->SetValue(pszSection, pszKey, strValue.c_str());
}
