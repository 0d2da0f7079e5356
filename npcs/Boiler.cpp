/*
 * Runs a quest cauldron from its burning fires to the one druid cast that completes it. Init
 * creates the effects and links the goal, and Update then keeps the effects centred and decides
 * whether the cauldron can be clicked. DoAction orders the job, whose callbacks start the magic
 * smoke, report progress and finally advance the goal. The smoke runs on its own countdown in
 * Update, not on the length of the cast.
 */
#include "npcs/Boiler.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "npcs/Indian.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

// Shared by the four public factories, which differ only in particle file, descriptor and name.
HandleOf<ParticlesObject> NewBoilerEffect(const char* file, const char* descriptor, bool registers,
                                          const char* name)
{
    HandleOf<ParticlesObject> effect(
        NewParticlesObject(String(file), GameObjectEditor::GetOrCreate(String(descriptor)),
                           registers, WString(String(name))));
    return effect;
}

} // namespace

Boiler::Boiler()
{
    fires.SetGrowBy(16);
    Init();
}

Boiler::~Boiler()
{
    // Released in reverse order of declaration, the order in which the members would be destroyed
    // anyway.
    magicSmoke.Release();
    smoke.Release();
    bubbles.Release();
    fires.Clear();
    image.Release();
}

HandleOf<ParticlesObject> Boiler::NewFireParticles(const char* descriptor, bool registers,
                                                   const char* name)
{
    return NewBoilerEffect("data\\particles\\boiler_fire.pyro", descriptor, registers, name);
}

HandleOf<ParticlesObject> Boiler::NewSmokeParticles(const char* descriptor, bool registers)
{
    return NewBoilerEffect("data\\particles\\boiler_smoke.pyro", descriptor, registers,
                           "boiler smoke");
}

HandleOf<ParticlesObject> Boiler::NewBubblesParticles(const char* descriptor, bool registers)
{
    return NewBoilerEffect("data\\particles\\boiler_bubbles.pyro", descriptor, registers,
                           "boiler bubbles");
}

HandleOf<ParticlesObject> Boiler::NewMagicSmokeParticles(const char* descriptor, bool registers)
{
    return NewBoilerEffect("data\\particles\\boiler_smoke_magic.pyro", descriptor, registers,
                           "boiler magic smoke");
}

void Boiler::Init()
{
    actionInfo = &gGame->objectsInfo.Boiler;
    textKey = String("boiler info");
    image = NewAnimation("data\\images\\objects\\questitems\\boiler");
    // The link is kept for the whole life of the quest: Update tests it, and OnCastFinished
    // advances the goal and then lets go.
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    const char* const fireDescriptors[] = {"Objects\\Boiler\\Particles\\fire0",
                                           "Objects\\Boiler\\Particles\\fire1",
                                           "Objects\\Boiler\\Particles\\fire2"};
    const char* const fireNames[] = {"boiler fire 1", "boiler fire 2", "boiler fire 3"};
    for (int i = 0; i < 3; ++i) {
        fires.Add(NewFireParticles(fireDescriptors[i], true, fireNames[i]));
        // The fire just added is the last in the array, so Count() - 1 finds it; it burns from the
        // start.
        fires.At(fires.Count() - 1)->Start(0.0f);
    }
    smoke = NewSmokeParticles("Objects\\Boiler\\Particles\\smoke", true);
    smoke->Start(0.0f);
    bubbles = NewBubblesParticles("Objects\\Boiler\\Particles\\bubbles", true);
    bubbles->Start(0.0f);
    // Unlike the other effects this one is not started here; it waits for the cast.
    magicSmoke = NewMagicSmokeParticles("Objects\\Boiler\\Particles\\smoke_magic", true);
    // Any value not above zero means no countdown is running, so Update keeps the magic smoke
    // stopped.
    magicSmokeTime = -1.0f;
    usesDruids = true;
}

void Boiler::Update(float dt)
{
    // Recomputed on every update, so a change in the goal's state shows without any event.
    selectable = GoalOpenForWork(goalLink);
    const FloatPoint centre{x + w / 2.0f, y + h / 2.0f};
    // The fires burn on the logs and the bubbles rise from the brew: both lie
    // above the cauldron's foot, so they are drawn just in front of it.
    const auto attach = [&](ParticlesObject& effect) {
        // The anchor is set again each update, so the effects follow the cauldron if it moves or
        // its size changes.
        effect.anchor = centre;
        effect.SyncAttachedDepth(Handle(ownIndex), 1.0f);
    };
    for (const HandleOf<ParticlesObject>& fire : fires) {
        attach(*fire);
    }
    attach(*smoke);
    attach(*magicSmoke);
    attach(*bubbles);
    if (magicSmokeTime > 0.0f) {
        // The smoke stops on the update after the countdown runs out: with 0.01 left and a dt of
        // 0.02 it falls to -0.01, and the next update calls Stop.
        magicSmokeTime -= dt;
    } else {
        magicSmoke->Stop();
    }
    MapObject::Update(dt);
}

void Boiler::UpdateBounds()
{
    FitToSprite(PlacedPosition(), image.Get());
}

void Boiler::Draw(Renderer* renderer)
{
    image->Draw(renderer, PlacedPosition(), Color::White);
}

void Boiler::DoAction()
{
    WorkStep cast;
    cast.druidCast = true;
    // The cast is measured in plays of the druid's animation, so no duration is set here.
    cast.castPlays = kCastPlays;
    cast.workBonus = false;
    cast.onStart = Delegate(ownIndex, &Boiler::OnCastStarted);
    cast.onProgress = Delegate(ownIndex, &Boiler::OnCastProgress);
    cast.onFinish = Delegate(ownIndex, &Boiler::OnCastFinished);
    OrderStandardJob(*this, *actionInfo, cast);
}

void Boiler::OnCastStarted(Handle)
{
    // Set together with Start; with the countdown still at -1 the next Update would stop the smoke
    // at once.
    magicSmokeTime = kMagicSmokeSeconds;
    magicSmoke->Start(0.0f);
    PlayEffectSound("cauldron", PlacedPosition());
}

void Boiler::OnCastProgress(Handle step)
{
    workProgress = StepFraction(step);
}

void Boiler::OnCastFinished(Handle)
{
    // Back to the idle value, replacing the last fraction OnCastProgress stored.
    workProgress = -1.0f;
    // The goal has to be advanced while the link still holds it, so the release comes after.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    // The cast gives an empty handle for objects of other types, so only the Indians are rearmed.
    for (const Handle& object : Level::Current()->objects) {
        if (const HandleOf<Indian> indian = HandleCast<Indian>(object)) {
            indian->Rearm();
        }
    }
}

} // namespace Game
