#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes keyframe animation files: .anm2 node trees and .apl play-track
// lists. Fields are little-endian and written in the order the reader takes
// them; nothing is checked, so tests can also write damaged files.
namespace animwriter {

// Record tags of a node.
enum Tag : int32_t {
    kCounter = 1,
    kFrameCount = 2,
    kHAlign = 3,
    kVAlign = 4,
    kKind = 5,
    kCopies = 6,
    kLength = 7,
    kColourMode = 8,
    kVisible = 9,
    kName = 10,
    kTextKey = 11,
    kImage = 12,
    kFont = 13,
    kClip = 14,
    kWrap = 15,
    kLineFactor = 16,
    kTag17 = 17,
    kLoop = 18,
    kEnd = 999,
};

// Key lists by number, 1 to 12.
enum Track : int {
    kX = 1,
    kY,
    kWidth,
    kHeight,
    kScale,
    kFrame,
    kRotation,
    kAlpha,
    kColour,
    kSound,
    kPivotX,
    kPivotY,
};

struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float spread = 0.0f;
    int32_t extra = 0;
    int32_t mode = 0;
    float endTimeTangent = 1.0f;
    float endValueTangent = 0.0f;
    float startTimeTangent = 1.0f;
    float startValueTangent = 0.0f;
    std::string text;
};

// The colour track's extra field from its four bytes in file order.
int32_t ColourBytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);

class Node {
public:
    Node& Int(int32_t tag, int32_t value);
    Node& Float(int32_t tag, float value);
    Node& Byte(int32_t tag, uint8_t value);
    // A string record (name, text key, image, font).
    Node& Text(int32_t tag, const std::string& text);
    // Any record as it stands: the length field need not match the payload.
    Node& Raw(int32_t tag, int32_t length, const std::vector<uint8_t>& payload);
    // Key list `track` (from 1); lists up to it that are not set are written empty.
    Node& Keys(int track, std::vector<Key> keys);
    Node& Child(Node child);

    // The node's records and its closing record.
    void Write(std::vector<uint8_t>& out) const;

private:
    std::vector<uint8_t> m_records;
    std::vector<std::vector<Key>> m_lists;
    std::vector<Node> m_children;
};

struct PlayTrack {
    std::string first;
    std::string second;
    std::string third;
    float start = 0.0f;
    float end = 0.0f;
};

std::vector<uint8_t> WriteAnm2(const Node& root);
std::vector<uint8_t> WriteApl(const std::vector<PlayTrack>& tracks);
// Throws std::runtime_error when the file cannot be written.
void Save(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace animwriter
