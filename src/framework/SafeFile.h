#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads at most nMaxBytes from the start of the file into strBytes. False
// when the file cannot be opened or read (strBytes is then unspecified).
bool ReadFilePrefix(const std::string& strPath, size_t nMaxBytes, std::string& strBytes);

// Replaces the file with bytes so that it holds either the old or the new
// contents whatever happens: the bytes go to a new file in the same
// directory, which is flushed to the disk and then renamed over the old one.
// On any failure the new file is removed, the old one is left as it was,
// and the result is false.
bool WriteFileAtomically(const std::string& strPath, std::string_view bytes);

// Creates the directory and any missing parents, each readable by the user
// only. True when the directory exists afterwards.
bool CreateDirectories(const std::string& strDir);
