#pragma once

#include "highscore/HighScoreEntry.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The byte layout of "highscore.dat": an optional marker byte, then 20
// records of name length, name, date length, date, score, time and (in
// marked files only) mouse acceleration, all little-endian.

using LocalList = std::array<HighScoreEntry, LocalListSize>;

// Files written here always start with this byte. When reading, any first
// byte above 128 counts as a marker; anything else is the first name length.
constexpr unsigned char LocalFileMarker = 0x81;

// A length byte can say at most 255, so no well-formed file needs more than
// this many bytes; anything after the 20th record is ignored.
constexpr size_t LocalFileReadLimit = 1 + LocalListSize * (1 + 255 + 1 + 255 + 3 * 4);

// Texts are stored with at most this many bytes, so that the length byte
// reads back the same whether it is taken as signed or unsigned.
constexpr size_t MaxStoredTextBytes = 127;

// The first nMaxBytes bytes of strText, shortened further so that no UTF-8
// character is split. Text that is not UTF-8 is cut at nMaxBytes.
std::string CutText(const std::string& strText, size_t nMaxBytes);

// The file contents for the list, always in the marked form, each text cut
// to MaxStoredTextBytes.
std::string EncodeLocalList(const LocalList& list);

// Reads the 20 records from bytes into list. Returns false, leaving list
// untouched, when the bytes end before the 20th record is complete. Comments
// and checksums come back empty and 0; an unmarked file gives mouse
// acceleration 0.
bool DecodeLocalList(std::string_view bytes, LocalList& list);
