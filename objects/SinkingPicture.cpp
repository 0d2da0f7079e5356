/*
 * Draws a picture shifted down while the clip rectangle ends at the foot line, then puts the
 * caller's clip back.
 */
#include "objects/SinkingPicture.h"

#include "framework/render/Renderer.h"
#include "objects/Animation.h"

#include <algorithm>
#include <cmath>

namespace Game {

void DrawSinking(Renderer& renderer, Animation& picture, FloatPoint at, float drop, float foot,
                 Color colour)
{
    const Renderer::ClipRect kept = renderer.GetClipRect();
    const auto bottom = static_cast<int32_t>(std::lround(renderer.OnScreen({at.x, foot}).y));
    // For a clip at y 100 and 300 high, a foot at 250 leaves 150, one at 50 leaves 0 and one at
    // 500 the full 300.
    const int32_t height = std::clamp(bottom - kept.y, 0, kept.height);
    renderer.SetClipRect(kept.x, kept.y, kept.width, height);
    picture.Draw(&renderer, {at.x, at.y + drop}, colour);
    renderer.SetClipRect(kept.x, kept.y, kept.width, kept.height);
}

} // namespace Game
