/*
 * Writes the input as a sprite description, loads the sprite by its picture's name, draws up to 16
 * of its frames in one pass and releases it.
 */
#include "fuzz/support/FuzzTarget.h"

#include "engine/graphics/BlendState.h"
#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Sprites.h"

#include <algorithm>

// A sprite description file (sprite/hero.xml) beside its picture and piece
// files hero_00.png to hero_05.png: the sprite loaded from it, every frame
// drawn.
KELVORS_FUZZ_TARGET(spritedesc)
{
    fuzz::StartGraphics();
    // The static initialiser copies the pictures on the first run only; later inputs rewrite just
    // the description.
    [[maybe_unused]] static const bool prepared = [] {
        for (const char* name : {"sprite/hero.png", "sprite/hero_00.png", "sprite/hero_01.png",
                                 "sprite/hero_02.png", "sprite/hero_05.png"}) {
            fuzz::CopyGameFile("data/images/units/settler/settler_00.png", name);
        }
        return true;
    }();
    fuzz::WriteFile("sprite/hero.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    CBaseSprite* sprite = grLoadSprite("sprite/hero.png", nullptr);
    const int frames = std::min(grGetSpriteFrameCount(sprite), 16);
    const int period = std::max(grGetSpriteAnimPeriod(sprite), 1);
    fuzz::DrawFrame([&](Renderer&) {
        const BlendState state(4, 4, 1, 0x65);
        for (int frame = 0; frame < frames; ++frame) {
            // Spreads the drawn frames evenly over the animation period: 4 frames over a period of
            // 1000 give times 0, 250, 500 and 750.
            grBlitSpriteF(state, 10, 10, 64, 64, sprite, 0, 0, sprite->width, sprite->height,
                          0xFFFFFFFF, frame * period / std::max(frames, 1));
        }
    });
    grReleaseSprite(sprite);
}
