#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One line of the request log, without its line end: method, path with the
// query as QueryForLog shows it, status and the time taken, e.g.
// "GET /cgi-bin/pelltor.cgi?game_title=pelltor 200 0.412 ms". A request that
// could not be read at all has no method or target; it is shown as "-".
std::string FormatLogLine(std::string_view strMethod, std::string_view strTarget, int nStatus,
                          int64_t nMicroseconds);
