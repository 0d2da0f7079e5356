/*
 * Sets a house up for its kind and decides what a click on it does. Init builds the icons, effects
 * and descriptors, and takes the kind's cost row and record from SetUpKind; from then on step and
 * kindNumber pick the current row (actionInfo) and the next one (upgradeInfo). DoAction turns a
 * click into a demolition, repair, collection or upgrade job, or into a refusal. The finish
 * handlers for building and demolishing keep the level's count of built houses and its goals in
 * line with what stands.
 */
#include "buildings/House.h"
#include "metadata/wrappers/Buildings.h"

#include "buildings/BuildPlace.h"
#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "gamedata/LevelInfo.h"
#include "gui/AnimatedInfoIcon.h"
#include "gui/InfoIcon.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/TicTacToeGame.h"

namespace Game {

namespace {

// The cost rows of each kind by step.
constexpr ObjectInfo ObjectsInfo::*kHouseRows[House::kKinds][House::kTopStep] = {
    {&ObjectsInfo::House1, &ObjectsInfo::House1Up2, &ObjectsInfo::House1Up3},
    {&ObjectsInfo::House2, &ObjectsInfo::House2Up2, &ObjectsInfo::House2Up3},
    {&ObjectsInfo::House3, &ObjectsInfo::House3Up2, &ObjectsInfo::House3Up3},
    {&ObjectsInfo::House4, &ObjectsInfo::House4Up2, &ObjectsInfo::House4Up3},
    {&ObjectsInfo::House5, &ObjectsInfo::House5Up2, &ObjectsInfo::House5Up3},
    {&ObjectsInfo::House6, &ObjectsInfo::House6Up2, &ObjectsInfo::House6Up3},
};

// Kinds count from 0 but steps from 1, hence the step - 1: kind 2 at step 3 reads row 2, column 2,
// which is House3Up3. Nothing checks the range, so callers must keep the kind in 0 to 5 and the
// step in 1 to 3.
ObjectInfo* HouseRow(int32_t kind, int32_t step)
{
    return &(gGame->objectsInfo.*kHouseRows[kind][step - 1]);
}

MetadataNative::House* HouseRecord(int32_t kind)
{
    MetadataNative::Houses& houses = MetadataNative::Metadata::Instance()->Objects.Buildings.Houses;
    MetadataNative::House* records[House::kKinds] = {&houses.House1, &houses.House2,
                                                     &houses.House3, &houses.House4,
                                                     &houses.House5, &houses.House6};
    return records[kind];
}

} // namespace

House::House(int32_t kind)
{
    Init(kind);
}

// Names carry the kind counted from 1, so kind 0 with "house" and " info" gives "house1 info".
String House::KindText(const char* prefix, const char* suffix) const
{
    return String(prefix) + String::FromInt(HouseKind(), 0) + String(suffix);
}

void House::Init(int32_t kind)
{
    // The kind must be stored before anything else here builds a name or looks up a row, because
    // KindText, SetUpKind and SelectUpgradeRow all read kindNumber.
    kindNumber = kind;
    step = 1;
    upgradeIcon = HandleOf<InfoIcon>(NewUpgradeIcon());
    upgradeGrayIcon = HandleOf<InfoIcon>(NewUpgradeGrayIcon());
    silverIcon = HandleOf<AnimatedInfoIcon>(NewSilverCoinIcon());
    starIcons.Add(HandleOf<InfoIcon>(NewStarIcon()));
    starIcons.Add(HandleOf<InfoIcon>(NewStarIcon()));
    upgradeDust = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\build_dust_small.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\BuildDust\\SmallDust")), false));
    pulseTimer = 99.0f;
    upgradeWorking = false;
    productionTimer = 0.0f;
    shieldIcon = HandleOf<AnimatedInfoIcon>(NewShieldIcon());
    shieldIcon->acceptsTouch = shieldIcon->hoverHighlight = true;
    shieldIcon->owner = Handle(ownIndex);
    productionSound = ResourceRef<SoundSample>(
        Resources::GetSound(String("building_resource_generation_completed")));
    // Holds only until the row is known; the row's SlotsNumber replaces it at the end of Init, and
    // again after each upgrade.
    batchLimit = -1;
    pendingBatches = 0;
    typeDescriptor = HouseEditor::GetOrCreate(KindText("Objects\\Buildings\\House"));
    instanceDescriptor = GameObjectEditor::GetOrCreate(KindText("Objects\\Building\\House", "_"));
    instanceDescriptor->TypeDescriptor = typeDescriptor;
    // Must come before the lines below: it fills metadata, which is dereferenced for the building
    // fields, and actionInfo, which gives the batch limit.
    SetUpKind();
    buildingFields = Metadata::NewBuildingFields(&metadata->FactoriesField.BuildingFields);
    SelectUpgradeRow();
    InitBuilding();
    hoverHighlight = selectable = true;
    batchLimit = actionInfo->SlotsNumber;
    textKey = KindText("house", " info");
}

void House::SetUpKind()
{
    actionInfo = HouseRow(kindNumber, 1);
    metadata = HouseRecord(kindNumber);
    snowLook = NewAnimation(KindText("data\\images\\objects\\buildings\\house", "\\snow"));
    brokenSnowLook =
        NewAnimation(KindText("data\\images\\objects\\buildings\\house", "\\snow_broken"));
    // Kinds 0 to 3 get a decoration; for kinds 4 and 5 decorationLook is left as it was.
    if (kindNumber <= 3) {
        decorationLook =
            NewAnimation(KindText("data\\images\\objects\\buildings\\house", "\\decoration"));
    }
    smoke = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\house_smoke.pyro"),
        GameObjectEditor::GetOrCreate(KindText("Objects\\HouseSmoke\\Particles\\House")), false));
    // The goal for reaching step 2: kind 2 waits on goal 38 + 2 = 40. OnUpgradeFinished moves the
    // link on to the second upgrade's goal.
    goalLink = LevelGoal(kFirstUpgradeGoal + kindNumber);
    burningInfo = &gGame->objectsInfo.BurningBuilding;
    burningTextKey = KindText("burning house", " info");
    burnedTextKey = KindText("burned house", " info");
}

void House::SelectUpgradeRow()
{
    // Two limits apply: MaxStep is the level's permission, and kTopStep keeps the lookup inside
    // the table. At step 2 with a level limit of 3 this picks the third column; at step 3 it is
    // null, which IsComplete reads as nothing left to build.
    upgradeInfo = step < MaxStep() && step < kTopStep ? HouseRow(kindNumber, step + 1) : nullptr;
}

bool House::CanUpgrade() const
{
    return step < MaxStep() && !broken && CanAffordNextRow();
}

std::array<Handle, 8> House::AttachedObjects() const
{
    // Reads both stars by index, so Init must have added them first. OnAdd and OnRemove share this
    // list, which keeps the two in step: an icon added here both joins and leaves the screen with
    // the house.
    return {shieldIcon,  silverIcon, upgradeIcon,     upgradeGrayIcon,
            upgradeDust, smoke,      starIcons.At(0), starIcons.At(1)};
}

void House::OnAdd(Handle screen)
{
    BuildingObject::OnAdd(screen);
    for (const Handle& object : AttachedObjects()) {
        GameScreen::Add(screen, object);
    }
}

void House::OnRemove(Handle screen)
{
    BuildingObject::OnRemove(screen);
    for (const Handle& object : AttachedObjects()) {
        GameScreen::Remove(screen, object);
    }
}

void House::Unlink()
{
    BuildingObject::Unlink();
    if (shieldIcon) {
        shieldIcon->Unlink();
    }
}

// The order of the branches is the priority of the actions. Demolition mode wins over everything,
// a burnt house is refused before the broken test could offer a repair, and waiting stock is
// collected before an upgrade can be bought.
void House::DoAction()
{
    const Level* level = Level::Current();
    if (level != nullptr && level->DemolitionMode()) {
        StartDemolitionJob();
    } else if (burnt && !burning) {
        RefuseRepair();
    } else if (buildPlace && !BuildPlace::IsAvailable(buildPlace)) {
        ExplainRefusal();
    } else if (broken) {
        StartRepairJob();
    } else if (HasStock()) {
        StartCollect();
    } else if (CanUpgrade()) {
        // Runs before StartUpgradeJob spends the price, so the icons are still chosen by what the
        // player could afford at the click.
        UpdateUpgradeIcons(true);
        ClearActionUI();
        StartUpgradeJob();
    } else {
        ExplainRefusal();
    }
}

void House::OnBuildFinished()
{
    BuildingObject::OnBuildFinished();
    textKey = KindText("house", " info");
    ReportExperience(KindText("action_build_house"));
    // Goal numbers are a base plus the kind: building kind 5 advances goal 13 + 5 = 18, and
    // demolishing it goal 25 + 5 = 30.
    AdvanceGoal(LevelGoal(kBuildGoal + kindNumber), Handle(ownIndex));
    if (Level* level = Level::Current()) {
        level->builtCounts.at(kindNumber) += 1;
    }
    UpdateUpgradeIcons(true);
    PlayEffectSound("house_finish", {x, y});
}

void House::OnDemolishFinished()
{
    BuildingObject::OnDemolishFinished();
    ReportExperience(KindText("action_demolish_house"));
    AdvanceGoal(LevelGoal(kDemolishGoal + kindNumber), Handle(ownIndex));
    // A house that stood from the level start was never counted.
    if (Level* level = Level::Current();
        level != nullptr && level->builtCounts.at(kindNumber) > 0) {
        level->builtCounts.at(kindNumber) -= 1;
    }
}

// One positive resource is enough. Production, smoke, the collect sign and the click all hang on
// this answer, so a new resource in the stock needs a test here as well as in LandBatch and
// OnCollectDone.
bool House::HasStock() const
{
    return storedInfo.WoodProfit > 0 || storedInfo.FoodProfit > 0 || storedInfo.StoneProfit > 0 ||
           storedInfo.SilverProfit > 0;
}

bool House::Burns() const
{
    return IsOnFire() || burnt;
}

bool House::MiniGameActive()
{
    const Level* level = Level::Current();
    // The level's mini-game may be absent or of another type; the null test below then reports it
    // as not running.
    const auto* game = level != nullptr ? ObjectAs<TicTacToeGame>(level->miniGame) : nullptr;
    return game != nullptr && game->running;
}

int32_t House::MaxStep()
{
    // Outside a level the limit equals the first step, so a new house finds no upgrade on offer.
    return Level::Current() != nullptr ? Level::CurrentRow().MaxHouseLevel : 1;
}

FloatPoint House::HotSpotPoint() const
{
    const FloatPoint spot = GetHotSpot();
    return {x + spot.x, y + spot.y};
}

} // namespace Game
