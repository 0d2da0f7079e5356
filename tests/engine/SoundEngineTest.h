#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "EngineFolderTest.h"
#include "SoundTestFiles.h"
#include "engine/sound/EngineSound.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundSystem.h"
#include "platform/sound/SoundDevice.h"
#include "platform/system/Clock.h"

// The sound system started in a fresh working folder on a device that mixes
// only when the test pulls it, with the manual clock. Step plays the time the
// main loop would: the mix moves on, the clock follows, the update runs.
class SoundEngineTest : public EngineFolderTest {
protected:
    static constexpr uint32_t kRate = 44100;

    void SetUp() override
    {
        EngineFolderTest::SetUp();
        platform::UseManualClock(100000);
        platform::SetDefaultSoundOutput(Output());
        sndInit(platform::WindowHandle::None);
    }

    void TearDown() override
    {
        sndDone();
        {
            SoundLock lock;
            sndState().groupVolumes = {1.0f, 1.0f, 1.0f, 1.0f};
        }
        platform::SetDefaultSoundOutput(platform::SoundOutput::Stream);
        platform::UseSystemClock();
        EngineFolderTest::TearDown();
    }

    virtual platform::SoundOutput Output() const { return platform::SoundOutput::Pull; }

    platform::SoundDevice& Device() { return *sndState().device; }

    // Writes a file of the working folder; returns its engine name.
    std::string Put(const std::string& name, const std::string& bytes)
    {
        WriteWork(name, bytes);
        return name;
    }

    // A mono 16-bit WAV tone at the mixing rate.
    std::string PutTone(const std::string& name, uint32_t ms, double peak, double hz = 441)
    {
        return Put(name, soundfiles::Wav(soundfiles::Pcm16(1, kRate),
                                         soundfiles::Tone(1, kRate, kRate * ms / 1000, hz, peak)));
    }

    std::vector<int16_t> Step(uint32_t ms, bool update = true)
    {
        std::vector<int16_t> mix(kRate * ms / 1000 * 2);
        Device().Mix(mix.data(), kRate * ms / 1000);
        platform::AdvanceManualClock(ms);
        if (update) {
            sndUpdate(false);
        }
        return mix;
    }

    static double Rms(const std::vector<int16_t>& mix, int channel)
    {
        double sum = 0;
        for (size_t i = channel; i < mix.size(); i += 2) {
            sum += static_cast<double>(mix[i]) * mix[i];
        }
        return std::sqrt(sum / static_cast<double>(mix.size() / 2));
    }

    // What the mixer makes of a sine of this peak at this attenuation.
    static double SineRms(double peak, int32_t attenuation)
    {
        return peak * std::sqrt(0.5) * std::pow(10.0, attenuation / 2000.0);
    }

    static uint32_t Flags(EngineSound* sound)
    {
        SoundLock lock;
        return sound->flags;
    }
};
