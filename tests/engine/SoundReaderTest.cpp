/*
 * Tests the WAV and OGG readers derived from CFileSND on small files that are generated and
 * written to a temporary folder. A test opens a reader, pulls bytes through ReadBytes, and
 * compares the buffer, the returned count and BytesRead. The readers differ at the end of the
 * sound: the WAV reader leaves its zero fill out of the count, while the OGG reader includes it
 * unless samples are missing from a damaged stream.
 */
#include <dirent.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundTestFiles.h"
#include "engine/sound/CFileOGG.h"
#include "engine/sound/CFileSND.h"
#include "engine/sound/CFileWAV.h"
#include "support/TempDir.h"

using namespace soundfiles;
using platform::WaveFormat;

namespace {

class SoundReader : public testsupport::TempDirTest {
protected:
    // The running number keeps the files of one test apart, so a later one does not overwrite a
    // file that a reader still has open. The ending is the same for both formats, because the
    // tests open a chosen reader directly.
    std::string File(const std::string& bytes)
    {
        return temp.Write("sound" + std::to_string(m_files++) + ".snd", bytes).string();
    }

    // Reads size bytes into a buffer first filled with 0x55, so that bytes the
    // reader leaves alone show.
    static std::string ReadBytes(CFileSND& reader, uint32_t size, bool loop, uint32_t* count)
    {
        std::string out(size, '\x55');
        *count = reader.Read(out.data(), size, loop);
        return out;
    }

    // The count includes the directory's own entries and the descriptor used to list it. These are
    // the same in every call, so only the difference between two calls means anything.
    static int OpenFiles()
    {
        int count = 0;
        DIR* dir = opendir("/proc/self/fd");
        while (dir && readdir(dir)) {
            ++count;
        }
        if (dir) {
            closedir(dir);
        }
        return count;
    }

private:
    int m_files = 0;
};

TEST_F(SoundReader, FactoryPicksTheReaderByTheEndingAfterTheLastDot)
{
    struct Case {
        const char* path;
        const char* kind;
    };
    // Only the text after the last dot decides, in either case: ".ogg" is enough, "wav" without a
    // dot is not, and "a.wav.bak" fails. None of these files is created here, so picking a reader
    // does not need the file.
    const Case cases[] = {
        {"a.wav", "wav"},       {"data\\A.WAV", "wav"}, {"music/b.OGG", "ogg"}, {".ogg", "ogg"},
        {"a.wav.bak", nullptr}, {"wav", nullptr},       {"a.mp3", nullptr},     {"a.wave", nullptr},
        {"", nullptr},          {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFileSND> reader = CFileSND::Create(c.path);
        std::string kind = !reader                                            ? "null"
                           : dynamic_cast<CFileWAV*>(reader.get()) != nullptr ? "wav"
                           : dynamic_cast<CFileOGG*>(reader.get()) != nullptr ? "ogg"
                                                                              : "other";
        // A null char pointer must not be streamed, hence the substitute text.
        EXPECT_EQ(kind, c.kind ? c.kind : "null") << (c.path ? c.path : "(null)");
    }
}

TEST_F(SoundReader, WavOpensOnlyPcmWithFormatFirstAndADataChunk)
{
    const WaveFormat format = Pcm16(2, 22050);
    const std::string pcm = Pattern(600);
    auto fmt = FmtChunk(format);
    auto data = Chunk("data", pcm);
    WaveFormat floatFormat = format;
    // Format tag 3 stands for floating-point samples; all other fields stay valid, so the tag
    // alone causes the refusal.
    floatFormat.formatTag = 3;
    struct Case {
        const char* what;
        std::string bytes;
        int result;
    };
    // Result 0 means opened and 1 refused. In "data beyond RIFF size" the data chunk is present,
    // but the RIFF size ends right after fmt. In "chunk size sends back" the size 0xFFFFFFF8 is -8
    // in 32-bit arithmetic: added to the position after the 8-byte chunk header, it leads back to
    // the same header, and a reader that followed it would never finish.
    const Case cases[] = {
        {"plain", Wav(format, pcm), 0},
        {"list chunk between", Riff(fmt + Chunk("LIST", "INFOabcd") + data), 0},
        {"odd chunk between", Riff(fmt + Chunk("junk", "abc") + data), 0},
        {"fmt with cbSize", Riff(FmtChunk(format, Le16(0)) + data), 0},
        {"chunk after data", Riff(fmt + data + Chunk("LIST", "INFOzzzz")), 0},
        {"first chunk not fmt", Riff(Chunk("LIST", "INFO") + fmt + data), 1},
        {"float samples", Riff(FmtChunk(floatFormat) + data), 1},
        {"not WAVE", "RIFF" + Le32(4 + fmt.size() + data.size()) + "AVI " + fmt + data, 1},
        {"no data chunk", Riff(fmt + Chunk("LIST", "INFO")), 1},
        {"data beyond RIFF size", "RIFF" + Le32(4 + fmt.size()) + "WAVE" + fmt + data, 1},
        {"header cut short", Riff(fmt + Chunk("LIST", "INFO") + "dat"), 1},
        {"cut inside fmt", Riff(fmt.substr(0, 12)), 1},
        {"chunk size sends back", Riff(fmt + "junk" + Le32(0xFFFFFFF8u) + data), 1},
        {"empty file", "", 1},
    };
    // A new reader for each case keeps the state of an earlier open from influencing the result.
    for (const Case& c : cases) {
        CFileWAV reader;
        EXPECT_EQ(reader.Open(File(c.bytes).c_str()), c.result) << c.what;
        if (c.result == 0) {
            EXPECT_EQ(reader.DataSize(), 600u) << c.what;
            EXPECT_EQ(reader.Format().channels, 2) << c.what;
            EXPECT_EQ(reader.Format().samplesPerSec, 22050u) << c.what;
            EXPECT_EQ(reader.Format().blockAlign, 4) << c.what;
            uint32_t count = 0;
            EXPECT_EQ(ReadBytes(reader, 600, false, &count), pcm) << c.what;
        }
    }
    CFileWAV missing;
    EXPECT_EQ(missing.Open((temp.Path() / "missing.wav").c_str()), 1);
}

TEST_F(SoundReader, WavReadsLoopOrZeroFillCountingOnlyFileBytes)
{
    const std::string pcm = Pattern(600);
    CFileWAV reader;
    // The 400 X bytes behind the data would show up in the buffer if a read ran past the end of
    // the chunk.
    ASSERT_EQ(reader.Open(File(Riff(FmtChunk(Pcm16(1, 44100)) + Chunk("data", pcm) +
                                    Chunk("LIST", std::string(400, 'X'))))
                              .c_str()),
              0);
    uint32_t count = 0;
    EXPECT_EQ(ReadBytes(reader, 1000, true, &count), pcm + pcm.substr(0, 400));
    EXPECT_EQ(count, 1000u);
    // BytesRead is the position within the current pass, not a total: 1000 bytes read less one
    // full pass of 600 leaves 400.
    EXPECT_EQ(reader.BytesRead(), 400u);

    reader.Rewind();
    EXPECT_EQ(ReadBytes(reader, 1000, false, &count), pcm + std::string(400, '\0'));
    EXPECT_EQ(count, 600u);
    EXPECT_EQ(reader.BytesRead(), 600u);
    // Once the data is used up, further reads without loop still fill the whole buffer with zeros
    // and report 0 bytes.
    EXPECT_EQ(ReadBytes(reader, 10, false, &count), std::string(10, '\0'));
    EXPECT_EQ(count, 0u);
}

// A data chunk longer than the file delivers what there is, then zeros, with
// or without loop; empty data has nothing to loop over.
TEST_F(SoundReader, WavShortOrEmptyDataEndsTheReadWithZeros)
{
    const WaveFormat format = Pcm16(1, 44100);
    // The header promises 1000 bytes, but only 300 follow.
    std::string cut = Riff(FmtChunk(format) + "data" + Le32(1000) + Pattern(300));
    std::string empty = Riff(FmtChunk(format) + Chunk("data", "") + Chunk("LIST", "INFO"));
    for (bool loop : {false, true}) {
        CFileWAV reader;
        ASSERT_EQ(reader.Open(File(cut).c_str()), 0);
        uint32_t count = 0;
        EXPECT_EQ(ReadBytes(reader, 500, loop, &count), Pattern(300) + std::string(200, '\0'));
        EXPECT_EQ(count, 300u);

        // The same reader is opened again without a Close. The LIST chunk after the empty data
        // must not be delivered as sound.
        ASSERT_EQ(reader.Open(File(empty).c_str()), 0);
        EXPECT_EQ(ReadBytes(reader, 50, loop, &count), std::string(50, '\0'));
        EXPECT_EQ(count, 0u);
    }
}

TEST_F(SoundReader, OpeningAgainClosesTheFirstFile)
{
    std::string first = File(Wav(Pcm16(1, 44100), Pattern(100)));
    std::string second = File(Wav(Pcm16(2, 44100), std::string(40, 'z')));
    // Shared pointers are used because an initializer list copies its elements, which unique
    // pointers do not allow.
    for (auto reader : std::vector<std::shared_ptr<CFileSND>>{std::make_shared<CFileWAV>(),
                                                              std::make_shared<CFileOGG>()}) {
        bool ogg = dynamic_cast<CFileOGG*>(reader.get()) != nullptr;
        std::string a = ogg ? File(Ogg(1, 22050, Tone(1, 22050, 2000, 440, 8000))) : first;
        std::string b = ogg ? File(Ogg(2, 22050, Tone(2, 22050, 1000, 440, 8000))) : second;
        // Taken after both files are written, so the only change measured is the reader's own
        // handle.
        int before = OpenFiles();
        ASSERT_EQ(reader->Open(a.c_str()), 0);
        EXPECT_EQ(OpenFiles(), before + 1);
        ASSERT_EQ(reader->Open(b.c_str()), 0);
        // Still one more than before: a leaked first file would make it two.
        EXPECT_EQ(OpenFiles(), before + 1);
        EXPECT_EQ(reader->Format().channels, 2);
        reader->Close(0);
        EXPECT_EQ(OpenFiles(), before);
    }
}

TEST_F(SoundReader, OggDecodesFormatSizeAndTheSignal)
{
    // 22050 stereo frames of 16-bit samples are 88200 bytes, exactly one second at this rate.
    const std::string pcm = Tone(2, 22050, 22050, 441, 16000);
    CFileOGG reader;
    ASSERT_EQ(reader.Open(File(Ogg(2, 22050, pcm)).c_str()), 0);
    const WaveFormat& format = reader.Format();
    EXPECT_EQ(format.formatTag, platform::kWaveFormatPcm);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samplesPerSec, 22050u);
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(format.blockAlign, 4);
    EXPECT_EQ(format.avgBytesPerSec, 88200u);
    EXPECT_EQ(reader.DataSize(), pcm.size());

    uint32_t count = 0;
    std::string decoded = ReadBytes(reader, reader.DataSize(), false, &count);
    EXPECT_EQ(count, pcm.size());
    double error = 0;
    double signal = 0;
    for (size_t i = 0; i < pcm.size() / 2; ++i) {
        error += std::pow(Sample(decoded, i) - Sample(pcm, i), 2);
        signal += std::pow(Sample(pcm, i), 2);
    }
    // Vorbis is lossy, so the energy of the error is compared instead of the bytes. The limit also
    // catches misalignment: at 50 samples per period, a shift by one sample alone gives a ratio of
    // about 0.016.
    EXPECT_LT(error / signal, 0.01);
}

TEST_F(SoundReader, OggReadsLoopOrZeroFillCountingTheZeros)
{
    CFileOGG reader;
    ASSERT_EQ(reader.Open(File(Ogg(1, 44100, Tone(1, 44100, 300, 441, 12000))).c_str()), 0);
    ASSERT_EQ(reader.DataSize(), 600u);
    uint32_t count = 0;
    std::string once = ReadBytes(reader, 1000, false, &count);
    // Here the 400 filler zeros are counted, whereas the WAV reader reports 600 for the same
    // request.
    EXPECT_EQ(count, 1000u);
    EXPECT_EQ(once.substr(600), std::string(400, '\0'));
    // Guards the comparisons below, which silence would pass as well.
    EXPECT_NE(once.substr(0, 600), std::string(600, '\0'));

    reader.Rewind();
    std::string looped = ReadBytes(reader, 1000, true, &count);
    EXPECT_EQ(count, 1000u);
    EXPECT_EQ(looped.substr(0, 600), once.substr(0, 600));
    // After 600 bytes the stream starts over, so the remaining 400 repeat its beginning.
    EXPECT_EQ(looped.substr(600), once.substr(0, 400));
    EXPECT_EQ(reader.BytesRead(), 400u);
}

TEST_F(SoundReader, OggRejectsWhatIsNotVorbis)
{
    CFileOGG reader;
    EXPECT_EQ(reader.Open((temp.Path() / "missing.ogg").c_str()), 1);
    // A file that opens but holds no Vorbis stream gives 2, unlike the 1 for a missing file.
    EXPECT_EQ(reader.Open(File(Wav(Pcm16(1, 44100), Pattern(100))).c_str()), 2);
    EXPECT_EQ(reader.Open(File("").c_str()), 2);
    uint32_t count = 0;
    // With no stream open, a read still overwrites the 0x55 filler with zeros.
    EXPECT_EQ(ReadBytes(reader, 8, false, &count), std::string(8, '\0'));
}

// Junk after the stream, however long, changes nothing of the sound, and the
// open passes over it at once.
TEST_F(SoundReader, OggJunkAfterTheStreamIsPassedOverAtOnce)
{
    const std::string ogg = Ogg(1, 22050, Tone(1, 22050, 22050, 441, 12000));
    CFileOGG reader;
    ASSERT_EQ(reader.Open(File(ogg).c_str()), 0);
    const uint32_t size = reader.DataSize();
    uint32_t count = 0;
    // The decode of the file without a tail is the reference for every case below.
    const std::string clean = ReadBytes(reader, size, false, &count);
    const struct {
        const char* name;
        std::string tail;
        uintmax_t zeros;
    } tails[] = {
        {"a short tail", "OggS and words that are no page", 0},
        {"64 MB of zeros", "", uintmax_t{64} << 20},
        {"the head of a page, then 64 MB of zeros", ogg.substr(0, 40), uintmax_t{64} << 20},
    };
    for (const auto& tail : tails) {
        const std::string path = File(ogg + tail.tail);
        // Growing the file appends zero bytes without building 64 MB in memory, and it happens
        // before the clock starts.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) + tail.zeros);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(reader.Open(path.c_str()), 0) << tail.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << tail.name;
        EXPECT_EQ(reader.DataSize(), size) << tail.name;
        EXPECT_EQ(ReadBytes(reader, size, false, &count), clean) << tail.name;
        reader.Rewind();
        // The request is exactly one pass long, so looping must give the same bytes, with nothing
        // from the tail mixed in.
        EXPECT_EQ(ReadBytes(reader, size, true, &count), clean) << tail.name << ", looped";
    }
}

// A damaged page is skipped and decoding goes on after it; the samples it
// held are missing at the end, where the read stops short and zero-fills
// without counting the zeros.
TEST_F(SoundReader, OggDamagedPageIsSkippedAndMissingDataIsNotCounted)
{
    const uint32_t rate = 44100;
    // Noise compresses poorly, so four seconds of it spread over enough pages to damage one in the
    // middle.
    std::string ogg = Ogg(1, rate, Noise(rate * 4, 12000));
    std::vector<size_t> pages;
    for (size_t at = ogg.find("OggS"); at != std::string::npos; at = ogg.find("OggS", at + 4)) {
        pages.push_back(at);
    }
    // With six or more pages the middle index is at least 3, away from the first page, which
    // identifies the stream, and the last, whose position gives the total length.
    ASSERT_GE(pages.size(), 6u);
    size_t damaged = pages[pages.size() / 2];
    // Ogg pages carry a checksum, so one changed byte invalidates the page. XOR with a nonzero
    // value is sure to change it.
    ogg[damaged + 40] = static_cast<char>(ogg[damaged + 40] ^ 0x5A);

    CFileOGG reader;
    ASSERT_EQ(reader.Open(File(ogg).c_str()), 0);
    // The size stays at the full 352800 bytes despite the damage, so it does not tell how much can
    // be decoded.
    ASSERT_EQ(reader.DataSize(), rate * 4 * 2);
    uint32_t count = 0;
    std::string decoded = ReadBytes(reader, reader.DataSize(), false, &count);
    EXPECT_LT(count, reader.DataSize());
    // Losing more than a quarter would mean that decoding had stopped at the damaged page instead
    // of going on after it.
    EXPECT_GT(count, reader.DataSize() * 3 / 4);
    EXPECT_EQ(decoded.substr(count), std::string(reader.DataSize() - count, '\0'));
}

} // namespace
