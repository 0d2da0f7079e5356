#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/FixedArray.h"
#include "gamedata/GoalInfo.h"

#include <cstdint>

namespace Game {

// One level of the level table: its numbering, goals, starting stock, upgrade
// limits and star times.
class LevelInfo : public __BaseClass__ {
public:
    LevelInfo() = default;
    // Every field, and a goal list of its own.
    LevelInfo(const LevelInfo& other);
    LevelInfo& operator=(const LevelInfo&) = delete;

    // The state of a level the sheet has just added: not stale, no stock,
    // every star time 5 s, and one empty goal per goal kind.
    void InitDefaults();

    // Shown in the level's title; 999 makes a bonus level, chapter 0 the tutorial.
    int32_t ChapterNumeration = 0;
    int32_t LevelNumeration = 0;
    // One per goal kind, at the kind's index.
    FixedArray<GoalInfo> Goals;
    int32_t WoodStart = 0;
    int32_t StoneStart = 0;
    int32_t SilverStart = 0;
    int32_t FoodStart = 0;
    int32_t MaxHouseLevel = 0;
    int32_t MaxMainBuildingLevel = 0;
    // Three-star, two-star and time limits, in seconds, by mode.
    float Time1 = 0.0f;
    float Time2 = 0.0f;
    float Time3 = 0.0f;
    float Time1Hardcore = 0.0f;
    float Time2Hardcore = 0.0f;
    float Time3Hardcore = 0.0f;
    // Set on every level before the sheet is read again; levels no row
    // reaches are removed.
    bool Stale = false;

private:
    void CopyGoals(const FixedArray<GoalInfo>& goals);
};

} // namespace Game
