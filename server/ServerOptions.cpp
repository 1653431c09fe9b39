/*
 * Turns the command-line arguments into ServerOptions and checks each value as it is read. The
 * first bad argument stops parsing, and its message is returned with m_bOk false. Options not
 * given keep the defaults from ServerOptions. UsageText describes every option and its default.
 */
#include "server/ServerOptions.h"

#include <charconv>

namespace {

// Accepts only a whole string that is a decimal number within nMin to nMax. "10" passes, while "",
// " 10", "+10", "10x" and out-of-range values all fail.
std::optional<int> ParseNumber(const std::string& strText, int nMin, int nMax) {
    int nValue = 0;
    const char* pEnd = strText.data() + strText.size();
    const auto [pStop, error] = std::from_chars(strText.data(), pEnd, nValue);
    if (strText.empty() || error != std::errc() || pStop != pEnd || nValue < nMin || nValue > nMax)
        return std::nullopt;
    return nValue;
}

// "HOST:PORT", with an IPv6 host in brackets: "[::1]:8642".
bool ParseListen(const std::string& strText, ServerOptions& options) {
    // The last colon separates the port, so the colons of an IPv6 host stay in the host:
    // "[::1]:8642" splits before "8642". A colon at position 0 means an empty host, which is
    // refused.
    const size_t nColon = strText.rfind(':');
    if (nColon == std::string::npos || nColon == 0)
        return false;
    std::string strHost = strText.substr(0, nColon);
    if (strHost.front() == '[') {
        // Refuses "[]" and an opening bracket that does not close.
        if (strHost.size() < 3 || strHost.back() != ']')
            return false;
        // Strips the brackets, so "[::1]" becomes "::1".
        strHost = strHost.substr(1, strHost.size() - 2);
    }
    // An empty port is refused. Port 0 is allowed.
    const std::optional<int> nPort = ParseNumber(strText.substr(nColon + 1), 0, 65535);
    if (!nPort)
        return false;
    // The options change only after the whole value has passed its checks.
    options.m_strHost = strHost;
    options.m_nPort = *nPort;
    return true;
}

// The information text travels inside the game's reply, which can carry
// neither "%" nor "&" nor control bytes.
bool IsSendableInfo(const std::string& strInfo) {
    // The limit counts bytes, not characters.
    if (strInfo.size() > MaxInfoBytes)
        return false;
    for (const char c : strInfo) {
        // The cast to unsigned char keeps bytes of 128 and above, such as UTF-8, from looking
        // negative and being refused.
        if (c == '%' || c == '&' || static_cast<unsigned char>(c) < 32)
            return false;
    }
    return true;
}

} // namespace

OptionsResult ParseServerOptions(const std::vector<std::string>& args) {
    OptionsResult result;
    ServerOptions& options = result.m_options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& strOption = args[i];
        // Help does not stop parsing, so a later bad argument is still reported.
        if (strOption == "--help" || strOption == "-h") {
            options.m_bHelp = true;
            continue;
        }
        // An unknown option is reported before any missing value.
        if (strOption != "--listen" && strOption != "--db" && strOption != "--info" &&
            strOption != "--upload-limit" && strOption != "--threads") {
            result.m_strError = "unknown option " + strOption;
            return result;
        }
        // For example, "--db" as the last argument gives "--db needs a value".
        if (i + 1 == args.size()) {
            result.m_strError = strOption + " needs a value";
            return result;
        }
        // Advancing i consumes the value, so the value is never read as an option. If an option is
        // repeated, the later value wins.
        const std::string& strValue = args[++i];
        if (strOption == "--listen") {
            if (!ParseListen(strValue, options)) {
                result.m_strError = "--listen needs HOST:PORT with a port from 0 to 65535";
                return result;
            }
        } else if (strOption == "--db") {
            if (strValue.empty()) {
                result.m_strError = "--db needs a file name";
                return result;
            }
            options.m_strDbPath = strValue;
        } else if (strOption == "--info") {
            if (!IsSendableInfo(strValue)) {
                result.m_strError = "--info must be at most 200 bytes without %, & or control "
                                    "characters";
                return result;
            }
            options.m_strInfo = strValue;
        } else if (strOption == "--upload-limit") {
            const std::optional<int> nLimit = ParseNumber(strValue, 0, 1000000);
            if (!nLimit) {
                result.m_strError = "--upload-limit needs a number from 0 to 1000000";
                return result;
            }
            options.m_settings.m_nUploadLimit = *nLimit;
        } else {
            const std::optional<int> nThreads = ParseNumber(strValue, 1, 1024);
            if (!nThreads) {
                result.m_strError = "--threads needs a number from 1 to 1024";
                return result;
            }
            options.m_settings.m_nThreads = *nThreads;
        }
    }
    // Success is set only after every argument has been consumed without error.
    result.m_bOk = true;
    return result;
}

std::string UsageText() {
    return "usage: pelltor-scored [--listen HOST:PORT] [--db FILE] [--info TEXT]\n"
           "                      [--upload-limit N] [--threads N]\n"
           "  --listen HOST:PORT  address to serve on (default 127.0.0.1:8642; port 0: any)\n"
           "  --db FILE           SQLite database, created when missing (default scores.sqlite)\n"
           "  --info TEXT         information text sent with the lists (default: a count of\n"
           "                      this month's scores)\n"
           "  --upload-limit N    uploads per minute and client address (default 10; 0: none)\n"
           "  --threads N         connections served at the same time (default 64)\n";
}
