/*
 * Keeps a boiler burning from its creation and lets druids work at it. DoAction orders a dig and a
 * cast; the dig's start raises workProgress and starts the smoke, and the cast's end clears both
 * and advances the scenario. In between, Update reads workProgress to fade the silver picture in
 * over the base one.
 */
#include "scenarios/AlchemicBoiler.h"

#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

namespace Game {

AlchemicBoiler::AlchemicBoiler()
{
    // The Init below does not call the base one, so both have to run here.
    AlchemicTool::Init();
    Init();
}

AlchemicBoiler::~AlchemicBoiler()
{
    smokeParticles.Release();
    fireParticles.Release();
    silverImage.Release();
    baseImage.Release();
}

void AlchemicBoiler::Init()
{
    baseImage = NewAnimation("data\\images\\alchemy\\stage_0\\table");
    silverImage = NewAnimation("data\\images\\alchemy\\stage_0\\silver");
    silverAlpha = 0.0f;
    actionInfo = &gGame->objectsInfo.AlchemicTool0;
    textKey = String("alchemy 0 info");
    stageIndex = 0;
    fireParticles = NewEffect("data\\particles\\boiler_fire.pyro",
                              "Objects\\Boiler\\Particles\\fire_alchemic", u"Огонь");
    smokeParticles = NewEffect("data\\particles\\alchemic_boiler_smoke.pyro",
                               "Objects\\Boiler\\Particles\\smoke_alchemic", u"Дымок");
    fireParticles->Start(0.0f);
}

void AlchemicBoiler::Update(float dt)
{
    AlchemicTool::Update(dt);
    silverAlpha = LatchedSilver(silverAlpha, workProgress > 0.0f, dt);
    fireParticles->anchor = smokeParticles->anchor = Centre();
}

void AlchemicBoiler::UpdateBounds()
{
    FitToSprite(PlacedPosition(), baseImage.Get());
}

void AlchemicBoiler::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    baseImage->Draw(renderer, at, Color::White);
    silverImage->Draw(renderer, at, Color::White.WithAlpha(silverAlpha));
}

void AlchemicBoiler::DoAction()
{
    // The empty third delegate leaves out the closing step. Busy is set only for an accepted
    // order, since a refused one has no callback to end it.
    if (OrderDruidJob(Delegate(ownIndex, &AlchemicBoiler::OnDigStarted),
                      Delegate(ownIndex, &AlchemicBoiler::OnCastFinished), Delegate())) {
        MarkBusy();
    }
}

void AlchemicBoiler::OnDigStarted(Handle)
{
    // Above zero, so the next Update makes the tool unselectable and raises the silver. Each
    // digging unit may report here, hence the playing tests before the effects start.
    workProgress = kWorkStarted;
    if (!smokeParticles->playing) {
        smokeParticles->Start(0.0f);
    }
    if (!fireParticles->playing) {
        fireParticles->Start(0.0f);
    }
}

void AlchemicBoiler::OnCastFinished(Handle)
{
    smokeParticles->Stop();
    if (!fireParticles->playing) {
        fireParticles->Start(0.0f);
    }
    FinishWork();
    AdvanceStage();
}

} // namespace Game
