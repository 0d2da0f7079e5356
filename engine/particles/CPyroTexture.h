#pragma once

#include "particlekit/include/PyroGraphics.h"

class CPyroSprite;

namespace PyroParticles {

// A kit texture: its sprite in a particle atlas.
class CPyroTexture : public PyroGraphics::ITexture {
public:
    explicit CPyroTexture(const PyroGraphics::CBitmap& bitmap);
    ~CPyroTexture() override;
    CPyroTexture(const CPyroTexture&) = delete;
    CPyroTexture& operator=(const CPyroTexture&) = delete;

    CPyroSprite* GetSprite() const { return sprite_; }

private:
    CPyroSprite* sprite_;
};

} // namespace PyroParticles
