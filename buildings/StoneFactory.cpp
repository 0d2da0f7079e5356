/*
 * Supplies the stone factory's own data and pictures to the shared building code and passes its
 * job callbacks on to it. Init runs from the constructor and fills the settings, which both the
 * set-up and the drawing read later. Collecting starts in StartCollect; its callbacks let the
 * worker in, follow the step and let the worker out again.
 */
#include "buildings/StoneFactory.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"
#include "units/tasks/Task.h"

namespace Game {

StoneFactory::StoneFactory()
{
    Init();
}

void StoneFactory::Init()
{
    MetadataNative::ImprovedStoneFactory& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.ImprovedStoneFactory;
    // Must come before InitKind, which is given the factory fields out of these settings.
    settings = New<Metadata::ImprovedStoneFactory>(&record);
    kindNumber = 0;
    InitKind("stonefactory1 info", &gGame->objectsInfo.StoneFactory1,
             "Objects\\Buildings\\StoneFactory2", "Objects\\Building\\StoneFactory2_",
             settings->GetFactoriesField()->GetFields());
    LoadSeasonLooks("StoneFactory1");
    rockImage = NewAnimation("data\\images\\objects\\buildings\\StoneFactory1\\rock");
    fenceImage = NewAnimation("data\\images\\objects\\buildings\\StoneFactory1\\fence");
    InitClicks(kDemolishGoal, "burning stone factory 1 info", "burned stone factory 1 info");
}

void StoneFactory::OnBuildFinished()
{
    FinishConstruction("stonefactory1 info", "action_build_stonepit", kBuildGoal, "work_finish");
}

void StoneFactory::OnDemolishFinished()
{
    FinishDemolition("action_demolish_stonepit");
}

void StoneFactory::StartCollect()
{
    // When the check refuses, no job is ordered.
    if (!RefusesTimelessCollect()) {
        OrderCollect("pick");
    }
}

void StoneFactory::PlayWorkerSound(Handle step)
{
    LetWorkerIn(std::move(step), false);
}

void StoneFactory::OnCollectProgress(Handle step)
{
    workProgress = StepFraction(step);
}

void StoneFactory::OnCollectDone(Handle step)
{
    LetWorkerOut(std::move(step), false);
}

void StoneFactory::DrawBody(Renderer* renderer)
{
    // The order is the layering: rock and fence go over the base body, then decorations, then ice
    // on top.
    BuildingObject::DrawBody(renderer);
    DrawAnimation(renderer);
    DrawDecorations(renderer);
    DrawIce(renderer);
}

void StoneFactory::DrawAnimation(Renderer* renderer)
{
    if (!Standing()) {
        return;
    }
    const IntPoint at = PlacementPoint();
    // The rock is shifted by the offset in the settings record, while the fence has a zero offset
    // and is drawn after it, so it covers the rock where they overlap.
    rockImage->Draw(renderer, OffsetPoint(at, settings->record->StoneOffset), Color::White);
    fenceImage->Draw(renderer, OffsetPoint(at, {}), Color::White);
}

} // namespace Game
