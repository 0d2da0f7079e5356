// The level's developer words, its out-of-screen pop-up and the objects an
// editor adds to or takes from its description.
#include "buildings/MainBuilding.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/LevelEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gamedata/DeveloperWords.h"
#include "gamedata/LevelStats.h"
#include "gamedata/Player.h"
#include "gamedata/PlayerStats.h"
#include "gamedata/TextInfo.h"
#include "gui/GUI.h"
#include "gui/PopUpWindow.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "objects/MapObject.h"

namespace Game {

namespace {

constexpr int32_t kCodeAmount = 999;
constexpr int32_t kCodeGoalValue = 100;
constexpr int32_t kCodeRating = 3;
constexpr float kOutOfScreenLifetime = 1.0f;
constexpr int32_t kOutOfScreenLayer = 100;

// Writes the counts and both flags of each goal directly. The entries of items must all be
// GoalItem objects, as the cast result is used at once.
void CompleteEveryGoal(const GUI& hud)
{
    for (const Handle& entry : hud.goalsPanel->items) {
        auto* goal = ObjectAs<GoalItem>(entry);
        goal->current = kCodeGoalValue;
        goal->base = 0;
        goal->completed = true;
        goal->confirmed = true;
    }
}

// Ratings are only raised: 1 becomes 3, while 3 or more stays. The players are saved once, after
// all the lists are done.
void RateEveryLevel()
{
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    if (player == nullptr) {
        return;
    }
    for (const HandleOf<PlayerStats>& stats : player->Stats) {
        for (const HandleOf<LevelStats>& level : stats->Levels) {
            if (level->Rating < kCodeRating) {
                level->Rating = kCodeRating;
            }
        }
    }
    gGame->SavePlayers();
}

} // namespace

// Text that matches no developer word is ignored. The resource and goal words need the HUD; the
// rating and clock words work without it.
void Level::OnTypedCode(const String& code)
{
    DeveloperWord word{};
    if (!FindDeveloperWord(code, word)) {
        return;
    }
    auto* gui = ObjectAs<GUI>(hud);
    switch (word) {
    case DeveloperWord::Resources:
        if (gui != nullptr) {
            SetAllResources(kCodeAmount);
            gui->bonusBar->Fill();
        }
        break;
    case DeveloperWord::Goals:
        if (gui != nullptr) {
            CompleteEveryGoal(*gui);
        }
        break;
    case DeveloperWord::Stars:
        RateEveryLevel();
        break;
    case DeveloperWord::Clock:
        elapsed = 0.0f;
        break;
    }
}

void Level::ShowOutOfScreenPopup(const FloatRect& anchor)
{
    HandleOf<PopUpWindow> window = New<PopUpWindow>(kOutOfScreenLifetime);
    window->rows.Add(Array<Handle>());
    window->rows.At(0).Add(New<TextInfo>(gGame->stringsInfo.GetString(String("out of screen")),
                                         gGame->defaultFont, 0, 0, kRefusalTextColour));
    window->layer = kOutOfScreenLayer;
    // Layout takes an object to stand next to, so this one merely carries the anchor rectangle and
    // is never added to the screen.
    HandleOf<GameObject> place = New<GameObject>();
    place->x = anchor.x;
    place->y = anchor.y;
    place->w = anchor.width;
    place->h = anchor.height;
    window->Layout(place, 0.0f, 0.0f);
    // Kept so that ClosePopup can find the window. A further call overwrites the handle without
    // removing the earlier window, which has its own lifetime.
    popup = window;
    Add(Handle(ownIndex), window);
}

void Level::ClosePopup()
{
    // RemoveObject does nothing for an object that is no longer on the screen, so closing a pop-up
    // that has already left is harmless.
    RemoveObject(popup);
    popup.Release();
}

bool Level::AddEditedObject(Handle object)
{
    // Refused before anything is changed, so a second main building leaves the description and the
    // walk map's lists as they were.
    if (ObjectAs<MainBuilding>(object) != nullptr && !mainBuilding.IsNull()) {
        return false;
    }
    GameObjectEditor* placement = ObjectOf(object)->instanceDescriptor;
    // The search keeps a descriptor from entering the list twice, which matters because
    // RemoveEditedObject deletes it after taking out one entry. The object is registered below in
    // either case.
    if (description != nullptr && placement != nullptr &&
        description->Objects.IndexOf(placement) < 0) {
        description->Objects.Add(placement);
    }
    RegisterObject(object);
    return true;
}

bool Level::RemoveEditedObject(Handle object)
{
    GameObject& target = *ObjectOf(object);
    GameObjectEditor* placement = target.instanceDescriptor;
    if (placement == nullptr) {
        return false;
    }
    // Stays -1 without a description or when the list does not hold the placement; the object then
    // keeps its descriptor and the result is still true.
    const int32_t at = description != nullptr ? description->Objects.IndexOf(placement) : -1;
    // Only a descriptor the list owned is destroyed, and never while linked.
    if (at >= 0) {
        // The list entry and the object's pointer both go before the delete, so neither is left
        // pointing at freed memory.
        description->Objects.RemoveAt(at);
        target.instanceDescriptor = nullptr;
        delete placement;
    }
    return true;
}

} // namespace Game
