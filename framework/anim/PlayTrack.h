#pragma once

#include <string>

// A named play range of an animation. The player only seeks to its start;
// the names and the end stay as the file gives them.
class PlayTrack {
public:
    virtual ~PlayTrack() = default;

    // The file's first, third and second strings, in this order.
    std::string first;
    std::string third;
    std::string second;
    float start = -1.0f;
    float end = -1.0f;
};
