/*
 * Keeps the fish manager's list in step with the zones on the level: OnAdd creates the manager if
 * needed and appends this zone's handle, OnRemove takes it out again.
 */
#include "environment/FishSpawnZone.h"

#include "environment/FishManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"

namespace Game {

void FishSpawnZone::OnAdd(Handle screen)
{
    GameObject::OnAdd(screen);
    Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    if (level->fishManager.IsNull()) {
        level->fishManager = New<FishManager>();
        GameScreen::Add(gGame->currentLevel, level->fishManager);
    }
    ObjectAs<FishManager>(level->fishManager)->zones.Add(Handle(ownIndex));
}

void FishSpawnZone::OnRemove(Handle screen)
{
    if (Level* level = Level::Current()) {
        if (auto* manager = ObjectAs<FishManager>(level->fishManager)) {
            const int32_t index = manager->zones.IndexOf(Handle(ownIndex));
            // The index is negative when the zone is not listed, for instance because no level was
            // current when it was added.
            if (index >= 0) {
                manager->zones.RemoveAt(index);
            }
        }
    }
    GameObject::OnRemove(screen);
}

void FishSpawnZone::UpdateBounds()
{
    FitToTouchRect();
}

} // namespace Game
