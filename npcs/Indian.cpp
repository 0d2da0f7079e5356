/*
 * Gives out the flower quest and can be used a second time. FinishTalk closes the first task,
 * activates the flower beds and switches him off; Rearm links the return goal and switches him on
 * again with a later speech. The figure helper here also serves other Indian characters.
 */
#include "npcs/Indian.h"

#include "buildings/BuildingEvents.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "npcs/QuestFlowers.h"
#include "objects/Animation.h"

namespace Game {

namespace {

constexpr int32_t kIndianFigurePlayMode = 3;

} // namespace

HandleOf<Animation> NewIndianFigure(const char* path, bool mirrored)
{
    HandleOf<Animation> figure = New<Animation>();
    figure->Load(String(path), mirrored);
    figure->playMode = kIndianFigurePlayMode;
    return figure;
}

Indian::Indian()
{
    Init();
}

void Indian::Init()
{
    SetUpTalker("npc_indian");
    figure = NewIndianFigure("data\\images\\NPCs\\indians\\South\\1\\sw", true);
    goalLink = LevelGoal(kGoal);
    goalBound = questWanted = true;
}

void Indian::FinishTalk()
{
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    for (const Handle& object : Level::Current()->objects) {
        // Only beds with no progress are activated, so one already worked on keeps its state.
        if (auto* flowers = ObjectAs<QuestFlowers>(object); flowers && flowers->progress == 0.0f) {
            flowers->active = true;
        }
    }
    hoverHighlight = selectable = questWanted = false;
}

void Indian::Rearm()
{
    goalLink = LevelGoal(kReturnGoal);
    goalBound = questWanted = hoverHighlight = selectable = true;
    // The number is set before the clip is loaded, so that the load sees the new speech.
    speechNumber = kReturnSpeech;
    LoadSpeechClip();
}

} // namespace Game
