#pragma once

#include <memory>
#include <string>

// The per-user profile: an INI file of sections and named values, read once
// and written back whole. Values of the wrong kind read as their defaults.
class CProfile {
public:
    explicit CProfile(std::string strPath);
    ~CProfile();
    CProfile(const CProfile&) = delete;
    CProfile& operator=(const CProfile&) = delete;

    // $XDG_CONFIG_HOME/QV-Software/Pelltor/Pelltor.ini, with ~/.config when
    // XDG_CONFIG_HOME is unset or not absolute.
    static std::string DefaultPath();

    // False when the file is missing, unreadable or malformed; the profile
    // is then empty and every value reads as its default.
    bool Load();
    // Writes the file (and its directory) atomically; false when it cannot.
    bool Save() const;

    int GetInt(const char* pszSection, const char* pszKey, int nDefault) const;
    std::string GetString(const char* pszSection, const char* pszKey,
                          const std::string& strDefault) const;
    void WriteInt(const char* pszSection, const char* pszKey, int nValue);
    void WriteString(const char* pszSection, const char* pszKey, const std::string& strValue);

    const std::string& GetPath() const { return m_strPath; }

private:
    std::string m_strPath;
    struct IniData;
    std::unique_ptr<IniData> m_pIni;
};
