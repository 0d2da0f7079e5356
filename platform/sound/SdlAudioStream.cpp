/*
 * Opens an SDL audio device whose callback has the mixer fill each block. Open starts the
 * subsystem, opens the device, hands both to a stream object and only then lets playback run; the
 * destructor undoes the steps in reverse.
 */
#include "platform/sound/SdlAudioStream.h"

#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundTypes.h"

#include <SDL.h>

namespace platform {
namespace {

// About 23 ms per callback: short enough for effects to start promptly.
constexpr Uint16 kCallbackFrames = 1024;

} // namespace

std::unique_ptr<SdlAudioStream> SdlAudioStream::Open(std::shared_ptr<SoundMixer> mixer)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("No audio output: %s", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSoundMixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kSoundMixChannels;
    wanted.samples = kCallbackFrames;
    wanted.callback = &SdlAudioStream::Callback;
    // SDL gets a raw pointer; the stream's mixer_ keeps the mixer alive while the device is open.
    wanted.userdata = mixer.get();
    SDL_AudioSpec obtained{};
    // Allowing no changes makes SDL convert to the wanted format itself, so the callback can rely
    // on its sample layout.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        SDL_Log("No audio output: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioStream> stream(new SdlAudioStream(std::move(mixer), device));
    // SDL opens devices paused, so no callback comes before this.
    SDL_PauseAudioDevice(device, 0);
    return stream;
}

SdlAudioStream::SdlAudioStream(std::shared_ptr<SoundMixer> mixer, unsigned device)
    : mixer_(std::move(mixer)), device_(device)
{
}

// Closing waits for a running callback, so the mixer outlives every call.
SdlAudioStream::~SdlAudioStream()
{
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioStream::Callback(void* mixer, unsigned char* stream, int bytes)
{
    // Two 16-bit channels make a frame 4 bytes, so 4096 bytes are 1024 frames.
    auto frames = static_cast<uint32_t>(bytes) / (kSoundMixChannels * sizeof(int16_t));
    static_cast<SoundMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), frames);
}

} // namespace platform
