/*
 * Creates, changes and releases voices on the test's thread while another thread mixes them: first
 * one that pulls in a tight loop, then the audio output's own. The exact sound depends on how the
 * threads interleave, so the checks ask just that something was heard or that a cursor moved. The
 * main point is that neither side crashes or hangs.
 */
#include "SoundTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace soundtest;

namespace {

// Everything a caller does to buffers, done over and over: create, fill,
// play, adjust, lock and write, read the state, stop and release.
void ChurnVoices(SoundDevice& device, int rounds)
{
    auto mono = Pcm(8, 1, 22050);
    auto stereo = Pcm(16, 2, 44100);
    std::vector<std::unique_ptr<SoundBuffer>> alive;
    for (int round = 0; round < rounds; ++round) {
        const WaveFormat& format = round % 2 ? mono : stereo;
        alive.push_back(MakeBuffer(device, format, Tone(format, 2000, 441, 9000, 9000)));
        SoundBuffer& buffer = *alive.back();
        // The settings stay within the accepted ranges: volume 0 to -900, pan -10000 to 10000, and
        // a frequency of at most 49728 after 400 rounds.
        buffer.SetVolume(-(round % 10) * 100);
        buffer.SetPan((round % 21 - 10) * 1000);
        buffer.SetFrequency(11025 + round * 97);
        buffer.Play(0, 0, round % 3 ? kSoundPlayLooping : 0);
        void* part[2] = {};
        uint32_t bytes[2] = {};
        // The mono buffer is 2000 bytes, so this lock wraps into 200 bytes and 600; the stereo one
        // is 8000 bytes and gives a single part.
        if (buffer.Lock(1800, 800, &part[0], &bytes[0], &part[1], &bytes[1], 0) == kSoundOk) {
            std::memset(part[0], 0x40, bytes[0]);
            buffer.Unlock(part[0], bytes[0], part[1], bytes[1]);
        }
        Status(buffer);
        PlayCursor(buffer);
        // Keeps up to eight voices sounding together and releases the oldest, often while the
        // other thread is mixing it.
        if (alive.size() > 8) {
            alive.front()->Stop();
            alive.erase(alive.begin());
        }
    }
}

TEST(SoundThreads, VoicesChangeWhileAnotherThreadPullsTheMix)
{
    std::unique_ptr<SoundDevice> device;
    ASSERT_EQ(SoundCreate(device, SoundOutput::Pull), kSoundOk);
    std::atomic<bool> done{false};
    std::atomic<int> loudChunks{0};
    std::thread mixer([&] {
        while (!done.load()) {
            auto mix = Pull(*device, 256);
            loudChunks += Rms(mix, 0) + Rms(mix, 1) > 0 ? 1 : 0;
        }
    });
    ChurnVoices(*device, 400);
    done = true;
    // The mixer uses the device by reference, so it has to finish before the device is destroyed.
    mixer.join();
    EXPECT_GT(loudChunks.load(), 0);
}

TEST(SoundThreads, VoicesChangeBesideTheAudioOutputThread)
{
    std::unique_ptr<SoundDevice> device;
    ASSERT_EQ(SoundCreate(device), kSoundOk);
    ASSERT_EQ(device->Output(), SoundOutput::Stream);
    auto format = Pcm(16, 2, 44100);
    // A voice the churn never touches, so its cursor shows whether the output kept running.
    auto steady = MakeBuffer(*device, format, Tone(format, 44100, 441, 9000, 9000));
    steady->Play(0, 0, kSoundPlayLooping);
    auto start = std::chrono::steady_clock::now();
    ChurnVoices(*device, 200);
    // Waits until 200 ms have passed since the start, in case the churn was too quick for the
    // output to consume anything.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(PlayCursor(*steady), 0u);
}

} // namespace
