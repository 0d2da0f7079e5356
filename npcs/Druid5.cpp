/*
 * Sets up a talker whose finished talk moves his own goal one step and then recounts the house
 * goal over the current level's objects.
 */
#include "npcs/Druid5.h"

#include "buildings/BuildingEvents.h"
#include "buildings/House.h"
#include "flow/Level.h"
#include "hud/GoalItem.h"
#include "npcs/Druid1.h"
#include "objects/Animation.h"

namespace Game {

namespace {

// The houses goal 45 counts: the second kind at its top step.
constexpr int32_t kCountedHouseKind = 1;
constexpr int32_t kCountedHouseStep = 3;

} // namespace

Druid5::Druid5()
{
    Init();
}

void Druid5::Init()
{
    SetUpTalker("npc_druid_5");
    figure = NewAnimation("data\\images\\druid\\stand\\sw");
    goalLink = LevelGoal(Druid1::kGoal);
    questWanted = goalBound = true;
}

void Druid5::FinishTalk()
{
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    // Without a house goal the recount is skipped, but the druid still closes to further talk
    // below.
    if (const HandleOf<GoalItem> houses = LevelGoal(kHouseGoal)) {
        // Cleared before the count, or houses that had already been counted would be added a
        // second time.
        houses->Reset();
        for (const Handle& object : Level::Current()->objects) {
            const auto* house = ObjectAs<House>(object);
            if (house != nullptr && house->kindNumber == kCountedHouseKind &&
                house->step == kCountedHouseStep) {
                houses->AddProgress(1, object);
            }
        }
    }
    hoverHighlight = selectable = questWanted = false;
}

} // namespace Game
