#pragma once

#include "engine/images/cFileImage.h"

// A JPEG file decoded by libjpeg, top row first: red, green, blue bytes for
// colour pictures, one grey byte (through the grey ramp) for greyscale ones.
// Four-component (CMYK) files are refused.
class cJPGImage : public cFileImage {
public:
    int LoadFile(const std::string& name) override { return LoadThroughFileLayer(name); }
    // A damaged or truncated file fails after the library printed its message.
    int Load(EngineBuffer buffer, int size) override;

protected:
    Conversions Supported() const override { return {k8 | k16 | k24 | k32, 0, 0, k24}; }
};
