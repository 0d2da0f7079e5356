#include "buildings/MainBuilding.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/core/String.h"
#include "framework/media/Resources.h"
#include "objects/Animation.h"
#include "units/marks/WorkersCounter.h"
#include "units/people/Worker.h"

namespace Game {

MainBuilding::MainBuilding()
    : look(NewAnimation("data\\images\\objects\\main_building\\idle")),
      workersCounter(New<WorkersCounter>())
{
    canBurn = false;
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

void MainBuilding::UpdateBounds()
{
    const FloatRect& bounds = look->sprite->bounds;
    if (instanceDescriptor != nullptr) {
        x = static_cast<float>(instanceDescriptor->X) + bounds.x;
        y = static_cast<float>(instanceDescriptor->Y) + bounds.y;
    }
    w = bounds.width;
    h = bounds.height;
}

void MainBuilding::Draw(Renderer* renderer)
{
    const FloatRect& bounds = look->sprite->bounds;
    look->Draw(renderer, {x - bounds.x, y - bounds.y}, Color::White);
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
