#pragma once

// Pontoons, rope bridges and bridges on level 1's pictures over a walk map
// of their own: land everywhere but a river (300 <= x < 400 unless the test
// moves it), which only the corridors of the crossings a test places cross;
// the main building on the west bank with its one worker.

#include "HouseLevel.h"

#include "buildings/StagedCrossing.h"
#include "environment/AmbientSoundManager.h"
#include "environment/ParticlesObject.h"
#include "framework/media/Resources.h"

#include <string>
#include <vector>

namespace buildingtest {

class CrossingLevel : public HouseLevel {
protected:
    // The level: the main building and the given placements, whose
    // crossings lie over the corridors.
    void SetUpCrossings(const std::string& placements, const std::vector<FloatRect>& corridors)
    {
        levelObjects =
            R"(<editor name="Objects\MainBuilding" type="3" x="30" y="170"/>)" + placements;
        HouseLevel::SetUp();
        PaintRiver(corridors);
        Step();
    }

    // The river's banks, set before SetUpCrossings.
    float riverWest = 300.0f;
    float riverEast = 400.0f;

    // The level's only object of class T.
    template <class T> T& Only()
    {
        const std::vector<T*> found = ObjectsOf<T>();
        EXPECT_EQ(found.size(), 1u) << Log();
        return *found.at(0);
    }

    static bool Blocked(float x, float y)
    {
        const IntPoint point = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
        return (Map().cellFlags.At(Map().CellIndexOf(point)) & Game::LevelMap::kBlocked) != 0;
    }

    // The pointer onto the point, then a click there.
    void ClickAt(int x, int y)
    {
        MoveTo(x, y);
        Step();
        Click(x, y);
        Step();
    }

    // A looped sound among the ambient manager's notice sounds: the effect channel
    // is busy until the test ends.
    static void OccupyEffectChannel()
    {
        auto& ambient = *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
        ambient.noticeSounds.Add(Resources::GetSound(String("game_start"))->Play(true));
        ASSERT_FALSE(ambient.IsEffectChannelFree());
    }

    // The crossing's stages run through their callbacks, no worker needed.
    static void FinishStages(Game::StagedCrossing& crossing, int count)
    {
        for (int i = 0; i < count; ++i) {
            crossing.OnStageStarted(Handle());
            crossing.OnStageDone(Handle());
        }
    }

    // The three stages done while the effect channel is busy: the crossing
    // is complete and counted, without its sound.
    static void ExpectSilentCompletion(Game::StagedCrossing& crossing, int32_t goalKind,
                                       const char* sound)
    {
        Game::GoalItem& goal = Goal(goalKind, 5);
        OccupyEffectChannel();
        FinishStages(crossing, 3);
        EXPECT_EQ(crossing.stage, 3);
        EXPECT_EQ(crossing.outlineIndex, 3);
        EXPECT_EQ(goal.current, 1);
        EXPECT_FALSE(crossing.selectable);
        EXPECT_EQ(Played(sound), 0);
    }

private:
    void PaintRiver(const std::vector<FloatRect>& corridors) const
    {
        Game::LevelMap& map = Map();
        for (int32_t row = 0; row < PathMap::kRows; ++row) {
            for (int32_t column = 0; column < PathMap::kColumns; ++column) {
                const float x = (static_cast<float>(column) + 0.5f) * map.pathMap->cellWidth;
                const float y = (static_cast<float>(row) + 0.5f) * map.pathMap->cellHeight;
                bool open = x < riverWest || x >= riverEast;
                for (const FloatRect& corridor : corridors) {
                    open = open || (x >= corridor.x && x < corridor.x + corridor.width &&
                                    y >= corridor.y && y < corridor.y + corridor.height);
                }
                map.pathMap->cells.at(size_t(row * PathMap::kColumns + column)).value =
                    open ? 1 : 0;
            }
        }
        map.Refresh(true, false);
    }
};

} // namespace buildingtest
