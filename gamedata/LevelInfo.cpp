/*
 * Copies a level's settings and sets the starting values of a new one. The copy constructor lists
 * its fields by hand, so a field added to the class must be added there too.
 */
#include "gamedata/LevelInfo.h"

#include "hud/GoalTextTable.h"

namespace Game {

LevelInfo::LevelInfo(const LevelInfo& other)
    : __BaseClass__(other), ChapterNumeration(other.ChapterNumeration),
      LevelNumeration(other.LevelNumeration), WoodStart(other.WoodStart),
      StoneStart(other.StoneStart), SilverStart(other.SilverStart), FoodStart(other.FoodStart),
      MaxHouseLevel(other.MaxHouseLevel), MaxMainBuildingLevel(other.MaxMainBuildingLevel),
      Time1(other.Time1), Time2(other.Time2), Time3(other.Time3),
      Time1Hardcore(other.Time1Hardcore), Time2Hardcore(other.Time2Hardcore),
      Time3Hardcore(other.Time3Hardcore), Stale(other.Stale)
{
    CopyGoals(other.Goals);
}

void LevelInfo::CopyGoals(const FixedArray<GoalInfo>& goals)
{
    // Sized first, since the goals are then assigned index by index.
    Goals.Resize(goals.Count());
    for (int32_t kind = 0; kind < goals.Count(); ++kind) {
        Goals.At(kind) = goals.At(kind);
    }
}

void LevelInfo::InitDefaults()
{
    Stale = false;
    WoodStart = StoneStart = SilverStart = FoodStart = 0;
    Time1 = Time2 = Time3 = 5.0f;
    Time1Hardcore = Time2Hardcore = Time3Hardcore = 5.0f;
    // Takes the goal kind count as it stands now, so the goal text table must be filled
    // beforehand.
    Goals.Resize(GoalTextTable::Count());
}

} // namespace Game
