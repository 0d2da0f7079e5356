// Screen switches and fades that lead into levels: what the switch makes,
// keeps and lets go of, the fade's timing and overlay, and the quake of a
// completed level.
#include "../support/LevelFixture.h"
#include "ScreenTest.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/core/ResourceTable.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "screens/BriefingScreen.h"
#include "screens/Map.h"

#include <functional>

namespace flowtest {
namespace {

using Game::ObjectAs;
using leveltest::Near;
using leveltest::Pixel;

// A block of this size covers the whole window, so the pixel the fade tests sample at its centre
// shows the block under the overlay.
constexpr FloatRect kWholeScreen{0.0f, 0.0f, 1024.0f, 768.0f};

class LevelSwitchTest : public leveltest::LevelFixture {
protected:
    // Both screen handles get the plain screen, because previousScreen would otherwise still refer
    // to the screen the base fixture left. The events are cleared last, so a test starts with an
    // empty record.
    void SetUp() override
    {
        LevelFixture::SetUp();
        // A plain screen to leave, in place of the splash screen.
        gGame->currentScreen = New<Game::GameScreen>();
        gGame->previousScreen = gGame->currentScreen;
        events.clear();
    }

    // Null as long as the current screen is no level, which is how the timing tests tell that the
    // switch has not come yet.
    static Game::Level* CurrentLevel() { return ObjectAs<Game::Level>(gGame->currentScreen); }
    // Fixed steps of the controller alone, as the game frame runs them.
    static void Steps(int n)
    {
        for (int i = 0; i < n; ++i) {
            gGame->Update(0.017f);
        }
    }
    // Adds to whatever screen is current at the call. The same helper therefore fills the old
    // screen before the switch and the new level after it.
    static void AddBlock(const std::string& name)
    {
        HandleOf<Block> block = New<Block>(name);
        block->SetPosition({kWholeScreen.x, kWholeScreen.y});
        block->w = kWholeScreen.width;
        block->h = kWholeScreen.height;
        block->readyToDraw = true;
        Game::GameScreen::Add(gGame->currentScreen, block);
    }
};

TEST_F(LevelSwitchTest, ALevelKeepsNoSoundAndPurgesOnTheWayOut)
{
    // The handle stays in a local so that the screen outlives the raw pointer taken from it.
    const Handle level = Game::NewScreenFor(101);
    const auto* screen = ObjectAs<Game::GameScreen>(level);
    for (int32_t code : {2000, 101}) {
        EXPECT_FALSE(Game::KeepsSounds(screen, code)) << code;
        EXPECT_TRUE(Game::PurgesAfterSwitch(screen, code)) << code;
    }
}

TEST_F(LevelSwitchTest, LevelCodesMakeLevelsOfTheirNumbers)
{
    // The number is the code less 100: 3006 gives 2906 and 80 gives -20. NewScreenFor makes a
    // level even for a number without a row; it is SetScreen that turns such a code into the
    // chapter map, as a later test shows.
    for (auto [code, number] :
         {std::pair{3006, 2906}, std::pair{4000, 3900}, std::pair{80, -20}, std::pair{101, 1}}) {
        const Handle screen = Game::NewScreenFor(code);
        const auto* level = ObjectAs<Game::Level>(screen);
        ASSERT_NE(level, nullptr) << code;
        EXPECT_EQ(level->levelNumber, number) << code;
    }
}

// Records, when it goes, what the controller's current screen was then.
class OldScreen : public Game::GameScreen {
public:
    // Runs in the middle of the switch and reads the state the controller has at that moment. A
    // level whose levelIndex still equals its levelNumber counts as not loaded: code 101 has
    // number 1, and loading sets the index to 0.
    ~OldScreen() override
    {
        const auto* level = ObjectAs<Game::Level>(gGame->currentScreen);
        events.push_back(level == nullptr ? "old gone before the new screen"
                         : level->levelIndex == level->levelNumber ? "old gone, level not loaded"
                                                                   : "old gone after the load");
    }

    // Holds the image for as long as the screen lives, so the purge can drop it only once the
    // screen is gone.
    EngineRef<Image> picture;
};

TEST_F(LevelSwitchTest, TheOldScreenGoesBeforeTheLevelLoadsAndItsPicturesArePurged)
{
    gGame->currentScreen = New<OldScreen>();
    // With previousScreen empty, currentScreen alone holds the OldScreen, and its destructor runs
    // when the switch replaces that handle.
    gGame->previousScreen.Release();
    auto* old = ObjectAs<OldScreen>(gGame->currentScreen);
    old->picture = Resources::GetImage(String("data\\images\\comics\\intro_1.png"));
    // Noted before the switch, since the switch destroys the screen that `old` points to.
    const int32_t slot = old->picture->slot;
    gGame->focus = New<Block>("focus");
    events.clear();

    gGame->SetScreen(101);
    // The level is already the current screen when the old one goes, but its data is not loaded
    // yet. The exact list also shows that the destructor ran once.
    EXPECT_EQ(events, (std::vector<std::string>{"old gone, level not loaded"}));
    const auto* level = ObjectAs<Game::Level>(gGame->currentLevel);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(gGame->currentLevel, gGame->currentScreen);
    EXPECT_EQ(level->levelIndex, 0) << "loaded";
    EXPECT_TRUE(gGame->focus.IsNull());
    EXPECT_EQ(ResourceTable::Global().slots[slot].record, nullptr)
        << "the purge after the switch drops the old screen's picture";
}

TEST_F(LevelSwitchTest, LeavingABriefingKeepsWhatTheCachesHold)
{
    // The reference GetImage returns dies with this statement. From here on the test holds nothing
    // of the picture, only the number of its slot.
    const int32_t slot = Resources::GetImage(String("data\\images\\comics\\intro_1.png"))->slot;
    gGame->currentScreen = New<Game::BriefingScreen>(1);
    gGame->previousScreen.Release();
    gGame->SetScreen(101);
    EXPECT_NE(ResourceTable::Global().slots[slot].record, nullptr);
    // The counterpart to the check above: the same picture does go when the screen being left is a
    // level, so it was the briefing that kept it.
    gGame->SetScreen(2000);
    EXPECT_EQ(ResourceTable::Global().slots[slot].record, nullptr) << "leaving a level purges";
    EXPECT_TRUE(gGame->currentLevel.IsNull());
}

TEST_F(LevelSwitchTest, ALevelCodeWithoutARowOpensTheChapterMap)
{
    // With n rows the codes 101 to 100 + n have a row, so 101 + n is the first one past them. On
    // the low side, 100 gives number 0 and 80 gives -20.
    const int32_t pastTheLast = 101 + gGame->levelsInfo.Count();
    for (int32_t code : {80, 99, 100, pastTheLast, 145}) {
        // Puts a screen into currentLevel before each switch, so that finding it null afterwards
        // proves SetScreen cleared it.
        gGame->currentLevel = gGame->currentScreen;
        gGame->SetScreen(code);
        EXPECT_NE(ObjectAs<Game::Map>(gGame->currentScreen), nullptr) << code;
        EXPECT_TRUE(gGame->currentLevel.IsNull()) << code;
    }
    gGame->SetScreen(101);
    EXPECT_NE(ObjectAs<Game::Level>(gGame->currentScreen), nullptr);
}

// The fade grows by 0.034 a step and the switch waits for 0.5: step 14 reaches 0.476, step 15
// reaches 0.51. It ends past 1: step 29 reaches 0.986, step 30 would reach 1.02.
TEST_F(LevelSwitchTest, TheSwitchComesOnStep15AndTheFadeEndsOnStep30)
{
    AddBlock("old");
    events.clear();
    gGame->RequestScreen(101);
    Steps(14);
    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_TRUE(events.empty()) << "the old screen gets no update during the transition";

    Steps(1);
    ASSERT_NE(CurrentLevel(), nullptr) << "the switch comes on step 15";
    // The request is used up by the switch, so later steps do not switch again.
    EXPECT_EQ(gGame->pendingScreen, Game::Game::kNoScreen);
    EXPECT_EQ(gGame->previousScreen, gGame->currentScreen);
    EXPECT_FLOAT_EQ(CurrentLevel()->time, 0.017f) << "the new screen is updated in the switch step";

    Steps(14);
    EXPECT_GT(gGame->fade, 0.98f);
    EXPECT_FLOAT_EQ(CurrentLevel()->time, 0.017f) << "no update while the overlay clears";
    Steps(1);
    // -1 means that no fade runs, as opposed to 0, which is a fade just begun. Updates resume on
    // the next step.
    EXPECT_EQ(gGame->fade, -1.0f) << "the fade ends on step 30";
    Steps(1);
    EXPECT_FLOAT_EQ(CurrentLevel()->time, 0.034f);
}

TEST_F(LevelSwitchTest, TheOverlayDarkensToTheSwitchThenClears)
{
    struct Case {
        int step;
        int grey; // the white screen under the overlay
    };
    // fade = 0.034 x step; alpha = fade / 0.45 x 255 before 0.45, full up to
    // the switch, then (2 - 2 fade) x 255.
    const Case cases[] = {{0, 255},  {5, 159},  {13, 5},   {14, 0},  {15, 6},
                          {22, 127}, {29, 248}, {30, 255}, {31, 255}};
    AddBlock("old");
    gGame->RequestScreen(101);
    int step = 0;
    for (const Case& c : cases) {
        // The steps in the table count from the request, so only the difference is run. The cases
        // must stay in ascending order.
        Steps(c.step - step);
        step = c.step;
        if (step == 15) {
            // The white block went with the old screen. The level needs one of its own, and it can
            // be added only after the switch has made the level current.
            AddBlock("new");
        }
        const platform::PixelImage frame = DrawFrame();
        EXPECT_TRUE(Near(Pixel(frame, 512, 384), {c.grey, c.grey, c.grey}, 2))
            << "after step " << c.step;
    }
}

TEST_F(LevelSwitchTest, ASecondRequestRestartsTheFadeAndTheLastCodeWins)
{
    // Code 102 needs a second row, or it would open the chapter map.
    AddLevelRows(2);
    AddBlock("old");
    gGame->RequestScreen(101);
    Steps(10);
    gGame->RequestScreen(102);
    EXPECT_EQ(gGame->fade, 0.0f);
    EXPECT_TRUE(Near(Pixel(DrawFrame(), 512, 384), {255, 255, 255}, 2))
        << "the overlay jumps back to transparent";
    // These 14 steps end 24 steps after the first request, well past its step 15, and still no
    // level has come: the count starts anew with the second request.
    Steps(14);
    EXPECT_EQ(CurrentLevel(), nullptr);
    Steps(1);
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->levelNumber, 2);

    // A request while the overlay clears darkens again from transparent.
    Steps(5);
    gGame->RequestScreen(101);
    Steps(15);
    EXPECT_EQ(CurrentLevel()->levelNumber, 1);
}

TEST_F(LevelSwitchTest, ACompletedLevelDoesNotShake)
{
    Game::Level& level = LoadLevel(1);
    level.completed = true;
    level.StartEarthquake(3.0f);
    EXPECT_FALSE(level.quakeActive);
    // The same call on the same level now starts the quake, so the completed flag alone held it
    // back.
    level.completed = false;
    level.StartEarthquake(3.0f);
    EXPECT_TRUE(level.quakeActive);
}

} // namespace
} // namespace flowtest
