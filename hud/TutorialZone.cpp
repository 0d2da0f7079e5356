/*
 * Marks a small square of the level and finds the object that lies under it. While it is on the
 * level, the zone keeps its handle in the tutorial manager's zone list. The target is searched
 * afresh at each call and not stored, so the answer follows objects that move, appear or go.
 */
#include "hud/TutorialZone.h"

#include "descriptors/GameObjectEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "hud/Bonus.h"
#include "hud/TutorialManager.h"
#include "objects/MapObject.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kTutorialZoneSize = 20.0f;
constexpr int32_t kTutorialZoneLayer = 1000;
constexpr float kFarAway = 9999999.0f;

FloatPoint HotSpotOf(const GameObject& object)
{
    const FloatPoint offset = object.GetHotSpot();
    return {object.x + offset.x, object.y + offset.y};
}

} // namespace

// Reads placed without a check, so it must not be null. The size is fixed, whatever was placed.
TutorialZone::TutorialZone(ObjectEditor*, GameObjectEditor* placed)
{
    zoneId = placed->Order;
    x = static_cast<float>(placed->X);
    y = static_cast<float>(placed->Y);
    w = h = kTutorialZoneSize;
    acceptsTouch = false;
    hoverHighlight = false;
    layer = kTutorialZoneLayer;
}

void TutorialZone::OnAdd(Handle screen)
{
    GameObject::OnAdd(screen);
    // With no manager at this moment the zone stays unlisted; nothing here registers it later.
    if (TutorialManager* tips = TutorialManager::OfCurrentLevel()) {
        tips->zones.Add(Handle(ownIndex));
    }
}

void TutorialZone::OnRemove(Handle screen)
{
    if (TutorialManager* tips = TutorialManager::OfCurrentLevel()) {
        const int32_t at = tips->zones.IndexOf(Handle(ownIndex));
        // The index is negative when the zone was never listed, as when no manager existed at
        // OnAdd.
        if (at >= 0) {
            tips->zones.RemoveAt(at);
        }
    }
    GameObject::OnRemove(screen);
}

void TutorialZone::UpdateBounds()
{
    SetPosition(PlacedPosition());
}

bool TutorialZone::Overlaps(const GameObject& object) const
{
    // Width of the shared strip; zero or less means none. A zone at x 100 ends at 120, so an
    // object starting at 120 gives 0 and does not overlap.
    const float across = std::min(x + w, object.x + object.w) - std::max(x, object.x);
    const float down = std::min(y + h, object.y + object.h) - std::max(y, object.y);
    return across > 0.0f && down > 0.0f;
}

Handle TutorialZone::FindTarget() const
{
    const auto* screen = ObjectAs<GameScreen>(gGame->currentLevel);
    if (screen == nullptr) {
        return Handle();
    }
    Handle best;
    // Compared with squared distances, so an overlapping object whose hot spot is about 3163 units
    // away is not chosen.
    float bestDistance = kFarAway;
    const FloatPoint own = HotSpotOf(*this);
    for (const Handle& handle : screen->objects) {
        const GameObject* object = ObjectOf(handle);
        if (object == nullptr || dynamic_cast<const TutorialZone*>(object) != nullptr ||
            (dynamic_cast<const MapObject*>(object) == nullptr &&
             dynamic_cast<const Bonus*>(object) == nullptr) ||
            !Overlaps(*object)) {
            continue;
        }
        const FloatPoint spot = HotSpotOf(*object);
        const float dx = spot.x - own.x;
        const float dy = spot.y - own.y;
        const float distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            best = handle;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Game
