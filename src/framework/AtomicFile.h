#pragma once

#include <string>

// Replaces the file at strPath with strContents so that a crash or a failed
// write leaves either the old file or the new one, never a mix: the bytes go
// to a temporary file in the same directory, are flushed to disk, and the
// temporary file is renamed over the old one. Creates missing directories.
bool WriteFileAtomically(const std::string& strPath, const std::string& strContents);
