// The bridge's set-up from the catalogue, its frame and its looks.
#include "buildings/Bridge.h"

#include "buildings/BridgeCatalogue.h"
#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "metadata/wrappers/LightSource.h"
#include "objects/ObjectSelection.h"

#include <algorithm>

namespace Game {

namespace {

constexpr const char* kBridgeDustEffect = "data\\particles\\build_dust_small.pyro";
constexpr const char* kBridgeFireEffect = "data\\particles\\tree_fire.pyro";

// An empty path gives an empty handle, which DrawBridgeLook passes over, so kinds without a
// certain picture need no case of their own.
HandleOf<Animation> NewBridgeLook(const String& path, bool mirrored)
{
    if (path.IsEmpty()) {
        return HandleOf<Animation>();
    }
    HandleOf<Animation> look = New<Animation>();
    look->Load(path, mirrored);
    return look;
}

// The descriptor, not the effect file, decides whether there is an effect: an empty one gives an
// empty handle, and users must test for it.
HandleOf<ParticlesObject> NewBridgeEffect(const char* effect, const String& descriptor,
                                          bool registers)
{
    if (descriptor.IsEmpty()) {
        return HandleOf<ParticlesObject>();
    }
    return HandleOf<ParticlesObject>(
        NewParticlesObject(String(effect), GameObjectEditor::GetOrCreate(descriptor), registers));
}

void DrawBridgeLook(Renderer* renderer, const HandleOf<Animation>& look, const FloatPoint& at,
                    float opacity)
{
    if (look) {
        look->Draw(renderer, at, Color::White.WithAlpha(opacity));
    }
}

} // namespace

Bridge::Bridge(ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

// A null type counts as kind 0, which gets the first family and the catalogue's fallback pictures.
// CreateLooks has to run before TakeFamily, which makes the stair ring only if the stair settings
// are there. The piece is first set up as broken; the two blocks below then override that.
void Bridge::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    const int32_t kind = type != nullptr ? type->Variant : 0;
    const BridgeFamily& family = BridgeFamilyOf(kind);
    CreateLooks(BridgeLookOf(kind), family);
    busyIcon = NewAnimation("data\\images\\gui\\icons\\builds_load");
    roadObstacle = true;
    repairLevel = 0.0f;
    TakeFamily(family);
    // An intact piece starts in the state of a finished repair: nothing to click, cells open,
    // level 1. Its goal link, just set by TakeFamily, is dropped again. A piece without a
    // placement counts as broken.
    if (instance != nullptr && !instance->Broken) {
        selectable = hoverHighlight = acceptsTouch = false;
        workProgress = -1.0f;
        SetPassable(true);
        repairLevel = 1.0f;
        goalLink.Release();
    }
    // Decor is handled last, so it holds for broken and intact pieces alike. A broken one keeps
    // level 0 and thus its broken look, but is no road obstacle and has no goal link.
    if (instance != nullptr && instance->Decor) {
        selectable = hoverHighlight = acceptsTouch = false;
        workProgress = -1.0f;
        roadObstacle = false;
        goalLink.Release();
    }
    lightLevel = 0.0f;
}

void Bridge::CreateLooks(const BridgeLook& look, const BridgeFamily& family)
{
    repairedLook = NewBridgeLook(look.repaired, look.mirrored);
    brokenLook = NewBridgeLook(look.broken, look.mirrored);
    snowLook = NewBridgeLook(look.snow, false);
    buildDust = NewBridgeEffect(kBridgeDustEffect, look.dust, true);
    MetadataNative::ObjectsFields& records = MetadataNative::Metadata::Instance()->Objects;
    if (look.bridgeSettings != nullptr) {
        // The catalogue names a settings row by a pointer to member, which is resolved here
        // against the loaded metadata.
        bridgeSettings = New<Metadata::Bridge>(&(records.Bridges.*look.bridgeSettings));
    }
    if (look.stairSettings != nullptr) {
        stairSettings = New<Metadata::StairSettings>(&(records.OtherSettings.*look.stairSettings));
    }
    // Fire needs both the kind's look and its family to allow it. Stair 37, for example, belongs
    // to a family with a burning row, but its look is not burnable, so it stops here without
    // canBurn being set.
    if (!look.burnable || family.burningRow == nullptr) {
        return;
    }
    canBurn = true;
    burningInfo = &(gGame->objectsInfo.*family.burningRow);
    burningTextKey = String(family.burningTextKey);
    burningRepairedLook = NewBridgeLook(look.burningRepaired, false);
    burningBrokenLook = NewBridgeLook(look.burningBroken, false);
    firstFire = NewBridgeEffect(kBridgeFireEffect, look.firstFire, false);
    secondFire = NewBridgeEffect(kBridgeFireEffect, look.secondFire, false);
}

// The ship place has no goal, so its goalLink and goalBound are left alone. Stairs do not take
// bigRing either; their extra ring copies its size from the own ring in FollowOwnRing.
void Bridge::TakeFamily(const BridgeFamily& family)
{
    actionInfo = &(gGame->objectsInfo.*family.costRow);
    textKey = String(family.textKey);
    if (family.goal != kNoBridgeGoal) {
        goalLink = LevelGoal(family.goal);
        goalBound = true;
    }
    if (!family.stair) {
        selectionRing->big = family.bigRing;
    } else if (stairSettings) {
        // The stair kinds without settings have nowhere to put a second ring.
        stairRing = New<ObjectSelection>();
        stairRing->owner = Handle(ownIndex);
    }
}

// The cell set is chosen before the walk grid is worked out again, so that the grid is built from
// the new set.
void Bridge::SetPassable(bool passable)
{
    outlineIndex = passable ? 1 : 0;
    RefreshLevelWalkGrid();
    roadObstacle = !passable;
}

void Bridge::Unlink()
{
    MapObject::Unlink();
    if (stairRing) {
        stairRing->owner.Release();
    }
}

void Bridge::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    ForEachChild([](const Handle& owner, const Handle& child) { GameScreen::Add(owner, child); });
}

void Bridge::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    ForEachChild(&GameScreen::Remove);
}

// Adding and removing share this walk, so that what OnAdd puts in is what OnRemove takes out. The
// owners are the game's current screen and level, not the handle those methods receive. A new
// child belongs here, with a test for an empty handle.
void Bridge::ForEachChild(void (*action)(const Handle& owner, const Handle& child))
{
    if (stairRing) {
        action(gGame->currentScreen, stairRing);
    }
    for (const HandleOf<ParticlesObject>& fire : {firstFire, secondFire}) {
        if (fire) {
            action(gGame->currentLevel, fire);
        }
    }
}

void Bridge::Update(float dt)
{
    MapObject::Update(dt);
    if (stairRing) {
        FollowOwnRing();
    }
    // The lights wait for the dust to end; a kind without dust counts as done. The level moves by
    // dt and is held within 0 to 1, so a full fade takes a dt total of 1 in either direction.
    const bool dustDone = !buildDust || !buildDust->playing;
    const bool lit = repairLevel == 1.0f && dustDone;
    lightLevel = std::clamp(lightLevel + (lit ? dt : -dt), 0.0f, 1.0f);
}

// Call it only with a stair ring. The settings need no test here, because TakeFamily makes the
// ring only when they exist. The state is copied on each update, so a change made directly to the
// stair ring does not last.
void Bridge::FollowOwnRing()
{
    const bool overlap = typeDescriptor != nullptr && typeDescriptor->SelectionOverlap;
    stairRing->SyncAttachedDepth(Handle(ownIndex), overlap ? 1.0f : -1.0f);
    const ObjectSelection& own = *selectionRing;
    ObjectSelection& ring = *stairRing;
    ring.hoverGlow = own.hoverGlow;
    ring.suppressed = own.suppressed;
    ring.ringColour = own.ringColour;
    ring.ringTime = own.ringTime;
    ring.glow = own.glow;
    ring.big = own.big;
    ring.colourFades = own.colourFades;
    const IntPoint offset = stairSettings->record->SelectionOffset;
    ring.ringOffset = {static_cast<float>(offset.x), static_cast<float>(offset.y)};
}

// The placement's coordinates win over the object's own. Bounds and drawing both go through here,
// which keeps them in the same spot.
FloatPoint Bridge::PlacedPosition() const
{
    if (instanceDescriptor == nullptr) {
        return {x, y};
    }
    return {static_cast<float>(instanceDescriptor->X), static_cast<float>(instanceDescriptor->Y)};
}

void Bridge::UpdateBounds()
{
    FitToSprite(PlacedPosition(), repairedLook.Get());
}

// At level 0.25 and fade 1 the broken look is drawn at 0.75 and the repaired one at 0.25. Snow
// goes last, over the repaired look and at its opacity, so it comes in with the repair.
void Bridge::DrawBody(Renderer* renderer, float fade)
{
    const FloatPoint at = PlacedPosition();
    if (repairLevel != 1.0f) {
        DrawBridgeLook(renderer, brokenLook, at, (1.0f - repairLevel) * fade);
    }
    DrawBridgeLook(renderer, repairedLook, at, repairLevel * fade);
    if (instanceDescriptor != nullptr && instanceDescriptor->Snow) {
        DrawBridgeLook(renderer, snowLook, at, repairLevel * fade);
    }
}

void Bridge::Draw(Renderer* renderer)
{
    if (IsOnFire()) {
        DrawFire(renderer);
    } else if (!burnt) {
        DrawBody(renderer, 1.0f);
    } else {
        DrawBurnt(renderer);
    }
}

void Bridge::DrawBurnt(Renderer* renderer)
{
    // A fully repaired piece that has burnt fades by the job's progress instead of its level. The
    // idle value of -1 clamps to 0 and shows the burnt look alone; progress 0.4 gives 0.6 burnt
    // and 0.4 repaired.
    const float t = repairLevel != 1.0f ? repairLevel : std::clamp(workProgress, 0.0f, 1.0f);
    const FloatPoint at = PlacedPosition();
    DrawBridgeLook(renderer, repairLevel < 1.0f ? burningBrokenLook : burningRepairedLook, at,
                   1.0f - t);
    DrawBridgeLook(renderer, repairedLook, at, t);
}

void Bridge::DrawFire(Renderer* renderer)
{
    if (renderer->GetBlendState() != nullptr) {
        return;
    }
    const float glow = GetGlow();
    if (!burnt) {
        DrawBody(renderer, 1.0f - glow);
    }
    // Only a level of exactly 0 picks the broken burning look here, whereas DrawBurnt picks it for
    // everything below 1.
    DrawBridgeLook(renderer, repairLevel == 0.0f ? burningBrokenLook : burningRepairedLook,
                   PlacedPosition(), burnt ? 1.0f : glow);
    DrawFireEffects(renderer);
}

void Bridge::DrawFireEffects(Renderer* renderer)
{
    const float intensity = GetFireIntensity();
    const Color kept = renderer->tint;
    renderer->Flush();
    renderer->tint = kept.WithAlpha(intensity * intensity);
    // The second fire is drawn first, so the first one lies on top. Both are drawn between the
    // flushes, while the tint carries the squared intensity.
    for (const HandleOf<ParticlesObject>& fire : {secondFire, firstFire}) {
        if (fire) {
            fire->DrawParticles(renderer);
        }
    }
    renderer->Flush();
    renderer->tint = kept;
}

void Bridge::DrawLight(Renderer* renderer)
{
    MapObject::DrawLight(renderer);
    // Only kinds with bridge settings have lights, and these go dark at once when the repair level
    // leaves 1.
    if (!bridgeSettings || repairLevel != 1.0f) {
        return;
    }
    const FloatPoint at = PlacedPosition();
    for (int32_t i = 0; i < bridgeSettings->record->LightSources.Count(); ++i) {
        const HandleOf<Metadata::LightSource> source = bridgeSettings->GetLightSource(i);
        const MetadataNative::MetaColor& tone = *source->GetColor()->record;
        // The fade level becomes the alpha byte, cut to a whole number: 0.5 gives 127.
        const Color colour{static_cast<uint8_t>(tone.R), static_cast<uint8_t>(tone.G),
                           static_cast<uint8_t>(tone.B), static_cast<uint8_t>(lightLevel * 255.0f)};
        source->GetLight()->Draw(renderer, at, colour);
    }
}

} // namespace Game
