#pragma once

#include <optional>
#include <span>

#include "engine/images/cFileImage.h"

// A picture compiled into the program as XPM text lines: a size line
// "width height colours characters-per-pixel", one line per colour
// ("<key> c #RRGGBB" or "<key> c None"), then one line per row with one key
// character per pixel. Pixels become 32-bit red, green, blue, alpha.
class cXPMImage : public cFileImage {
public:
    // The lines must outlive the decoder.
    explicit cXPMImage(std::span<const char* const> lines) : m_lines(lines) {}

    // Reads the lines given at construction; the buffer is not used.
    int Load(EngineBuffer buffer, int size) override;
    // From the size line; the name is not used.
    bool ReadSize(const std::string& name) override;
    int Save(const std::string& name, const void* pixels, int bitsPerPixel, int width,
             int height) override
    {
        return 0;
    }

protected:
    Conversions Supported() const override
    {
        return {k8 | k16 | k24 | k32, k8 | k16 | k24 | k32, 0, k24 | k32};
    }

private:
    struct SizeLine {
        int width;
        int height;
        int colours;
    };
    std::optional<SizeLine> ParseSizeLine() const;
    bool ReadPixels(const SizeLine& size);

    std::span<const char* const> m_lines;
};
