// What a screen switch makes, keeps and lets go of.
#include "ScreenTest.h"

#include "../gui/GuiTest.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/core/ResourceTable.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "screens/BriefingScreen.h"
#include "screens/Commix.h"
#include "screens/MainMenu.h"
#include "screens/Map.h"
#include "screens/QuitScreen.h"
#include "screens/ScoresScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartScreen.h"

#include <functional>
#include <map>

namespace flowtest {
namespace {

using Game::ObjectAs;

// With the widgets' resources, for the main menu's window.
class ScreenSwitchTest : public guitest::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        gGame->levelsInfo.Add(Game::LevelInfo());
    }
};

TEST_F(ScreenSwitchTest, SoundsGoOnOnlyBetweenTheListedPairsAndPurgesSkipBriefingsAndTheMap)
{
    const std::map<std::string, std::function<Handle()>> makers = {
        {"splash", [] { return New<Game::SplashScreen>(); }},
        {"start", [] { return New<Game::StartScreen>(); }},
        {"menu", [] { return New<Game::MainMenu>(); }},
        {"map", [] { return New<Game::Map>(); }},
        {"comic", [] { return New<Game::Commix>(String("data\\comics\\01_01.anm2"), 1); }},
        {"briefing", [] { return New<Game::BriefingScreen>(3); }},
        {"level", [] { return New<Game::Level>(1); }},
        {"none", [] { return Handle(); }},
    };
    struct Case {
        const char* old;
        int32_t code;
        bool keepsSounds;
        bool purges;
    };
    const Case cases[] = {
        {"splash", 666, true, true},     {"splash", 1000, false, true},
        {"start", 1000, true, true},     {"start", 2000, false, true},
        {"menu", 2000, true, true},      {"menu", 9999, true, true},
        {"menu", 4001, true, true},      {"menu", 4999, true, true},
        {"menu", 1000, false, true},     {"menu", 5000, false, true},
        {"map", 1000, true, true},       {"map", 79, true, false},
        {"map", -4, true, true},         {"map", -3, true, false},
        {"map", 101, false, false},      {"map", 200, false, false},
        {"map", 201, false, true},       {"map", 3001, true, true},
        {"map", 2000, false, true},      {"comic", 1000, true, true},
        {"comic", 2000, true, true},     {"comic", -3, true, true},
        {"comic", 1, true, true},        {"comic", 200, true, true},
        {"comic", 201, false, true},     {"comic", 3002, false, true},
        {"briefing", 103, false, false}, {"briefing", 2000, false, false},
        {"level", 2000, false, true},    {"level", 101, false, true},
        {"none", 666, false, true},
    };
    for (const Case& c : cases) {
        const Handle old = makers.at(c.old)();
        const auto* screen = ObjectAs<Game::GameScreen>(old);
        EXPECT_EQ(Game::KeepsSounds(screen, c.code), c.keepsSounds) << c.old << " to " << c.code;
        EXPECT_EQ(Game::PurgesAfterSwitch(screen, c.code), c.purges) << c.old << " to " << c.code;
    }
}

template <class T> bool IsA(const Handle& screen)
{
    return ObjectAs<T>(screen) != nullptr;
}

TEST_F(ScreenSwitchTest, EachCodeMakesItsScreen)
{
    const auto comic = [](int32_t next) {
        return [=](const Handle& screen) {
            const auto* c = ObjectAs<Game::Commix>(screen);
            return c != nullptr && c->nextCode == next;
        };
    };
    const auto briefing = [](int32_t level) {
        return [=](const Handle& screen) {
            const auto* b = ObjectAs<Game::BriefingScreen>(screen);
            return b != nullptr && b->levelNumber == level && b->nextCode == level + 100;
        };
    };
    const auto level = [](int32_t number) {
        return [=](const Handle& screen) {
            const auto* l = ObjectAs<Game::Level>(screen);
            return l != nullptr && l->levelNumber == number;
        };
    };
    struct Case {
        int32_t code;
        std::function<bool(const Handle&)> made;
    };
    const Case cases[] = {
        {666, IsA<Game::StartScreen>},
        {1000, IsA<Game::MainMenu>},
        {1001, IsA<Game::ScoresScreen>},
        {2000, IsA<Game::Map>},
        {9999, IsA<Game::QuitScreen>},
        {3001, comic(1)},
        {3005, comic(2000)},
        {4001, comic(1000)},
        {4005, comic(1000)},
        {3006, level(2906)},
        {4000, level(3900)},
        {79, briefing(79)},
        {1, briefing(1)},
        {-5, briefing(-5)},
        {80, level(-20)},
        {101, level(1)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.made(Game::NewScreenFor(c.code))) << "code " << c.code;
    }
}

// Records, when it goes, what the controller's current screen was then.
class OldScreen : public Game::GameScreen {
public:
    ~OldScreen() override
    {
        const auto* level = ObjectAs<Game::Level>(gGame->currentScreen);
        events.push_back(level == nullptr ? "old gone before the new screen"
                         : level->levelIndex == level->levelNumber ? "old gone, level not loaded"
                                                                   : "old gone after the load");
    }

    EngineRef<Image> picture;
};

TEST_F(ScreenSwitchTest, TheOldScreenGoesBeforeTheLevelLoadsAndItsPicturesArePurged)
{
    const std::string file = WriteImage("old.tga", 8, 8, Solid(Color::Red));
    gGame->currentScreen = New<OldScreen>();
    gGame->previousScreen.Release();
    auto* old = ObjectAs<OldScreen>(gGame->currentScreen);
    old->picture = Resources::GetImage(String(file.c_str()));
    const int32_t slot = old->picture->slot;
    gGame->focus = AddBlock("focus", {});
    events.clear();

    gGame->SetScreen(101);
    EXPECT_EQ(events, (std::vector<std::string>{"old gone, level not loaded"}));
    const auto* level = ObjectAs<Game::Level>(gGame->currentLevel);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(gGame->currentLevel, gGame->currentScreen);
    EXPECT_EQ(level->levelIndex, 0) << "loaded";
    EXPECT_TRUE(gGame->focus.IsNull());
    EXPECT_EQ(ResourceTable::Global().slots[slot].record, nullptr)
        << "the purge after the switch drops the old screen's picture";
}

TEST_F(ScreenSwitchTest, LeavingABriefingKeepsWhatTheCachesHold)
{
    const std::string file = WriteImage("kept.tga", 8, 8, Solid(Color::Red));
    const int32_t slot = Resources::GetImage(String(file.c_str()))->slot;
    gGame->currentScreen = New<Game::BriefingScreen>(1);
    gGame->SetScreen(101);
    EXPECT_NE(ResourceTable::Global().slots[slot].record, nullptr);
    gGame->SetScreen(2000);
    EXPECT_EQ(ResourceTable::Global().slots[slot].record, nullptr) << "leaving a level purges";
    EXPECT_TRUE(gGame->currentLevel.IsNull());
}

TEST_F(ScreenSwitchTest, ALevelCodeWithoutARowOpensTheChapterMap)
{
    for (int32_t code : {80, 99, 100, 102, 145}) {
        gGame->currentLevel = gGame->currentScreen;
        gGame->SetScreen(code);
        EXPECT_NE(ObjectAs<Game::Map>(gGame->currentScreen), nullptr) << code;
        EXPECT_TRUE(gGame->currentLevel.IsNull()) << code;
    }
    gGame->SetScreen(101);
    EXPECT_NE(ObjectAs<Game::Level>(gGame->currentScreen), nullptr);
}

} // namespace
} // namespace flowtest
