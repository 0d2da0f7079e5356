/*
 * Shows a table whose silver overlay and steam tube follow the druids' work. DoAction orders a dig
 * and a cast; the dig's start sets workProgress above zero, which Update turns into silver and
 * tube motion, and the cast's end resets it and advances the scenario.
 */
#include "scenarios/AlchemicTable.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

namespace Game {

AlchemicTable::AlchemicTable()
{
    AlchemicTool::Init();
    Init();
}

AlchemicTable::~AlchemicTable()
{
    steamTube.Release();
    silverImage.Release();
    baseImage.Release();
}

void AlchemicTable::Init()
{
    baseImage = NewAnimation("data\\images\\alchemy\\stage_1\\table");
    silverImage = NewAnimation("data\\images\\alchemy\\stage_1\\silver");
    steamTube = NewAnimation("data\\images\\alchemy\\stage_1\\steam_tube");
    silverAlpha = 0.0f;
    actionInfo = &gGame->objectsInfo.AlchemicTool1;
    textKey = String("alchemy 1 info");
    stageIndex = 1;
}

void AlchemicTable::Update(float dt)
{
    AlchemicTool::Update(dt);
    const bool working = workProgress > 0.0f;
    silverAlpha = LatchedSilver(silverAlpha, working, dt);
    AdvanceSteamTube(dt);
}

// The tube is stepped by hand so that it can stop only on an end frame. With 10 frames and work
// ending on frame 4, it goes on until it shows frame 9 or 0, then holds.
void AlchemicTable::AdvanceSteamTube(float dt)
{
    Animation& tube = *steamTube;
    // Without a sprite the last frame counts as 0.
    const int32_t last = tube.sprite ? tube.sprite->FrameCount() - 1 : 0;
    if (workProgress <= 0.0f && (tube.frame == 0 || tube.frame == last)) {
        return;
    }
    tube.previousFrame = tube.frame;
    tube.elapsed += dt;
    tube.UpdateFrame();
}

void AlchemicTable::UpdateBounds()
{
    FitToSprite(PlacedPosition(), baseImage.Get());
}

void AlchemicTable::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    baseImage->Draw(renderer, at, Color::White);
    silverImage->Draw(renderer, at, Color::White.WithAlpha(silverAlpha));
    steamTube->Draw(renderer, at, Color::White);
}

void AlchemicTable::DoAction()
{
    if (OrderDruidJob(Delegate(ownIndex, &AlchemicTable::OnDigStarted),
                      Delegate(ownIndex, &AlchemicTable::OnCastFinished), Delegate())) {
        MarkBusy();
    }
}

void AlchemicTable::OnDigStarted(Handle)
{
    workProgress = kWorkStarted;
    PlayEffectSound("alchemical_table", {x, y});
}

void AlchemicTable::OnCastFinished(Handle)
{
    // The tool is made idle first, so it is already inactive when the scenario starts the next
    // stage.
    FinishWork();
    AdvanceStage();
}

} // namespace Game
