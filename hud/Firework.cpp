/*
 * Plays a delayed particle burst with a sound and then takes itself off the level. Init already
 * adds the object to the current level, so one must be loaded before a Firework is made. Update
 * then goes through waiting, starting and watching for the last particle.
 */
#include "hud/Firework.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"

namespace Game {

namespace {

constexpr int32_t kFireworkLayer = 700;

} // namespace

Firework::Firework(int32_t pointX, int32_t pointY, float startDelay)
{
    Init(pointX, pointY, startDelay);
}

void Firework::Init(int32_t pointX, int32_t pointY, float startDelay)
{
    delay = startDelay;
    particles = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\level_completed.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\Fireworks\\Particles")), true));
    particles->anchor = {static_cast<float>(pointX), static_cast<float>(pointY)};
    sound = ResourceRef<SoundSample>(Resources::GetSound(String("firework")));
    layer = kFireworkLayer;
    particles->layer = kFireworkLayer;
    GameScreen::Add(gGame->currentLevel, Handle(ownIndex));
}

void Firework::Update(float dt)
{
    if (delay > 0.0f) {
        delay -= dt;
        // The frame that uses up the delay ends here too; the burst starts in the next Update.
        return;
    }
    if (!particles) {
        return;
    }
    if (!particles->playing) {
        particles->Start(0.0f);
        if (sound) {
            sound->Play(false);
        }
    } else if (!particles->HasLiveParticles()) {
        // The emptied handle marks the end, and any later Update returns early.
        particles = HandleOf<ParticlesObject>();
        GameScreen::Remove(gGame->currentLevel, Handle(ownIndex));
    }
}

void Firework::LaunchIn(const Area& area, float mostDelay)
{
    // Separate statements fix the order of the draws, which C++ leaves open for function
    // arguments.
    const float delay = Random::Float(0.0f, mostDelay);
    const float fx = Random::Float(area.left, area.right);
    const float fy = Random::Float(area.top, area.bottom);
    New<Firework>(static_cast<int32_t>(fx), static_cast<int32_t>(fy), delay);
}

} // namespace Game
