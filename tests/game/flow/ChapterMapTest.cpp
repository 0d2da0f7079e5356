// The chapter map's captions: one per level of the demo's level table.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "screens/Map.h"

#include <gtest/gtest.h>

namespace leveltest {
namespace {

using ChapterMapTest = LevelFixture;

TEST_F(ChapterMapTest, ACaptionStartsItsLevelsBriefingAndAnyOtherClickLevelOne)
{
    ASSERT_EQ(gGame->levelsInfo.Count(), 6);
    HandleOf<Game::Map> map = New<Game::Map>();
    // Six captions 160 apart about the middle, on the row at 480.
    const struct {
        FloatPoint at;
        int32_t code;
    } cases[] = {{{912.0f, 490.0f}, 6},
                 {{272.0f, 490.0f}, 2},
                 {{112.0f, 490.0f}, Game::ScreenCode::ChapterComic},
                 {{512.0f, 300.0f}, Game::ScreenCode::ChapterComic}};
    for (const auto& c : cases) {
        map->OnTouchDown(c.at, 0);
        EXPECT_EQ(gGame->pendingScreen, c.code) << c.at.x << ", " << c.at.y;
    }
}

} // namespace
} // namespace leveltest
