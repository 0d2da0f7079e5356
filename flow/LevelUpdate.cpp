// The level's fixed update step: tutorial, start sound, water, clock, the
// dialogs waiting for the player's rest, the end-of-level switch, the
// objects, the resource goals, the refusal sign and the pop-up.
#include "environment/AmbientSoundManager.h"
#include "environment/WaterSurface.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "gui/Dialog.h"
#include "gui/GUI.h"
#include "gui/InfoIcon.h"
#include "gui/PopUpWindow.h"
#include "hud/GoalsPanel.h"
#include "hud/LevelCompletedManager.h"
#include "hud/TutorialManager.h"
#include "units/navigation/LevelMap.h"

#include <utility>

namespace Game {

namespace {

// "game_start" waits until the level is this old.
constexpr float kStartSoundAge = 0.5f;

} // namespace

void Level::Update(float dt)
{
    if (updateCount == 1) {
        if (auto* tips = ObjectAs<TutorialManager>(tutorial)) {
            tips->Start();
        }
    }
    ++updateCount;
    if (!startSoundPlayed && age > kStartSoundAge) {
        const EngineRef<SoundSample> sound = Resources::GetSound(String("game_start"));
        auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound);
        if (sound && ambient != nullptr) {
            ambient->noticeSounds.Add(sound->Play(false));
        }
        startSoundPlayed = true;
    }
    if (auto* map = ObjectAs<LevelMap>(levelMap)) {
        map->Resize();
    }
    if (waterSurface && !paused) {
        waterSurface->Update(dt);
    }
    UpdateClock(dt);
    OpenRestingDialog();
    age += dt;
    waterTime += dt;
    if (completed && completedManager.IsNull()) {
        HandleOf<LevelCompletedManager> end = New<LevelCompletedManager>(false);
        completedManager = end;
        Add(Handle(ownIndex), end);
        end->Start();
    }
    // Snow may cover a pit or leave it at any time, not only woods.
    LinkRoadPits();
    GameScreen::Update(dt);
    FollowResourceGoals();
    UpdateRefusalIcon(dt);
    if (const auto* window = ObjectAs<PopUpWindow>(popup);
        window != nullptr && !window->open && window->fade <= 0.0f) {
        ClosePopup();
    }
}

void Level::UpdateClock(float dt)
{
    const auto* gui = ObjectAs<GUI>(hud);
    if (paused || !clockRunning || clockStopped || completed || gui == nullptr) {
        return;
    }
    const float limit = gui->goalsPanel->timePanel->timeLimit;
    // The clock may pass the limit by less than one step; the next one settles it.
    elapsed = limit > elapsed ? elapsed + dt : limit;
    if (elapsed < 0.0f) {
        elapsed = 0.0f;
    }
}

void Level::OpenWhenAtRest(Handle dialog)
{
    restingDialogs.Add(std::move(dialog));
}

void Level::OpenRestingDialog()
{
    if (completed) {
        restingDialogs.Clear();
    }
    if (restingDialogs.Count() == 0 || paused || !PlayerAtRest()) {
        return;
    }
    const Handle dialog = restingDialogs.At(0);
    restingDialogs.RemoveAt(0);
    Add(Handle(ownIndex), dialog);
    if (auto* shown = ObjectAs<Dialog>(dialog)) {
        shown->Show();
    }
}

void Level::FollowResourceGoals()
{
    const auto* gui = ObjectAs<GUI>(hud);
    if (gui == nullptr) {
        return;
    }
    // Goals 0 to 3 are wood, stone, silver and food; the amounts start with food.
    const std::array<int32_t, 4> amounts = ResourceAmounts();
    const int32_t amountOfGoal[] = {amounts[1], amounts[2], amounts[3], amounts[0]};
    for (int32_t goal = 0; goal < GoalItem::kResourceGoalCount; ++goal) {
        GoalItem& item = *gui->goalsPanel->GetGoal(goal);
        item.AddProgress(amountOfGoal[goal] - item.current, mainBuilding);
    }
}

void Level::UpdateRefusalIcon(float dt)
{
    auto* icon = ObjectAs<InfoIcon>(refusalIcon);
    if (icon == nullptr || !icon->shown) {
        return;
    }
    if (refusalIconTime > 0.0f) {
        refusalIconTime -= dt;
    } else {
        refusalIconTime = 0.0f;
        icon->Disappear(0.0f);
    }
}

} // namespace Game
