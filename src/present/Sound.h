#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

// Sound slots: one effect each, loaded from the program directory.
namespace SoundSlot {
constexpr int Bang = 0;   // "bang.wav"
constexpr int Splash = 1; // "splash.wav"
constexpr int Aj = 2;     // "aj.wav"
constexpr int End = 3;    // "end.wav"
constexpr int Tick = 4;   // "tick.wav"
constexpr int Time = 5;   // "time.wav"
constexpr int Count = 6;
} // namespace SoundSlot

// The samples of one slot in the mixer's format and the chunk that plays
// them. The chunk only points into m_samples, so the samples live as long
// as the chunk.
struct SoundEffect {
    SoundEffect() = default;
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;
    virtual ~SoundEffect();

    void ReleaseBuffer();

    std::string m_strFileName; // full path, kept to reload the slot
    std::vector<uint8_t> m_samples;
    Mix_Chunk* m_pChunk = nullptr;
};

// The six sound effects, each on a channel of its own.
class CSound {
public:
    CSound() = default;
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;
    virtual ~CSound();

    // Opens the audio device and loads the six slots from strDataDir.
    bool Init(const std::string& strDataDir);
    // Starts the slot's sound from its beginning; a slot sounds once at a time.
    void Play(int nSlot);
    // Reads a WAV file into effect (strPath empty: its stored file again).
    // Returns the new chunk, or null and effect left empty.
    Mix_Chunk* LoadSlot(const std::string& strPath, SoundEffect& effect);
    // Loads the slot's samples again from its file.
    bool RestoreSlot(SoundEffect& effect);
    void Release();

    bool IsLoaded(int nSlot) const;
    bool IsPlaying(int nSlot) const;

private:
    bool m_bAudioOpen = false;
    int m_nMixFrequency = 0;
    uint16_t m_nMixFormat = 0;
    int m_nMixChannels = 0;
    std::array<SoundEffect, SoundSlot::Count> m_slots;
};
