/*
 * Draws the ice picture over the time band, cut to the share given by iceFill. The owner sets the
 * rectangle and the fill beforehand; without a sprite nothing is drawn.
 */
#include "hud/TimePanelIce.h"

#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "framework/render/Widescreen.h"

namespace Game {

TimePanelIce::TimePanelIce()
{
    iceImage = NewAnimation("data\\images\\gui\\menu_achieve\\time_band_ice");
}

void TimePanelIce::Draw(Renderer* renderer)
{
    if (!iceImage->sprite) {
        return;
    }
    ResourceRef<Image> picture;
    FloatRect source;
    iceImage->sprite->GetFrameImage(picture, source);
    const float width = iceImage->GetWidth();
    // With a rectangle 220 wide and a picture 200 wide this is x + 210, leaving 10 points on
    // either side.
    const float right = x + (w + width) / 2.0f + float(gWidescreenOffset);
    // Negative widths: the quad and its texture run leftwards from the right edge.
    renderer->DrawImage(picture, {right, y, -width * iceFill, iceImage->GetHeight()},
                        {source.x + source.width, source.y, -source.width * iceFill, source.height},
                        Color::White);
}

} // namespace Game
