// Cost of the software mix: 32 looping voices of mixed layouts, rates, levels
// and pans, mixed in audio-callback-sized chunks for 10 seconds of sound.
// "cpu_per_sound_second" is the processor time one second of sound costs.
#include "platform/sound/SoundBuffer.h"
#include "platform/sound/SoundDevice.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace platform;

constexpr int kVoices = 32;
constexpr uint32_t kSeconds = 10;
constexpr uint32_t kChunkFrames = 1024;

// The layouts repeat every 12 voices. Voice 0 is 16-bit mono at 44100 (block 2, 88200 bytes per
// second); voice 1 is 8-bit stereo at 22050 (block 2, 44100 bytes per second).
WaveFormat Format(int voice)
{
    uint16_t bits = voice % 2 ? 8 : 16;
    uint16_t channels = voice % 3 ? 2 : 1;
    uint32_t rate = voice % 4 ? 22050 : 44100;
    auto block = static_cast<uint16_t>(bits / 8 * channels);
    return {kWaveFormatPcm, channels, rate, rate * block, block, bits};
}

std::unique_ptr<SoundBuffer> MakeVoice(SoundDevice& device, int voice)
{
    WaveFormat format = Format(voice);
    uint32_t bytes = format.avgBytesPerSec; // one second
    SoundBufferDesc desc{kSoundCapsCtrlVolume | kSoundCapsCtrlPan | kSoundCapsCtrlFrequency, bytes,
                         &format};
    std::unique_ptr<SoundBuffer> buffer;
    device.CreateSoundBuffer(desc, buffer);
    void* part = nullptr;
    uint32_t size = 0;
    buffer->Lock(0, 0, &part, &size, nullptr, nullptr, kSoundLockEntireBuffer);
    auto* data = static_cast<uint8_t*>(part);
    // The values stay between 28 and 228, so the cast to a byte cannot overflow; a 16-bit voice
    // takes the same bytes in pairs as its samples.
    for (uint32_t i = 0; i < size; ++i) {
        data[i] = static_cast<uint8_t>(128 + 100 * std::sin(i * 0.01 * (voice + 1)));
    }
    buffer->Unlock(part, size, nullptr, 0);
    // Levels run from 0 down to -1050 and pans from -6000 to 6000, so neighbouring voices differ
    // in both.
    buffer->SetVolume(-(voice % 8) * 150);
    buffer->SetPan((voice % 9 - 4) * 1500);
    // Seven of the 32 voices play off their own rate, for example voice 5 at 23284 instead of
    // 22050.
    if (voice % 5 == 0) {
        buffer->SetFrequency(format.samplesPerSec + 1234);
    }
    buffer->Play(0, 0, kSoundPlayLooping);
    return buffer;
}

void BM_MixLoopingVoices(benchmark::State& state)
{
    std::unique_ptr<SoundDevice> device;
    SoundCreate(device, SoundOutput::Pull);
    // Declared after the device, so the buffers are destroyed before it.
    std::vector<std::unique_ptr<SoundBuffer>> voices;
    for (int voice = 0; voice < kVoices; ++voice) {
        voices.push_back(MakeVoice(*device, voice));
    }
    std::vector<int16_t> out(kChunkFrames * kSoundMixChannels);
    for (auto _ : state) {
        // Whole chunks only: the last one may run up to 1023 frames past the ten seconds.
        for (uint32_t done = 0; done < kSeconds * kSoundMixRate; done += kChunkFrames) {
            device->Mix(out.data(), kChunkFrames);
        }
        benchmark::DoNotOptimize(out.data());
    }
    // The rate divides the mixed seconds by the CPU time and the inversion turns it over: 2
    // iterations in 0.4 s of CPU give 0.4 / 20 = 0.02.
    state.counters["cpu_per_sound_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_MixLoopingVoices)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
