// The ferry at work: who holds it, when it is free again, and the boat, wake
// and sound that go with the passenger over the water.
#include "buildings/MainBuilding.h"
#include "buildings/ShuttleStation.h"
#include "environment/BoatWave.h"
#include "flow/Level.h"
#include "framework/render/Math.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/Spline.h"
#include "units/people/Human.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTaskManager.h"

namespace Game {

namespace {

constexpr float kFerryDegreesToRadians = 0.01745f;

} // namespace

LevelMap* ShuttleStation::CurrentGrid()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr;
}

void ShuttleStation::Unlink()
{
    MapObject::Unlink();
    passenger.Release();
}

void ShuttleStation::SetPathsEnabled(LevelMap& map, bool enabled)
{
    LevelMap::RefreshBatch batch(map);
    map.SetPathEnabled(forwardPathName, enabled);
    map.SetPathEnabled(backPathName, enabled);
    map.Refresh(true, false);
}

bool ShuttleStation::TryBoard(const Handle& unit)
{
    if (passenger) {
        return false;
    }
    passenger = unit;
    if (LevelMap* map = CurrentGrid()) {
        for (const String* name : {&forwardPathName, &backPathName}) {
            if (const HandleOf<Spline> path = map->FindPathObject(*name)) {
                path->owner = unit.Index();
            }
        }
        map->Refresh(true, false);
    }
    return true;
}

void ShuttleStation::ReleasePassenger()
{
    passenger.Release();
    aboard = false;
    crossings = 0;
    ClearWorkerSlots();
    outlineIndex = 0;
    LevelMap* map = CurrentGrid();
    if (map == nullptr) {
        return;
    }
    LevelMap::RefreshBatch batch(*map);
    SetPathsEnabled(*map, true);
    for (const String* name : {&backPathName, &forwardPathName}) {
        if (const HandleOf<Spline> path = map->FindPathObject(*name)) {
            path->owner = -1;
        }
    }
    map->Refresh(true, false);
}

void ShuttleStation::Update(float dt)
{
    MapObject::Update(dt);
    const auto* unit = ObjectAs<ActiveObject>(passenger);
    const Spline* path = unit != nullptr ? unit->currentSpline.Get() : nullptr;
    if (passenger) {
        CountBoarding(path);
    }
    if (passenger && PassengerStranded()) {
        ReleasePassenger();
    }
    if (passenger && aboard) {
        CarryPassenger(*path);
    } else {
        wake->moving = false;
        ferrySound.Release();
    }
    wake->Update(dt);
}

bool ShuttleStation::IsCrossing(const Spline* path) const
{
    if (path == nullptr || path->metadata == nullptr) {
        return false;
    }
    const String& name = path->metadata->Name;
    return name == forwardPathName || name == backPathName;
}

void ShuttleStation::CountBoarding(const Spline* path)
{
    const bool crossing = IsCrossing(path);
    if (!aboard && crossing) {
        ++crossings;
        aboard = true;
    } else if (aboard && !crossing) {
        aboard = false;
        if (crossings == 2) {
            ReleasePassenger();
        }
    }
}

// A unit that only idles outside is sent home before long, over the water
// when home lies across it; one resting inside, or sent home with nothing
// left to walk, will not cross again. One that waits at a job for the job's
// other units lets the ferry go, as they may need it to come: it boards
// again for the way back.
bool ShuttleStation::PassengerStranded() const
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return false;
    }
    if (level->objects.IndexOf(passenger) < 0) {
        return true;
    }
    const auto* home = ObjectAs<MainBuilding>(level->mainBuilding);
    if (ObjectAs<Worker>(passenger) != nullptr && home != nullptr &&
        home->workers.IndexOf(passenger) < 0) {
        return true;
    }
    if (aboard) {
        return false;
    }
    for (const Handle& manager : {level->workerTasks, level->druidTasks}) {
        const auto* jobs = ObjectAs<GlobalTaskManager>(manager);
        if (jobs != nullptr && jobs->WaitsForOthers(passenger)) {
            return true;
        }
    }
    const auto* unit = ObjectAs<Human>(passenger);
    return unit != nullptr && !unit->busy && unit->runQueue.Count() == 0 &&
           (!unit->outside || unit->sentHome);
}

void ShuttleStation::CarryPassenger(const Spline& path)
{
    const GameObject& unit = *ObjectOf(passenger);
    const MetadataNative::FerrySettings& ferry = Ferry();
    const FloatPoint hot = unit.GetHotSpot();
    boatX = unit.x + hot.x - static_cast<float>(ferry.OffsetForward.x);
    boatY = unit.y + hot.y - static_cast<float>(ferry.OffsetForward.y);
    wake->moving = true;
    if (!ferrySound && ferrySample) {
        ferrySound = ferrySample->PlayAt({x, y}, false);
    }
    // The boat turns about on the way back; a reversed one on the way there.
    const bool forward = path.metadata->Name == forwardPathName;
    const bool turned = forward == reversed;
    wake->angle = ferry.Rotation * kFerryDegreesToRadians + (turned ? Math::Pi : 0.0f);
    const ::Game::IntPoint& offset = turned ? ferry.OffsetBack : ferry.OffsetForward;
    wake->x = boatX + static_cast<float>(offset.x);
    wake->y = boatY + static_cast<float>(offset.y);
}

} // namespace Game
