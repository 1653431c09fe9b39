#include "present/Sound.h"

#include "present/WaveFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <new>
#include <utility>

namespace {

constexpr const char* SlotFiles[SoundSlot::Count] = {"bang.wav", "splash.wav", "aj.wav",
                                                     "end.wav",  "tick.wav",   "time.wav"};

// Mixer output: CD rate, 16-bit stereo, 512-frame periods (about 12 ms, so a
// shot sounds with its frame).
constexpr int MixFrequency = 44100;
constexpr int MixChannels = 2;
constexpr int MixPeriodFrames = 512;

// Sample rates outside this range are not sound effects; together with the
// cap on converted bytes they bound the memory a resampled file can take.
constexpr uint32_t MinSampleRate = 1000;
constexpr uint32_t MaxSampleRate = 384000;
constexpr std::size_t MaxConvertedBytes = 64 * 1024 * 1024;

// The samples of a PCM wave in a format SDL converts from. 24-bit samples,
// which SDL has no format for, are widened to 32 bits on the way.
bool ReadPcmSamples(const CWaveFile& wave, SDL_AudioFormat& format, std::vector<uint8_t>& samples,
                    std::size_t& nBytes) {
    const WaveFormat& fmt = *wave.GetFormat();
    const std::size_t nChannels = fmt.m_nChannels;
    std::size_t nSampleBytes = 0;
    switch (fmt.m_nBitsPerSample) {
    case 8:
        format = AUDIO_U8;
        nSampleBytes = 1;
        break;
    case 16:
        format = AUDIO_S16LSB;
        nSampleBytes = 2;
        break;
    case 24:
        format = AUDIO_S32LSB;
        nSampleBytes = 3;
        break;
    case 32:
        format = AUDIO_S32LSB;
        nSampleBytes = 4;
        break;
    default:
        return false;
    }
    // SDL converts up to 8 channels.
    if (nChannels == 0 || nChannels > 8)
        return false;
    // Only whole frames are played; a trailing partial frame is dropped.
    const std::size_t nFrames = wave.GetSize() / (nChannels * nSampleBytes);
    if (nFrames == 0)
        return false;
    const std::size_t nSamples = nFrames * nChannels;
    const std::size_t nOutSampleBytes = nSampleBytes == 3 ? 4 : nSampleBytes;
    nBytes = nSamples * nOutSampleBytes;
    if (nBytes > MaxConvertedBytes)
        return false;
    samples.resize(nBytes);
    const uint8_t* pIn = wave.GetData();
    if (nSampleBytes == 3) {
        for (std::size_t i = 0; i < nSamples; ++i) {
            samples[4 * i] = 0;
            samples[4 * i + 1] = pIn[3 * i];
            samples[4 * i + 2] = pIn[3 * i + 1];
            samples[4 * i + 3] = pIn[3 * i + 2];
        }
    } else {
        std::copy(pIn, pIn + nBytes, samples.begin());
    }
    return true;
}

} // namespace

SoundEffect::~SoundEffect() {
    ReleaseBuffer();
}

void SoundEffect::ReleaseBuffer() {
    // Freeing the chunk stops any channel playing it, so the samples are
    // no longer read when they are freed after it.
    if (m_pChunk != nullptr)
        Mix_FreeChunk(m_pChunk);
    m_pChunk = nullptr;
    m_samples.clear();
    m_samples.shrink_to_fit();
}

CSound::~CSound() {
    Release();
}

bool CSound::Init(const std::string& strDataDir) {
    Release();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(MixFrequency, MIX_DEFAULT_FORMAT, MixChannels, MixPeriodFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_bAudioOpen = true;
    if (Mix_QuerySpec(&m_nMixFrequency, &m_nMixFormat, &m_nMixChannels) == 0)
        return false;
    // Slot n plays on channel n alone: one voice per slot, all slots mixed.
    if (Mix_AllocateChannels(SoundSlot::Count) != SoundSlot::Count)
        return false;
    Mix_ReserveChannels(SoundSlot::Count);

    for (int i = 0; i < SoundSlot::Count; ++i) {
        if (LoadSlot(strDataDir + SlotFiles[i], m_slots[static_cast<std::size_t>(i)]) == nullptr)
            return false;
    }
    return true;
}

Mix_Chunk* CSound::LoadSlot(const std::string& strPath, SoundEffect& effect) {
    if (!strPath.empty())
        effect.m_strFileName = strPath;
    if (!m_bAudioOpen)
        return nullptr;

    CWaveFile wave;
    if (!wave.Open(effect.m_strFileName))
        return nullptr;
    const WaveFormat fmt = *wave.GetFormat(); // kept: the wave is cleared before conversion
    if (fmt.m_nSamplesPerSec < MinSampleRate || fmt.m_nSamplesPerSec > MaxSampleRate)
        return nullptr;

    try {
        SDL_AudioFormat sourceFormat = 0;
        std::vector<uint8_t> samples;
        std::size_t nBytes = 0;
        if (!ReadPcmSamples(wave, sourceFormat, samples, nBytes))
            return nullptr;
        wave.Clear();

        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, sourceFormat, static_cast<Uint8>(fmt.m_nChannels),
                              static_cast<int>(fmt.m_nSamplesPerSec), m_nMixFormat,
                              static_cast<Uint8>(m_nMixChannels), m_nMixFrequency) < 0)
            return nullptr;
        if (cvt.needed != 0) {
            const std::size_t nWork = nBytes * static_cast<std::size_t>(cvt.len_mult);
            if (nWork > MaxConvertedBytes)
                return nullptr;
            samples.resize(nWork);
            cvt.buf = samples.data();
            cvt.len = static_cast<int>(nBytes);
            if (SDL_ConvertAudio(&cvt) != 0)
                return nullptr;
            samples.resize(static_cast<std::size_t>(cvt.len_cvt));
            samples.shrink_to_fit();
        }
        if (samples.empty())
            return nullptr;

        // The chunk only points at the samples; the effect owns them.
        Mix_Chunk* pChunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
        if (pChunk == nullptr)
            return nullptr;
        effect.ReleaseBuffer();
        effect.m_samples = std::move(samples);
        effect.m_pChunk = pChunk;
        return pChunk;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool CSound::RestoreSlot(SoundEffect& effect) {
    return LoadSlot(std::string(), effect) != nullptr;
}

void CSound::Play(int nSlot) {
    if (nSlot < 0 || nSlot >= SoundSlot::Count)
        return;
    Mix_Chunk* pChunk = m_slots[static_cast<std::size_t>(nSlot)].m_pChunk;
    if (pChunk == nullptr)
        return;
    // Playing on the slot's own channel stops what sounds there first, so
    // the effect starts again from its beginning.
    Mix_Volume(nSlot, MIX_MAX_VOLUME);
    Mix_PlayChannel(nSlot, pChunk, 0);
}

bool CSound::IsLoaded(int nSlot) const {
    return nSlot >= 0 && nSlot < SoundSlot::Count &&
           m_slots[static_cast<std::size_t>(nSlot)].m_pChunk != nullptr;
}

bool CSound::IsPlaying(int nSlot) const {
    if (!IsLoaded(nSlot))
        return false;
    return Mix_Playing(nSlot) != 0 &&
           Mix_GetChunk(nSlot) == m_slots[static_cast<std::size_t>(nSlot)].m_pChunk;
}

void CSound::Release() {
    for (SoundEffect& effect : m_slots)
        effect.ReleaseBuffer();
    if (m_bAudioOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_bAudioOpen = false;
    m_nMixFrequency = 0;
    m_nMixFormat = 0;
    m_nMixChannels = 0;
}
