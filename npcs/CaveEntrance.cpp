/*
 * Lets a worker search a cave entrance once for a goal. While the entrance is open for work,
 * sparks mark it, and Update starts or stops them along with its selectable state. DoAction orders
 * the search; its start hides the worker and raises dust, and its end brings the worker back,
 * marks the cave searched and advances the goal. Both effects are optional, so each use checks its
 * handle first.
 */
#include "npcs/CaveEntrance.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "engine/sound/Sound.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "objects/ObjectsInfo.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

// Descriptor names of one entrance's two effects; the array below is indexed by the entrance's
// variant, 0 or 1.
struct CaveEffects {
    const char* dust;
    const char* sparks;
};

constexpr CaveEffects kCaveEffects[] = {
    {"Objects\\CaveEntrance0\\BuildDustSmall", "Objects\\CaveEntrance0\\quest_particles"},
    {"Objects\\CaveEntrance1\\BuildDustSmall", "Objects\\CaveEntrance1\\quest_particles"},
};

constexpr float kMinSoundSearch = 1.0f;
constexpr float kIdleAfterSearch = 1.0f;
constexpr float kMaxSparkWarmUp = 1.0f;

// The worker of the search step shown or hidden; other units stay as they are.
void ShowWorkerOf(const Handle& task, bool shown)
{
    // Either cast may give null, for a handle that is no task or a unit that is no worker, and
    // then nothing changes.
    const auto* step = ObjectAs<Task>(task);
    if (auto* worker = step != nullptr ? ObjectAs<Worker>(step->unit) : nullptr) {
        worker->outside = shown;
    }
}

} // namespace

CaveEntrance::CaveEntrance(ObjectEditor* type)
{
    typeDescriptor = type;
    Init(type);
}

CaveEntrance::~CaveEntrance()
{
    questSparks.Release();
    dust.Release();
}

float CaveEntrance::SearchDuration(const SoundSample* sound, const ObjectInfo& row)
{
    const float length = sound != nullptr ? sndGetDuration(sound->sound) : 0.0f;
    // The search lasts as long as its sound, unless that is missing or no longer than one second:
    // a 2.5 second sound gives 2.5, while one of 0.8 gives the row's TimeCost.
    return length > kMinSoundSearch ? length : row.TimeCost;
}

void CaveEntrance::Init(ObjectEditor* type)
{
    actionInfo = &gGame->objectsInfo.CaveEntrance;
    textKey = String("cave entrance info");
    // The check keeps the array index in range; with other variants both effect handles stay
    // empty.
    if (type->Variant == 0 || type->Variant == 1) {
        const CaveEffects& effects = kCaveEffects[type->Variant];
        dust = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\build_dust_small.pyro"),
                               GameObjectEditor::GetOrCreate(String(effects.dust)), true));
        questSparks = HandleOf<ParticlesObject>(
            NewParticlesObject(String("data\\particles\\bear_food_sparks.pyro"),
                               GameObjectEditor::GetOrCreate(String(effects.sparks)), false));
        // Entrances placed together must not glitter in step.
        questSparks->Update(Random::Float(0.0f, kMaxSparkWarmUp));
    }
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    searched = 0;
}

void CaveEntrance::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    // The sparks join and leave the screen together with the entrance, here and in OnRemove.
    if (questSparks) {
        GameScreen::Add(screen, questSparks);
    }
}

void CaveEntrance::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    if (questSparks) {
        GameScreen::Remove(screen, questSparks);
    }
}

void CaveEntrance::CentreEffect(ParticlesObject* effect) const
{
    if (effect != nullptr) {
        effect->anchor = {x + w / 2.0f, y + h / 2.0f};
    }
}

void CaveEntrance::Update(float dt)
{
    // The searched flag closes the entrance for good, while workProgress closes it only as long as
    // work is under way.
    selectable = searched == 0 && GoalOpenForWork(goalLink) && workProgress <= 0.0f;
    CentreEffect(questSparks.Get());
    if (questSparks) {
        if (selectable) {
            questSparks->Start(0.0f);
        } else if (questSparks->playing) {
            questSparks->Stop();
        }
    }
    MapObject::Update(dt);
    // The dust is centred after the base update, so it uses the position and size that update
    // leaves behind.
    CentreEffect(dust.Get());
}

void CaveEntrance::UpdateBounds()
{
    FitToTouchRect();
}

void CaveEntrance::Draw(Renderer* renderer)
{
    if (questSparks) {
        questSparks->DrawParticles(renderer);
    }
}

void CaveEntrance::DoAction()
{
    WorkStep search;
    search.action = String("action");
    // The temporary returned by GetSound lives until the end of this statement, so the pointer
    // taken from it can be used throughout the call.
    search.duration = SearchDuration(Resources::GetSound(String(kSearchSound)).Get(), *actionInfo);
    search.onStart = Delegate(ownIndex, &CaveEntrance::OnSearchStarted);
    search.onProgress = Delegate(ownIndex, &MapObject::OnPlainWorkProgress);
    search.onFinish = Delegate(ownIndex, &CaveEntrance::OnSearchFinished);
    // The worker idles for this long before setting off for the main building, as idleBeforeCarry
    // puts the pause first.
    search.idleSeconds = kIdleAfterSearch;
    search.carryTo = Level::Current()->mainBuilding;
    search.carryTask = NewTaskToTarget;
    search.idleBeforeCarry = true;
    OrderStandardJob(*this, *actionInfo, search);
}

void CaveEntrance::OnSearchStarted(Handle task)
{
    if (dust) {
        dust->Start(0.0f);
    }
    // The worker vanishes as if inside the cave; OnSearchFinished must show him again, or he would
    // stay hidden on the way home.
    ShowWorkerOf(task, false);
    acceptsTouch = false;
    hoverHighlight = false;
    selectable = false;
    // The same sound sets the length of the search, so changing it also changes how long the
    // worker is away.
    PlayEffectSound(kSearchSound, {x, y});
}

void CaveEntrance::OnSearchFinished(Handle task)
{
    // This alone would let Update make the entrance selectable again; setting searched below
    // prevents it.
    workProgress = -1.0f;
    if (dust) {
        dust->Stop();
    }
    ShowWorkerOf(task, true);
    searched = 1;
    acceptsTouch = false;
    selectable = false;
    // The link is released only after the goal has been advanced through it.
    AdvanceGoal(goalLink, Level::Current()->mainBuilding);
    goalLink.Release();
}

} // namespace Game
