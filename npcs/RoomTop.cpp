/*
 * Shows a picture that fades in or out according to the shown flag and stops taking touches
 * partway through fading out. Update moves alpha and drops the touches, and Draw turns alpha into
 * the picture's colour. A variant without a cave door gets no picture, and Draw then does nothing.
 */
#include "npcs/RoomTop.h"

#include "descriptors/ObjectEditor.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Color.h"
#include "npcs/CaveDoor.h"

#include <algorithm>
#include <string>

namespace Game {

RoomTop::RoomTop(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

RoomTop::~RoomTop()
{
    image.Release();
}

String RoomTop::CaveImage(int32_t variant, const char* name)
{
    return String(("data\\images\\levels\\level_" + std::to_string(variant) + "\\" + name).c_str());
}

void RoomTop::Init(ObjectEditor* type)
{
    if (CaveDoor::HasVariant(type->Variant)) {
        image = NewAnimation(CaveImage(type->Variant, "room_top_0"));
    }
    layer = 2;
    shown = 1;
    alpha = 1.0f;
    acceptsTouch = true;
}

void RoomTop::Update(float dt)
{
    alpha = std::clamp(alpha + (shown != 0 ? dt : -dt), 0.0f, 1.0f);
    // Alpha falls by 1 per second, so a full top lets touches through after about 0.75 seconds,
    // while it is still faintly visible.
    if (shown == 0 && alpha < kTouchAlpha && acceptsTouch) {
        acceptsTouch = false;
    }
}

void RoomTop::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void RoomTop::Draw(Renderer* renderer)
{
    if (image) {
        image->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(AlphaFactor(alpha)));
    }
}

} // namespace Game
