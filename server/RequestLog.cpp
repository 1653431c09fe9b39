/*
 * Formats one request-log line. Method and path go through PrintableForLog, the query goes through
 * QueryForLog so that private fields are dropped, and the status and elapsed time are appended.
 */
#include "server/RequestLog.h"

#include <cstdio>

#include "server/QueryText.h"

std::string FormatLogLine(std::string_view strMethod, std::string_view strTarget, int nStatus,
                          int64_t nMicroseconds) {
    const size_t nQuery = strTarget.find('?');
    std::string strLine = strMethod.empty() ? "-" : PrintableForLog(strMethod);
    strLine += ' ';
    if (strTarget.empty()) {
        strLine += '-';
    } else {
        // With no "?" in the target, nQuery is npos and the whole target is taken as the path.
        strLine += PrintableForLog(strTarget.substr(0, nQuery));
        if (nQuery != std::string_view::npos) {
            strLine += '?';
            strLine += QueryForLog(strTarget.substr(nQuery + 1));
        }
    }
    char szTail[64];
    // Splits microseconds into milliseconds and a three-digit fraction: 412 gives "0.412 ms", and
    // 1234567 gives "1234.567 ms".
    std::snprintf(szTail, sizeof szTail, " %d %lld.%03lld ms", nStatus,
                  static_cast<long long>(nMicroseconds / 1000),
                  static_cast<long long>(nMicroseconds % 1000));
    return strLine + szTail;
}
