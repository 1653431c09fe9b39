/*
 * Reads and writes the score server's CGI base URL under the profile's [Server] section. When the
 * stored value is empty, reading replaces it with DefaultCgiBaseUrl.
 */
#include "app/ServerSettings.h"

#include "framework/Profile.h"
#include "highscore/HighScoreTable.h"

namespace {

constexpr const char* ServerSection = "Server";
constexpr const char* KeyCgiBaseUrl = "CGI Base URL";

} // namespace

ServerSettings ReadServerSettings(const CProfile& profile) {
    ServerSettings settings;
    settings.m_strCgiBaseUrl = profile.GetString(ServerSection, KeyCgiBaseUrl, DefaultCgiBaseUrl);
    if (settings.m_strCgiBaseUrl.empty())
        settings.m_strCgiBaseUrl = DefaultCgiBaseUrl;
    else if (settings.m_strCgiBaseUrl.back() != '/')
        settings.m_strCgiBaseUrl += '/';
    return settings;
}

void WriteServerSettings(CProfile& profile, const ServerSettings& settings) {
    profile.WriteString(ServerSection, KeyCgiBaseUrl, settings.m_strCgiBaseUrl);
}
