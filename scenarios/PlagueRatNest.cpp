/*
 * Runs a rat nest from its unlocking to its destruction. Until Unlock it can't be selected or
 * touched; after that a click orders the job that destroys it. SpawnRat reserves a free house
 * through its targeted flag and raises the count of running rats, and OnRatArrived infects the
 * house and lowers the count, unless the rat was caught on the way. The job's progress fades the
 * nest out through alpha, and its end advances the level goal and has the plague manager check
 * whether the plague is over.
 */
#include "scenarios/PlagueRatNest.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/PlagueRat.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <array>

namespace Game {

namespace {

// The row is a pointer to a member, so the table can be a compile-time constant while the actual
// row is looked up in the game's data during Init.
struct NestKind {
    const char* image;
    const char* particles;
    ObjectInfo ObjectsInfo::*row;
};

// The descriptor's Variant is the index here, so the order of the rows matters. The array takes
// its size from kKinds, the same bound that HasVariant tests.
constexpr std::array<NestKind, PlagueRatNest::kKinds> kNestKinds = {{
    {"rat_nest_0", "Objects\\PlagueRatNest\\PlagueParticles_0", &ObjectsInfo::PlagueRatNest0},
    {"rat_nest_1", "Objects\\PlagueRatNest\\PlagueParticles_1", &ObjectsInfo::PlagueRatNest1},
    {"rat_nest_2", "Objects\\PlagueRatNest\\PlagueParticles_2", &ObjectsInfo::PlagueRatNest2},
    {"rat_nest_3", "Objects\\PlagueRatNest\\PlagueParticles_3", &ObjectsInfo::PlagueRatNest3},
}};
// Only this kind leaves a deck behind, with dust as it goes.
constexpr int32_t kNestDeckKind = 2;
constexpr const char* kNestImages = "data\\images\\objects\\questitems\\plague\\";

HandleOf<ParticlesObject> NestParticles(const char* effect, const char* descriptor,
                                        const char16_t* label)
{
    return HandleOf<ParticlesObject>(NewParticlesObject(
        String(effect), GameObjectEditor::GetOrCreate(String(descriptor)), false, WString(label)));
}

// Healthy houses that no rat runs to and no one works on, in list order.
Array<Handle> HousesFreeForRats(const Level& level)
{
    Array<Handle> free;
    for (const Handle& object : level.objects) {
        const auto* house = ObjectAs<PlagueHouse>(object);
        if (house != nullptr && !house->infected && !house->targeted &&
            house->workProgress < 0.0f) {
            free.Add(object);
        }
    }
    return free;
}

} // namespace

bool PlagueRatNest::HasVariant(int32_t variant)
{
    return variant >= 0 && variant < kKinds;
}

PlagueRatNest::PlagueRatNest(const ObjectEditor* type)
{
    Init(type);
}

PlagueRatNest::~PlagueRatNest()
{
    dust.Release();
    particles.Release();
    deckImage.Release();
    image.Release();
}

void PlagueRatNest::Init(const ObjectEditor* type)
{
    textKey = String("plague rat nest info");
    // Without a descriptor or a known variant the nest has no picture, particles or row, which is
    // why the drawing and update code tests each handle.
    if (type != nullptr && HasVariant(type->Variant)) {
        const NestKind& kind = kNestKinds.at(static_cast<size_t>(type->Variant));
        actionInfo = &(gGame->objectsInfo.*kind.row);
        image = NewAnimation(String(kNestImages) + String(kind.image));
        particles =
            NestParticles("data\\particles\\plague_rat_nest_particles.pyro", kind.particles, u"");
        if (type->Variant == kNestDeckKind) {
            deckImage = NewAnimation(String(kNestImages) + String("deck"));
            dust = NestParticles("data\\particles\\build_dust_small.pyro",
                                 "Objects\\PlagueRatNest\\dust", u"PlagueNest Dust");
        }
    }
    // This only logs: the nest is still set up, but HasRatExit keeps it from sending rats.
    if (type != nullptr && type->WorkerPoints.Count() < 2) {
        LogPrintf("plague rat nest \"%s\": %d worker points, rats need a second one; it sends "
                  "none\n",
                  type->Name.Chars(), type->WorkerPoints.Count());
    }
    alpha = 1.0f;
    particlesFade = 0.0f;
    // Unlock turns these on and OnDestroyed turns them off again; Update also takes the direction
    // of the particles' fade from selectable.
    selectable = acceptsTouch = false;
}

void PlagueRatNest::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    // Dust exists for one kind only, and particles need a known variant, so either handle may be
    // empty.
    for (const HandleOf<ParticlesObject>* effect : {&particles, &dust}) {
        if (*effect) {
            GameScreen::Add(screen, *effect);
        }
    }
}

void PlagueRatNest::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    for (const HandleOf<ParticlesObject>* effect : {&particles, &dust}) {
        if (*effect) {
            GameScreen::Remove(screen, *effect);
        }
    }
}

void PlagueRatNest::Update(float dt)
{
    MapObject::Update(dt);
    for (const HandleOf<ParticlesObject>* effect : {&particles, &dust}) {
        if (*effect) {
            (*effect)->anchor = {x + w / 2.0f, y + h / 2.0f};
        }
    }
    // The fade moves by 1 per second, so the particles take a second to appear after Unlock and a
    // second to go after the destruction.
    particlesFade = std::clamp(particlesFade + (selectable ? dt : -dt), 0.0f, 1.0f);
}

void PlagueRatNest::UpdateBounds()
{
    if (image) {
        FitToSprite(PlacedPosition(), image.Get());
    }
}

void PlagueRatNest::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    if (image) {
        image->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(alpha)));
    }
    if (deckImage) {
        // The deck takes the opposite of the nest's alpha: at an alpha of 0.25 it is drawn from
        // 0.75. It is therefore hidden while the nest is whole and uncovered as the job advances.
        deckImage->Draw(renderer, at, Color::White.WithAlpha(AlphaFactor(1.0f - alpha)));
    }
    if (particles) {
        const Color saved = renderer->tint;
        // The fade is multiplied into the current alpha and undone after the call, so it touches
        // neither the dust below nor later drawing.
        renderer->tint.a = static_cast<uint8_t>(
            static_cast<int32_t>(AlphaFactor(particlesFade) * 255.0f) * saved.a / 255);
        particles->DrawParticles(renderer);
        renderer->tint = saved;
    }
    if (dust) {
        dust->DrawParticles(renderer);
    }
}

void PlagueRatNest::Unlock()
{
    selectable = acceptsTouch = true;
    // The goal is linked at unlock, for OnDestroyed to advance and release.
    goalLink = LevelGoal(kDestroyGoal);
    goalBound = true;
    if (particles) {
        particles->Start(0.0f);
    }
    PlayEffectSound("rat_nest", {x, y});
}

// The point at index 0 is never used as an exit, so one point is not enough.
bool PlagueRatNest::HasRatExit() const
{
    return typeDescriptor != nullptr && typeDescriptor->WorkerPoints.Count() >= 2;
}

void PlagueRatNest::SpawnRat()
{
    const Level* level = Level::Current();
    if (level == nullptr || !HasRatExit()) {
        return;
    }
    // With no free house the method leaves before a rat is made or counted, so the running count
    // stays right.
    const Array<Handle> houses = HousesFreeForRats(*level);
    if (houses.Count() == 0) {
        return;
    }
    HandleOf<PlagueRat> rat = New<PlagueRat>();
    GameScreen::Add(gGame->currentScreen, rat);
    const Array<DescriptorPoint>& points = typeDescriptor->WorkerPoints;
    // Starts at 1 to leave out the first point: with three points, the choice is between indices 1
    // and 2.
    const DescriptorPoint& exit = points.At(Random::Int(1, points.Count() - 1));
    const ObjectEditor* ratType = rat->typeDescriptor;
    const FloatPoint at = PlacedPosition();
    // Puts the rat's hot spot, not its corner, on the exit. With the nest at 300, an exit at 20, a
    // width of 50 and a hot spot of 0.5, x becomes 295.
    rat->x = at.x + static_cast<float>(exit.X) - rat->w * (ratType ? ratType->HotSpotX : 0.0f);
    rat->y = at.y + static_cast<float>(exit.Y) - rat->h * (ratType ? ratType->HotSpotY : 0.0f);
    const Handle house = houses.At(Random::Int(0, houses.Count() - 1));
    rat->NewTask();
    // The task has two steps, the walk to the house and an idle wait there. The start of the wait
    // marks the arrival, so the callback hangs on the second step.
    rat->AddStep(house);
    HandleOf<Task> wait(rat->AddStep(String("idle"), false, kRatArrivalSeconds));
    // OnRatArrived gets only the step, so the house has to travel with it.
    wait->currentTarget = house;
    // Reserved at once, so the next spawn can't pick the same house while this rat is running.
    ObjectAs<PlagueHouse>(house)->targeted = true;
    wait->onStart = Delegate(ownIndex, &PlagueRatNest::OnRatArrived);
    rat->SubmitTask();
    if (LevelScenarioPlague* plague = CurrentPlague()) {
        ++plague->runningRats;
    }
}

void PlagueRatNest::OnRatArrived(Handle step)
{
    const auto* wait = ObjectAs<Task>(step);
    if (wait == nullptr) {
        return;
    }
    if (auto* rat = ObjectAs<PlagueRat>(wait->unit)) {
        // A caught rat keeps its steps until its fade ends, so the wait can still start. The click
        // has already freed the house and counted the rat, and going on would infect the house and
        // count the rat again.
        if (!rat->visible) {
            return;
        }
        // Starts the fade-out and makes a later click on this rat do nothing.
        rat->visible = false;
    }
    if (auto* house = ObjectAs<PlagueHouse>(wait->currentTarget)) {
        // The reservation ends with the arrival; from here on the infected flag keeps other rats
        // away.
        house->targeted = false;
        house->Infect();
        PlayEffectSound("rat_infected", {x, y});
    }
    // Reached even when the target is no longer a plague house, since the rat is gone either way.
    CountRatGone();
}

void PlagueRatNest::DoAction()
{
    WorkStep destroy;
    destroy.action = String("action");
    destroy.duration = actionInfo->TimeCost;
    destroy.onStart = Delegate(ownIndex, &PlagueRatNest::OnDestroyStarted);
    destroy.onProgress = Delegate(ownIndex, &PlagueRatNest::OnDestroyProgress);
    destroy.onFinish = Delegate(ownIndex, &PlagueRatNest::OnDestroyed);
    OrderStandardJob(*this, *actionInfo, destroy);
}

void PlagueRatNest::OnDestroyStarted(Handle)
{
    if (deckImage && dust) {
        dust->Start(0.0f);
    }
}

void PlagueRatNest::OnDestroyProgress(Handle step)
{
    workProgress = StepFraction(step);
    // A job 0.3 done leaves the nest at an alpha of 0.7.
    alpha = 1.0f - workProgress;
}

void PlagueRatNest::OnDestroyed(Handle)
{
    if (particles) {
        particles->Stop();
    }
    workProgress = -1.0f;
    // Set outright, so the nest is fully gone whatever fraction the last progress call reported.
    alpha = 0.0f;
    if (dust) {
        dust->Stop();
    }
    selectable = acceptsTouch = false;
    if (goalLink) {
        AdvanceGoal(goalLink, Handle(ownIndex));
        // Released after use, so this nest can't advance the same link twice.
        goalLink.Release();
    }
    if (LevelScenarioPlague* plague = CurrentPlague()) {
        // Comes last, when the nest's alpha, its flags and the goal have their final values.
        plague->CheckPlagueStopped();
    }
}

} // namespace Game
