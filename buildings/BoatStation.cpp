// The station's kinds, set-up, repair and looks; its fire is in
// BoatStationFire.cpp.
#include "buildings/BoatStation.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "hud/ArrowIcon.h"
#include "hud/GoalItem.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Game {

namespace {

constexpr float kStationSnowSettleTime = 10.0f;

// Under "data\images\objects\buildings\"; a list ends at its first null.
struct BoatStationKind {
    int32_t variant;
    bool air;
    // Layers of one picture, drawn in this order, so a later one covers an earlier one.
    std::array<const char*, 3> broken;
    const char* repaired;
    const char* snow;
    const char* snowBroken;
    // Air station (11) facing south-east borrows the south-west snow.
    bool snowMirrored;
    const char* wall;
    const char* burningRepaired;
    std::array<const char*, 3> burningBroken;
    // A kind fills either this or the burningBroken list; DrawBurnt draws both, and the missing
    // one shows nothing.
    const char* burningBrokenSingle;
    // This name and the dust's go to GameObjectEditor::GetOrCreate as they stand, without the
    // image folder in front.
    const char* fire;
    const char* dust;
};

// Searched by variant, not by position: variant 10 is the fourth row. The row for variant 1 must
// stay, because Init dereferences the fallback lookup without a check.
constexpr BoatStationKind kBoatStationKinds[] = {
    {0,
     false,
     {"boatStation\\sw\\broken_station", "boatStation\\sw\\boat_0", nullptr},
     "boatStation\\sw\\ready_station",
     "boatStation\\sw\\snow",
     "boatStation\\sw\\snow_broken_0",
     false,
     nullptr,
     "boatStation\\sw\\ready_station_burn",
     {"boatStation\\sw\\broken_station_burn", "boatStation\\sw\\boat_0", nullptr},
     nullptr,
     "Objects\\BoatStation\\sw\\burnParticles_0",
     "Objects\\BoatStation_sw_0\\dust"},
    {1,
     false,
     {"boatStation\\sw\\broken_station", "boatStation\\sw\\boat_1", "boatStation\\sw\\fence"},
     "boatStation\\sw\\ready_station",
     "boatStation\\sw\\snow",
     "boatStation\\sw\\snow_broken_1",
     false,
     nullptr,
     "boatStation\\sw\\ready_station_burn",
     {"boatStation\\sw\\broken_station_burn", "boatStation\\sw\\boat_1_burn",
      "boatStation\\sw\\fence_burn"},
     nullptr,
     "Objects\\BoatStation\\sw2\\burnParticles_0",
     "Objects\\BoatStation_sw_1\\dust"},
    {2,
     false,
     {"boatStation\\se\\broken_station", "boatStation\\se\\boat_0", nullptr},
     "boatStation\\se\\ready_station",
     "boatStation\\se\\snow",
     "boatStation\\se\\snow_broken",
     false,
     nullptr,
     "boatStation\\se\\ready_station_burn",
     {"boatStation\\se\\broken_station_burn", "boatStation\\se\\boat_0_burn", nullptr},
     nullptr,
     "Objects\\BoatStation\\se\\burnParticles_0",
     "Objects\\BoatStation_se_0\\dust"},
    {10,
     true,
     {"airStation\\sw\\air_station_broken", nullptr, nullptr},
     "airStation\\sw\\air_station",
     "airStation\\sw\\snow",
     "airStation\\sw\\snow_broken",
     false,
     "airStation\\sw\\air_station_wall",
     "airStation\\sw\\burning_air_station",
     {nullptr, nullptr, nullptr},
     "airStation\\sw\\burning_air_station_broken",
     "Objects\\BurningAirstation\\sw0\\burnParticles_0",
     "Objects\\AirStation_sw_0\\dust"},
    {11,
     true,
     {"airStation\\se\\air_station_broken", nullptr, nullptr},
     "airStation\\se\\air_station",
     "airStation\\sw\\snow",
     "airStation\\sw\\snow_broken",
     true,
     "airStation\\sw\\air_station_wall",
     "airStation\\se\\burning_air_station",
     {nullptr, nullptr, nullptr},
     "airStation\\se\\burning_air_station_broken",
     "Objects\\BurningAirstation\\se0\\burnParticles_0",
     "Objects\\AirStation_se_0\\dust"},
};

// The look of any other variant; it cannot burn.
constexpr int32_t kBoatStationFallbackVariant = 1;

// The rows are pointers to members, so the tables can be constants; Init applies them to the
// running game's objectsInfo.
struct BoatStationFamily {
    ObjectInfo ObjectsInfo::*row;
    const char* textKey;
    ObjectInfo ObjectsInfo::*burningRow;
    const char* burningTextKey;
    int32_t goal;
};

constexpr BoatStationFamily kBoatStationFamily = {&ObjectsInfo::BoatStation, "boat station info",
                                                  &ObjectsInfo::BurningBoatStation,
                                                  "burning boat station info", 77};
constexpr BoatStationFamily kAirStationFamily = {&ObjectsInfo::AirStation, "air station info",
                                                 &ObjectsInfo::BurningAirStation,
                                                 "burning air station info", 84};

// Returns null for a variant without a row, such as 5; Init uses that null to tell an unknown kind
// from a listed one.
const BoatStationKind* BoatStationKindOf(int32_t variant)
{
    const auto* kind =
        std::find_if(std::begin(kBoatStationKinds), std::end(kBoatStationKinds),
                     [variant](const BoatStationKind& k) { return k.variant == variant; });
    return kind != std::end(kBoatStationKinds) ? kind : nullptr;
}

// A null name gives an empty handle, which DrawLook skips, so a kind can leave out a look.
HandleOf<Animation> NewStationLook(const char* name, bool mirrored = false)
{
    if (name == nullptr) {
        return HandleOf<Animation>();
    }
    HandleOf<Animation> look = New<Animation>();
    look->Load(String("data\\images\\objects\\buildings\\") + String(name), mirrored);
    return look;
}

void AddStationLooks(Array<HandleOf<Animation>>& looks, const std::array<const char*, 3>& names)
{
    for (const char* name : names) {
        if (name != nullptr) {
            looks.Add(NewStationLook(name));
        }
    }
}

} // namespace

BoatStation::BoatStation(ObjectEditor* type)
{
    Init(type);
}

// Picks the table row by the type's variant. Without a type, variant 1 counts as a known kind, so
// the station can burn. With an unlisted variant, such as 5, the station takes the looks of
// variant 1, but known stays null and the burning row, burning looks and fire effect are not set.
// The station starts broken, with repairLevel 0, and blocks the road until OnRepairDone.
void BoatStation::Init(ObjectEditor* type)
{
    const int32_t variant = type != nullptr ? type->Variant : kBoatStationFallbackVariant;
    const BoatStationKind* known = BoatStationKindOf(variant);
    const BoatStationKind& kind =
        known != nullptr ? *known : *BoatStationKindOf(kBoatStationFallbackVariant);
    const BoatStationFamily& family = kind.air ? kAirStationFamily : kBoatStationFamily;
    actionInfo = &(gGame->objectsInfo.*family.row);
    textKey = String(family.textKey);
    AddStationLooks(brokenLooks, kind.broken);
    repairedLook = NewStationLook(kind.repaired);
    snowLook = NewStationLook(kind.snow, kind.snowMirrored);
    snowBrokenLook = NewStationLook(kind.snowBroken, kind.snowMirrored);
    wallLook = NewStationLook(kind.wall);
    if (known != nullptr) {
        canBurn = true;
        burningInfo = &(gGame->objectsInfo.*family.burningRow);
        burningTextKey = String(family.burningTextKey);
        burningRepairedLook = NewStationLook(kind.burningRepaired);
        AddStationLooks(burningBrokenLooks, kind.burningBroken);
        burningBrokenLook = NewStationLook(kind.burningBrokenSingle);
        fireEffect = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\tree_fire.pyro"),
                               GameObjectEditor::GetOrCreate(String(kind.fire)), false));
    }
    buildDust = HandleOf<ParticlesObject>(
        NewParticlesObject(String("data\\particles\\build_dust.pyro"),
                           GameObjectEditor::GetOrCreate(String(kind.dust)), true));
    goalLink = LevelGoal(family.goal);
    goalBound = true;
    repairLevel = 0.0f;
    snowFade = 0.0f;
    SetPassable(false);
    selectionRing->big = true;
    hintArrow = New<ArrowIcon>();
}

void BoatStation::SetPassable(bool passable)
{
    roadObstacle = !passable;
    outlineIndex = passable ? 1 : 0;
    // Comes last so that the refresh finds the new obstacle flag and outline in place.
    RefreshLevelWalkGrid();
}

// The arrow and the fire are screen objects of their own, so they are added and removed along with
// the station. An unlisted variant has no fire effect, hence the check.
void BoatStation::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(gGame->currentScreen, hintArrow);
    if (fireEffect) {
        GameScreen::Add(gGame->currentScreen, fireEffect);
    }
}

void BoatStation::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(gGame->currentScreen, hintArrow);
    if (fireEffect) {
        GameScreen::Remove(gGame->currentScreen, fireEffect);
    }
}

void BoatStation::MarkCrossedByRoute()
{
    MapObject::MarkCrossedByRoute();
    ArrowIcon& arrow = *hintArrow;
    // The arrow's bottom centre lands on the hot spot: with the hot spot at x 100 on the map and
    // an arrow 20 wide, its left edge is at 90.
    const FloatPoint hotSpot = GetHotSpot();
    // Show does nothing while the arrow is up.
    arrow.Show(0.0f, {x + hotSpot.x - arrow.w / 2.0f, y + hotSpot.y - arrow.h});
}

// Decides anew at each update whether the station can be clicked, before the base update runs. It
// must be wholly broken or on fire, have no work in progress, and have a goal whose gate is open;
// without a goal it is not selectable.
void BoatStation::Update(float dt)
{
    const bool mendable = repairLevel == 0.0f || IsOnFire();
    const bool idle = workProgress <= 0.0f;
    auto* goal = ObjectAs<GoalItem>(goalLink);
    // Once its goal is complete a repaired station would stay alight for
    // ever if the fire did not open the goal's gate again.
    const bool goalOpen =
        goal != nullptr && goal->IsGroupCompleted() && (IsOnFire() || !goal->IsCompleted());
    selectable = mendable && idle && goalOpen;
    MapObject::Update(dt);
    buildDust->anchor = {x + w / 2.0f, y + h / 2.0f};
    // Adds a tenth of dt, so the value is 0.5 after a total dt of 5 and full after 10. It also
    // rises while the station is broken, but DrawSnow uses it only once repaired, and OnRepairDone
    // sets it back to 0 so that the snow fades in on the finished station.
    snowFade = std::clamp(snowFade + dt / kStationSnowSettleTime, 0.0f, 1.0f);
}

bool BoatStation::PlacedWithSnow() const
{
    return instanceDescriptor != nullptr && instanceDescriptor->Snow;
}

void BoatStation::UpdateBounds()
{
    // The bounds come from the repaired look in every state, so they do not depend on whether the
    // station is broken, burning or being rebuilt.
    FitToSprite(PlacedPosition(), repairedLook.Get());
}

// Orders the repair with the cost and time of the current actionInfo. The three callbacks then
// drive repairLevel, from which Update and the drawing take the station's state.
void BoatStation::DoAction()
{
    WorkStep repair;
    repair.action = String("build");
    repair.duration = actionInfo->TimeCost;
    repair.onStart = Delegate(ownIndex, &BoatStation::OnRepairStart);
    repair.onProgress = Delegate(ownIndex, &BoatStation::OnRepairProgress);
    repair.onFinish = Delegate(ownIndex, &BoatStation::OnRepairDone);
    OrderStandardJob(*this, *actionInfo, repair);
}

void BoatStation::OnRepairStart(Handle)
{
    hoverHighlight = selectable = false;
    buildDust->Start(0.0f);
}

void BoatStation::OnRepairProgress(Handle step)
{
    workProgress = repairLevel = StepFraction(step);
}

void BoatStation::OnRepairDone(Handle)
{
    workProgress = -1.0f;
    // Set to exactly 1, as DrawBurnt and DrawSnow compare with it to choose the repaired looks.
    repairLevel = 1.0f;
    snowFade = 0.0f;
    buildDust->Stop();
    // The goal stays linked: a rebuild after a fire counts again.
    AdvanceGoal(goalLink, Handle(ownIndex));
    SetPassable(true);
}

void BoatStation::DrawLook(Renderer* renderer, const HandleOf<Animation>& look, float alpha)
{
    if (look) {
        look->Draw(renderer, PlacedPosition(), Color::White.WithAlpha(alpha));
    }
}

// Cross-fades the broken looks into the repaired one, scaled by alpha. At repairLevel 0.25 and
// alpha 1 the broken looks get 0.75, the repaired look and the wall 0.25.
void BoatStation::DrawBody(Renderer* renderer, float alpha)
{
    for (const HandleOf<Animation>& look : brokenLooks) {
        DrawLook(renderer, look, (1.0f - repairLevel) * alpha);
    }
    DrawLook(renderer, repairedLook, repairLevel * alpha);
    DrawLook(renderer, wallLook, repairLevel * alpha);
}

// Fire takes precedence over the burnt look, and snow is drawn last so that it lies on top in all
// three cases.
void BoatStation::Draw(Renderer* renderer)
{
    if (IsOnFire()) {
        DrawFire(renderer);
    } else if (!burnt) {
        DrawBody(renderer, 1.0f);
    } else {
        DrawBurnt(renderer);
    }
    DrawSnow(renderer);
}

// Here t is the share of the new look. An idle burnt station with repairLevel 1 has workProgress
// -1, clamped to 0, so the burnt repaired look is opaque and the new one invisible. At repairLevel
// 0.4 the burnt broken looks get 0.6 and the repaired look 0.4.
void BoatStation::DrawBurnt(Renderer* renderer)
{
    // An idle burnt station shows its burnt look alone; a rebuild fades it out.
    const float t = repairLevel != 1.0f ? repairLevel : std::clamp(workProgress, 0.0f, 1.0f);
    if (repairLevel < 1.0f) {
        for (const HandleOf<Animation>& look : burningBrokenLooks) {
            DrawLook(renderer, look, 1.0f - t);
        }
        DrawLook(renderer, burningBrokenLook, 1.0f - t);
    } else {
        DrawLook(renderer, burningRepairedLook, 1.0f - t);
    }
    DrawLook(renderer, repairedLook, t);
}

void BoatStation::DrawSnow(Renderer* renderer)
{
    if (!PlacedWithSnow()) {
        return;
    }
    if (repairLevel < 1.0f) {
        DrawLook(renderer, snowBrokenLook, 1.0f);
    } else {
        DrawLook(renderer, snowLook, snowFade);
    }
}

} // namespace Game
