#pragma once

#include <array>
#include <cstdint>
#include <string>

// Pieces of the score server protocol that the game and pelltor-scored must
// compute identically. This one source file is compiled into both.

constexpr int TargetKindCount = 9;

// The proof value an upload carries. The proof text is name, score (signed
// decimal), date, time (unsigned decimal) and comment concatenated; the key
// text is the time in unsigned decimal. Byte i of the proof text p combines
// with key byte k = key[i mod len(key)] as (p XOR k) * (i + 1), and the
// combined values are summed modulo 2^32, starting from 0. Bytes are taken
// as unsigned values 0..255.
uint32_t ComputeProofValue(const std::string& strName, int nScore, const std::string& strDate,
                           uint32_t nTime, const std::string& strComment);

// Replaces "&", "?", "%", "|" and every byte below 32 by a space, in place.
void CleanQueryText(std::string& strText);

// The statistics text of an upload: "%i(%i)" of appearances and kills for
// kinds 0..8, then "%i(%i)" of birds appeared and shot, then "%i" of shots.
std::string BuildStats(const std::array<int, TargetKindCount>& nAppeared,
                       const std::array<int, TargetKindCount>& nKilled, int nBirdsAppeared,
                       int nBirdsShot, int nShotsFired);
