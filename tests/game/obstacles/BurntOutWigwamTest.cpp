// The wigwams of the demo's burning levels once their fire is out: level
// 35's, whose fire patches fade at its end, are burnt out; level 10's keep
// the embers in their band.
#include "../support/LevelFixture.h"

#include "framework/core/New.h"
#include "obstacles/BurningVigvam.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

namespace {

class BurntOutWigwamTest : public leveltest::LevelFixture {
protected:
    // Put out by a worker's water, then drawn alone on black.
    static platform::PixelImage PutOut(Game::BurningVigvam& wigwam)
    {
        HandleOf<Game::Task> water = New<Game::Task>(Handle(), String("water"), false, 4.0f);
        wigwam.OnWaterStarted(water);
        water->elapsed = 4.0f;
        wigwam.OnWaterFinished(water);
        return DrawnAlone([&wigwam](Renderer* renderer) { wigwam.Draw(renderer); });
    }

    // Pixels of the glowing orange of embers, which charred hides and poles
    // never come near.
    static int EmberPixels(const platform::PixelImage& frame)
    {
        int embers = 0;
        for (uint32_t y = 0; y < frame.height; ++y) {
            for (uint32_t x = 0; x < frame.width; ++x) {
                const uint8_t* pixel = frame.At(x, y);
                embers += pixel[0] >= 160 && pixel[0] >= pixel[1] + 60 && pixel[2] < 90 ? 1 : 0;
            }
        }
        return embers;
    }
};

TEST_F(BurntOutWigwamTest, LevelThirtyFivesAreBurntOutAndLevelTensKeepTheirEmbers)
{
    struct Case {
        int32_t level;
        bool embers;
    };
    for (const Case& c : {Case{35, false}, Case{10, true}}) {
        LoadLevel(c.level);
        Step();
        const std::vector<Game::BurningVigvam*> wigwams = ObjectsOf<Game::BurningVigvam>();
        ASSERT_EQ(wigwams.size(), 2u) << c.level;
        for (Game::BurningVigvam* wigwam : wigwams) {
            const int embers = EmberPixels(PutOut(*wigwam));
            EXPECT_TRUE(wigwam->burnt) << c.level;
            EXPECT_EQ(embers > 0, c.embers) << "level " << c.level << ": " << embers;
        }
    }
}

} // namespace
