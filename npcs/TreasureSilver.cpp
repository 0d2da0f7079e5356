#include "npcs/TreasureSilver.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectInfo.h"
#include "units/tasks/GlobalTaskManager.h"

#include <array>

namespace Game {

namespace {

constexpr Color kSilverGainColour{255, 255, 255, 255};

} // namespace

TreasureSilver::TreasureSilver(const Handle& from, int32_t value)
{
    Init(from, value);
}

void TreasureSilver::Init(const Handle& from, int32_t)
{
    tokenImage = NewAnimation(kImage);
    SpringFrom(from);
}

void TreasureSilver::OnTouchDown(const FloatPoint&, int32_t id)
{
    Level* level = Level::Current();
    if (collected || id != 0 || level == nullptr) {
        return;
    }
    collected = true;
    ObjectInfo gain;
    gain.SilverProfit = amount;
    level->AddResources(&gain);
    ShowResourceTexts({0, 0, 0, amount}, {x + w / 2.0f, y}, kSilverGainColour);
    GameScreen::Remove(gGame->currentScreen, Handle(ownIndex));
}

} // namespace Game
