#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The hit mask of an animation image: one bit per pixel over all frames,
// read from the image's .raw companion.
class C_MaskDesc {
public:
    C_MaskDesc(std::string path, int width, int height, int frameCount);
    virtual ~C_MaskDesc() = default;

    // Reads the bits; a file shorter than the mask leaves the rest 0.
    void Load();

    std::string path;
    std::vector<uint8_t> bits;
    int width;
    int height;
    int totalHeight;
    int frameCount;
    int period = 1000;
};
