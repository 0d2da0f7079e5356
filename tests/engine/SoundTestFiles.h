/*
 * Builds sound files in memory as byte strings, so that tests know every sample they hold. Tone,
 * Noise and Pattern make the PCM data. Wav wraps such data in RIFF chunks built from the
 * little-endian helpers, and Ogg encodes it, reading it back through Sample. The functions share
 * no state and return new strings, so equal arguments give equal PCM and WAV bytes.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "platform/sound/SoundTypes.h"

// Sound files made by the tests: WAV written field by field, Ogg Vorbis
// encoded with libvorbisenc.
namespace soundfiles {

// Low byte first, whatever the machine's own order; bits above the lower 16 are dropped. The
// braces make a string of exactly two characters, so zero bytes are kept.
inline std::string Le16(uint32_t v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
}

// The low half comes first: 44100 is 0xAC44 and becomes the bytes 44 AC 00 00.
inline std::string Le32(uint32_t v)
{
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

inline platform::WaveFormat Pcm16(uint16_t channels, uint32_t rate)
{
    // A block is one sample for every channel: stereo gives 4 bytes, and at 44,100 Hz that makes
    // 176,400 bytes a second.
    auto block = static_cast<uint16_t>(2 * channels);
    return {platform::kWaveFormatPcm, channels, rate, rate * block, block, 16};
}

// The id has to be four characters long. The size counts the body alone, without the 8 bytes of id
// and size.
inline std::string Chunk(const std::string& id, const std::string& body)
{
    return id + Le32(static_cast<uint32_t>(body.size())) + body;
}

// The fields take 16 bytes. Anything in extra goes inside the chunk and so raises its size.
inline std::string FmtChunk(const platform::WaveFormat& f, const std::string& extra = "")
{
    return Chunk("fmt ", Le16(f.formatTag) + Le16(f.channels) + Le32(f.samplesPerSec) +
                             Le32(f.avgBytesPerSec) + Le16(f.blockAlign) + Le16(f.bitsPerSample) +
                             extra);
}

// RIFF WAVE around the given chunks; the size field counts from the form type.
inline std::string Riff(const std::string& chunks)
{
    return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// For 4000 bytes of PCM the RIFF size is 4 + 24 + 8 + 4000 = 4036, and the file is 8 bytes longer.
inline std::string Wav(const platform::WaveFormat& format, const std::string& pcm)
{
    return Riff(FmtChunk(format) + Chunk("data", pcm));
}

// Bytes 0, 1, 2, ... (mod 251), so that any offset can be told apart.
inline std::string Pattern(size_t bytes)
{
    std::string pcm(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) {
        // 251 does not divide a power of two, so data shifted by a whole ring still differs: the
        // byte at 131,072 is 50, not 0.
        pcm[i] = static_cast<char>(i % 251);
    }
    return pcm;
}

// A 16-bit sine of the given peak on every channel.
inline std::string Tone(uint16_t channels, uint32_t rate, uint32_t frames, double hz, double peak)
{
    std::string pcm;
    for (uint32_t n = 0; n < frames; ++n) {
        auto s =
            static_cast<int>(std::lround(peak * std::sin(2 * std::numbers::pi * hz * n / rate)));
        for (int c = 0; c < channels; ++c) {
            // The mask keeps the two's complement bits of a negative sample: -1 becomes FF FF. The
            // peak has to stay within 32767, or samples wrap round.
            pcm += Le16(static_cast<uint32_t>(s) & 0xFFFF);
        }
    }
    return pcm;
}

// Mono white noise, which needs many pages to encode.
inline std::string Noise(uint32_t frames, int peak)
{
    std::string pcm;
    // The fixed start makes the noise the same on every run.
    uint32_t state = 1;
    for (uint32_t n = 0; n < frames; ++n) {
        state = state * 1664525u + 1013904223u;
        // The remainder lies in 0..2 * peak, so a peak of 100 gives samples from -100 to 100.
        int s = static_cast<int>(state >> 16) % (2 * peak + 1) - peak;
        pcm += Le16(static_cast<uint32_t>(s) & 0xFFFF);
    }
    return pcm;
}

// The index counts samples, not bytes. The casts to uint8_t stop a low byte above 127 from
// spreading its sign over the high one, and the outer cast restores the sample's sign: FF FF gives
// -1.
inline int16_t Sample(const std::string& pcm, size_t index)
{
    return static_cast<int16_t>(static_cast<uint8_t>(pcm[2 * index]) |
                                static_cast<uint8_t>(pcm[2 * index + 1]) << 8);
}

// Ogg Vorbis of the 16-bit interleaved PCM.
inline std::string Ogg(uint16_t channels, uint32_t rate, const std::string& pcm)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, static_cast<long>(rate), 0.4f) != 0) {
        throw std::runtime_error("vorbis_encode_init_vbr");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    auto append = [&] {
        // The page points into memory owned by the stream, so its bytes are copied before the next
        // call on it.
        out.append(reinterpret_cast<char*>(page.header), page.header_len)
            .append(reinterpret_cast<char*>(page.body), page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing after the three header packets makes the audio start on a page of its own, as
    // Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        append();
    }

    size_t frames = pcm.size() / 2 / channels;
    const size_t kStep = 1024;
    // When at reaches frames, count is 0: that pass marks the end, drains the last blocks and
    // leaves. Empty PCM goes straight there.
    for (size_t at = 0;;) {
        size_t count = std::min(kStep, frames - at);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t n = 0; n < count; ++n) {
                for (int c = 0; c < channels; ++c) {
                    buffer[c][n] = Sample(pcm, (at + n) * channels + c) / 32768.0f;
                }
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count)); // 0 ends the stream
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // Gives out a page once enough data has gathered; the flush after the loop
                // collects what is left.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append();
                }
            }
        }
        if (count == 0) {
            break;
        }
        at += count;
    }
    while (ogg_stream_flush(&stream, &page) != 0) {
        append();
    }
    // The info goes last, because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace soundfiles
