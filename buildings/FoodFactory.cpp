/*
 * Blends the farm's work look in and out and draws it between the building's body and its ice.
 * Update moves two things separately: extraFade, which follows whether work is going on, and the
 * frames of the looks, which run on even when they are not visible. DrawWorkLooks combines them,
 * choosing the work or the pause picture by the frame and its strength by the fade.
 */
#include "buildings/FoodFactory.h"

#include "buildings/BuildingEvents.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kFarmBlendRate = 3.0f;
constexpr float kFarmFrameTime = 0.1f;

HandleOf<Animation> NewFarmLook(const char* name)
{
    HandleOf<Animation> look =
        NewAnimation(String("data\\images\\objects\\buildings\\foodfactory1\\") + String(name));
    look->frameTime = kFarmFrameTime;
    return look;
}

} // namespace

FoodFactory::FoodFactory()
{
    Init();
}

void FoodFactory::Init()
{
    MetadataNative::Farm& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.Farm;
    // Wrapped before InitKind, which takes the building fields out of it.
    settings = New<Metadata::Farm>(&record);
    InitKind("foodfactory1 info", &gGame->objectsInfo.FoodFactory1,
             "Objects\\Buildings\\FoodFactory1", "Objects\\Building\\FoodFactory1_",
             settings->GetFactoriesField()->GetFields());
    LoadSeasonLooks("foodfactory1");
    idleLook = NewFarmLook("farm_idle");
    workLook = NewFarmLook("farm_work");
    workPauseLook = NewFarmLook("farm_work_pause");
    InitClicks(kDemolishGoal, "burning food factory 1 info", "burned food factory 1 info");
}

void FoodFactory::OnBuildFinished()
{
    FinishConstruction("foodfactory1 info", "action_build_farm", kBuildGoal, "farm_finish");
}

void FoodFactory::OnDemolishFinished()
{
    FinishDemolition("action_demolish_farm");
}

// A job still waiting at 0 doesn't count. With almostDone set at 0.3 s left, the fade at 3 a
// second drops from 1 to about 0.1 by the end of the step.
bool FoodFactory::Working() const
{
    return workProgress > 0.0f && !almostDone && !Burns();
}

void FoodFactory::Update(float dt)
{
    Factory::Update(dt);
    // A broken farm keeps its fade and frames as they were.
    if (broken) {
        return;
    }
    UpdateBlend(dt);
    UpdateLooks(dt);
}

void FoodFactory::UpdateBlend(float dt)
{
    extraFade += Working() ? kFarmBlendRate * dt : -kFarmBlendRate * dt;
    extraFade = std::clamp(extraFade, 0.0f, 1.0f);
}

void FoodFactory::UpdateLooks(float dt)
{
    // The work look stops on its last frame, which hands over to the other two looks. During work,
    // the first of them to reach its own last frame rewinds all three, and that starts the next
    // turn; without work the work look stays on its last frame.
    if (!OnLastFrame(*workLook)) {
        Advance(*workLook, dt);
    } else {
        Advance(*idleLook, dt);
        Advance(*workPauseLook, dt);
        if (workProgress > 0.0f && (OnLastFrame(*idleLook) || OnLastFrame(*workPauseLook))) {
            workLook->Rewind();
            workPauseLook->Rewind();
            idleLook->Rewind();
        }
    }
    if (const HandleOf<Animation> flag = buildingFields->GetNullPhaseFlag()) {
        Advance(*flag, dt);
    }
}

void FoodFactory::DrawBody(Renderer* renderer)
{
    BuildingObject::DrawBody(renderer);
    DrawDecorations(renderer);
    if (Standing()) {
        DrawWorkLooks(renderer);
    }
    DrawIce(renderer);
}

void FoodFactory::DrawWorkLooks(Renderer* renderer)
{
    // The anchor comes from the descriptors, not from where the body stands.
    const IntPoint anchor = PlacementPoint();
    const BlendState* keptBlend = renderer->GetBlendState();
    const Color keptTint = renderer->tint;
    // Drawn sprites are flushed first so that they keep the blend state they were drawn under.
    if (keptBlend != nullptr) {
        renderer->Flush();
        renderer->SetBlendState(nullptr);
    }
    renderer->tint = Color::White;
    const bool paused = OnLastFrame(*workLook);
    Animation& working = paused ? *workPauseLook : *workLook;
    working.Draw(
        renderer,
        ClipPoint(anchor, paused ? *settings->GetWorkPauseClip() : *settings->GetWorkClip()),
        Color::White.WithAlpha(extraFade));
    // The idle look stays at full strength over the work look until the fade reaches 1: at 0.4 the
    // work look has 40% and the idle look is still whole. While the farm burns, only the fading
    // work look is left.
    if (extraFade < 1.0f && !Burns()) {
        idleLook->Draw(renderer, ClipPoint(anchor, *settings->GetIdleClip()), Color::White);
    }
    renderer->SetBlendState(keptBlend);
    renderer->tint = keptTint;
}

} // namespace Game
