/*
 * Runs the end of a level as a small state machine. Start acts once: it silences the level and,
 * after a loss, opens the failure window at once; after a win it steps phase from -1 to 0. Phase 0
 * gathers workers or sends ships, phase 1 shows the caption with fireworks, phase 2 opens the
 * result window. Update moves the phases on by phaseTimer, but in the ship endings also waits for
 * workersPending, which the boarding workers count down through task delegates. The ending
 * scenario from the metadata selects the workers, their targets and their steps.
 */
#include "hud/LevelCompletedManager.h"

#include "buildings/AirShip.h"
#include "buildings/BuildingEvents.h"
#include "buildings/House.h"
#include "buildings/MainBuilding.h"
#include "buildings/Ship.h"
#include "buildings/ShipTransport.h"
#include "engine/config/Log.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "gui/Dialog.h"
#include "gui/GUI.h"
#include "hud/BonusBar.h"
#include "hud/Firework.h"
#include "hud/LevelCompletedDialog.h"
#include "hud/LevelCompletedLabel.h"
#include "hud/LevelCompletedWorkerZone.h"
#include "hud/LevelFailedDialog.h"
#include "hud/TutorialManager.h"
#include "metadata/Metadata.h"
#include "npcs/DoorLever.h"
#include "npcs/EndingGate.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game {

namespace {

using Scenario = MetadataNative::EndingScenarioKind;

constexpr float kEndingSeconds = 2.0f;
// Counted from the last boarding, not from the start of the phase, because OnBoarded sets the
// timer back to zero.
constexpr float kShipEndingSeconds = 5.0f;
constexpr float kCaptionSeconds = 2.0f;
constexpr double kFireworkInterval = 0.1;
constexpr float kFireworkMostDelay = 1.2f;
constexpr int32_t kMostHouseWorkers = 4;
constexpr int32_t kMainBuildingWorkers = 6;
// Far longer than the 2 + 2 seconds that pass before the result window opens.
constexpr float kCheerSeconds = 99.0f;
constexpr float kBoardingSeconds = 1.0f;
constexpr int32_t kEvacuationShip = 0;

Scenario CurrentEnding()
{
    return MetadataNative::Metadata::Instance()->Level.EndingScenario;
}

// The two endings in which phase 0 waits until the workers are aboard.
bool ShipEnding(Scenario scenario)
{
    return scenario == Scenario::ShipDock || scenario == Scenario::ShipsUndock;
}

// The two endings in which workers cheer at their target. They also bring in workers from houses
// and use up each target after one worker.
bool CheeringEnding(Scenario scenario)
{
    return scenario == Scenario::None || scenario == Scenario::GateUnlock;
}

// A copy: new workers join the level's list while it is walked.
Array<Handle> LevelObjects()
{
    Array<Handle> objects;
    // Without a level the list stays empty, so the loops of the callers simply do nothing.
    if (const Level* level = Level::Current()) {
        for (const Handle& object : level->objects) {
            objects.Add(object);
        }
    }
    return objects;
}

bool IsEvacuationShip(const Handle& object)
{
    const auto* ship = ObjectAs<ShipTransport>(object);
    return ship != nullptr && ship->cargoShip == kEvacuationShip;
}

// A new (hidden) worker whose hot spot stands on the point.
Handle NewWorkerAt(const IntPoint& point, Array<Handle>& workers)
{
    const HandleOf<Worker> worker = NewWorker();
    GameScreen::Add(gGame->currentScreen, worker);
    // The hot spot is read before the move and taken off the point: a spot of (20, 50) and a point
    // of (300, 400) put the worker at (280, 350).
    const FloatPoint spot = worker->GetHotSpot();
    worker->SetPosition(
        {static_cast<float>(point.x) - spot.x, static_cast<float>(point.y) - spot.y});
    workers.Add(worker);
    return worker;
}

// A target's gathering point: its first descriptor point; a target without
// one is a level-data fault, and its own position serves.
IntPoint GatheringPoint(const GameObject& target)
{
    IntPoint point{static_cast<int32_t>(target.x), static_cast<int32_t>(target.y)};
    if (target.typeDescriptor == nullptr || target.typeDescriptor->EnterPoints.Count() == 0) {
        LogPrintf("Level end: the gathering target at (%d, %d) has no descriptor point; its "
                  "position is used",
                  point.x, point.y);
        return point;
    }
    // The point is an offset from the target's position, which was cut to whole numbers above: a
    // target at (100.7, 50.2) with the offset (10, 5) gives (110, 55).
    point.x += target.typeDescriptor->EnterPoints.At(0).X;
    point.y += target.typeDescriptor->EnterPoints.At(0).Y;
    return point;
}

bool InsideMainBuilding(const GameObject& worker)
{
    const MainBuilding* building = CurrentMainBuilding();
    // The right and bottom edges are outside: a building at x = 100 with a width of 50 holds 100
    // up to, but not including, 150.
    return building != nullptr && worker.x >= building->x && worker.x < building->x + building->w &&
           worker.y >= building->y && worker.y < building->y + building->h;
}

const char* CheerAction()
{
    const uint32_t state = Random::Step();
    // The choice is bit 0 of the state combined with bit 15: equal bits give "happy1", different
    // bits give "happy2".
    return ((state ^ (state >> 15)) & 1u) == 0 ? "happy1" : "happy2";
}

void RingBell()
{
    if (const EngineRef<SoundSample> bell = Resources::GetSound(String("ship_bell"))) {
        bell->PlayAt({0.0f, 0.0f}, false);
    }
}

} // namespace

LevelCompletedManager::LevelCompletedManager(bool failedVariant) : failed(failedVariant)
{
    runsWhilePaused = true;
}

void LevelCompletedManager::Start()
{
    if (started) {
        return;
    }
    started = true;
    SilenceLevel();
    if (failed) {
        dialog = New<LevelFailedDialog>();
        GameScreen::Add(gGame->currentScreen, dialog);
        ObjectAs<Dialog>(dialog)->Show();
        return;
    }
    // Comes after SilenceLevel, whose StopAll could otherwise cut off the ending's own music.
    PlayEndingSounds();
    NextPhase();
    if (CurrentEnding() == Scenario::GateUnlock) {
        OpenGates();
    }
}

void LevelCompletedManager::OpenGates()
{
    for (const Handle& object : LevelObjects()) {
        if (auto* gate = ObjectAs<EndingGate>(object)) {
            gate->opening = 1;
        }
    }
}

void LevelCompletedManager::SilenceLevel()
{
    Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    // The open tip is closed before the tutorial leaves the level, and the handle is released last
    // because the removal still needs it.
    if (auto* tips = ObjectAs<TutorialManager>(level->tutorial)) {
        if (tips->IsActive()) {
            tips->CloseCurrent();
        }
        GameScreen::Remove(Handle(level->ownIndex), level->tutorial);
        level->tutorial.Release();
    }
    if (auto* gui = ObjectAs<GUI>(level->hud); gui != nullptr && gui->bonusBar) {
        gui->bonusBar->ready = false;
    }
    // The hovered object is told that the pointer has left before the level forgets it; otherwise
    // it would get no such call from here.
    if (auto* hovered = ObjectAs<GameObject>(level->hovered)) {
        hovered->OnMouseLeave();
        level->hovered.Release();
    }
    if (auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound)) {
        ambient->StopAll();
        ambient->PauseObjectSounds(false);
    }
}

void LevelCompletedManager::PlayEndingSounds()
{
    auto* ambient = ObjectAs<AmbientSoundManager>(gGame->ambientSound);
    if (ambient == nullptr) {
        return;
    }
    // The ambient manager holds both the music and the playing notice sound, so without that
    // manager the ending stays silent.
    ambient->music = Resources::GetMusic(String("data\\music\\Music_Level_Completed.ogg"));
    if (ambient->music) {
        ambient->music->Play();
    }
    if (const EngineRef<SoundSample> sound = Resources::GetSound(String("game_finished"))) {
        ambient->noticeSounds.Add(sound->Play(false));
    }
}

void LevelCompletedManager::NextPhase()
{
    // The first call, from Start, turns -1 into 0. Past phase 2 a further call would only count up
    // and reset the timer.
    ++phase;
    phaseTimer = 0.0f;
    if (phase == 0) {
        // With ShipDock the gathering has to wait for OnShipDocked; in the other endings the
        // targets are already on the level.
        if (CurrentEnding() == Scenario::ShipDock) {
            SendShips();
        } else {
            GatherWorkers();
        }
    } else if (phase == 1) {
        ShowLabel();
    } else if (phase == 2) {
        ShowDialog();
    }
}

void LevelCompletedManager::ShowLabel()
{
    label = New<LevelCompletedLabel>();
    GameScreen::Add(gGame->currentScreen, label);
    // A new label starts hidden, and this switch lets its fade and its letters begin.
    ObjectAs<LevelCompletedLabel>(label)->shown = true;
}

void LevelCompletedManager::ShowDialog()
{
    dialog = New<LevelCompletedDialog>();
    GameScreen::Add(gGame->currentScreen, dialog);
    ObjectAs<Dialog>(dialog)->Show();
}

void LevelCompletedManager::Update(float dt)
{
    if (!failed) {
        const bool ships = ShipEnding(CurrentEnding());
        // A ship ending needs everyone aboard and 5 seconds on the timer; the others need just 2
        // seconds and ignore the count. As workersPending starts at 99, the phase can't end before
        // a gathering has set the real number.
        if (phase == 0 && (ships ? workersPending <= 0 && phaseTimer >= kShipEndingSeconds
                                 : phaseTimer >= kEndingSeconds)) {
            NextPhase();
        } else if (phase == 1 && phaseTimer >= kCaptionSeconds) {
            if (auto* caption = ObjectAs<LevelCompletedLabel>(label)) {
                // The label is kept, so it fades out over half a second while the result window is
                // already opening.
                caption->shown = false;
            }
            NextPhase();
        }
        // Tested after the phase change, so fireworks begin in the same frame as the caption.
        if (phase == 1) {
            LaunchFireworks(dt);
        }
    }
    // Advanced after the tests, so the frame that enters a phase sees a timer of exactly zero.
    phaseTimer += dt;
}

void LevelCompletedManager::LaunchFireworks(float dt)
{
    // The remainder is the time since the last tenth of a second. With dt = 0.016 a timer of 0.208
    // leaves 0.008 and launches, while 0.224 leaves 0.024 and does not. A frame longer than 0.1 s
    // still launches just one.
    const double sinceTick = std::fmod(static_cast<double>(phaseTimer), kFireworkInterval);
    if (static_cast<double>(dt) < sinceTick) {
        return;
    }
    Firework::LaunchIn(Firework::kScreenAreas.at(static_cast<size_t>(Random::Int(0, 5))),
                       kFireworkMostDelay);
}

void LevelCompletedManager::SendShips()
{
    bool anyShip = false;
    for (const Handle& object : LevelObjects()) {
        if (!IsEvacuationShip(object)) {
            continue;
        }
        auto* ship = ObjectAs<ShipTransport>(object);
        // The last stage image is used: four images give stage 3, and the lower bound keeps a ship
        // without images at 0 instead of -1.
        ship->stage = std::max(static_cast<int32_t>(ship->stageImages.Count()) - 1, 0);
        ship->ApplyStage();
        ship->SetSail(0.0f);
        ship->onArrived = Delegate(ownIndex, &LevelCompletedManager::OnShipDocked);
        anyShip = true;
    }
    // Nobody would ever board, and the sequence would wait for good.
    if (!anyShip) {
        LogPrintf("Level end: the ship ending has no evacuation ship; nobody gathers");
        // With nobody pending, only the 5 seconds of phase 0 are left to wait.
        workersPending = 0;
    }
}

void LevelCompletedManager::OnShipDocked(Handle shipHandle)
{
    // The docked ship's gangway joins the walk grid before anyone plans a
    // route aboard, as it does for a docking cargo ship.
    RefreshLevelWalkGrid();
    GatherWorkers();
    auto* ship = ObjectAs<Ship>(shipHandle);
    if (ship == nullptr) {
        return;
    }
    // The prefix has to be set before PathName is asked for the path below. The ship leaves along
    // that path once OnBoarded sets its sail.
    ship->SetPathPrefix(String("evacuate_ship_path_undock_"));
    const Level* level = Level::Current();
    if (auto* map = level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr) {
        ship->path = map->FindPathObject(ship->PathName());
    }
    // Cleared so that the end of the outward trip doesn't call this method again and gather the
    // workers a second time.
    ship->onArrived = Delegate();
    RingBell();
}

void LevelCompletedManager::GatherWorkers()
{
    Array<Handle> workers;
    Array<Handle> targets;
    CollectWorkers(workers);
    CollectTargets(targets);
    if (targets.Count() == 0) {
        LogPrintf("Level end: no gathering target on the level; nobody gathers");
        workersPending = 0;
        return;
    }
    for (const Handle& object : LevelObjects()) {
        auto* mapObject = ObjectAs<MapObject>(object);
        // Only objects whose work has not progressed are cancelled; work already under way is left
        // alone.
        if (mapObject != nullptr && mapObject->workProgress == 0.0f) {
            mapObject->CancelAction();
        }
    }
    const Scenario scenario = CurrentEnding();
    // Workers inside the main building wait 0, 1, 2 and so on seconds, so that they come out one
    // after another.
    float exitDelay = 0.0f;
    for (const Handle& handle : workers) {
        const Handle target = ChooseTarget(handle, targets);
        if (target.IsNull()) {
            break;
        }
        auto* worker = ObjectAs<Human>(handle);
        if (!worker->outside && InsideMainBuilding(*worker)) {
            worker->waitTimer = exitDelay;
            exitDelay += 1.0f;
        }
        // Frees a held, busy worker and clears its queue before the new task is added. This stands
        // after the delay test above, which would no longer match once outside is true.
        if (scenario == Scenario::KelvorsGoAway && !worker->outside && worker->held &&
            worker->busy) {
            worker->held = false;
            worker->outside = true;
            worker->ClearRunQueue();
        }
        AddGatheringSteps(handle, target, static_cast<int32_t>(workers.Count()));
        // One worker per target here, so three targets serve the first three workers. In the other
        // endings targets are shared, and every worker gets one, which the boarding count relies
        // on.
        if (CheeringEnding(scenario)) {
            targets.RemoveAt(targets.IndexOf(target));
        }
    }
}

Handle LevelCompletedManager::ChooseTarget(const Handle& worker, Array<Handle>& targets)
{
    if (targets.Count() == 0) {
        return {};
    }
    // Only this ending measures routes; the rest take a random target, or the single one without
    // drawing a number.
    if (CurrentEnding() == Scenario::None) {
        return FindNearestTarget(worker, targets);
    }
    if (targets.Count() == 1) {
        return targets.At(0);
    }
    return targets.At(Random::Int(0, static_cast<int32_t>(targets.Count()) - 1));
}

void LevelCompletedManager::AddGatheringSteps(const Handle& handle, const Handle& target,
                                              int32_t workerCount)
{
    auto* worker = ObjectAs<ActiveObject>(handle);
    const Scenario scenario = CurrentEnding();
    worker->NewTask();
    if (CheeringEnding(scenario)) {
        worker->AddStep(target);
        worker->AddStep(String(CheerAction()), true, kCheerSeconds);
    } else {
        const char* walk = scenario == Scenario::KelvorsGoAway ? "move" : "carry";
        auto* walkStep = ObjectAs<Task>(worker->AddStep(target, String(walk)));
        walkStep->workPoint = 0;
        // Steps run in order, so the start of this idle step marks the end of the walk, and its
        // delegate reports the arrival.
        auto* arrival = ObjectAs<Task>(worker->AddStep(String("idle"), true, kBoardingSeconds));
        // OnBoarded finds the ship to send off through this field.
        arrival->currentTarget = target;
        arrival->onStart = Delegate(ownIndex, &LevelCompletedManager::OnWorkerArrived);
        // Assigned, not added up: with six workers, six calls each write 6. KelvorsGoAway sets it
        // too, but neither counts it down nor waits for it.
        workersPending = workerCount;
    }
    worker->SubmitTask();
}

void LevelCompletedManager::CollectWorkers(Array<Handle>& workers)
{
    if (CheeringEnding(CurrentEnding())) {
        int32_t made = 0;
        for (const Handle& object : LevelObjects()) {
            const auto* house = ObjectAs<House>(object);
            // One worker per unbroken house, up to four for the level. They go in ahead of the
            // main building's workers and so get their targets first.
            if (house != nullptr && !house->broken && made < kMostHouseWorkers) {
                NewWorkerAt(house->GetEnterPoint(), workers);
                ++made;
            }
        }
    }
    MainBuilding* building = CurrentMainBuilding();
    if (building == nullptr) {
        return;
    }
    int32_t fromBuilding = 0;
    for (const Handle& worker : building->workers) {
        if (fromBuilding == kMainBuildingWorkers) {
            break;
        }
        workers.Add(worker);
        ++fromBuilding;
    }
    // Tops the group up to six: a building with four workers gets two new ones, while one with
    // eight lends its first six.
    for (; fromBuilding < kMainBuildingWorkers; ++fromBuilding) {
        NewWorkerAt(building->GetEnterPoint(), workers);
    }
}

void LevelCompletedManager::CollectTargets(Array<Handle>& targets)
{
    const Scenario scenario = CurrentEnding();
    for (const Handle& object : LevelObjects()) {
        // ShipsUndock takes any ship, ShipDock only the evacuation ships, and the other endings
        // the worker zones.
        const bool target = scenario == Scenario::ShipsUndock ? ObjectAs<Ship>(object) != nullptr
                            : scenario == Scenario::ShipDock
                                ? IsEvacuationShip(object)
                                : ObjectAs<LevelCompletedWorkerZone>(object) != nullptr;
        if (target) {
            targets.Add(object);
        }
        // Their holders go away with the others.
        if (auto* lever = ObjectAs<DoorLever>(object);
            lever != nullptr && scenario == Scenario::KelvorsGoAway) {
            lever->ShowIdle();
        }
    }
}

Handle LevelCompletedManager::FindNearestTarget(const Handle& worker, const Array<Handle>& targets)
{
    // A negative best means that no route has been found yet. Lengths of 300, unreachable and 200
    // select the third target.
    float best = -1.0f;
    Handle nearest;
    for (const Handle& target : targets) {
        float length = 0.0f;
        const IntPoint point = GatheringPoint(*ObjectAs<GameObject>(target));
        if (Level::MeasureRoute(worker, point, length) && (best < 0.0f || length < best)) {
            best = length;
            nearest = target;
        }
    }
    return nearest;
}

void LevelCompletedManager::OnWorkerArrived(Handle task)
{
    const auto* step = ObjectAs<Task>(task);
    if (step == nullptr) {
        return;
    }
    auto* human = ObjectAs<Human>(step->unit);
    const Scenario scenario = CurrentEnding();
    if (human != nullptr && scenario != Scenario::None && scenario != Scenario::GateUnlock) {
        human->outside = false;
        // Ship passengers become held; in KelvorsGoAway the flag keeps its value.
        human->held = human->held || ShipEnding(scenario);
    }
    // Counted even if the unit is not a Human, since a missed count would keep phase 0 from
    // ending.
    if (ShipEnding(scenario)) {
        OnBoarded(task);
    }
}

void LevelCompletedManager::OnBoarded(Handle task)
{
    // With six workers the first five calls stop here, and the sixth brings the count to zero and
    // sends the ships off.
    if (--workersPending > 0) {
        return;
    }
    const Scenario scenario = CurrentEnding();
    bool bell = scenario == Scenario::ShipDock;
    if (bell) {
        if (auto* ship = ObjectAs<Ship>(ObjectAs<Task>(task)->currentTarget)) {
            ship->SetSail(0.0f);
        }
    } else {
        for (const Handle& object : LevelObjects()) {
            if (auto* ship = ObjectAs<Ship>(object)) {
                ship->SetSail(0.0f);
                // One ship that is not an airship is enough for the bell; a fleet of airships
                // alone leaves without it.
                bell = bell || ObjectAs<AirShip>(object) == nullptr;
            }
        }
    }
    if (bell) {
        RingBell();
    }
    // Gives the departure its full 5 seconds on screen before the caption.
    phaseTimer = 0.0f;
}

} // namespace Game
