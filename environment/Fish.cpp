/*
 * Plays a single fish jump. Construction picks a picture, a pace and a point in the zone, then
 * adds the fish to the current level. Update runs the animation, plays the splash sound and
 * releases the animation after one cycle, which marks the fish for removal on the next update.
 */
#include "environment/Fish.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"

namespace Game {

namespace {

constexpr const char* kFishPictures[] = {
    "data\\images\\objects\\Decorations\\Fishes\\fish3",
    "data\\images\\objects\\Decorations\\Fishes\\fish4",
};
constexpr int32_t kSplashFrame = 2;

} // namespace

Fish::Fish(const Handle& zone, int32_t kind)
{
    Init(zone, kind);
}

Fish::~Fish()
{
    animation.Release();
}

void Fish::Init(const Handle& zone, int32_t kind)
{
    animation = NewAnimation(kFishPictures[kind == 1 ? 1 : 0]);
    // Takes 75 to 100 percent of the original frame time, so a jump plays up to a third faster.
    animation->frameTime = Random::Float(0.75f * animation->frameTime, animation->frameTime);
    const GameObject* area = ObjectOf(zone);
    x = Random::Float(area->x, area->x + area->w);
    y = Random::Float(area->y, area->y + area->h);
    GameScreen::Add(gGame->currentLevel, Handle(ownIndex));
}

void Fish::Update(float dt)
{
    if (animation.IsNull()) {
        GameScreen::Remove(gGame->currentLevel, Handle(ownIndex));
        return;
    }
    animation->elapsed += dt;
    animation->previousFrame = animation->frame;
    animation->UpdateFrame();
    // Tests for the change from frame 1 to 2, so staying on frame 2 over several updates does not
    // repeat the sound.
    if (animation->previousFrame == kSplashFrame - 1 && animation->frame == kSplashFrame) {
        if (const EngineRef<SoundSample> sound = Resources::GetSound(String("fish_angled"))) {
            sound->PlayAt({x, y}, false);
        }
    }
    if (animation->IsCycleDone()) {
        animation.Release();
    }
}

void Fish::Draw(Renderer* renderer)
{
    // Null between the end of the jump and the update that removes the fish.
    if (!animation.IsNull()) {
        animation->Draw(renderer, {x, y}, Color{255, 255, 255, 255});
    }
}

} // namespace Game
