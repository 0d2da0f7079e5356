/*
 * Reads an animated cursor, a RIFF file of type ACON, into decoded frames and a list of timed
 * steps. ReadAniFile first collects the raw chunks, then reads the header, whose counts decide how
 * many steps and frames are read after it. The collected chunks are views into the caller's data,
 * which must stay alive during the call. The first stage that fails ends the reading, and no
 * partial cursor is returned.
 */
#include "platform/window/AniFile.h"

#include "platform/window/ByteReader.h"
#include "platform/window/IconFile.h"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

constexpr uint32_t kFlagIconFrames = 1;
// Both limits apply to counts taken from the file and are checked before anything is sized by
// them. With at most 4096 steps, the offset i * 4 in ReadStep stays at or below 16380.
constexpr uint32_t kMaxAniFrames = 1024;
constexpr uint32_t kMaxSteps = 4096;

// Holds the header fields in use. The rate is the time of a step in jiffies, sixtieths of a
// second, for files without a rate table.
struct AniHeader {
    uint32_t frames = 0;
    uint32_t steps = 0;
    uint32_t rate = 0;
    uint32_t flags = 0;
};

// The raw chunks of the file, interpreted once all are found (any order).
struct AniChunks {
    std::span<const uint8_t> header;
    // This table and the sequence may be missing; an empty span then selects the defaults in
    // ReadStep.
    std::span<const uint8_t> rates;
    std::span<const uint8_t> sequence;
    std::vector<std::span<const uint8_t>> frames;
};

bool IsId(std::span<const uint8_t> id, std::string_view name)
{
    return std::equal(id.begin(), id.end(), name.begin(), name.end(),
                      [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
}

// Walks the chunks of one level; `visit` gets each id and body.
template <typename Visit>
bool WalkChunks(std::span<const uint8_t> level, std::string& error, Visit visit)
{
    ByteReader reader(level);
    // A tail of fewer than eight bytes cannot hold an id and a size; it ends the walk without an
    // error.
    while (reader.Remaining() >= 8) {
        std::span<const uint8_t> id, body;
        uint32_t size = 0;
        reader.Bytes(4, id);
        reader.U32(size);
        if (!reader.Bytes(size, body)) {
            error = "animated cursor chunk runs past its end";
            return false;
        }
        if (!visit(id, body)) {
            return false;
        }
        // A size of 5 is followed by one pad byte, a size of 6 by none. The result is not checked,
        // so a missing pad byte at the very end is accepted.
        reader.Skip(size & 1); // chunks are padded to even sizes
    }
    return true;
}

// Unknown chunks are passed over. When a header, rate or sequence chunk is repeated the last one
// counts, while icon chunks add up in file order.
bool CollectChunks(std::span<const uint8_t> body, AniChunks& chunks, std::string& error)
{
    return WalkChunks(body, error, [&](auto id, auto data) {
        if (IsId(id, "anih")) {
            chunks.header = data;
        } else if (IsId(id, "rate")) {
            chunks.rates = data;
        } else if (IsId(id, "seq ")) {
            chunks.sequence = data;
        } else if (IsId(id, "LIST") && data.size() >= 4 && IsId(data.first(4), "fram")) {
            // A LIST body starts with its four-byte type, and its own chunks follow.
            return WalkChunks(data.subspan(4), error, [&](auto frameId, auto frame) {
                if (IsId(frameId, "icon")) {
                    chunks.frames.push_back(frame);
                }
                return true;
            });
        }
        return true;
    });
}

bool ReadHeader(std::span<const uint8_t> data, AniHeader& header, std::string& error)
{
    ByteReader reader(data);
    // The fields read and skipped make up 36 bytes. An absent header chunk is an empty span and
    // fails at the first skip.
    if (!reader.Skip(4) || !reader.U32(header.frames) || !reader.U32(header.steps) ||
        !reader.Skip(16) || !reader.U32(header.rate) || !reader.U32(header.flags)) {
        error = "animated cursor header missing or truncated";
    } else if ((header.flags & kFlagIconFrames) == 0) {
        error = "animated cursor frames are not cursor files";
    } else if (header.frames == 0 || header.frames > kMaxAniFrames || header.steps == 0 ||
               header.steps > kMaxSteps) {
        error = "bad animated cursor frame or step count";
    } else {
        return true;
    }
    return false;
}

// The frame and the time of step i; false when the file's tables disagree.
bool ReadStep(const AniChunks& chunks, const AniHeader& header, uint32_t i, AniCursor::Step& step)
{
    ByteReader sequence(chunks.sequence);
    ByteReader rates(chunks.rates);
    step.frame = i;
    // Step i shows the frame named by the i-th 4-byte entry; without a sequence table it shows
    // frame i.
    if (!chunks.sequence.empty() && !(sequence.Skip(i * 4) && sequence.U32(step.frame))) {
        return false;
    }
    uint32_t jiffies = header.rate;
    if (!chunks.rates.empty() && !(rates.Skip(i * 4) && rates.U32(jiffies))) {
        return false;
    }
    // Six jiffies give 100 ms. Zero counts as one jiffy, which is 16 ms after rounding down.
    step.durationMs = std::max<uint32_t>(jiffies, 1) * 1000 / 60;
    // The frame later serves as an index, so it must lie below the frame count. This also refuses
    // a file without a sequence table that has more steps than frames.
    return step.frame < header.frames;
}

bool ReadSteps(const AniChunks& chunks, const AniHeader& header, AniCursor& cursor,
               std::string& error)
{
    cursor.steps.resize(header.steps);
    for (uint32_t i = 0; i < header.steps; ++i) {
        if (!ReadStep(chunks, header, i, cursor.steps[i])) {
            error = "animated cursor step table does not match its frames";
            return false;
        }
    }
    return true;
}

bool ReadFrames(const AniChunks& chunks, const AniHeader& header, AniCursor& cursor,
                std::string& error)
{
    // Surplus frames are no error; only the announced number is decoded.
    if (chunks.frames.size() < header.frames) {
        error = "animated cursor has fewer frames than announced";
        return false;
    }
    for (uint32_t i = 0; i < header.frames; ++i) {
        std::optional<IconImage> frame = ReadIconFile(chunks.frames[i], kCursorSide, error);
        if (!frame) {
            error = "animated cursor frame: " + error;
            return false;
        }
        cursor.frames.push_back(std::move(*frame));
    }
    return true;
}

} // namespace

bool IsAniFile(std::span<const uint8_t> data)
{
    // Bytes 4 to 7 hold the RIFF size, which is left for ReadAniFile to check.
    return data.size() >= 12 && IsId(data.first(4), "RIFF") && IsId(data.subspan(8, 4), "ACON");
}

std::optional<AniCursor> ReadAniFile(std::span<const uint8_t> data, std::string& error)
{
    ByteReader reader(data);
    uint32_t riffSize = 0;
    std::span<const uint8_t> body;
    // The RIFF size includes the four-byte type "ACON", so the chunks take up riffSize - 4 bytes;
    // the test against 4 keeps that subtraction from wrapping. Bytes after the announced size are
    // ignored.
    if (!IsAniFile(data) || !reader.Skip(4) || !reader.U32(riffSize) || riffSize < 4 ||
        !reader.Skip(4) || !reader.Bytes(riffSize - 4, body)) {
        error = "not an animated cursor, or truncated";
        return std::nullopt;
    }
    AniChunks chunks;
    AniHeader header;
    AniCursor cursor;
    if (!CollectChunks(body, chunks, error) || !ReadHeader(chunks.header, header, error) ||
        !ReadSteps(chunks, header, cursor, error) || !ReadFrames(chunks, header, cursor, error)) {
        return std::nullopt;
    }
    return cursor;
}

} // namespace platform
