/*
 * Encodes animation data into byte vectors in memory, with saving to disk as a separate last step.
 * The Node setters append their records already encoded, while key lists and children stay as
 * objects until Write walks the tree depth first. Every multi-byte number goes through PutU32, so
 * one function settles the byte order.
 */
#include "tools/anim/AnimWriter.h"

#include <bit>
#include <fstream>
#include <stdexcept>

namespace animwriter {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    // Shifting the value instead of copying its memory gives the low byte first on any host:
    // 0x0102 goes out as 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(uint8_t(v >> shift));
    }
}

void PutI32(std::vector<uint8_t>& out, int32_t v)
{
    PutU32(out, uint32_t(v));
}

void PutF32(std::vector<uint8_t>& out, float v)
{
    // The bit pattern is kept, as a plain conversion to an integer would lose the fraction: 1.0f
    // goes out as 00 00 80 3F.
    PutU32(out, std::bit_cast<uint32_t>(v));
}

void PutString(std::vector<uint8_t>& out, const std::string& text)
{
    // The length counts bytes and no terminator follows the text, so an empty string is just four
    // zero bytes.
    PutI32(out, int32_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void PutKey(std::vector<uint8_t>& out, const Key& key)
{
    PutF32(out, key.time);
    PutF32(out, key.value);
    PutF32(out, key.spread);
    PutI32(out, key.extra);
    PutI32(out, key.mode);
    PutF32(out, key.endTimeTangent);
    PutF32(out, key.endValueTangent);
    PutF32(out, key.startTimeTangent);
    PutF32(out, key.startValueTangent);
    PutString(out, key.text);
}

} // namespace

int32_t ColourBytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return int32_t(uint32_t(b0) | uint32_t(b1) << 8 | uint32_t(b2) << 16 | uint32_t(b3) << 24);
}

Node& Node::Int(int32_t tag, int32_t value)
{
    std::vector<uint8_t> payload;
    PutI32(payload, value);
    return Raw(tag, 4, payload);
}

Node& Node::Float(int32_t tag, float value)
{
    std::vector<uint8_t> payload;
    PutF32(payload, value);
    return Raw(tag, 4, payload);
}

Node& Node::Byte(int32_t tag, uint8_t value)
{
    return Raw(tag, 1, {value});
}

Node& Node::Text(int32_t tag, const std::string& text)
{
    // The record's own length field carries the size, so the text is not prefixed with a second
    // one as PutString would do.
    return Raw(tag, int32_t(text.size()), std::vector<uint8_t>(text.begin(), text.end()));
}

Node& Node::Raw(int32_t tag, int32_t length, const std::vector<uint8_t>& payload)
{
    PutI32(m_records, tag);
    PutI32(m_records, length);
    m_records.insert(m_records.end(), payload.begin(), payload.end());
    return *this;
}

Node& Node::Keys(int track, std::vector<Key> keys)
{
    // Grows but never shrinks, so tracks may be set in any order. Track 3 on a new node makes
    // three lists and fills index 2; setting a track again replaces its keys.
    if (m_lists.size() < size_t(track)) {
        m_lists.resize(size_t(track));
    }
    m_lists[size_t(track) - 1] = std::move(keys);
    return *this;
}

Node& Node::Child(Node child)
{
    m_children.push_back(std::move(child));
    return *this;
}

void Node::Write(std::vector<uint8_t>& out) const
{
    out.insert(out.end(), m_records.begin(), m_records.end());
    // The number of records is not written, so this tag with a zero length is what marks their
    // end. Lists and children carry counts instead.
    PutI32(out, kEnd);
    PutI32(out, 0);
    PutI32(out, int32_t(m_lists.size()));
    for (size_t list = 0; list < m_lists.size(); ++list) {
        PutI32(out, int32_t(list + 1));
        PutI32(out, int32_t(m_lists[list].size()));
        for (const Key& key : m_lists[list]) {
            PutKey(out, key);
        }
    }
    PutI32(out, int32_t(m_children.size()));
    for (const Node& child : m_children) {
        // A child is written whole, with its own children, before the next sibling starts.
        child.Write(out);
    }
}

std::vector<uint8_t> WriteAnm2(const Node& root)
{
    std::vector<uint8_t> out;
    root.Write(out);
    return out;
}

std::vector<uint8_t> WriteApl(const std::vector<PlayTrack>& tracks)
{
    std::vector<uint8_t> out;
    PutI32(out, int32_t(tracks.size()));
    for (const PlayTrack& track : tracks) {
        PutString(out, track.first);
        PutString(out, track.second);
        PutString(out, track.third);
        PutF32(out, track.start);
        PutF32(out, track.end);
    }
    return out;
}

void Save(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open shows up here too, because the stream stays in its failed state through the
    // write.
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace animwriter
