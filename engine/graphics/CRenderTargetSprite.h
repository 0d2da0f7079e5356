#pragma once

#include "engine/graphics/CBaseSprite.h"

class CRenderTarget;

// A sprite of one piece showing a render target's texture; it holds a
// reference to the target.
class CRenderTargetSprite : public CBaseSprite {
public:
    explicit CRenderTargetSprite(CRenderTarget* target);
    ~CRenderTargetSprite() override;

    void Load(int quality) override;
    bool IsFromFile() const override { return false; }

private:
    CRenderTarget* target_;
};
