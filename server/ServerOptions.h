#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/ScoreServer.h"

// The command line of pelltor-scored.
struct ServerOptions {
    std::string m_strHost = "127.0.0.1";
    int m_nPort = 8642;
    std::string m_strDbPath = "scores.sqlite";
    std::optional<std::string> m_strInfo;
    ServerSettings m_settings;
    bool m_bHelp = false;
};

struct OptionsResult {
    bool m_bOk = false;
    std::string m_strError;
    ServerOptions m_options;
};

constexpr size_t MaxInfoBytes = 200;

// Reads the arguments after the program name.
OptionsResult ParseServerOptions(const std::vector<std::string>& args);

std::string UsageText();
