/*
 * Runs one plague rat from its fade-in to its removal, and holds the reward, the fade curve and
 * the counting that other plague objects call too. The visible flag decides a rat's end: a click
 * or the nest's arrival handler clears it, and whichever comes second finds it cleared and does
 * nothing. That keeps the rat from being counted out twice. Once the flag is cleared, Update fades
 * the rat out, empties its task queue and takes it off the screen.
 */
#include "scenarios/PlagueRat.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/GetOrCreate.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"
#include "gui/FloatText.h"
#include "objects/Animation.h"
#include "objects/ObjectInfo.h"
#include "objects/OrientedAnimation.h"
#include "objects/WestMirroredSet.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/PlagueHouse.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {

namespace {

HandleOf<OrientedAnimation> NewRatSet()
{
    return NewWestMirroredSet(String("Data\\Images\\plague_rat\\"));
}

} // namespace

LevelScenarioPlague* CurrentPlague()
{
    const Level* level = Level::Current();
    return level != nullptr ? ObjectAs<LevelScenarioPlague>(level->scenario) : nullptr;
}

// Balances the increment in PlagueRatNest::SpawnRat, so it must run once per rat. The count drops
// before the check, which would otherwise still include this rat.
void CountRatGone()
{
    if (LevelScenarioPlague* plague = CurrentPlague()) {
        --plague->runningRats;
        plague->CheckPlagueStopped();
    }
}

PlagueRat::PlagueRat()
{
    Init();
}

PlagueRat::~PlagueRat()
{
    burst.Release();
    trail.Release();
}

void PlagueRat::Init()
{
    acceptsTouch = true;
    AddSets();
    GameObjectEditor* particles =
        GameObjectEditor::GetOrCreate(String("Objects\\Plague_rats\\Particles"));
    trail = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\plague_rats.pyro"), particles, false, WString(u"Rat Plague")));
    burst = HandleOf<ParticlesObject>(
        NewParticlesObject(String("data\\particles\\plague_rats_collected.pyro"), particles, true));
    // The trail is started before the rat is on a screen; OnAdd and OnRemove then keep it on the
    // same screen as the rat.
    trail->Start(0.0f);
    x = y = 0.0f;
    w = h = kSize;
    fade = 0.0f;
    visible = true;
    // The descriptor supplies the hot spot that Reward and the nest's placement read.
    typeDescriptor = GetOrCreate<PlagueRatEditor>(String(kDescriptor));
    walkSpeed = kWalkSpeed;
}

// Builds two separate sets from the same images, so the faster frame time of the run leaves the
// idle set alone. The keys in the animations map must match the names in idleAnimation and
// walkAnimation.
void PlagueRat::AddSets()
{
    animationSet = NewRatSet();
    // A random starting time keeps rats from idling in step.
    animationSet->sharedTime = Random::Float(0.0f, 1.0f);
    animations.Insert(String("idle"), Handle(animationSet));
    idleAnimation = String("idle");
    walkAnimation = String("move");
    HandleOf<OrientedAnimation> run = NewRatSet();
    run->SetFrameTime(kRunFrameTime);
    animations.Insert(String("move"), Handle(run));
}

void PlagueRat::OnAdd(Handle screen)
{
    ActiveObject::OnAdd(screen);
    GameScreen::Add(screen, trail);
}

void PlagueRat::OnRemove(Handle screen)
{
    ActiveObject::OnRemove(screen);
    GameScreen::Remove(screen, trail);
}

void PlagueRat::OnTouchDown(const FloatPoint&, int32_t)
{
    if (!visible) {
        return;
    }
    // Cleared first, so a second click or a late arrival returns early.
    visible = false;
    // This reads the current step, so it has to come before Update clears the queue at the end of
    // the fade.
    FreeHouse();
    Reward();
    if (burst->playing) {
        burst->Stop();
    }
    burst->anchor = {x, y};
    burst->SyncAttachedDepth(Handle(ownIndex), 1.0f);
    burst->Start(0.0f);
    CountRatGone();
    acceptsTouch = false;
}

// Clearing the flag lets HousesFreeForRats offer the house to another rat. Only a step with a
// nonzero planRoute is considered, and its currentTarget is tried when finalTarget is not a plague
// house.
void PlagueRat::FreeHouse()
{
    const auto* step = ObjectAs<Task>(currentStep);
    if (step == nullptr || step->planRoute == 0) {
        return;
    }
    auto* house = ObjectAs<PlagueHouse>(step->finalTarget);
    if (house == nullptr) {
        house = ObjectAs<PlagueHouse>(step->currentTarget);
    }
    if (house != nullptr) {
        house->targeted = false;
    }
}

// Halfway through the fade, at 0.5, about 0.71 of the rat shows, so it appears quickly and settles
// gently.
float RatFadeShown(float fade)
{
    if (fade == 1.0f || fade == 0.0f) {
        return fade;
    }
    return std::sin(fade * std::numbers::pi_v<float> / 2.0f);
}

void RewardCaughtRat(const FloatPoint& at)
{
    Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    Handle text;
    if (Level::SelectedMode() == Player::Relax) {
        ObjectInfo silver;
        silver.SilverProfit = 1;
        level->AddResources(&silver);
        text = NewSilverFloatText(WString(u"+1"), Color::Cyan);
    } else {
        level->ScaleTime(PlagueRat::kCatchTimeShare);
        // The text is fixed and does not depend on how much time the catch gives back.
        text = NewTimeFloatText(WString(u"-1"), Color::Cyan);
    }
    ObjectAs<FloatText>(text)->Show(at);
}

void PlagueRat::Reward()
{
    // The hot spot is a fraction of the size: at x 100, with a width of 50 and a HotSpotX of 0.5,
    // the text appears at 125. Without a descriptor it appears at the rat's corner.
    const float hotX = typeDescriptor != nullptr ? typeDescriptor->HotSpotX : 0.0f;
    const float hotY = typeDescriptor != nullptr ? typeDescriptor->HotSpotY : 0.0f;
    RewardCaughtRat({x + w * hotX, y + h * hotY});
}

void PlagueRat::Update(float dt)
{
    ActiveObject::Update(dt);
    fade = std::clamp(fade + (visible ? kFadeRate : -kFadeRate) * dt, 0.0f, 1.0f);
    trail->anchor = {x + w / 2.0f, y + h / 2.0f};
    // A new rat also starts with a fade of 0, so the fade alone would not tell it from one that
    // has left. The queue is emptied before the removal so that no step outlives the rat's stay on
    // the screen.
    if (!visible && fade == 0.0f) {
        ClearRunQueue();
        GameScreen::Remove(gGame->currentScreen, Handle(ownIndex));
    }
}

void PlagueRat::Draw(Renderer* renderer)
{
    const float factor = RatFadeShown(fade);
    const Color saved = renderer->tint;
    // Multiplies the rat's share into the alpha already set, so an outer fade still applies. At a
    // fade of 0.5 and a saved alpha of 128, 180 * 128 / 255 gives 90.
    renderer->tint.a = static_cast<uint8_t>(static_cast<int32_t>(factor * 255.0f) * saved.a / 255);
    ActiveObject::Draw(renderer);
    trail->DrawParticles(renderer);
    // The renderer is shared, so whatever is drawn next must find its tint unchanged.
    renderer->tint = saved;
}

} // namespace Game
