/*
 * Turns the windmill's cross and draws it tilted in space over the building's body. Update changes
 * crossSpeed from the state of the work, and that speed scales the time fed to crossLook. DrawBody
 * calls DrawAnimation between the decorations and the ice; it sets a perspective transform, has
 * DrawCross lay the plain and the burning cross over each other, and puts the old transform back.
 */
#include "buildings/FoodFactory2.h"

#include "buildings/BuildingEvents.h"
#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kCrossScreenWidth = 1024.0f;
constexpr float kCrossScreenHeight = 768.0f;
constexpr float kCrossNear = 1.0f;
constexpr float kCrossFar = 10000.0f;
constexpr float kCrossDegree = 3.14159265f / 180.0f;
constexpr float kInitialCrossSpeed = 0.5f;

} // namespace

FoodFactory2::FoodFactory2()
{
    Init();
}

void FoodFactory2::Init()
{
    MetadataNative::ImprovedFarm& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Factories.ImprovedFarm;
    // Must exist before InitKind, which reads the building fields from it.
    settings = New<Metadata::ImprovedFarm>(&record);
    InitKind("foodfactory2 info", &gGame->objectsInfo.FoodFactory2,
             "Objects\\Buildings\\FoodFactory2", "Objects\\Building\\FoodFactory2_",
             settings->GetFactoriesField()->GetFields());
    LoadSeasonLooks("foodfactory2");
    crossLook = NewAnimation("data\\images\\objects\\buildings\\foodfactory2\\cross");
    burningCrossLook =
        NewAnimation("data\\images\\objects\\buildings\\foodfactory2\\burning_cross");
    crossSpeed = kInitialCrossSpeed;
    firstSound = SlotSound("windmill_start_work");
    secondSound = SlotSound("windmill_start_work_short");
    InitClicks(kDemolishGoal, "burning food factory 2 info", "burned food factory 2 info");
}

void FoodFactory2::OnBuildFinished()
{
    FinishConstruction("foodfactory2 info", "action_build_improved_farm", kBuildGoal,
                       "work_finish");
}

void FoodFactory2::OnDemolishFinished()
{
    FinishDemolition("action_demolish_improved_farm");
}

void FoodFactory2::PlayWorkerSound(Handle step)
{
    Factory::PlayWorkerSound(step);
    PlayWorkSound(step);
}

void FoodFactory2::Update(float dt)
{
    Factory::Update(dt);
    if (!broken) {
        UpdateCross(dt);
    }
}

void FoodFactory2::UpdateCross(float dt)
{
    // A queued job (timer exactly 0) leaves the speed alone.
    if (workProgress != 0.0f) {
        // The speed changes by 1 a second: from 0.5 it reaches 2 after 1.5 s of work, and falls
        // from there to 0.25 in 1.75 s. The lower limit keeps the cross turning slowly even when
        // idle or burnt.
        const bool turning = workProgress != -1.0f && !Burns();
        crossSpeed = std::clamp(crossSpeed + (turning ? dt : -dt), kSlowestCross, kFastestCross);
    }
    // A production factor below 1 doesn't slow the cross. At speed 2 and factor 1.5, a frame of
    // 0.02 s plays 0.06 s.
    Advance(*crossLook, crossSpeed * dt * std::max(ProductionSpeedFactor, 1.0f));
}

void FoodFactory2::DrawBody(Renderer* renderer)
{
    BuildingObject::DrawBody(renderer);
    DrawDecorations(renderer);
    DrawAnimation(renderer);
    DrawIce(renderer);
}

// Moves the centre to the origin at the depth given by Perspective, turns it there, projects it
// and shifts it to its place on the screen. The depth divides the screen size, so it must not be
// 0.
Matrix4 FoodFactory2::CrossTransform(const FloatPoint& centre, const MetadataNative::View3D& view)
{
    const float distance = view.Perspective;
    const Matrix4 turn = Matrix4::Multiply(Matrix4::RotationX(view.Rotation.y * kCrossDegree),
                                           Matrix4::RotationY(-view.Rotation.x * kCrossDegree));
    Matrix4 transform = Matrix4::Translation(-centre.x, -centre.y, distance);
    transform *= Matrix4::TransformAboutPivot(turn, 0.0f, 0.0f, distance);
    // A near plane of 1024 / distance at depth 1 widens to 1024 at that distance, so an unturned
    // cross keeps its size in pixels.
    transform *= Matrix4::Projection(kCrossScreenWidth / distance, kCrossScreenHeight / distance,
                                     kCrossNear, kCrossFar);
    // Maps pixels to the range -1 to 1: x 768 gives 0.5, y 192 gives -0.5. The scale after it
    // flips y, as screen y grows downwards, so that 192 ends in the upper half.
    transform *= Matrix4::Translation(centre.x / kCrossScreenWidth * 2.0f - 1.0f,
                                      centre.y / kCrossScreenHeight * 2.0f - 1.0f, 0.0f);
    transform *= Matrix4::Scale(1.0f, -1.0f, 1.0f);
    return transform;
}

void FoodFactory2::DrawAnimation(Renderer* renderer)
{
    // The cross is left out of passes drawn under a blend state, as well as while the mill is
    // unfinished or broken.
    if (!Standing() || renderer->GetBlendState() != nullptr) {
        return;
    }
    const MetadataNative::View3D& view = *settings->GetCross()->record;
    const FloatPoint centre{x + view.Position.x + crossLook->GetWidth() * 0.5f,
                            y + view.Position.y + crossLook->GetHeight() * 0.5f};
    const Matrix4 kept = renderer->GetTransform();
    renderer->SetTransform(CrossTransform(centre, view));
    DrawCross(renderer, centre);
    renderer->SetTransform(kept);
}

void FoodFactory2::DrawCross(Renderer* renderer, const FloatPoint& centre)
{
    const float glow = GetGlow();
    const float width = crossLook->GetWidth();
    const float height = crossLook->GetHeight();
    const FloatRect rect{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    const FloatPoint middle{0.5f, 0.5f};
    if (!burnt) {
        // The square and the root keep the two layers strong together: at a glow of 0.25 the plain
        // cross has about 0.94 and the burning one 0.5, so the cross doesn't turn thin halfway.
        crossLook->DrawStretched(renderer, rect, 0.0f, middle,
                                 Color::White.WithAlpha(1.0f - glow * glow));
    }
    float burning = burnt ? 1.0f : Math::Sqrt(glow);
    if (demolishing) {
        burning = burnt ? buildProgress : 0.0f;
    }
    // Only crossLook is advanced, so the burning cross takes over its play time to stay in step
    // with it.
    burningCrossLook->elapsed = crossLook->elapsed;
    burningCrossLook->DrawStretched(renderer, rect, 0.0f, middle, Color::White.WithAlpha(burning));
}

} // namespace Game
