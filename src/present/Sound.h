#pragma once

#include <string>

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

// The six sound effects, each on a channel of its own.
class CSound {
public:
    virtual ~CSound();

    // Opens the audio device and loads the six slots from strDataDir.
    bool Init(const std::string& strDataDir);
    void Play(int nSlot);
    void Release();
};
