/*
 * Sets up the main building, brings it on and off a screen together with its workers and icons,
 * and runs its upgrades. The fields step, actionInfo and upgradeInfo move together: at step s the
 * current row is table entry s - 1 and the next row is entry s. DoAction orders a job on the next
 * row; its callbacks pause production, time the hammer pulse, and finally swap the rows and add a
 * worker. OpenDoor and CloseDoor share one timer, which keeps a group of workers from repeating
 * the sound.
 */
#include "buildings/MainBuilding.h"

#include "buildings/BuildingEvents.h"
#include "buildings/House.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/core/String.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "gamedata/LevelInfo.h"
#include "gui/InfoIcon.h"
#include "metadata/Metadata.h"
#include "objects/Animation.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectsInfo.h"
#include "units/marks/WorkersCounter.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <array>

namespace Game {

namespace {

// In seconds, so the flag runs at 20 frames a second.
constexpr float kFlagFrameTime = 0.05f;

// The cost rows of steps 1 to 6.
constexpr std::array<ObjectInfo ObjectsInfo::*, MainBuilding::kTopStep> kMainBuildingRows = {
    &ObjectsInfo::MainBuilding,    &ObjectsInfo::MainBuildingUp2, &ObjectsInfo::MainBuildingUp3,
    &ObjectsInfo::MainBuildingUp4, &ObjectsInfo::MainBuildingUp5, &ObjectsInfo::MainBuildingUp6,
};

ResourceRef<SoundSample> MainBuildingSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

} // namespace

MainBuilding::MainBuilding(ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

void MainBuilding::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    // The default constructor passes null for both descriptors, so the instance is tested here and
    // again where the running sound is chosen.
    if (instance != nullptr) {
        instance->TypeDescriptor = type;
    }
    canBurn = false;
    InitBuilding();
    flag = NewAnimation("data\\images\\objects\\buildings\\MainBuilding\\Flag");
    flag->frameTime = kFlagFrameTime;
    upgradeDust = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\build_dust_small.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\BuildDust\\SmallDust")), false));
    actionInfo = &(gGame->objectsInfo.*kMainBuildingRows[0]);
    textKey = String("main building");
    hoverHighlight = selectable = true;
    demolishable = false;
    productionTimer = 0.0f;
    selectionRing->ringColour = ObjectSelection::Green;
    baseSettings =
        New<Metadata::Base>(&MetadataNative::Metadata::Instance()->Objects.Buildings.Base);
    buildingFields = baseSettings->GetFactoriesField()->GetFields();
    // Exactly 1 is what Produce and ChooseUpgradeIcons compare with, so the building earns and
    // offers upgrades without being built first.
    buildProgress = builtFade = 1.0f;
    // Must come before UpdateNextRow, which picks the next row from it.
    step = 1;
    UpdateNextRow();
    upgradeIcon = HandleOf<InfoIcon>(NewUpgradeIcon());
    upgradeIconGray = HandleOf<InfoIcon>(NewUpgradeGrayIcon());
    // A last blow this long ago stands for none.
    pulseTime = 99.0f;
    upgrading = false;
    snowLook = NewAnimation("data\\images\\objects\\buildings\\mainbuilding\\snow");
    inSound = MainBuildingSound("building_ppl_in");
    outSound = MainBuildingSound("building_ppl_out");
    doorTimer = 0.0f;
    doorOpen = false;
    runSound =
        MainBuildingSound(instance != nullptr && instance->Snow ? "people_run_snow" : "people_run");
    workersCounter = New<WorkersCounter>();
    goalLink = LevelGoal(kUpgradeGoal);
    UpdateBounds();
}

int32_t MainBuilding::MaxStep()
{
    // With the fallback of 1 a building at step 1 is already at its cap, so no next row is chosen
    // and CanUpgrade refuses.
    return Level::Current() != nullptr ? Level::CurrentRow().MaxMainBuildingLevel : 1;
}

void MainBuilding::UpdateNextRow()
{
    // The table counts from 0, so index step is the row of step + 1: at step 2 entry 2 is
    // MainBuildingUp3. The test against kTopStep keeps the index inside the six entries even if a
    // level's cap is higher.
    upgradeInfo = step >= 1 && step < kTopStep && step < MaxStep()
                      ? &(gGame->objectsInfo.*kMainBuildingRows[step])
                      : nullptr;
}

bool MainBuilding::CanUpgrade() const
{
    return step < MaxStep() && CanAffordNextRow();
}

void MainBuilding::OnAdd(Handle screen)
{
    BuildingObject::OnAdd(screen);
    AddWorker(screen);
    // These are screen objects of their own; OnRemove takes off the same four, so the two lists
    // have to match.
    for (const Handle& child :
         {Handle(upgradeIcon), Handle(upgradeIconGray), Handle(upgradeDust), workersCounter}) {
        GameScreen::Add(screen, child);
    }
    // Repeats settings of Init after the base call, so they hold whatever that call did to them.
    hoverHighlight = selectable = true;
    demolishable = false;
    selectionRing->ringColour = ObjectSelection::Green;
}

void MainBuilding::AddWorker(Handle screen)
{
    const HandleOf<Worker> worker = New<Worker>();
    GameScreen::Add(screen, worker);
    const IntPoint door = GetEnterPoint();
    const FloatPoint spot = worker->GetHotSpot();
    // Subtracting the hot spot puts that point of the worker, not its corner, on the door: door
    // (200, 150) and hot spot (12, 40) give position (188, 110).
    worker->SetPosition({static_cast<float>(door.x) - spot.x, static_cast<float>(door.y) - spot.y});
    workers.Add(worker);
}

void MainBuilding::OnRemove(Handle screen)
{
    BuildingObject::OnRemove(screen);
    for (const Handle& child :
         {Handle(upgradeIcon), Handle(upgradeIconGray), Handle(upgradeDust), workersCounter}) {
        GameScreen::Remove(screen, child);
    }
    for (const Handle& worker : workers) {
        GameScreen::Remove(screen, worker);
    }
    // Cleared after the loop, which needs the list to find the workers on the screen.
    workers.Clear();
    // Update is what normally stops this sound, so it is stopped here for a building that leaves
    // the screen.
    StopRunningSound();
}

void MainBuilding::Unlink()
{
    BuildingObject::Unlink();
    workers.Clear();
}

void MainBuilding::OpenDoor()
{
    PassDoor(true, outSound);
}

void MainBuilding::CloseDoor()
{
    PassDoor(false, inSound);
}

void MainBuilding::PassDoor(bool open, const ResourceRef<SoundSample>& sound)
{
    // Worked out before the timer restarts, since it reads the old value. If a second worker
    // leaves 0.2 seconds after the first, the door is open with 0.3 left: the timer goes back to
    // 0.5 and no sound plays.
    const bool unchanged = doorOpen == open && doorTimer > 0.0f;
    doorTimer = kDoorTime;
    if (unchanged) {
        return;
    }
    doorOpen = open;
    if (sound) {
        sound->PlayAt({x, y}, false);
    }
}

void MainBuilding::DoAction()
{
    // At the level's cap upgradeInfo is null; this check turns that case away before the row is
    // read below.
    if (!CanUpgrade()) {
        ExplainRefusal();
        return;
    }
    WorkStep build;
    build.action = String("build");
    build.duration = upgradeInfo->TimeCost;
    build.onStart = Delegate(ownIndex, &MainBuilding::OnUpgradeStarted);
    build.onProgress = Delegate(ownIndex, &MainBuilding::OnUpgradeProgress);
    build.onFinish = Delegate(ownIndex, &MainBuilding::OnUpgradeFinished);
    OrderStandardJob(*this, *upgradeInfo, build);
}

void MainBuilding::OnUpgradeStarted(Handle)
{
    pulseTime = 99.0f;
    // From here Produce stops earning and advances pulseTime instead.
    upgrading = true;
    if (upgradeDust) {
        StartUpgradeDust(*upgradeDust);
    }
}

void MainBuilding::OnUpgradeProgress(Handle step)
{
    OnWorkProgress(step);
    if (IsHammerBlow(step)) {
        // Restarts the swell that Draw takes from pulseTime.
        pulseTime = 0.0f;
    }
    // Seen at work at the door, not hidden inside.
    const auto* task = ObjectAs<Task>(step);
    // The flag is also read by RunsOutside, so a listed worker building here counts for the
    // running sound too.
    if (auto* human = task != nullptr ? ObjectAs<Human>(task->unit) : nullptr) {
        human->outside = true;
    }
}

void MainBuilding::OnUpgradeFinished(Handle)
{
    // Both lines must precede UpdateNextRow. Going from step 1 to 2, the current row becomes
    // MainBuildingUp2, and the next is then MainBuildingUp3 if the cap is 3 or more.
    actionInfo = upgradeInfo;
    step += 1;
    // Negative means no work, which lets ChooseUpgradeIcons offer the next step.
    workProgress = -1.0f;
    upgrading = false;
    if (upgradeDust) {
        upgradeDust->Stop();
    }
    AddWorker(gGame->currentLevel);
    CelebrateUpgrade();
    UpdateNextRow();
    ReportExperience(String("action_upgrade_main_building"));
    if (const EngineRef<SoundSample> fanfare = Resources::GetSound(String("base_upgrade_finish"))) {
        ResourceRef<SoundInstance> played = fanfare->PlayAt({x, y}, false);
        if (auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound)) {
            ambient->heldObjectSounds.Add(played);
        }
    }
    // Called after each finished upgrade, with this building as the source; the link is kept.
    AdvanceGoal(goalLink, Handle(ownIndex));
}

} // namespace Game
