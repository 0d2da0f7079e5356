/*
 * Packs a sound's switches and three small numbers into one flags word: group in bits 2 to 3,
 * current voice index in 12 to 15, voice count in 16 to 19. New switches must stay clear of those
 * bits.
 */
#include "engine/sound/EngineSound.h"

#include <string>

namespace {

constexpr size_t kNameLimit = 65534;

// Clears the field, then inserts value cut to the mask: a count of 3 gives 0x30000, while 16 would
// become 0.
uint32_t WithField(uint32_t flags, int shift, uint32_t mask, int value)
{
    return (flags & ~(mask << shift)) | (static_cast<uint32_t>(value) & mask) << shift;
}

} // namespace

EngineSound::EngineSound(int slots) : voices(static_cast<size_t>(slots))
{
    SetVoiceCount(1);
}

void EngineSound::Set(uint32_t flag, bool on)
{
    flags = on ? flags | flag : flags & ~flag;
}

void EngineSound::SetGroup(int group)
{
    flags = WithField(flags, 2, 3, group);
}

void EngineSound::SetCurrentIndex(int index)
{
    flags = WithField(flags, 12, 15, index);
}

void EngineSound::SetVoiceCount(int count)
{
    flags = WithField(flags, 16, 15, count);
}

SoundVoice* EngineSound::Current()
{
    int index = CurrentIndex();
    return index < VoiceCount() && index < Slots() ? &voices[static_cast<size_t>(index)] : nullptr;
}

void EngineSound::SetName(const char* text)
{
    std::string cut(text ? text : "");
    if (cut.size() > kNameLimit) {
        cut.resize(kNameLimit);
    }
    name = CStr(cut.c_str());
}
