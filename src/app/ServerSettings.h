#pragma once

#include <string>

class CProfile;

// Section [Server] of the profile: where the score server's CGI script
// lives. Read only; written back with its default so players can find it.
struct ServerSettings {
    std::string m_strCgiBaseUrl;
};

ServerSettings ReadServerSettings(const CProfile& profile);
void WriteServerSettings(CProfile& profile, const ServerSettings& settings);
