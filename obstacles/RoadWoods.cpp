/*
 * Sets up fallen trunks, cave roots and bridge woods from one table, and handles both chopping and
 * fire. Init fills the normal look and, where the entry has a fire row, the burning row, charred
 * picture and flames. Woods that do not burn are cleared in one job; burning ones get a two-step
 * job of water and axe, whose second step lowers burnLevel as it clears them. Draw chooses between
 * the plain picture and the fire drawing by the same burn state. Shadow and flames are separate
 * screen objects, added in Init and taken off in OnRemove.
 */
#include "obstacles/RoadWoods.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/ForestFireManager.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Game {

namespace {

struct WoodsFire {
    ObjectInfo ObjectsInfo::*row;
    const char* textKey;
    const char* burned;
    const char* particles;
};

struct WoodsLook {
    int32_t variant;
    // Null: no picture of that part.
    const char* image;
    const char* snow;
    const char* shadow;
    ObjectInfo ObjectsInfo::*row;
    const char* textKey;
    // Null row: it never burns.
    WoodsFire fire;
};

constexpr WoodsFire kWoodsFire = {
    &ObjectsInfo::BurningRoadWoods, "burning road woods info",
    "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_burned",
    "Objects\\RoadWoods\\burnParticles_0"};
constexpr WoodsFire kNoFire = {nullptr, nullptr, nullptr, nullptr};

// Builds the entry the five cave roots share; the two nulls are the snow and shadow pictures, so
// only variant and picture differ.
constexpr WoodsLook CaveRoot(int32_t variant, const char* image)
{
    return {variant, image, nullptr, nullptr, &ObjectsInfo::Tree, "cave roots info", kNoFire};
}

constexpr WoodsLook kWoodsLooks[] = {
    {0, "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods",
     "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_snow",
     "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_shadow", &ObjectsInfo::RoadWoods,
     "road woods info", kWoodsFire},
    {1,
     "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_big",
     "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_big_snow",
     "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_shadow_big",
     &ObjectsInfo::RoadWoodsBig,
     "road woods big info",
     {&ObjectsInfo::BurningBigRoadWoods, "burning road woods big info",
      "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_big_burned",
      "Objects\\RoadWoods\\burnParticles_1"}},
    CaveRoot(10, "data\\images\\objects\\RoadObstacles\\RoadWoods\\cave_root_0"),
    CaveRoot(11, "data\\images\\objects\\RoadObstacles\\RoadWoods\\cave_root_1"),
    CaveRoot(12, "data\\images\\objects\\RoadObstacles\\RoadWoods\\cave_root_2"),
    CaveRoot(13, "data\\images\\objects\\RoadObstacles\\RoadWoods\\cave_root_3"),
    CaveRoot(14, "data\\images\\objects\\RoadObstacles\\RoadWoods\\cave_root_4"),
    {RoadWoods::kBridgeWoods,
     "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_big",
     "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_woods_big_snow",
     nullptr,
     &ObjectsInfo::BurningRoadBridgeWoods,
     "burning road bridge woods info",
     {&ObjectsInfo::BurningRoadBridgeWoods, "burning road bridge woods info",
      "data\\images\\objects\\RoadObstacles\\RoadWoods\\road_bridge_woods_burning",
      "Objects\\RoadBridgeWoods\\burnParticles_1"}},
};

// Any other variant: burnable woods without pictures.
constexpr WoodsLook kBareWoods = {
    -1, nullptr, nullptr, nullptr, &ObjectsInfo::RoadWoods, "road woods info", kWoodsFire};

// Never fails: an unlisted variant such as 5 gets kBareWoods. The reference is to static data and
// can be kept.
const WoodsLook& WoodsLookOf(int32_t variant)
{
    const auto* look = std::find_if(std::begin(kWoodsLooks), std::end(kWoodsLooks),
                                    [variant](const WoodsLook& l) { return l.variant == variant; });
    return look != std::end(kWoodsLooks) ? *look : kBareWoods;
}

// An empty handle stands for a missing picture, so a null path never reaches NewAnimation.
HandleOf<Animation> PictureOrNone(const char* path)
{
    return path != nullptr ? NewAnimation(path) : HandleOf<Animation>();
}

// Runs the drawing with the renderer's tint alpha scaled by the factor.
template <class Draw> void DrawTinted(Renderer* renderer, float factor, Draw draw)
{
    const Color kept = renderer->tint;
    // Flushing on both sides keeps batched drawing apart: what was queued before goes out with the
    // old tint, and what draw() queues goes out before that tint is restored.
    renderer->Flush();
    renderer->tint = kept.WithAlpha(factor);
    draw();
    renderer->Flush();
    renderer->tint = kept;
}

} // namespace

RoadWoods::RoadWoods(const Handle& screen, ObjectEditor* type)
{
    typeDescriptor = type;
    Init(screen, *type);
}

RoadWoods::~RoadWoods()
{
    burnedImage.Release();
    fireParticles.Release();
}

void RoadWoods::Init(const Handle& screen, const ObjectEditor& type)
{
    const WoodsLook& look = WoodsLookOf(type.Variant);
    mainImage = PictureOrNone(look.image);
    snowOverlay = PictureOrNone(look.snow);
    actionInfo = &(gGame->objectsInfo.*look.row);
    textKey = String(look.textKey);
    // Cave roots skip this block, so they get no burning row, charred picture or flames, and the
    // null strings of kNoFire are never used.
    if (look.fire.row != nullptr) {
        canBurn = true;
        burningInfo = &(gGame->objectsInfo.*look.fire.row);
        burningTextKey = String(look.fire.textKey);
        burnedImage = NewAnimation(look.fire.burned);
        fireParticles = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\tree_fire.pyro"),
                               GameObjectEditor::GetOrCreate(String(look.fire.particles)), false));
    }
    if (type.Variant == kBridgeWoods) {
        // Ignite comes first so that the burnt-out state written after it is the one that stays.
        // It also needs the fire fields set above, which this variant's entry has.
        Ignite();
        burnt = true;
        burnLevel = 1.0f;
    }
    if (fireParticles) {
        GameScreen::Add(screen, fireParticles);
    }
    if (look.shadow != nullptr) {
        AddShadow(screen, look.shadow);
    }
}

void RoadWoods::OnRemove(Handle screen)
{
    // The base takes the shadow off the screen and links quest flowers again; the pits and flames,
    // which it does not handle, follow here.
    ShadowedRoadObstacle::OnRemove(screen);
    // There may be no current level when the woods are removed, and then there are no pits to
    // link.
    if (Level* level = Level::Current()) {
        level->LinkRoadPits();
    }
    if (fireParticles) {
        GameScreen::Remove(screen, fireParticles);
    }
}

void RoadWoods::DoAction()
{
    OrderClearing("axe", true);
}

void RoadWoods::DoBurningAction()
{
    // The row's time is split evenly: a TimeCost of 10 gives 5 for the water and 5 for the axe.
    const float half = 0.5f * actionInfo->TimeCost;
    std::array<WorkStep, 2> steps;
    steps[0].action = String("water");
    steps[0].duration = half;
    steps[1].action = String("axe");
    steps[1].duration = half;
    steps[1].onStart = Delegate(ownIndex, &RoadWoods::OnExtinguishStarted);
    steps[1].onProgress = Delegate(ownIndex, &RoadWoods::OnExtinguishProgress);
    steps[1].onFinish = Delegate(ownIndex, &RoadWoods::OnExtinguishFinished);
    // The callbacks wait for the axe: the job cancels while water is poured.
    lateCancelJob = OrderStandardJob(*this, *actionInfo, steps);
}

void RoadWoods::OnExtinguishStarted(Handle)
{
    // From the axe step on the job is no longer held for a late cancel.
    lateCancelJob.Release();
    burning = false;
    const Level* level = Level::Current();
    if (auto* fire = level != nullptr ? ObjectAs<ForestFireManager>(level->forestFire) : nullptr) {
        // Takes the woods off the forest fire's list, if the level has such a fire, now that
        // burning is false.
        fire->RemoveObject(Handle(ownIndex));
    }
}

void RoadWoods::OnExtinguishProgress(Handle step)
{
    // Must read the step before the next line moves it away. With a quarter of the chopping done,
    // burnLevel is 0.75.
    burnLevel = 1.0f - StepFraction(step);
    OnWorkProgress(std::move(step));
}

void RoadWoods::OnExtinguishFinished(Handle step)
{
    // Set outright, so the end state does not depend on the last progress call having reached
    // exactly 1.
    burnLevel = 0.0f;
    OnCleared(std::move(step));
}

void RoadWoods::UpdateFire(float dt)
{
    if (!canBurn) {
        return;
    }
    // The base updates the burn state first, so the flames follow this frame's values.
    MapObject::UpdateFire(dt);
    if (fireParticles) {
        fireParticles->FollowFire(*this);
    }
}

void RoadWoods::Draw(Renderer* renderer)
{
    // Woods that have burnt out are no longer on fire but still need the charred picture, hence
    // the second test.
    if (IsOnFire() || (canBurn && burnt)) {
        DrawFire(renderer);
    } else {
        RoadObstacle::Draw(renderer);
    }
}

void RoadWoods::DrawFire(Renderer* renderer)
{
    // A blend state is set during the highlight re-draw, where the fire must not be painted a
    // second time.
    if (renderer->GetBlendState() != nullptr) {
        return;
    }
    const float glow = GetGlow();
    // Burnt-out woods that no longer burn show the heap alone. Until then the trunks fade by the
    // square of the glow: 0.5 leaves them at 0.75.
    if (!burnt || burning) {
        DrawTinted(renderer, 1.0f - glow * glow, [&] { RoadObstacle::Draw(renderer); });
    }
    const float intensity = GetFireIntensity();
    if (burnedImage) {
        // While burning, the heap appears in step with the intensity; once burnt it stays opaque,
        // even as the flames die down.
        burnedImage->Draw(renderer, PlacedPosition(),
                          Color::White.WithAlpha(burnt ? 1.0f : intensity));
    }
    if (fireParticles) {
        // Squared, so the flames lag behind the heap: at intensity 0.5 they are drawn at 0.25.
        DrawTinted(renderer, intensity * intensity,
                   [&] { fireParticles->DrawParticles(renderer); });
    }
}

} // namespace Game
