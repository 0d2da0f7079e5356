/*
 * Lets a sound test describe a format, generate its bytes, load them into a buffer, take the mix
 * and measure it. Tone and Pcm16 share one sample writer, so both produce the byte layout the
 * format calls for. The mix is handled as interleaved stereo, left sample first, which the
 * measures of level and pitch rely on.
 */
#pragma once

#include "platform/sound/SoundBuffer.h"
#include "platform/sound/SoundDevice.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

// Makers of PCM fixtures and measures of the mix for the sound tests.
namespace soundtest {

using namespace platform;

// The volume, pan and frequency setters refuse a buffer made without their flag, so the default
// asks for all three.
inline constexpr uint32_t kControls =
    kSoundCapsCtrlFrequency | kSoundCapsCtrlPan | kSoundCapsCtrlVolume | kSoundCapsGlobalFocus;

inline WaveFormat Pcm(uint16_t bits, uint16_t channels, uint32_t rate)
{
    // Bytes per frame: 16 bits and two channels give 4, and 44100 Hz then 176400 bytes a second.
    auto block = static_cast<uint16_t>(bits / 8 * channels);
    return {kWaveFormatPcm, channels, rate, rate * block, block, bits};
}

// Appends one sample given in the 16-bit range.
inline void PutSample(std::vector<uint8_t>& pcm, uint16_t bits, int value)
{
    if (bits == 8) {
        // 8-bit PCM is unsigned with silence at 128: 8000 becomes 159 and -32768 becomes 0. The
        // highest value that fits the byte is 32639.
        pcm.push_back(static_cast<uint8_t>(std::lround(value / 256.0) + 128));
        return;
    }
    // 16-bit PCM is signed, low byte first.
    pcm.push_back(static_cast<uint8_t>(value & 0xFF));
    pcm.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// A sine of the given peak levels per channel (a mono source takes the left).
inline std::vector<uint8_t> Tone(const WaveFormat& format, uint32_t frames, double hz, double left,
                                 double right)
{
    std::vector<uint8_t> pcm;
    for (uint32_t n = 0; n < frames; ++n) {
        double s = std::sin(2.0 * std::numbers::pi * hz * n / format.samplesPerSec);
        PutSample(pcm, format.bitsPerSample, static_cast<int>(std::lround(s * left)));
        if (format.channels == 2) {
            PutSample(pcm, format.bitsPerSample, static_cast<int>(std::lround(s * right)));
        }
    }
    return pcm;
}

inline std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> pcm;
    for (int16_t s : samples) {
        PutSample(pcm, 16, s);
    }
    return pcm;
}

inline std::unique_ptr<SoundBuffer> MakeBuffer(SoundDevice& device, const WaveFormat& format,
                                               const std::vector<uint8_t>& pcm,
                                               uint32_t caps = kControls)
{
    std::unique_ptr<SoundBuffer> buffer;
    // The description points at the caller's format, which has to stay alive during the call.
    SoundBufferDesc desc{caps, static_cast<uint32_t>(pcm.size()), &format};
    if (device.CreateSoundBuffer(desc, buffer) != kSoundOk) {
        return nullptr;
    }
    void* part = nullptr;
    uint32_t bytes = 0;
    // The flag asks for the whole buffer whatever the offset and length, so there is no wrap and
    // no second part to receive.
    if (buffer->Lock(0, 0, &part, &bytes, nullptr, nullptr, kSoundLockEntireBuffer) != kSoundOk) {
        return nullptr;
    }
    std::memcpy(part, pcm.data(), bytes);
    buffer->Unlock(part, bytes, nullptr, 0);
    return buffer;
}

// On a pull device this is also what moves time on, by frames / kSoundMixRate seconds.
inline std::vector<int16_t> Pull(SoundDevice& device, uint32_t frames)
{
    std::vector<int16_t> out(frames * kSoundMixChannels);
    device.Mix(out.data(), frames);
    return out;
}

// Needs at least one frame, since the sum is divided by their number.
inline double Rms(const std::vector<int16_t>& mix, int channel)
{
    double sum = 0.0;
    size_t count = mix.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        double s = mix[2 * i + channel];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// Upward zero crossings of one channel: the pitch, in cycles per pulled span.
inline int Crossings(const std::vector<int16_t>& mix, int channel)
{
    int count = 0;
    // Starts at the second frame, as each is compared with the one before. Zero counts as above,
    // so -5, 0, 3 is one crossing and silence none.
    for (size_t i = 2 + channel; i < mix.size(); i += 2) {
        count += mix[i - 2] < 0 && mix[i] >= 0 ? 1 : 0;
    }
    return count;
}

inline uint32_t Status(const SoundBuffer& buffer)
{
    // Preset to a value no test expects, so a call that writes nothing isn't taken for a stopped
    // buffer.
    uint32_t status = 0xFFFFFFFF;
    buffer.GetStatus(&status);
    return status;
}

inline uint32_t PlayCursor(const SoundBuffer& buffer)
{
    uint32_t play = 0xFFFFFFFF;
    buffer.GetCurrentPosition(&play, nullptr);
    return play;
}

} // namespace soundtest
