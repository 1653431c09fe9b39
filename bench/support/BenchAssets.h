#pragma once

#include "present/support/TempDir.h"

#include <cstdint>
#include <string>

namespace BenchSupport {

// The program directory of a benchmark: all catalogue pictures at sizes
// close to the game's (busy, so keyed copies have pixels to leave out) and
// the six sounds as 16-bit mono WAV files at the given rate.
class CAssets {
public:
    explicit CAssets(uint32_t nSampleRate = 22050);
    const std::string& GetPath() const { return m_dir.GetPath(); }

private:
    TestSupport::CTempDir m_dir;
};

// SDL for the whole run, headless unless the caller chose a driver.
struct SdlRun {
    SdlRun();
    ~SdlRun();
    SdlRun(const SdlRun&) = delete;
    SdlRun& operator=(const SdlRun&) = delete;
};

} // namespace BenchSupport
