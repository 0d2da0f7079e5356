/*
 * Saves interleaved float samples as 16-bit PCM WAV or as Ogg Vorbis. The WAV is put together
 * whole in memory, while the Ogg path works in chunks: samples go into the encoder's buffer, Drain
 * turns finished blocks into packets, and WritePages moves completed pages to the file. The
 * stream's three header packets have to go out before the audio.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "tools/content/ByteWriter.h"
#include "tools/content/Sound.h"

namespace content {

void WriteWav(const Audio& audio, const std::string& path)
{
    // The sample vector holds the values of all channels, so two bytes for each entry is the full
    // size.
    uint32_t dataSize = uint32_t(audio.samples.size() * 2);
    uint16_t blockAlign = uint16_t(audio.channels * 2);
    ByteWriter out;
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    out.Tag("RIFF").U32(36 + dataSize).Tag("WAVE");
    out.Tag("fmt ").U32(16).U16(1).U16(uint16_t(audio.channels)).U32(uint32_t(audio.rate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    out.U32(uint32_t(audio.rate) * blockAlign).U16(blockAlign).U16(16);
    out.Tag("data").U32(dataSize);
    // Clamping comes before scaling so that loud samples flatten instead of wrapping round in 16
    // bits. 1.0 becomes 32767 and -1.0 becomes -32767.
    for (float v : audio.samples)
        out.U16(uint16_t(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
    out.Save(path);
}

namespace {

// The encoder's state, released in reverse order of set-up.
struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    VorbisEncoder(const Audio& audio, double quality)
    {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, audio.channels, audio.rate, float(quality)) != 0) {
            // The destructor does not run when the constructor throws, so the one part set up so
            // far is released here.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refused the format");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 0x4b4c5652); // fixed serial: reproducible files
    }
    ~VorbisEncoder()
    {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would release the same library state a second time.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

// Without flush only pages that libogg considers full come out; with it, packets still waiting are
// forced into a page.
void WritePages(ogg_stream_state& stream, FILE* file, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        std::fwrite(page.header, 1, size_t(page.header_len), file);
        std::fwrite(page.body, 1, size_t(page.body_len), file);
    }
}

// Empties the encoder of the blocks it can finish now, and returns when it needs more samples. It
// must run after each vorbis_analysis_wrote.
void Drain(VorbisEncoder& enc, FILE* file)
{
    ogg_packet packet;
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
        vorbis_analysis(&enc.block, nullptr);
        vorbis_bitrate_addblock(&enc.block);
        while (vorbis_bitrate_flushpacket(&enc.dsp, &packet)) {
            ogg_stream_packetin(&enc.stream, &packet);
            WritePages(enc.stream, file, false);
        }
    }
}

} // namespace

void WriteOgg(const Audio& audio, double quality, const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        throw std::runtime_error(path + ": cannot write");
    VorbisEncoder enc(audio, quality);
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &comments, &codebooks);
    for (ogg_packet* packet : {&header, &comments, &codebooks})
        ogg_stream_packetin(&enc.stream, packet);
    // Flushing ends the page after the headers, since Vorbis audio has to begin on a fresh page.
    WritePages(enc.stream, file.get(), true);

    const size_t chunk = 4096, frames = audio.samples.size() / audio.channels;
    for (size_t at = 0; at < frames; at += chunk) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        size_t n = std::min(chunk, frames - at);
        // The encoder wants one array per channel, so the loop below separates the interleaved
        // samples.
        float** buffer = vorbis_analysis_buffer(&enc.dsp, int(n));
        for (size_t i = 0; i < n; ++i)
            for (int ch = 0; ch < audio.channels; ++ch)
                buffer[ch][i] = audio.samples[(at + i) * audio.channels + ch];
        vorbis_analysis_wrote(&enc.dsp, int(n));
        Drain(enc, file.get());
    }
    // A count of zero tells the encoder that the input has ended, which lets it release its last
    // blocks. The final flush then writes the page that is still part full.
    vorbis_analysis_wrote(&enc.dsp, 0);
    Drain(enc, file.get());
    WritePages(enc.stream, file.get(), true);
    // WritePages does not look at fwrite's result; the error flag stays set, so an earlier failed
    // write is still seen here.
    if (std::ferror(file.get()))
        throw std::runtime_error(path + ": cannot write");
}

} // namespace content
