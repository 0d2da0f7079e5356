// The building base: its set-up, its own copy of its placement and its
// per-frame bookkeeping.
#include "buildings/BuildingObject.h"
#include "buildings/BuildingEvents.h"

#include "buildings/BuildPlace.h"
#include "buildings/DruidHut.h"
#include "buildings/FoodFactory.h"
#include "buildings/FoodFactory2.h"
#include "buildings/House.h"
#include "buildings/StoneFactory.h"
#include "buildings/StoneFactory2.h"
#include "buildings/WoodFactory.h"
#include "buildings/WoodFactory2.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Math.h"
#include "gui/MeltingIcon.h"
#include "gui/PopUpWindow.h"
#include "gui/ProgressBar.h"
#include "objects/Animation.h"
#include "objects/GameObjectDepth.h"
#include "objects/ObjectSelection.h"
#include "units/navigation/LevelMap.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kBuildingBurnTime = 10.0f;
// Ice levels per second: a clear building ices over fully in 1 second and takes 20 to lose it all.
// From full ice, 15 seconds pass before the level is down to kFrozenIce and the building counts as
// thawed.
constexpr float kIceGrowth = 1.0f;
constexpr float kIceMelt = 0.05f;
constexpr float kFrozenIce = 0.25f;
constexpr float kHoverFadeRate = 6.0f;
constexpr float kSnowFadeTime = 10.0f;
// The dust stops at nine tenths of a step, ahead of its end.
constexpr float kDustEnd = 0.9f;
constexpr float kBarSnap = 0.5f;
constexpr float kBarLift = 10.0f;
constexpr float kMeltingIconNudge = 4.0f;
constexpr int32_t kWorkBarLayer = 4;
constexpr const char* kBuildingDustDescriptor = "Objects\\BuildDust\\Particles";
constexpr const char16_t* kBuildingBoostName = u"Ускорение производства";

HandleOf<ParticlesObject> NewBuildingEffect(const String& path, const String& descriptor,
                                            bool registers, const WString& label = WString())
{
    return HandleOf<ParticlesObject>(
        NewParticlesObject(path, GameObjectEditor::GetOrCreate(descriptor), registers, label));
}

// Half a size to whole points: the floor, or the ceiling past a half.
float HalfRounded(float size)
{
    const float half = size / 2.0f;
    const float floor = Math::Floor(half);
    return half - floor > 0.5f ? floor + 1.0f : floor;
}

// In front of the building: its depth key, both heights and 1.
void PutInFrontOf(const BuildingObject& building, ParticlesObject& effect)
{
    if (effect.typeDescriptor != nullptr) {
        effect.typeDescriptor->Depth = building.DepthKey() + building.h + effect.h + 1.0f;
    }
}

} // namespace

BuildingObject::BuildingObject()
{
    isBuilding = true;
    smokeEffects.SetGrowBy(16);
    fireEffects.SetGrowBy(16);
    canBurn = true;
}

// Defined here, where the classes that the header only declares are complete.
BuildingObject::~BuildingObject() = default;

// Must run once the most derived class is under construction, not from this class's constructor:
// KindName relies on dynamic_cast, which there would see only a BuildingObject and give
// "Building". The descriptor paths made from that name would then be wrong.
void BuildingObject::InitBuilding()
{
    buildProgress = 0.0f;
    demolishing = false;
    demolishable = selectable = hoverHighlight = true;
    busyIcon = NewAnimation(kBusyIconPath);
    workBar = New<ProgressBar>(0.0f, String("data\\images\\gui\\progress_bar\\work_progress_bar\\"),
                               false);
    workBar->layer = kWorkBarLayer;
    buildDust = NewBuildingEffect(String("data\\particles\\build_dust.pyro"),
                                  String(kBuildingDustDescriptor), true);
    upgradeEffect = NewBuildingEffect(String("data\\particles\\upgrade_completed.pyro"),
                                      String("Objects\\UpgradeCompleted\\Particles"), false);
    upgradeSound =
        ResourceRef<SoundSample>(Resources::GetSound(String("building_upgrade_completed")));
    selectionRing->big = true;
    extraFade = hoverFade = builtFade = snowFade = 0.0f;
    readyRing = true;
    // Stays null until OnAdd finds a descriptor to share, which is how OnRemove knows whether
    // there is one to put back.
    sharedEditor = nullptr;
    iceLook = NewAnimation("data\\images\\objects\\buildings\\woodfactory1\\ice");
    for (int32_t i = 0; i < 3; ++i) {
        // The descriptors count from 1 while the array counts from 0, so they end in IceWater1 to
        // IceWater3.
        iceWaterEffects[i] = NewBuildingEffect(
            String("data\\particles\\river_1.pyro"),
            String("Objects\\BuildDust\\IceWater") + String::FromInt(i + 1, 0), true);
    }
    iceLevel = 0.0f;
    meltingIcon = New<MeltingIcon>();
    burnTime = kBuildingBurnTime;
    const String kind = KindName();
    boostEffect = NewBuildingEffect(String("data\\particles\\bonus_work_buildings.pyro"),
                                    String("Objects\\") + kind + String("\\BoostParticles"), true,
                                    WString(kBuildingBoostName));
    // The fire effects are built from the metadata record, so a building without one gets none,
    // even if it can burn.
    if (buildingFields && canBurn) {
        CreateFireEffects(kind);
    }
}

// Makes one effect for each particle item of the record, smoke first. The first smoke item of a
// House with kind number 2 gets the descriptor "Objects\\House2\\burnSmokeParticles_0". The arrays
// are added to and not cleared, so a second call would double the effects.
void BuildingObject::CreateFireEffects(const String& kind)
{
    MetadataNative::BuildingFields& record = *buildingFields->record;
    const String prefix = String("Objects\\") + kind;
    const struct {
        MetadataNative::MetaList<MetadataNative::ParticlesItem>* items;
        const char* name;
        Array<HandleOf<ParticlesObject>>* effects;
    } lists[] = {{&record.SmokeParticles, "\\burnSmokeParticles_", &smokeEffects},
                 {&record.FireParticles, "\\burnFireParticles_", &fireEffects}};
    for (const auto& list : lists) {
        for (int32_t i = 0; i < list.items->Count(); ++i) {
            const MetadataNative::ParticlesItem& item = *list.items->At(i);
            HandleOf<ParticlesObject> effect = NewBuildingEffect(
                item.Path + String(".pyro"), prefix + String(list.name) + String::FromInt(i, 0),
                false, WString(item.Name));
            list.effects->Add(effect);
            // With a level running, the effects join it at once and don't wait for OnAdd. That is
            // why RemoveFireEffects can be called apart from OnRemove.
            if (gGame != nullptr && gGame->currentLevel) {
                GameScreen::Add(gGame->currentLevel, effect);
            }
        }
    }
}

// The name becomes part of descriptor paths in InitBuilding and CreateFireEffects, so changing one
// here changes which descriptors are looked up.
String BuildingObject::KindName() const
{
    // Houses are told apart by kindNumber, so it must be set before InitBuilding asks for the
    // name.
    if (dynamic_cast<const House*>(this) != nullptr) {
        return String("House") + String::FromInt(kindNumber, 0);
    }
    const struct {
        bool matches;
        const char* name;
    } kinds[] = {{dynamic_cast<const WoodFactory*>(this) != nullptr, "WoodFactory1"},
                 {dynamic_cast<const WoodFactory2*>(this) != nullptr, "WoodFactory2"},
                 {dynamic_cast<const FoodFactory*>(this) != nullptr, "FoodFactory"},
                 {dynamic_cast<const FoodFactory2*>(this) != nullptr, "FoodFactory2"},
                 {dynamic_cast<const StoneFactory*>(this) != nullptr, "StoneFactory"},
                 {dynamic_cast<const StoneFactory2*>(this) != nullptr, "StoneFactory2"},
                 {dynamic_cast<const DruidHut*>(this) != nullptr, "DruidHut"}};
    // The first match wins, so a class derived from a listed one takes that name unless its own
    // entry stands earlier.
    for (const auto& kind : kinds) {
        if (kind.matches) {
            return String(kind.name);
        }
    }
    return String("Building");
}

void BuildingObject::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    hoverHighlight = selectable = true;
    // Swaps the shared descriptor for the building's own copy, so that changes made through
    // instanceDescriptor stay with this building. The original is kept in sharedEditor for
    // OnRemove.
    if (instanceDescriptor != nullptr) {
        sharedEditor = instanceDescriptor;
        editorCopy = *sharedEditor;
        instanceDescriptor = &editorCopy;
    }
    placementEditor = sharedEditor;
    // The same three children are taken off in OnRemove; keep the two lists alike.
    for (const Handle& child : {Handle(workBar), Handle(meltingIcon), Handle(upgradeEffect)}) {
        GameScreen::Add(screen, child);
    }
}

void BuildingObject::OnRemove(Handle screen)
{
    // The shared descriptor goes back before the base class runs, so the base removes the building
    // with the descriptor it was added with. A later OnAdd then copies from the original again,
    // not from the old copy.
    if (sharedEditor != nullptr) {
        instanceDescriptor = sharedEditor;
    }
    MapObject::OnRemove(screen);
    // Follows the base class's removal, so the grid is refreshed after the building has been taken
    // off.
    RefreshLevelWalkGrid();
    for (const Handle& child : {Handle(workBar), Handle(meltingIcon), Handle(upgradeEffect)}) {
        GameScreen::Remove(screen, child);
    }
    RemoveFireEffects(screen);
}

// Takes the effects off the screen only; the arrays go on holding them.
void BuildingObject::RemoveFireEffects(Handle screen)
{
    for (const Array<HandleOf<ParticlesObject>>* effects : {&smokeEffects, &fireEffects}) {
        for (const HandleOf<ParticlesObject>& effect : *effects) {
            GameScreen::Remove(screen, effect);
        }
    }
}

// A missing descriptor counts as 0, 0 on either side. A building at 10, 20 on a place at 300, 400
// gives 310, 420.
FloatPoint BuildingObject::PlacementPoint(const GameObjectEditor* editor) const
{
    FloatPoint point;
    if (editor != nullptr) {
        point = {static_cast<float>(editor->X), static_cast<float>(editor->Y)};
    }
    if (const GameObject* place = ObjectOf(buildPlace);
        place != nullptr && place->instanceDescriptor != nullptr) {
        point.x += static_cast<float>(place->instanceDescriptor->X);
        point.y += static_cast<float>(place->instanceDescriptor->Y);
    }
    return point;
}

void BuildingObject::UpdateBounds()
{
    FloatPoint at;
    if (instanceDescriptor != nullptr) {
        at = {static_cast<float>(instanceDescriptor->X), static_cast<float>(instanceDescriptor->Y)};
    }
    // Only a building on a build place goes through ScreenToMap; one without keeps its
    // descriptor's coordinates as they are. Without a current level the plain sum stands.
    if (buildPlace) {
        at = PlacementPoint(instanceDescriptor);
        if (Level* level = Level::Current()) {
            at = level->ScreenToMap(Handle(ownIndex), at);
        }
    }
    x = at.x;
    y = at.y;
    const HandleOf<Animation> image =
        buildingFields ? buildingFields->GetImage() : HandleOf<Animation>();
    // Without a picture the earlier width and height stay, while the position is still updated.
    if (image && image->sprite) {
        w = image->sprite->bounds.width;
        h = image->sprite->bounds.height;
    }
}

// The casts drop any fraction towards zero.
IntPoint BuildingObject::PlacementPoint() const
{
    const FloatPoint at = PlacementPoint(instanceDescriptor);
    return {static_cast<int32_t>(at.x), static_cast<int32_t>(at.y)};
}

// Starts from the descriptors' placement and not from x and y, which UpdateBounds may have passed
// through ScreenToMap. A kind without enter points uses the placement itself.
IntPoint BuildingObject::GetEnterPoint() const
{
    IntPoint point = PlacementPoint();
    if (typeDescriptor != nullptr && typeDescriptor->EnterPoints.Count() > 0) {
        point.x += typeDescriptor->EnterPoints.At(0).X;
        point.y += typeDescriptor->EnterPoints.At(0).Y;
    }
    return point;
}

bool BuildingObject::HasUpgradeRow() const
{
    const ObjectInfo* next = upgradeInfo;
    return next != nullptr && (next->WoodCost != 0 || next->StoneCost != 0 ||
                               next->SilverCost != 0 || next->FoodCost != 0);
}

bool BuildingObject::CanAffordNextRow() const
{
    const Level* level = Level::Current();
    // HasUpgradeRow comes first, so CanAfford is never asked about a null row. Without a level the
    // answer is false.
    return HasUpgradeRow() && level != nullptr && level->CanAfford(upgradeInfo, kBuildCost);
}

// The value steers the dust, the work bar and the repair drawing; anything from 0 up counts as a
// step under way.
void BuildingObject::OnWorkProgress(Handle step)
{
    workProgress = StepFraction(step);
}

bool BuildingObject::IsFrozen() const
{
    // The ice keeps the building frozen for a while after the frozen flag is cleared, until it has
    // melted to 0.25.
    return frozen || iceLevel > kFrozenIce;
}

// Call it once for each break: every call puts another "broken " before the key, so "hut" becomes
// "broken hut" and then "broken broken hut".
void BuildingObject::SetBroken()
{
    broken = true;
    textKey = String("broken ") + textKey;
}

bool BuildingObject::IsBurntOut() const
{
    return burnt && !IsOnFire();
}

void BuildingObject::Update(float dt)
{
    clock += dt;
    // Read before UpdateFrost moves the ice, so selectable and demolishable follow the level left
    // by the previous update.
    const bool icy = IsFrozen();
    selectable = !icy;
    const Level* level = Level::Current();
    // The level's main building can't be demolished, whatever its state. Without a level no
    // building counts as the main one.
    const bool main = level != nullptr && level->mainBuilding.Index() == ownIndex;
    demolishable = !icy && !IsOnFire() && !main;
    UpdateFrost(dt);
    MapObject::Update(dt);
    UpdateFades(dt);
    if (!broken && buildingFields) {
        // The site flag's animation time is moved on here, and stands still while the building is
        // broken.
        buildingFields->GetNullPhaseFlag()->elapsed += dt;
    }
    PlaceInfoIcons();
    PlaceMeltingIcon(dt);
    PlaceDust();
    // Done after the base class's update, so a step under way has the last word on the hover
    // highlight and the selection ring.
    if (workProgress >= 0.0f) {
        hoverHighlight = false;
        selectionRing->suppressed = true;
    }
    UpdateWorkBar();
    // The notice is dropped only when it is closed and fully faded, so it isn't cut off while
    // still fading out.
    if (ruinsPopUp && !ruinsPopUp->open && ruinsPopUp->fade <= 0.0f) {
        DropCannotRepairPopUp();
    }
}

// Must run before PlaceMeltingIcon, which shows the new ice level. With a dt of 0.1 a frozen
// building gains 0.1 and a thawing one loses 0.005.
void BuildingObject::UpdateFrost(float dt)
{
    iceLevel = std::clamp(iceLevel + (frozen ? kIceGrowth * dt : -kIceMelt * dt), 0.0f, 1.0f);
    // Melting covers only the stretch from the end of the frost down to 0.25. Below that the icon
    // goes and the water stops, though the ice itself goes on fading to 0.
    const bool melting = !frozen && iceLevel > kFrozenIce;
    if (melting) {
        meltingIcon->Appear(-1.0f);
    } else {
        meltingIcon->Disappear(-1.0f);
    }
    for (const HandleOf<ParticlesObject>& water : iceWaterEffects) {
        if (melting) {
            water->Start(0.0f);
        } else {
            water->Stop();
        }
    }
}

// Each fade moves by a step either way and is held to 0..1, so a change of state halfway turns it
// back from where it stands. A full hover fade takes a sixth of a second, the built fade 1 second
// and the snow 10.
void BuildingObject::UpdateFades(float dt)
{
    hoverFade =
        std::clamp(hoverFade + (isHovered ? kHoverFadeRate : -kHoverFadeRate) * dt, 0.0f, 1.0f);
    // A finished building isn't settled until its dust has stopped playing.
    const bool settled = buildProgress == 1.0f && !buildDust->playing;
    builtFade = std::clamp(builtFade + (settled ? dt : -dt), 0.0f, 1.0f);
    // Snow gathers only on a complete building free of frost; while it is unfinished or iced the
    // snow fades at the same pace.
    const bool snows = buildProgress == 1.0f && !frozen && iceLevel <= kFrozenIce;
    const float snowStep = dt / kSnowFadeTime;
    snowFade = std::clamp(snowFade + (snows ? snowStep : -snowStep), 0.0f, 1.0f);
}

FloatPoint BuildingObject::IconCentre() const
{
    const GameObject* place = ObjectOf(buildPlace);
    // An unfinished or broken building centres its icons on the build place's hot spot, if it has
    // a place; a whole one uses its own.
    const GameObject& owner = place != nullptr && (buildProgress < 1.0f || broken)
                                  ? *place
                                  : static_cast<const GameObject&>(*this);
    const FloatPoint spot = owner.GetHotSpot();
    return {owner.x + spot.x, owner.y + spot.y};
}

void BuildingObject::PlaceInfoIcons()
{
    const FloatPoint centre = IconCentre();
    for (InfoIcon* icon : {acceptTick.Get(), refusalCross.Get()}) {
        if (icon == nullptr || !icon->image || !icon->image->sprite) {
            continue;
        }
        const FloatRect& bounds = icon->image->sprite->bounds;
        // The picture may start off its origin, so bounds.x is taken away too. With a centre of
        // 200, a width of 40 and a bounds.x of 3, the icon goes to 177 and its picture covers 180
        // to 220.
        icon->x = centre.x - (bounds.width / 2.0f + bounds.x);
        icon->y = centre.y - (bounds.height / 2.0f + bounds.y);
        icon->SyncAttachedDepth(Handle(ownIndex), 1.0f);
    }
}

void BuildingObject::PlaceMeltingIcon(float dt)
{
    MeltingIcon& icon = *meltingIcon;
    icon.SyncAttachedDepth(Handle(ownIndex), 1.0f);
    icon.Update(dt);
    // The icon shows the share melted. It runs from 0 at full ice to 0.75 at the level where
    // UpdateFrost sends the icon away.
    icon.meltLevel = 1.0f - iceLevel;
    if (!buildingFields || !icon.image || !icon.image->sprite) {
        return;
    }
    const IntPoint shield = buildingFields->record->ResourcesShieldOffset;
    const FloatRect& bounds = icon.image->sprite->bounds;
    const FloatPoint spot = GetHotSpot();
    icon.x = x + spot.x - static_cast<float>(shield.x) - bounds.width / 2.0f - bounds.x +
             kMeltingIconNudge;
    // The whole height is taken off, not half as for the width, so the picture's bottom edge rests
    // on the point.
    icon.y = y + spot.y - static_cast<float>(shield.y) - bounds.height - bounds.y;
}

// The dust sits over the middle of the build place, or of the building when it has none. The boost
// effect sits over the building itself and is only placed here, not started or stopped.
void BuildingObject::PlaceDust()
{
    const GameObject* place = ObjectOf(buildPlace);
    const GameObject& under = place != nullptr ? *place : static_cast<const GameObject&>(*this);
    const FloatPoint centre{under.x + under.w / 2.0f, under.y + under.h / 2.0f};
    buildDust->anchor = centre;
    // Dust rises only for work on an unfinished or broken building, not for other steps of a whole
    // one. At exactly 0 it hasn't begun yet.
    const bool working =
        (buildProgress < 1.0f || broken) && workProgress > 0.0f && workProgress < kDustEnd;
    if (working) {
        buildDust->Start(0.0f);
    } else {
        buildDust->Stop();
    }
    PutInFrontOf(*this, *buildDust);
    boostEffect->anchor = {x + w / 2.0f, y + h / 2.0f};
    PutInFrontOf(*this, *boostEffect);
}

void BuildingObject::UpdateWorkBar()
{
    ProgressBar& bar = *workBar;
    // The value -1 marks that there is no step. A bar at least half full then jumps to its end, so
    // one left at 0.97 reads 1; a lower one keeps its value.
    if (workProgress != -1.0f) {
        bar.SetValue(workProgress);
    } else if (bar.value >= kBarSnap) {
        bar.SetValue(1.0f);
    }
    const FloatRect place = WorkBarRect();
    bar.SetPosition({place.x, place.y});
    // Hidden at -1 and at 0, so the bar appears only once a step has made some progress.
    bar.visible = workProgress > 0.0f && !IsOnFire() && !burnt;
}

FloatRect BuildingObject::WorkBarRect() const
{
    const ProgressBar& bar = *workBar;
    const FloatPoint spot = GetHotSpot();
    // The bar's middle lies about 10 points above the building's top. Whole halves keep the offset
    // free of fractions that come from the bar's size: a width of 61 takes off 30, not 30.5.
    return {x + spot.x - HalfRounded(bar.w), y - kBarLift - HalfRounded(bar.h), bar.w, bar.h};
}

bool IsBuildingObject(const Handle& object)
{
    return ObjectAs<BuildingObject>(object) != nullptr;
}

} // namespace Game
