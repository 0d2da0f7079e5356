#pragma once

#include <cstdint>

// Codes, flags and ranges of the sound device and its buffers. The values are
// the ones the engine's sound code is written against, so its numbers keep
// their meaning here.
namespace platform {

using SoundResult = int32_t;

inline constexpr SoundResult kSoundOk = 0;
inline constexpr SoundResult kSoundErrInvalidParam = static_cast<SoundResult>(0x80070057u);
inline constexpr SoundResult kSoundErrInvalidCall = static_cast<SoundResult>(0x88780032u);
inline constexpr SoundResult kSoundErrControlUnavail = static_cast<SoundResult>(0x8878001Eu);
inline constexpr SoundResult kSoundErrBadFormat = static_cast<SoundResult>(0x88780064u);
inline constexpr SoundResult kSoundErrNoDriver = static_cast<SoundResult>(0x88780078u);
inline constexpr SoundResult kSoundErrBufferLost = static_cast<SoundResult>(0x88780096u);

// Cooperative levels.
inline constexpr uint32_t kSoundCoopNormal = 1;
inline constexpr uint32_t kSoundCoopPriority = 2;
inline constexpr uint32_t kSoundCoopExclusive = 3;
inline constexpr uint32_t kSoundCoopWritePrimary = 4;

// Buffer capabilities given at creation.
inline constexpr uint32_t kSoundCapsPrimaryBuffer = 0x1;
inline constexpr uint32_t kSoundCapsStatic = 0x2;
inline constexpr uint32_t kSoundCapsLocSoftware = 0x8;
inline constexpr uint32_t kSoundCapsCtrlFrequency = 0x20;
inline constexpr uint32_t kSoundCapsCtrlPan = 0x40;
inline constexpr uint32_t kSoundCapsCtrlVolume = 0x80;
inline constexpr uint32_t kSoundCapsGlobalFocus = 0x8000;
inline constexpr uint32_t kSoundCapsGetCurrentPosition2 = 0x10000;

// Play flags.
inline constexpr uint32_t kSoundPlayLooping = 0x1;

// Status bits.
inline constexpr uint32_t kSoundStatusPlaying = 0x1;
inline constexpr uint32_t kSoundStatusBufferLost = 0x2;
inline constexpr uint32_t kSoundStatusLooping = 0x4;

// Lock flags.
inline constexpr uint32_t kSoundLockFromWriteCursor = 0x1;
inline constexpr uint32_t kSoundLockEntireBuffer = 0x2;

// Volume and pan in hundredths of a decibel; frequency in samples per second.
inline constexpr int32_t kSoundVolumeMin = -10000;
inline constexpr int32_t kSoundVolumeMax = 0;
inline constexpr int32_t kSoundPanLeft = -10000;
inline constexpr int32_t kSoundPanCenter = 0;
inline constexpr int32_t kSoundPanRight = 10000;
inline constexpr uint32_t kSoundFrequencyOriginal = 0;
inline constexpr uint32_t kSoundFrequencyMin = 100;
inline constexpr uint32_t kSoundFrequencyMax = 200000;

inline constexpr uint32_t kSoundBufferBytesMin = 4;
inline constexpr uint32_t kSoundBufferBytesMax = 0x0FFFFFFF;

// The one output stream: 16-bit signed stereo, interleaved left then right.
inline constexpr uint32_t kSoundMixRate = 44100;
inline constexpr uint32_t kSoundMixChannels = 2;

inline constexpr uint16_t kWaveFormatPcm = 1;

struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

struct SoundBufferDesc {
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;           // 0 for the primary buffer
    const WaveFormat* format = nullptr; // null for the primary buffer
};

// PCM of 8 or 16 bits, one or two channels, at a rate a buffer may play at.
bool IsPlayableFormat(const WaveFormat& format);

} // namespace platform
