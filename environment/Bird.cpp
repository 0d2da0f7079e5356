/*
 * Flies one decorative bird in a straight line, with the look, speed, start and direction drawn
 * once at construction. Init makes these draws and ends by putting the bird on the current level;
 * Update moves it and takes it off once it has passed the left, right or bottom edge. glideTimer
 * ties the motion together: Beat sets it when a glide begins, Update counts it down, and the bob
 * grows while the wings beat and shrinks during the glide. Draw adds the bob to the height without
 * changing the stored position.
 */
#include "environment/Bird.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/Random.h"
#include "framework/render/Widescreen.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

struct BirdKind {
    const char* path;
    // Zero: the default range of 80 to 100 stays.
    float speedMin;
    float speedMax;
    float bobAmplitude;
    float glideDuration;
    bool diagonal;
};

constexpr BirdKind kBirdKinds[Bird::kKinds] = {
    {"data\\images\\objects\\decorations\\birds\\BrownOwl", 0.0f, 0.0f, 5.0f, 0.5f, false},
    {"data\\images\\objects\\decorations\\birds\\Eagle", 130.0f, 150.0f, 3.0f, 1.5f, false},
    {"data\\images\\objects\\decorations\\birds\\OwlSE", 0.0f, 0.0f, 3.0f, 0.5f, true},
    {"data\\images\\objects\\decorations\\birds\\WhiteOwlSE", 0.0f, 0.0f, 3.0f, 0.5f, true},
    {"data\\images\\objects\\decorations\\birds\\Bat", 110.0f, 130.0f, 5.0f, 0.0f, false},
    {"data\\images\\objects\\decorations\\birds\\BatSE", 110.0f, 130.0f, 3.0f, 0.0f, true},
};

constexpr float kBirdLeftEdge = -171.0f;
constexpr float kBirdRightEdge = 1195.0f;
constexpr float kBirdBottom = 768.0f;
constexpr float kDiagonalSlowdown = 1.4f;
// The pictures' own frame time belongs to this speed.
constexpr float kFramesSpeed = 50.0f;

// One raw draw reduced to a coin.
bool DrawBit()
{
    // Bit 0 and bit 15 of the draw are combined by exclusive or: 0x8000 gives true, 0x8001 gives
    // false.
    const uint32_t s = Random::Step();
    return ((s ^ (s >> 15)) & 1u) != 0;
}

} // namespace

Bird::Bird(int32_t kind)
{
    Init(kind);
}

Bird::~Bird()
{
    animation.Release();
}

void Bird::Init(int32_t kind)
{
    bobAmplitude = 5.0f;
    glideDuration = 0.5f;
    float speed = Random::Float(80.0f, 100.0f);
    // An out-of-range kind falls back to the nearest end of the table: -1 takes entry 0 and 9
    // takes entry 5.
    const BirdKind& look = kBirdKinds[std::clamp(kind, 0, kKinds - 1)];
    animation = NewAnimation(look.path);
    bobAmplitude = look.bobAmplitude;
    glideDuration = look.glideDuration;
    if (look.speedMax > 0.0f) {
        speed = Random::Float(look.speedMin, look.speedMax);
    }
    FloatPoint start;
    FloatPoint target;
    if (look.diagonal) {
        // The reduced speed is used on both axes: 90 becomes about 64 across and 64 down, which is
        // close to 90 along the diagonal.
        speed /= kDiagonalSlowdown;
        start = {Random::Float(kBirdLeftEdge, kBirdRightEdge), 0.0f};
        target = {start.x + (DrawBit() ? -kBirdBottom : kBirdBottom), kBirdBottom};
    } else {
        const bool fromLeft = DrawBit();
        start.x = fromLeft ? kBirdLeftEdge : kBirdRightEdge;
        target.x = fromLeft ? kBirdRightEdge : -static_cast<float>(gWidescreenOffset);
        // Both heights come from one draw, so the exact comparison that sets velocityY finds them
        // equal and the flight stays level.
        start.y = target.y = Random::Float(0.0f, kBirdBottom);
    }
    animation->mirrorX = start.x > target.x;
    // Faster birds flap faster: at speed 100 the frame time is halved. This needs the final speed,
    // after the diagonal division.
    animation->frameTime *= kFramesSpeed / speed;
    animation->elapsed += Random::Float(0.0f, 3.0f);
    animation->previousFrame = animation->frame;
    animation->UpdateFrame();
    glideTimer = 0.0f;
    bobPhase = Random::Float(0.0f, 3.14f);
    bobAmplitudeMax = bobAmplitude;
    flapCount = 0;
    FitToSprite(start, animation.Get());
    // Only the sign of the distance to the target matters; the bird flies on past the target until
    // Update finds it beyond an edge.
    velocityX = target.x > start.x ? speed : (target.x < start.x ? -speed : 0.0f);
    velocityY = start.y == target.y ? 0.0f : speed;
    layer = 10;
    GameScreen::Add(gGame->currentLevel, Handle(ownIndex));
}

void Bird::Update(float dt)
{
    // The step follows the square root of dt: at 1/60 s it is about 0.39, so an amplitude of 5
    // fades out in 13 updates.
    const float k = std::sqrt(9.0f * dt);
    bobAmplitude =
        std::clamp(glideTimer <= 0.0f ? bobAmplitude + k : bobAmplitude - k, 0.0f, bobAmplitudeMax);
    bobPhase += dt;
    x += velocityX * dt;
    y += velocityY * dt;
    if (glideTimer <= 0.0f) {
        Beat(dt);
    } else {
        // Beat is not called during a glide, so the wings hold the frame they had when it began.
        glideTimer -= dt;
    }
    if (x < kBirdLeftEdge || x > kBirdRightEdge || y > kBirdBottom) {
        GameScreen::Remove(gGame->currentLevel, Handle(ownIndex));
    }
}

// A beat starts when the wings leave frame 0; after the drawn number of
// beats each new one becomes a glide instead.
void Bird::Beat(float dt)
{
    animation->elapsed += dt;
    animation->previousFrame = animation->frame;
    animation->UpdateFrame();
    if (animation->previousFrame != 0 || animation->frame != 1) {
        return;
    }
    // The limit is drawn anew at each beat: at a count of 3, a 4 adds a beat and a 3 starts a
    // glide. For bats glideDuration is 0, so the timer stays at 0 and they keep flapping.
    if (flapCount < Random::Int(3, 4)) {
        ++flapCount;
    } else {
        glideTimer = glideDuration;
    }
}

void Bird::Draw(Renderer* renderer)
{
    const float drawY = y + std::sin(bobPhase * 5.0f) * bobAmplitude;
    animation->Draw(renderer, {x, drawY}, Color{255, 255, 255, 255});
}

} // namespace Game
