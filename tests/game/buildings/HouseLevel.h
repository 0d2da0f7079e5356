#pragma once

// Houses, build places and druid huts on an empty level 1 with the demo
// cost rows, for the building tests.

#include "../objects/MapObjectLevel.h"

#include "buildings/House.h"
#include "flow/GameScreen.h"
#include "gamedata/LevelInfo.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"

namespace buildingtest {

class HouseLevel : public mapobjecttest::MapObjectLevel {
protected:
    // A finished house of the kind on the level.
    static HandleOf<Game::House> Built(int32_t kind)
    {
        HandleOf<Game::House> house = New<Game::House>(kind);
        house->buildProgress = 1.0f;
        Game::GameScreen::Add(gGame->currentLevel, house);
        return house;
    }
    // The house's own updates for that long, in half-second frames.
    static void Run(Game::House& house, float seconds)
    {
        for (int32_t i = 0; i < static_cast<int32_t>(seconds * 2.0f + 0.5f); ++i) {
            house.Update(0.5f);
        }
    }
    // The goal counts on the current level, with that target.
    static Game::GoalItem& Goal(int32_t kind, int32_t target = 1)
    {
        Game::LevelInfo& row = gGame->levelsInfo.At(Level().levelIndex);
        row.Goals.At(kind).Amount = target;
        row.Goals.At(kind).Prerequisites.Clear();
        return *Game::GoalsPanel::OfCurrentLevel().GetGoal(kind);
    }
};

} // namespace buildingtest
