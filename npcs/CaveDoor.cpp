/*
 * Slides a stone door out of the way and opens the path behind it. Open only sets the direction;
 * Update moves the open amount, and once it is full switches the blocking area and hides the
 * matching room top. Draw turns the amount into an eased distance.
 */
#include "npcs/CaveDoor.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "framework/render/Color.h"
#include "npcs/RoomTop.h"
#include "objects/MapObject.h"
#include "objects/SinkingPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {

CaveDoor::CaveDoor(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

CaveDoor::~CaveDoor()
{
    image.Release();
}

bool CaveDoor::HasVariant(int32_t variant)
{
    return variant == RoomTop::kFirstCave || variant == RoomTop::kSecondCave;
}

float CaveDoor::Eased(float amount)
{
    if (amount >= 1.0f || amount <= 0.0f) {
        return amount >= 1.0f ? 1.0f : 0.0f;
    }
    // Half a sine wave gives a slow start and end: 0.25 gives about 0.15, 0.5 gives 0.5 and 0.75
    // gives about 0.85.
    return (std::sin(amount * std::numbers::pi_v<float> - std::numbers::pi_v<float> / 2.0f) +
            1.0f) *
           0.5f;
}

void CaveDoor::Init(ObjectEditor* type)
{
    openAmount = 0.0f;
    // Other variants get no image, which Draw checks for, and no travel.
    if (HasVariant(type->Variant)) {
        image = NewAnimation(RoomTop::CaveImage(type->Variant, "door_0"));
        travel = kTravel;
    }
    opening = 0;
    layer = -2;
    // The area is chosen before the walk grid is refreshed, so the refresh finds the door closed.
    outlineIndex = kClosedArea;
    RefreshLevelWalkGrid();
}

void CaveDoor::Open()
{
    opening = 1;
    PlayEffectSound("stone_gate_down", {x, y});
}

void CaveDoor::Update(float dt)
{
    openAmount = std::clamp(openAmount + (opening != 0 ? dt : -dt), 0.0f, 1.0f);
    // The area index doubles as a done mark, so the grid refresh and the search for the room top
    // run once, not on every later update.
    if (opening != 0 && openAmount == 1.0f && outlineIndex != kOpenArea) {
        outlineIndex = kOpenArea;
        RefreshLevelWalkGrid();
        HideRoomTop();
    }
}

void CaveDoor::HideRoomTop() const
{
    for (const Handle& object : Level::Current()->objects) {
        auto* top = ObjectAs<RoomTop>(object);
        if (top != nullptr && top->typeDescriptor != nullptr &&
            top->typeDescriptor->Variant == typeDescriptor->Variant) {
            top->shown = 0;
            // Only the first room top of the same variant is hidden.
            return;
        }
    }
}

void CaveDoor::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void CaveDoor::Draw(Renderer* renderer)
{
    if (image) {
        const FloatPoint at = PlacedPosition();
        DrawSinking(*renderer, *image, at, travel * Eased(openAmount), y + h, Color::White);
    }
}

} // namespace Game
