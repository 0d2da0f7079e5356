/*
 * Makes a token that carries a level goal instead of a resource: Init links the goal by variant,
 * and the click advances it and lets it go. The token can also flash: PulseAll reaches the keys on
 * the current screen, RequestPulse starts or extends a run, and Update steps it while pulse is at
 * least 0.
 */
#include "npcs/TreasureKey.h"

#include "buildings/BuildingEvents.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"

#include <algorithm>

namespace Game {

TreasureKey::TreasureKey(const Handle& owner, int32_t variant, float startDelay)
{
    Init(owner, variant, startDelay);
}

TreasureKey::~TreasureKey()
{
    goalItem.Release();
}

void TreasureKey::Init(const Handle& owner, int32_t variant, float startDelay)
{
    const bool questTreasure = variant == 1;
    SetUp(owner,
          questTreasure ? "data\\images\\objects\\questitems\\quest_treasure"
                        : "data\\images\\objects\\questitems\\gate_key",
          startDelay);
    goalItem = LevelGoal(GoalOf(variant));
    pulse = -1.0f;
    pulseRising = false;
    pulseCount = 0;
}

void TreasureKey::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Treasure::OnTouchDown(point, id);
    AdvanceGoal(goalItem, Handle(ownIndex));
    goalItem.Release();
}

void TreasureKey::Update(float dt)
{
    Treasure::Update(dt);
    if (pulse >= 0.0f) {
        AdvancePulse(dt);
    }
}

void TreasureKey::AdvancePulse(float dt)
{
    pulse = std::clamp(pulse + (pulseRising ? kPulseRate : -kPulseRate) * dt, 0.0f, 1.0f);
    if (pulse == 1.0f) {
        pulseRising = false;
    } else if (pulse == 0.0f && !pulseRising) {
        // A flash counts when its fall reaches 0; the rising test keeps a new flash still at 0
        // from counting. After the last one pulse goes to -1, which stops Update from stepping it.
        ++pulseCount;
        pulseRising = pulseCount < kPulseFlashes;
        pulse = pulseRising ? 0.0f : -1.0f;
    }
    hoverFade = pulse;
}

void TreasureKey::PulseAll()
{
    const auto* screen = ObjectAs<GameScreen>(gGame->currentScreen);
    if (screen == nullptr) {
        return;
    }
    for (const Handle& object : screen->objects) {
        if (auto* key = ObjectAs<TreasureKey>(object)) {
            key->RequestPulse();
        }
    }
}

void TreasureKey::RequestPulse()
{
    pulseCount = 0;
    // A flash under way is left to finish and counts as the first of the new run.
    if (pulse <= 0.0f) {
        pulse = 0.0f;
        pulseRising = true;
    }
}

} // namespace Game
