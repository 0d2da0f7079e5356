#include "buildings/MainBuilding.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/core/String.h"
#include "framework/media/Resources.h"
#include "metadata/Metadata.h"
#include "metadata/wrappers/Buildings.h"
#include "objects/Animation.h"
#include "units/marks/WorkersCounter.h"
#include "units/people/Worker.h"

namespace Game {

MainBuilding::MainBuilding(ObjectEditor* type, GameObjectEditor* instance)
    : workersCounter(New<WorkersCounter>())
{
    Init(type, instance);
}

void MainBuilding::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    canBurn = false;
    InitBuilding();
    MetadataNative::FactoriesField& record =
        MetadataNative::Metadata::Instance()->Objects.Buildings.Base.FactoriesField;
    buildingFields = New<Metadata::FactoriesField>(&record)->GetFields();
    buildProgress = 1.0f;
    if (instance != nullptr) {
        productionTimer = instance->DeltaRefreshTime;
    }
    UpdateBounds();
}

void MainBuilding::OnAdd(Handle screen)
{
    BuildingObject::OnAdd(screen);
    AddFirstWorker(screen);
    GameScreen::Add(screen, workersCounter);
}

void MainBuilding::AddFirstWorker(Handle screen)
{
    const HandleOf<Worker> worker = New<Worker>();
    GameScreen::Add(screen, worker);
    const IntPoint door = GetEnterPoint();
    const FloatPoint spot = worker->GetHotSpot();
    worker->SetPosition({static_cast<float>(door.x) - spot.x, static_cast<float>(door.y) - spot.y});
    workers.Add(worker);
}

void MainBuilding::OnRemove(Handle screen)
{
    BuildingObject::OnRemove(screen);
    GameScreen::Remove(screen, workersCounter);
    for (const Handle& worker : workers) {
        GameScreen::Remove(screen, worker);
    }
    workers.Clear();
}

void MainBuilding::Unlink()
{
    BuildingObject::Unlink();
    workers.Clear();
}

void MainBuilding::Update(float dt)
{
    BuildingObject::Update(dt);
    if (GameObject* counter = ObjectOf(workersCounter)) {
        counter->SetPosition({x, y});
        counter->SyncAttachedDepth(Handle(ownIndex), 1.0f);
    }
    doorTimer = doorTimer > 0.0f ? doorTimer - dt : 0.0f;
}

void MainBuilding::OpenDoor()
{
    PassDoor(true, "building_ppl_out");
}

void MainBuilding::CloseDoor()
{
    PassDoor(false, "building_ppl_in");
}

void MainBuilding::PassDoor(bool open, const char* sound)
{
    const bool unchanged = doorOpen == open && doorTimer > 0.0f;
    doorTimer = kDoorTime;
    if (unchanged) {
        return;
    }
    doorOpen = open;
    if (auto played = Resources::GetSound(String(sound))) {
        played->PlayAt({x, y}, false);
    }
}

} // namespace Game
