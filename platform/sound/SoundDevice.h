#pragma once

#include "platform/sound/SoundTypes.h"

#include <cstdint>
#include <memory>

namespace platform {

class SdlAudioStream;
class SoundBuffer;
class SoundMixer;

// Where a new device sends its mix. Without a listener, time still moves the
// cursors: a mix that stood still would keep sounds played once playing for
// ever and never let a refilled stream reach the end of its data.
enum class SoundOutput {
    Stream, // the system's audio output; Clock when none can be opened
    Clock,  // no output; cursors move with the platform clock as if one listened
    Pull,   // no output; cursors move only as far as Mix is called
    None,   // no device at all: creation fails as on a machine without sound
};

// The sound device: makes buffers and mixes every playing one into one
// 16-bit stereo stream at the mixing rate. Buffers may outlive it; they go
// silent with it.
class SoundDevice {
public:
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // The window is not needed here: output does not follow the focus.
    SoundResult SetCooperativeLevel(void* window, uint32_t level);
    SoundResult CreateSoundBuffer(const SoundBufferDesc& desc,
                                  std::unique_ptr<SoundBuffer>& buffer);

    // Interleaved left/right frames of the mix; what the audio output calls.
    void Mix(int16_t* out, uint32_t frames);
    SoundOutput Output() const { return output_; }

    // Test hook: the device behaves as if unplugged. Its buffers fail with
    // kSoundErrBufferLost and cannot be restored; a new device works again.
    void ForceLoss();

private:
    friend SoundResult SoundCreate(std::unique_ptr<SoundDevice>& device, SoundOutput output);

    explicit SoundDevice(SoundOutput output);

    std::shared_ptr<SoundMixer> mixer_;
    std::unique_ptr<SdlAudioStream> stream_;
    SoundOutput output_;
};

// Creates a device for the process's default output (Stream unless changed).
SoundResult SoundCreate(std::unique_ptr<SoundDevice>& device);
SoundResult SoundCreate(std::unique_ptr<SoundDevice>& device, SoundOutput output);

// Tests and tools choose how the devices that the engine makes behave.
void SetDefaultSoundOutput(SoundOutput output);
SoundOutput DefaultSoundOutput();

} // namespace platform
