/*
 * Drives a collectable token from its launch to its removal. The constructor puts it on the
 * current screen, unseen; a derived class then calls SetUp, which loads the picture, places the
 * token and calls Launch. Update waits out the delay, then fades the token in and flies it arc by
 * arc until it rests. A click turns the fade round, and Update takes the token off the screen when
 * it reaches 0.
 */
#include "npcs/Treasure.h"

#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "framework/render/Widescreen.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"
#include "units/tasks/GlobalTaskManager.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Game {

namespace {

// The play area a token's first arc may end in: the bottom bar and the
// top strip stay free.
constexpr float kTokenLandingReach = 75.0f;
constexpr float kTokenLowestLanding = 693.0f;
constexpr float kTokenLowestBottom = 718.0f;
constexpr float kTokenHighestLanding = 50.0f;
constexpr float kTokenScreenWidth = 1024.0f;
constexpr int32_t kTokenLayer = 2;

} // namespace

Treasure::Treasure()
{
    Init();
}

Treasure::~Treasure()
{
    image.Release();
}

void Treasure::Init()
{
    acceptsTouch = true;
    fade = 0.0f;
    collectable = true;
    flightTime = delay = 0.0f;
    bounces = 0;
    GameScreen::Add(gGame->currentScreen, Handle(ownIndex));
    layer = kTokenLayer;
    amount = kAmount;
}

void Treasure::SetUp(const Handle& owner, const char* imagePath, float startDelay)
{
    image = NewAnimation(imagePath);
    const GameObject* from = ObjectOf(owner);
    const FloatPoint spot =
        from != nullptr ? FloatPoint{from->x + from->GetHotSpot().x, from->y + from->GetHotSpot().y}
                        : FloatPoint{0.0f, 0.0f};
    startX = spot.x - image->GetWidth() / 2.0f;
    startY = spot.y - image->GetHeight() / 2.0f;
    const FloatPoint offset = image->Offset();
    x = startX + offset.x;
    y = startY + offset.y;
    // Launch reads y and h to choose the landing, so the place and size must be set before it.
    w = image->GetWidth();
    h = image->GetHeight();
    Launch(startDelay);
}

void Treasure::Launch(float startDelay)
{
    delay = startDelay;
    // y grows downwards. A bottom edge at 600 leaves the full 75 of fall, one at 700 only 18,
    // which ends at 718.
    const float upper = y + h + kTokenLandingReach > kTokenLowestLanding
                            ? kTokenLowestBottom - (y + h)
                            : kTokenLandingReach;
    const float lower = y - kTokenLandingReach < kTokenHighestLanding ? y - kTokenHighestLanding
                                                                      : -kTokenLandingReach;
    landingOffset =
        static_cast<float>(Random::Int(static_cast<int32_t>(lower), static_cast<int32_t>(upper)));
    liftSpeed = kLaunchLift;
    driftSpeed = Random::Float(-kMaxDrift, kMaxDrift);
}

void Treasure::OnTouchDown(const FloatPoint&, int32_t)
{
    // Clearing collectable turns the fade in Update to -6 a second, about a sixth of a second from
    // full to gone.
    collectable = acceptsTouch = false;
    HandleOf<ParticlesObject> burst(
        NewParticlesObject(String("data\\particles\\collect_resource.pyro"), nullptr, true));
    burst->anchor = {x + w / 2.0f, y + h / 2.0f};
    burst->SyncAttachedDepth(Handle(ownIndex), 1.0f);
    burst->Start(0.0f);
    PlayEffectSound("star_end", {x + w / 2.0f, y + h / 2.0f});
}

void Treasure::Credit(int32_t resource)
{
    std::array<int32_t, 4> gains{};
    // Credit(1) with an amount of 3 gives 3 wood and zeros for the rest; at() throws on a kind
    // outside 0 to 3.
    gains.at(static_cast<size_t>(resource)) = amount;
    ObjectInfo row;
    row.FoodProfit = gains[0];
    row.WoodProfit = gains[1];
    row.StoneProfit = gains[2];
    row.SilverProfit = gains[3];
    if (Level* level = Level::Current()) {
        level->AddResources(&row);
    }
    ShowResourceTexts(gains, {x + w / 2.0f, y}, Color::Green);
}

void Treasure::Update(float dt)
{
    if (delay > 0.0f) {
        delay -= dt;
        return;
    }
    fade = std::clamp(fade + (collectable ? kFadeRate : -kFadeRate) * dt, 0.0f, 1.0f);
    flightTime += kFlightRate * dt;
    if (InFlight()) {
        Fly();
    } else if (bounces < kBounces) {
        // The next arc starts where this one landed, with half the lift. Lifts of 140, 70 and 35
        // rise about 100, 25 and 6 pixels; after the second bounce nothing moves the token.
        StartArc();
        liftSpeed /= 2.0f;
        ++bounces;
    }
    if (!collectable && fade == 0.0f) {
        GameScreen::Remove(gGame->currentScreen, Handle(ownIndex));
    }
}

bool Treasure::InFlight() const
{
    // Only the first arc may land below its start, by landingOffset. If that is negative, the
    // second test still keeps the token flying down to its start height.
    return (y <= startY + landingOffset && bounces == 0) || y <= startY;
}

void Treasure::Fly()
{
    const auto margin = static_cast<float>(gWidescreenOffset);
    const bool pastRight = x + image->GetWidth() >= kTokenScreenWidth + margin && driftSpeed > 0.0f;
    const bool pastLeft = x <= -margin && driftSpeed < 0.0f;
    if (pastRight || pastLeft) {
        // The arc restarts here because x is counted from startX: flipping the drift alone would
        // make the token jump. The sign tests above keep it from flipping again while still past
        // the edge.
        driftSpeed = -driftSpeed;
        StartArc();
    }
    const float t = flightTime;
    x = startX + driftSpeed * t;
    y = startY - (liftSpeed * t - kGravity * t * t / 2.0f);
}

void Treasure::StartArc()
{
    startX = x;
    startY = y;
    flightTime = 0.0f;
}

void Treasure::Draw(Renderer* renderer)
{
    if (image) {
        image->Draw(renderer, {x, y}, Color::White.WithAlpha(fade));
    }
}

} // namespace Game
