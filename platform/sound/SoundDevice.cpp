/*
 * Creates sound devices and their buffers and ties them to one shared mixer. SoundCreate builds a
 * device for the given or default output, and the device decides how its mixer is driven.
 * CreateSoundBuffer checks a description, makes a voice for a secondary buffer and hands it to the
 * new buffer with the mixer. Mix and ForceLoss go straight to that mixer.
 */
#include "platform/sound/SoundDevice.h"

#include "platform/sound/SdlAudioStream.h"
#include "platform/sound/SoundBuffer.h"
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundVoice.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<SoundOutput> g_defaultOutput{SoundOutput::Stream};

SoundResult CheckDesc(const SoundBufferDesc& desc)
{
    if (desc.flags & kSoundCapsPrimaryBuffer) {
        bool bare = desc.bufferBytes == 0 && desc.format == nullptr;
        return bare ? kSoundOk : kSoundErrInvalidParam;
    }
    // The presence and size checks come first, so a missing format gives the invalid-parameter
    // code, and the bad-format code is left for a format that was given.
    if (!desc.format || desc.bufferBytes < kSoundBufferBytesMin ||
        desc.bufferBytes > kSoundBufferBytesMax) {
        return kSoundErrInvalidParam;
    }
    return IsPlayableFormat(*desc.format) ? kSoundOk : kSoundErrBadFormat;
}

} // namespace

SoundDevice::SoundDevice(SoundOutput output) : output_(output)
{
    if (output_ == SoundOutput::Stream) {
        mixer_ = std::make_shared<SoundMixer>(false);
        stream_ = SdlAudioStream::Open(mixer_);
        if (stream_) {
            return;
        }
        // Recording the fallback makes the mixer built below a clocked one and lets Output()
        // report it; the unclocked mixer made for the stream is replaced.
        output_ = SoundOutput::Clock;
    }
    mixer_ = std::make_shared<SoundMixer>(output_ == SoundOutput::Clock);
}

SoundDevice::~SoundDevice() = default;

SoundResult SoundDevice::SetCooperativeLevel(void* window, uint32_t level)
{
    return level >= kSoundCoopNormal && level <= kSoundCoopWritePrimary ? kSoundOk
                                                                        : kSoundErrInvalidParam;
}

SoundResult SoundDevice::CreateSoundBuffer(const SoundBufferDesc& desc,
                                           std::unique_ptr<SoundBuffer>& buffer)
{
    // Cleared before the checks, so a failed call leaves null, not an earlier buffer.
    buffer.reset();
    SoundResult result = CheckDesc(desc);
    if (result != kSoundOk) {
        return result;
    }
    if (mixer_->Lost()) {
        return kSoundErrNoDriver;
    }
    std::unique_ptr<SoundVoice> voice;
    if (!(desc.flags & kSoundCapsPrimaryBuffer)) {
        voice = std::make_unique<SoundVoice>(*desc.format, desc.bufferBytes);
    }
    // Plain new, because make_unique cannot reach the private constructor.
    buffer.reset(new SoundBuffer(mixer_, desc.flags, std::move(voice)));
    return kSoundOk;
}

void SoundDevice::Mix(int16_t* out, uint32_t frames)
{
    mixer_->Mix(out, frames);
}

void SoundDevice::ForceLoss()
{
    mixer_->SetLost();
}

SoundResult SoundCreate(std::unique_ptr<SoundDevice>& device)
{
    return SoundCreate(device, DefaultSoundOutput());
}

SoundResult SoundCreate(std::unique_ptr<SoundDevice>& device, SoundOutput output)
{
    device.reset();
    if (output == SoundOutput::None) {
        return kSoundErrNoDriver;
    }
    device.reset(new SoundDevice(output));
    return kSoundOk;
}

void SetDefaultSoundOutput(SoundOutput output)
{
    g_defaultOutput.store(output);
}

SoundOutput DefaultSoundOutput()
{
    return g_defaultOutput.load();
}

} // namespace platform
