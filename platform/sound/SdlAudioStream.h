#pragma once

#include <memory>

namespace platform {

class SoundMixer;

// The system's audio output, pulling 16-bit stereo at the mixing rate from a
// mixer on its own thread.
class SdlAudioStream {
public:
    // Null when no audio device can be opened.
    static std::unique_ptr<SdlAudioStream> Open(std::shared_ptr<SoundMixer> mixer);
    ~SdlAudioStream();
    SdlAudioStream(const SdlAudioStream&) = delete;
    SdlAudioStream& operator=(const SdlAudioStream&) = delete;

private:
    SdlAudioStream(std::shared_ptr<SoundMixer> mixer, unsigned device);
    static void Callback(void* mixer, unsigned char* stream, int bytes);

    std::shared_ptr<SoundMixer> mixer_;
    unsigned device_;
};

} // namespace platform
