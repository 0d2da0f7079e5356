#pragma once

#include "engine/graphics/CBaseSprite.h"

#include <cstdint>
#include <vector>

// A particle texture's picture: a kept copy of the kit's pixels (red, green,
// blue, alpha bytes) placed as one piece in a particle atlas, again after
// every unload.
class CPyroSprite : public CBaseSprite {
public:
    CPyroSprite(const uint8_t* pixels, int width, int height);

    void Load(int quality) override;
    bool IsFromFile() const override { return false; }

private:
    std::vector<uint8_t> pixels_;
};
