/*
 * Plays a factory whose lift moves with its workers' steps and is drawn as part of the body. Init
 * loads two moving looks and a resting one; liftAnimation holds the moving one in play and is
 * empty otherwise. PlayWorkerSound starts the way down, OnCollectProgress the way up near the
 * step's end, and Update advances the play and empties the handle when the cycle is over. DrawBody
 * picks the look to draw from that same handle.
 */
#include "buildings/StoneFactory2.h"

#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "framework/main/GameMain.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"
#include "units/tasks/Task.h"

#include <algorithm>

namespace Game {

namespace {

HandleOf<Animation> NewLiftLook(const char* name)
{
    return NewAnimation(String("data\\images\\objects\\buildings\\StoneFactory2\\") + String(name));
}

} // namespace

StoneFactory2::StoneFactory2()
{
    Init();
}

void StoneFactory2::Init()
{
    MetadataNative::StoneFactory& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.StoneFactory;
    // Must be set before InitKind, which is given fields read through this wrapper.
    settings = New<Metadata::StoneFactory>(&record);
    kindNumber = 1;
    InitKind("stonefactory2 info", &gGame->objectsInfo.StoneFactory2,
             "Objects\\Buildings\\StoneFactory1", "Objects\\Building\\StoneFactory1_",
             settings->GetFactoriesField()->GetFields());
    LoadSeasonLooks("StoneFactory2");
    liftUp = NewLiftLook("up");
    liftDown = NewLiftLook("down");
    liftImage = NewLiftLook("elevator");
    liftAnimation = HandleOf<Animation>();
    firstSound = SlotSound("mine_work");
    secondSound = SlotSound("mine_work_short");
    InitClicks(kDemolishGoal, "burning stone factory 2 info", "burned stone factory 2 info");
}

void StoneFactory2::OnBuildFinished()
{
    FinishConstruction("stonefactory2 info", "action_build_improved_stonepit", kBuildGoal,
                       "mine_finish");
}

void StoneFactory2::OnDemolishFinished()
{
    FinishDemolition("action_demolish_improved_stonepit");
}

void StoneFactory2::StartCollect()
{
    if (!RefusesTimelessCollect()) {
        Factory::StartCollect();
    }
}

void StoneFactory2::PlayWorkerSound(Handle step)
{
    Factory::PlayWorkerSound(step);
    liftAnimation = liftDown;
    PlayWorkSound(step);
}

// Frame count times seconds per frame: 20 frames of 0.05 s make 1 s. Without a sprite the way up
// counts as 0 s.
float StoneFactory2::LiftUpSeconds() const
{
    return liftUp->sprite ? static_cast<float>(liftUp->sprite->FrameCount()) * liftUp->frameTime
                          : 0.0f;
}

void StoneFactory2::OnCollectProgress(Handle step)
{
    workProgress = StepFraction(step);
    const auto* task = ObjectAs<Task>(step);
    // The way up waits until the way down has played out and emptied the handle. With a 10 s step
    // and a 1 s lift it starts at 9 s elapsed.
    if (!liftAnimation && task != nullptr && task->duration - task->elapsed <= LiftUpSeconds()) {
        liftAnimation = liftUp;
    }
}

void StoneFactory2::Update(float dt)
{
    Factory::Update(dt);
    if (!liftAnimation) {
        return;
    }
    // A factor of 2 doubles the lift's pace; one of 0.5 is raised to 1.
    Advance(*liftAnimation, dt * std::max(1.0f, ProductionSpeedFactor));
    if (liftAnimation->IsCycleDone()) {
        liftAnimation = HandleOf<Animation>();
    }
}

void StoneFactory2::DrawBody(Renderer* renderer)
{
    BuildingObject::DrawBody(renderer);
    if (Standing()) {
        Animation& lift = liftAnimation ? *liftAnimation : *liftImage;
        lift.Draw(renderer, OffsetPoint(PlacementPoint(), settings->record->WorkOffset),
                  Color::White);
    }
    DrawDecorations(renderer);
    DrawIce(renderer);
}

} // namespace Game
