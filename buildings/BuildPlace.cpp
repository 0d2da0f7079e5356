/*
 * Sets up a plot on the map and puts buildings on it, from the start when the placement's Building
 * number names one, or later on a purchase. Init turns the number into a maker through a table of
 * ranges, and PutPrebuilt marks the made building as complete at once. Build checks that the level
 * can pay and has the people, then queues the construction job. Both go through Place, which links
 * building and plot, adds the building to the level and closes the plot to clicks.
 */
#include "buildings/BuildPlace.h"
#include "buildings/BuildingEvents.h"

#include "buildings/DruidHut.h"
#include "buildings/FoodFactory.h"
#include "buildings/FoodFactory2.h"
#include "buildings/House.h"
#include "buildings/Ruins.h"
#include "buildings/StoneFactory.h"
#include "buildings/StoneFactory2.h"
#include "buildings/WoodFactory.h"
#include "buildings/WoodFactory2.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "hud/ArrowIcon.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/CostGroups.h"
#include "objects/ObjectSelection.h"
#include "units/navigation/LevelMap.h"

#include <iterator>

namespace Game {

namespace {

constexpr int32_t kPlaceLayer = -8;

Handle MakePlacedHouse(int32_t kind)
{
    return New<House>(kind);
}

// Farm, lumber mill, stone pit, then their improved kinds.
Handle MakePlacedFactory(int32_t kind)
{
    // Both factory runs hold six values, so offsets 0 to 5 arrive here. Value 10 in the run from 7
    // is offset 3 and makes a FoodFactory2; offset 5 is left to the default.
    switch (kind) {
    case 0:
        return New<FoodFactory>();
    case 1:
        return New<WoodFactory>();
    case 2:
        return New<StoneFactory>();
    case 3:
        return New<FoodFactory2>();
    case 4:
        return New<WoodFactory2>(false);
    default:
        return New<StoneFactory2>();
    }
}

// The offset has no use here, as the run holds the single value 28. The true sets this mill apart
// from the one made for offset 4 above.
Handle MakeFlaggedLumberMill(int32_t)
{
    return New<WoodFactory2>(true);
}

Handle MakePlacedHut(int32_t)
{
    return New<DruidHut>();
}

Handle MakePlacedRuins(int32_t)
{
    return New<Ruins>();
}

// A run of "Building" values: the creator gets the value's offset in it.
struct PlacedBuildingRun {
    // Both ends belong to the run.
    int32_t first;
    int32_t last;
    Handle (*make)(int32_t offset);
    bool broken;
};

// The runs cover 1 to 28 without gap or overlap. The broken ones repeat the first three 13 numbers
// higher: 22 is offset 2 of the run from 20, a broken StoneFactory, where 9 is the same building
// whole. A new kind inside a run shifts the numbers after it, which placements refer to.
constexpr PlacedBuildingRun kPlacedBuildings[] = {
    {1, 6, MakePlacedHouse, false},    {7, 12, MakePlacedFactory, false},
    {13, 13, MakePlacedHut, false},    {14, 19, MakePlacedHouse, true},
    {20, 25, MakePlacedFactory, true}, {26, 26, MakePlacedHut, true},
    {27, 27, MakePlacedRuins, true},   {28, 28, MakeFlaggedLumberMill, false},
};

const PlacedBuildingRun* PlacedRunOf(int32_t value)
{
    // A value outside the runs, such as 0, gives null, and Init then leaves the plot empty.
    for (const PlacedBuildingRun& run : kPlacedBuildings) {
        if (value >= run.first && value <= run.last) {
            return &run;
        }
    }
    return nullptr;
}

} // namespace

BuildPlace::BuildPlace(ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

void BuildPlace::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    if (instance != nullptr) {
        instance->TypeDescriptor = type;
    }
    demolishable = false;
    ground = NewAnimation("data\\images\\objects\\buildings\\buildingplace\\ground");
    snowLook = NewAnimation("data\\images\\objects\\buildings\\buildingplace\\snow");
    stone = NewAnimation("data\\images\\objects\\buildings\\buildingplace\\stone");
    sign = New<AnimationObject>("data\\images\\objects\\buildings\\buildingplace\\table");
    // Set before the prebuilt building is made, because Place changes both. Set afterwards, they
    // would mark a plot with a building on it as empty.
    empty = true;
    placedBroken = false;
    if (const PlacedBuildingRun* run =
            instance != nullptr ? PlacedRunOf(instance->Building) : nullptr) {
        PutPrebuilt(run->make(instance->Building - run->first), run->broken);
    }
    layer = kPlaceLayer;
    selectionRing->big = true;
    fade = signAlpha = 1.0f;
    available = signShown = true;
    MetadataNative::Metadata* metadata = MetadataNative::Metadata::Instance();
    festiveFactor = metadata != nullptr && metadata->Level.ChristmasDecorations ? 1.0f : 0.0f;
    hintArrow = New<ArrowIcon>();
    settings = metadata != nullptr ? &metadata->Objects.OtherSettings.BuildPlace : nullptr;
}

void BuildPlace::PutPrebuilt(Handle building, bool broken)
{
    // The handle must hold a BuildingObject, since the result is used without a test. The makers
    // in the table return nothing else.
    auto& placed = *ObjectAs<BuildingObject>(building);
    if (broken) {
        // Has to come before Place, which copies the broken flag into the plot's placedBroken.
        placed.SetBroken();
    }
    placed.buildProgress = 1.0f;
    Place(building);
    // Only a house has its production timer moved by the placement's DeltaRefreshTime, so houses
    // can be set to start at different points. The descriptor is not null here, as Init calls this
    // only with a placement.
    if (dynamic_cast<House*>(&placed) != nullptr) {
        placed.productionTimer += instanceDescriptor->DeltaRefreshTime;
    }
    placed.snowFade = 1.0f;
}

void BuildPlace::Place(Handle building)
{
    auto& placed = *ObjectAs<BuildingObject>(building);
    placed.buildPlace = Handle(ownIndex);
    Level* level = Level::Current();
    if (level != nullptr) {
        GameScreen::Add(gGame->currentLevel, building);
        level->RegisterObject(building);
    }
    // The bounds are worked out once the building knows its plot, and before the walk grid is
    // refreshed below, so the grid is not rebuilt from old ones.
    placed.UpdateBounds();
    empty = false;
    placedBroken = placed.broken;
    // Keeps a click from opening the shop for a taken plot. These come back when the building is
    // demolished or its unstarted job is cancelled.
    hoverHighlight = selectable = false;
    RefreshLevelWalkGrid();
}

bool BuildPlace::Build(Handle building)
{
    auto* placed = ObjectAs<BuildingObject>(building);
    const Level* level = Level::Current();
    // Every test comes before Place, so a refusal leaves nothing to undo. Money and people must
    // both suffice.
    if (placed == nullptr || level == nullptr ||
        !level->CanAfford(placed->actionInfo, kBuildCost) ||
        !level->HasFreePeople(placed->actionInfo, kBuildCost)) {
        return false;
    }
    Place(building);
    // BuildingObject::DoAction reads this later, when it decides whether a druid hut may be
    // demolished.
    placed->purchased = true;
    placed->StartBuildJob();
    workProgress = -1.0f;
    return true;
}

bool BuildPlace::IsAvailable(const Handle& place)
{
    const auto* target = ObjectAs<BuildPlace>(place);
    return target != nullptr && target->IsAvailable();
}

} // namespace Game
