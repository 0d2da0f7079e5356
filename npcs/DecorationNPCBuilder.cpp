/*
 * Swaps a worker figure between waiting and hammering. figure refers to one of the two animations
 * and so is the state, while buildTime keeps him hammering until it runs out. Update moves the
 * figure on, counts the time down, and then either asks NextPhase for a swap at a cycle's end or
 * plays a stroke.
 */
#include "npcs/DecorationNPCBuilder.h"

#include "descriptors/ObjectEditor.h"
#include "engine/sound/Sound.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundInstance.h"
#include "framework/render/Random.h"
#include "gamedata/Player.h"
#include "objects/Animation.h"

namespace Game {

namespace {

// Seconds. The cycle under way when the time runs out is still finished, so he may hammer slightly
// longer.
constexpr float kShortestBuild = 5.0f;
constexpr float kLongestBuild = 8.0f;

HandleOf<Animation> NewWorkerAnimation(const char* path, bool mirror)
{
    HandleOf<Animation> animation = New<Animation>();
    animation->Load(String(path), mirror);
    return animation;
}

} // namespace

DecorationNPCBuilder::DecorationNPCBuilder(ObjectEditor* type)
{
    Init(type);
}

DecorationNPCBuilder::~DecorationNPCBuilder()
{
    hammerSound.Release();
    buildAnimation.Release();
    waitAnimation.Release();
}

void DecorationNPCBuilder::Init(ObjectEditor* type)
{
    // The east pictures mirrored face north-west.
    const bool northWest = type->Variant == 0;
    waitAnimation = NewWorkerAnimation(
        northWest ? "Data\\Images\\kelvor\\wait\\ne" : "Data\\Images\\kelvor\\wait\\e", northWest);
    buildAnimation = NewWorkerAnimation(northWest ? "Data\\Images\\kelvor\\build\\ne"
                                                  : "Data\\Images\\kelvor\\build\\e",
                                        northWest);
    hammerSound = ResourceRef<SoundSample>(Resources::GetSound(String("worker_build")));
    MakeInert();
    buildTime = 0.0f;
    // Chooses the waiting figure on this first call. It has to come before RandomStart, which
    // needs a figure to shift.
    NextPhase();
    RandomStart();
}

void DecorationNPCBuilder::NextPhase()
{
    if (!figure) {
        figure = waitAnimation;
    }
    // Both conditions must hold. With 6 s drawn and a cycle of 0.8 s, he stops after the eighth
    // cycle, at 6.4 s. While waiting buildTime is 0, so one cycle is enough.
    if (!figure->IsCycleDone() || buildTime > 0.0f) {
        return;
    }
    if (figure.Get() == waitAnimation.Get()) {
        figure = buildAnimation;
        buildTime = Random::Float(kShortestBuild, kLongestBuild);
    } else {
        figure = waitAnimation;
        buildTime = 0.0f;
    }
    // The incoming animation may still stand at the end of its last run; it has to begin a fresh
    // cycle.
    figure->Rewind();
}

void DecorationNPCBuilder::Update(float dt)
{
    NPC::Update(dt);
    if (buildTime > 0.0f) {
        buildTime -= dt;
    }
    if (figure->IsCycleDone()) {
        NextPhase();
        return;
    }
    // The strike frame can last several updates, so the stroke sounds only on the one that enters
    // it.
    if (figure.Get() == buildAnimation.Get() && figure->frame == kHammerFrame &&
        figure->previousFrame != kHammerFrame) {
        Hammer();
    }
}

void DecorationNPCBuilder::Hammer()
{
    ResourceRef<SoundInstance> stroke;
    if (hammerSound) {
        stroke = hammerSound->PlayAt({x, y}, false);
    }
    // Drawn even when nothing plays, so that the random sequence stays the same.
    const float loudness = Random::Float(kQuietestHammer, kLoudestHammer);
    if (stroke && stroke->sound != nullptr) {
        const Player* player = ObjectAs<Player>(gGame->currentPlayer);
        // Without a player the effects count at full volume. A loudness of 0.2 with effects at 0.5
        // plays at 0.1.
        const float effects = player != nullptr ? player->EffectsVolume : 1.0f;
        sndSetVolume(stroke->sound, loudness * effects);
    }
}

} // namespace Game
