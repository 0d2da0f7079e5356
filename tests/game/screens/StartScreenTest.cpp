// The title screen on the demo content: its layout, its eased five-second
// bar, the pictures it keeps for the whole run, and leading on only once the
// bar is full.
#include "../support/LevelFixture.h"

#include "descriptors/GameObjectEditor.h"
#include "environment/EditParticlesObject.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "objects/AnimationObject.h"
#include "screens/StartScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace screenstest {
namespace {

using leveltest::Near;
using leveltest::Pixel;

class StartScreenTest : public leveltest::LevelFixture {
protected:
    Game::StartScreen& NewStart()
    {
        gGame->currentScreen = New<Game::StartScreen>();
        return *Game::ObjectAs<Game::StartScreen>(gGame->currentScreen);
    }

    // Whether a click on the screen, and then a key, each ask for the main
    // menu; the requests are withdrawn afterwards.
    std::vector<bool> ClickAndKeyLeadOn()
    {
        std::vector<bool> led;
        Click(500, 300);
        Step();
        led.push_back(gGame->pendingScreen == Game::ScreenCode::MainMenu);
        gGame->pendingScreen = Game::Game::kNoScreen;
        gGame->fade = -1.0f;
        gGame->OnKeyDown('A', 0);
        led.push_back(gGame->pendingScreen == Game::ScreenCode::MainMenu);
        gGame->pendingScreen = Game::Game::kNoScreen;
        gGame->fade = -1.0f;
        return led;
    }

    static std::string BuiltFile(const std::string& name)
    {
        std::ifstream in(std::string(KELVORS_GAME_DIR) + "/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(StartScreenTest, TheValleySunshineSignAndBarStandInTheirLayers)
{
    Game::StartScreen& start = NewStart();
    std::vector<int32_t> layers;
    int sunshine = 0;
    for (const Handle& object : start.objects) {
        const auto* shown = Game::ObjectAs<Game::GameObject>(object);
        layers.push_back(shown->layer);
        if (const auto* effect = Game::ObjectAs<Game::EditParticlesObject>(object)) {
            EXPECT_EQ(effect->instanceDescriptor,
                      Game::GameObjectEditor::GetOrCreate(String("Objects\\MainMenu\\sunshine_") +
                                                          String::FromInt(sunshine)));
            EXPECT_TRUE(effect->playing);
            ++sunshine;
        }
    }
    EXPECT_EQ(sunshine, 16);
    ASSERT_EQ(layers.size(), 19u);
    EXPECT_EQ(layers.front(), 0);
    EXPECT_EQ(layers[1], 1);
    EXPECT_EQ(layers[17], 2) << "the sign";
    const auto* sign = Game::ObjectAs<Game::AnimationObject>(start.objects.At(17));
    EXPECT_EQ(sign->x, 15.0f);
    EXPECT_EQ(start.bar->y, 675.0f);
    EXPECT_EQ(start.bar->x, static_cast<float>(static_cast<int>((1024.0f - start.bar->w) / 2)));
    EXPECT_TRUE(start.bar->showText);
    EXPECT_TRUE(start.bar->waitForKey);
    Step();
    // The valley's morning sky at the screen's top left corner, under the
    // sunshine's glints.
    EXPECT_TRUE(Near(Pixel(Screenshot(), 4, 4), {0x5f, 0x9a, 0xd6}, 30));
}

TEST_F(StartScreenTest, TheBarFillsOnAnEasedCurveAndOnlyAFullBarLeadsOn)
{
    Game::StartScreen& start = NewStart();
    EXPECT_EQ(ClickAndKeyLeadOn(), (std::vector<bool>{false, false}));
    start.progress = 0.0f;
    start.Update(1.25f);
    EXPECT_NEAR(start.bar->value, 0.146f, 0.001f);
    start.Update(1.25f);
    EXPECT_NEAR(start.bar->value, 0.5f, 0.001f);
    EXPECT_EQ(ClickAndKeyLeadOn(), (std::vector<bool>{false, false}));
    start.Update(2.5f);
    EXPECT_EQ(start.bar->value, 1.0f);
    EXPECT_EQ(ClickAndKeyLeadOn(), (std::vector<bool>{true, true}));
}

// The bar reads full only once a click is taken: through the slow end of its
// fill the last points before the right cap stay open until the value is 1,
// and a click on the first frame that shows it full leads on.
TEST_F(StartScreenTest, TheBarReadsFullOnlyWhenAClickIsTaken)
{
    Game::StartScreen& start = NewStart();
    const Game::ProgressBar& bar = *start.bar;
    const int left = static_cast<int>(bar.x + bar.sideEmpty->GetWidth());
    const int end = left + static_cast<int>(bar.full->GetWidth());
    const int middle = static_cast<int>(bar.y + bar.h / 2);
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return start.progress >= 0.8f; }));
    bool readsFull = false;
    for (int frame = 0; frame < 2 * kStepsPerSecond && !readsFull; ++frame) {
        Step();
        const platform::PixelImage shot = Screenshot();
        readsFull = Near(Pixel(shot, end - 3, middle), Pixel(shot, left + 20, middle), 12);
        ASSERT_EQ(readsFull, start.Ready()) << "value " << bar.value;
    }
    ASSERT_TRUE(readsFull);
    Click(500, 300);
    Step();
    EXPECT_EQ(gGame->pendingScreen, Game::ScreenCode::MainMenu) << "the first click leads on";
}

TEST_F(StartScreenTest, PicturesLoadOneAQuarterOfTheWayAndOnlyReadableOnesAreKept)
{
    const std::string picture = BuiltFile("data/images/gui/npcdialog/frame_00.png");
    ASSERT_FALSE(picture.empty());
    // The numbered picture first, the plain one without it, nothing without both.
    WriteWork("data/images/kelvor.png", picture);
    WriteWork("data/images/druid_00.png", picture);
    WriteWork("data/images/druid.png", picture);
    WriteWork("data/images/gui.png", "not a picture");
    WriteWork("data/images/objects_00.png", picture);
    Game::StartScreen& start = NewStart();
    start.AddLoadingImage(String("data\\images\\nothing"));
    std::vector<std::string> list;
    for (const String& entry : start.loadingList) {
        list.push_back(entry.Chars());
    }
    EXPECT_EQ(list,
              (std::vector<std::string>{"data\\images\\kelvor.png", "data\\images\\druid_00.png",
                                        "data\\images\\gui.png", "data\\images\\objects_00.png"}));
    std::vector<int32_t> loaded;
    std::vector<int32_t> kept;
    for (int quarter = 0; quarter < 4; ++quarter) {
        start.Update(1.25f);
        loaded.push_back(start.loaded);
        kept.push_back(gGame->preloadedImages.Count());
    }
    EXPECT_EQ(loaded, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(kept, (std::vector<int32_t>{1, 2, 2, 3})) << "the unreadable one is not kept";
}

} // namespace
} // namespace screenstest
