#pragma once

#include <string>
#include <string_view>

#include "server/ScoreEntry.h"

// One value of the PLAIN reply: letters, digits and "-._~" as they are, every
// other byte as "%" and two lowercase hexadecimal digits. The game decodes a
// whole reply before it splits it at "&", and cannot give back a "%" or a
// zero byte, so those three bytes never reach a value; the server stores no
// such text, and any that is passed here is written as a space.
std::string EncodeReplyValue(std::string_view strValue);

// The reply the game reads: for each row i (from 1) of the all-time list the
// pieces name_i, score_i, date_i, comment_i, time_i and mouseacc_i, the same
// with the suffix "M" for the past-month list, then PelltorInfo_1 and last
// qv_done=1, all joined by "&".
std::string BuildPlainReply(const ScoreLists& lists, std::string_view strInfo);
