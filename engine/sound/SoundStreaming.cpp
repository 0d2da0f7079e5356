// Voice buffers: creation, filling from the reader, and the refill of the
// ring buffer of a streamed voice.
#include "engine/config/Log.h"
#include "engine/files/DecodedFiles.h"
#include "engine/files/cFileManager.h"
#include "engine/sound/EngineSound.h"
#include "engine/sound/SoundList.h"
#include "engine/sound/SoundSystem.h"
#include "platform/sound/SoundBuffer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using platform::SoundBuffer;
using platform::SoundBufferDesc;
using platform::SoundDevice;
using platform::SoundResult;
using platform::WaveFormat;

constexpr uint32_t kStaticLimit = 1048576;
// At 176400 bytes per second (44100 Hz, stereo, 16 bit) the ring holds about 0.74 seconds of
// sound, so refills have to come well within that time.
constexpr uint32_t kRingBytes = 131072;
constexpr uint32_t kControls = platform::kSoundCapsCtrlFrequency | platform::kSoundCapsCtrlPan |
                               platform::kSoundCapsCtrlVolume | platform::kSoundCapsGlobalFocus;

// A format with no byte rate gives 0 instead of a division by zero; 88200 bytes at 44100 per
// second give 2.0 seconds.
double Duration(const CFileSND& reader)
{
    uint32_t perSecond = reader.Format().avgBytesPerSec;
    return perSecond ? static_cast<double>(reader.DataSize()) / perSecond : 0.0;
}

bool MakeStatic(SoundDevice& device, SoundVoice& voice, const WaveFormat& format, uint32_t bytes)
{
    SoundBufferDesc desc{platform::kSoundCapsStatic | platform::kSoundCapsLocSoftware | kControls,
                         bytes, &format};
    if (device.CreateSoundBuffer(desc, voice.buffer) != platform::kSoundOk) {
        return false;
    }
    voice.bufferBytes = bytes;
    return true;
}

void CreateStatic(SoundDevice& device, SoundVoice& voice)
{
    CFileSND& reader = *voice.reader;
    if (!MakeStatic(device, voice, reader.Format(), reader.DataSize())) {
        return;
    }
    // The fill must come before the reader is dropped, since sndFill reads through it. From then
    // on a buffer without a reader marks a static voice, which sndRefill skips.
    sndFill(voice, 0, voice.bufferBytes, true);
    voice.reader.reset();
}

// A static voice's buffer as its file filled it, which a later start of the
// same file copies rather than decoding the file again.
struct FilledBuffer {
    WaveFormat format;
    double duration = 0.0;
    // What the fill added to readBytes, added again when the copy is used, so that both ways leave
    // the same count.
    uint32_t read = 0;
    std::vector<uint8_t> bytes;
};

decodedfiles::Store<FilledBuffer>& FilledBuffers()
{
    static decodedfiles::Store<FilledBuffer> store;
    return store;
}

// Runs use(bytes, count) on the whole of a static buffer, locked; `written`
// says whether use wrote it.
template <class Use> bool WithWhole(SoundVoice& voice, bool written, Use&& use)
{
    void* part = nullptr;
    uint32_t locked = 0;
    if (voice.buffer->Lock(0, voice.bufferBytes, &part, &locked, nullptr, nullptr, 0) !=
        platform::kSoundOk) {
        return false;
    }
    use(static_cast<uint8_t*>(part), locked);
    // A plain read gives 0 as the written length, since it changed no sound data.
    voice.buffer->Unlock(part, written ? locked : 0, nullptr, 0);
    return true;
}

bool CreateFromKept(const decodedfiles::FileKey& key, SoundVoice& voice)
{
    std::shared_ptr<const FilledBuffer> kept = FilledBuffers().Find(key);
    SoundDevice* device = sndState().device.get();
    if (!kept || !device ||
        !MakeStatic(*device, voice, kept->format, static_cast<uint32_t>(kept->bytes.size()))) {
        return false;
    }
    WithWhole(voice, true, [&](uint8_t* bytes, uint32_t count) {
        std::memcpy(bytes, kept->bytes.data(), std::min<size_t>(count, kept->bytes.size()));
    });
    voice.readBytes += kept->read;
    voice.duration = kept->duration;
    return true;
}

// Reads the finished buffer back and stores it only if the lock succeeds. readBefore singles out
// the bytes of this fill: 5000 before and 25000 after give 20000.
void KeepFilled(const decodedfiles::FileKey& key, SoundVoice& voice, const WaveFormat& format,
                uint32_t readBefore)
{
    auto filled = std::make_shared<FilledBuffer>();
    filled->format = format;
    filled->duration = voice.duration;
    filled->read = voice.readBytes - readBefore;
    if (WithWhole(voice, false, [&](const uint8_t* bytes, uint32_t count) {
            filled->bytes.assign(bytes, bytes + count);
        })) {
        FilledBuffers().Add(key, std::move(filled));
    }
}

void CreateStreamed(SoundDevice& device, SoundVoice& voice, bool keepCounters)
{
    CFileSND& reader = *voice.reader;
    SoundBufferDesc desc{platform::kSoundCapsGetCurrentPosition2 | kControls, kRingBytes,
                         &reader.Format()};
    if (device.CreateSoundBuffer(desc, voice.buffer) != platform::kSoundOk) {
        return;
    }
    voice.bufferBytes = kRingBytes;
    // The new ring stays unfilled and the reader stays where it was, so that sndRefill can go on
    // from the counters.
    if (keepCounters) {
        return;
    }
    // Counters, reader and play position start at zero together, because AdvancePlayed and
    // FreeBytes derive ring offsets from the counters.
    voice.readBytes = 0;
    voice.playedBytes = 0;
    reader.Rewind();
    sndFill(voice, 0, voice.bufferBytes, true);
    voice.buffer->SetCurrentPosition(0);
}

// Moves the played count on by what the buffer has played since the last look.
void AdvancePlayed(SoundVoice& voice)
{
    uint32_t play = 0;
    voice.buffer->GetCurrentPosition(&play, nullptr);
    // The offset reached at the last look. A play position below it means that the ring has
    // wrapped: with 131000 bytes played and the position now at 500, 500 + 131072 - 131000 adds
    // 572. A further whole turn between two looks would go uncounted.
    uint32_t at = voice.playedBytes % voice.bufferBytes;
    if (play < at) {
        play += voice.bufferBytes;
    }
    voice.playedBytes += play - at;
}

// The part of the ring that has played since it was last written.
uint32_t FreeBytes(const SoundVoice& voice)
{
    uint32_t write = voice.readBytes % voice.bufferBytes;
    uint32_t played = voice.playedBytes % voice.bufferBytes;
    // With the write offset at 130000 and the played offset at 500, 500 + 131072 - 130000 gives
    // 1572 bytes, running over the end of the ring. Equal offsets give 0, so a ring that was just
    // filled is not overwritten.
    return write <= played ? played - write : played + voice.bufferBytes - write;
}

// A voice that cannot make a buffer while the device still exists says
// nothing about the device; only a device that refuses a buffer is gone.
bool DeviceGone(const SoundVoice& voice)
{
    SoundDevice* device = sndState().device.get();
    if (voice.buffer) {
        uint32_t status = 0;
        return voice.buffer->GetStatus(&status) != platform::kSoundOk;
    }
    if (!device) {
        return true;
    }
    // The probe asks for the smallest buffer and lets it go on return; 22050 samples of 2 bytes
    // make the 44100 bytes per second.
    WaveFormat probeFormat{platform::kWaveFormatPcm, 1, 22050, 44100, 2, 16};
    std::unique_ptr<SoundBuffer> probe;
    return device->CreateSoundBuffer({kControls, platform::kSoundBufferBytesMin, &probeFormat},
                                     probe) != platform::kSoundOk;
}

// A file that is there but cannot be read is named once; a missing one is
// left silent without a word.
void ReportUnreadable(const char* file)
{
    if (FileExists(file) && sndState().unreadable.insert(file).second) {
        LogPrintf("Sound %s is damaged or of an unknown kind: it stays silent", file);
    }
}

} // namespace

void sndOpenAndCreate(EngineSound& sound, SoundVoice& voice)
{
    voice.unopened = false;
    voice.duration = 0.0;
    const std::optional<decodedfiles::FileKey> key = decodedfiles::KeyOf(voice.file.c_str());
    if (key && CreateFromKept(*key, voice)) {
        return;
    }
    voice.reader = CFileSND::Create(voice.file.c_str());
    if (!voice.reader || voice.reader->Open(voice.file.c_str()) != 0) {
        ReportUnreadable(voice.file.c_str());
        return;
    }
    // Copied, not referenced: CreateStatic destroys the reader, and KeepFilled needs the format
    // after that.
    const WaveFormat format = voice.reader->Format();
    const uint32_t readBefore = voice.readBytes;
    sndCreateBuffer(sound, voice, false);
    // Only a static voice has dropped its reader once its buffer was made.
    if (key && voice.buffer && !voice.reader) {
        KeepFilled(*key, voice, format, readBefore);
    }
}

// Needs a voice with an open reader. The duration is set even without a device. Outside the music
// group, a file of up to 1048576 bytes gets a static buffer; larger files and all music are
// streamed.
void sndCreateBuffer(EngineSound& sound, SoundVoice& voice, bool keepCounters)
{
    CFileSND& reader = *voice.reader;
    voice.duration = Duration(reader);
    SoundDevice* device = sndState().device.get();
    if (!device) {
        return;
    }
    if (reader.DataSize() <= kStaticLimit && sound.Group() != EngineSound::kGroupMusic) {
        CreateStatic(*device, voice);
    } else {
        CreateStreamed(*device, voice, keepCounters);
    }
}

bool sndFill(SoundVoice& voice, uint32_t offset, uint32_t length, bool wrap)
{
    if (!voice.buffer || !voice.reader || length == 0) {
        return false;
    }
    void* part[2] = {};
    uint32_t bytes[2] = {};
    SoundResult result =
        voice.buffer->Lock(offset, length, &part[0], &bytes[0], &part[1], &bytes[1], 0);
    // A lost buffer is restored and locked once more; if either step fails, nothing is read and
    // the counters stay as they were.
    if (result == platform::kSoundErrBufferLost && voice.buffer->Restore() == platform::kSoundOk) {
        result = voice.buffer->Lock(offset, length, &part[0], &bytes[0], &part[1], &bytes[1], 0);
    }
    if (result != platform::kSoundOk) {
        return false;
    }
    uint32_t read = voice.reader->Read(part[0], bytes[0], wrap);
    // A range that crosses the end of the ring comes in two parts: 200 bytes from offset 131000
    // are 72 and then 128. Reading them in this order keeps the sound continuous.
    if (part[1]) {
        read += voice.reader->Read(part[1], bytes[1], wrap);
    }
    voice.buffer->Unlock(part[0], bytes[0], part[1], bytes[1]);
    voice.readBytes += read;
    if (!wrap && voice.readBytes > voice.reader->DataSize()) {
        voice.readBytes = voice.reader->DataSize();
    }
    return true;
}

void sndRefill(EngineSound& sound)
{
    SoundVoice* voice = sound.Current();
    if (!voice || !sound.Has(kSndPlaying) || !sound.Has(kSndStreaming) || !voice->reader) {
        return;
    }
    if (!voice->buffer) {
        sndCreateBuffer(sound, *voice, true);
        if (voice->buffer) {
            DebugPrint("Wow! Buffer re-created");
            sndPlaySound(sound);
        }
    }
    if (voice->buffer) {
        // The played count must move first, as FreeBytes works from it. sndFill also returns false
        // when no byte is free; if the buffer still reports a good status, sndCheckLostBuffer then
        // changes nothing, because a streamed voice has its reader.
        AdvancePlayed(*voice);
        if (!sndFill(*voice, voice->readBytes % voice->bufferBytes, FreeBytes(*voice),
                     sound.Has(kSndLoop))) {
            sndCheckLostBuffer(sound, *voice);
        }
    }
    // Without a device the counters still move, so the end is still reached.
    if (!voice->buffer) {
        // Counted a whole ring at a time, a file of 300000 bytes started from zero passes its end
        // on the third refill, at 393216.
        voice->readBytes += kRingBytes;
        voice->playedBytes += kRingBytes;
    }
    sndCheckEndOfData(sound, *voice);
}

// A looping sound with a single voice just carries on, as its reader wraps. With several voices
// the current one is stopped and sndChooseVoice picks again, but the pick starts at once only if
// the sound loops.
void sndCheckEndOfData(EngineSound& sound, SoundVoice& voice)
{
    if (!voice.reader || voice.playedBytes < voice.reader->DataSize()) {
        return;
    }
    if (!sound.Has(kSndLoop)) {
        sndStopSound(sound);
    }
    if (sound.VoiceCount() > 1) {
        sndStopSound(sound);
        sndChooseVoice(sound);
        if (sound.Has(kSndLoop)) {
            sndPlaySound(sound);
        }
    }
}

void sndCheckLostBuffer(EngineSound& sound, SoundVoice& voice)
{
    if (DeviceGone(voice)) {
        DebugPrint("Release Direct Sound!");
        sndReleaseBuffers();
    }
    // A static voice has no reader to fill a new buffer from, so it must stop; a streamed one can
    // get a new ring in sndRefill.
    if (!voice.buffer && !voice.reader) {
        DebugPrint("Sound fully loaded into buffer (BUFFER LOST)");
        sndStopSound(sound);
    }
}

void sndReleaseBuffers()
{
    SoundList& list = SoundList::Instance();
    for (int i = 0; i < list.Count(); ++i) {
        EngineSound* sound = list.At(i);
        for (int v = 0; sound && v < sound->VoiceCount() && v < sound->Slots(); ++v) {
            // Only the buffer goes, before the device that made it. Reader and counters stay,
            // since sndRefill needs them to continue a streamed voice.
            sound->voices[static_cast<size_t>(v)].buffer.reset();
            sound->voices[static_cast<size_t>(v)].bufferBytes = 0;
        }
    }
    sndState().device.reset();
}
