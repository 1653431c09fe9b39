#pragma once

#include <string>
#include <string_view>

// Decodes the escapes of a score server reply. The rule is defined as 256
// passes over the whole text: for each code c from 0 to 255 in ascending
// order, every "%" followed by the two lowercase hex digits of c is replaced
// by the byte c (code 0 is removed); a pass does not look again at what it
// has just written, but later passes see it. So "%2541" becomes "A" (the
// "%" made by pass 0x25 starts an escape for pass 0x41), while "%2521"
// stays "%21" (pass 0x21 is already over).
//
// This gives the same result in one sweep plus work proportional to the
// escapes: only a changed spot can start a new escape, so after each pass
// just the few positions around its changes are examined again.
std::string DecodeResponseEscapes(std::string_view text);
