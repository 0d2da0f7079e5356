// What a screen switch makes, keeps and lets go of.
#include "ScreenTest.h"

#include "../gui/GuiTest.h"

#include "descriptors/EditorsManager.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/core/ResourceTable.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "screens/Commix.h"
#include "screens/MainMenu.h"
#include "screens/QuitScreen.h"
#include "screens/ScoresScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartScreen.h"

#include <functional>
#include <map>

namespace flowtest {
namespace {

using Game::ObjectAs;

// With the widgets' resources, for the main menu, the pictures of the
// title screen and the comics, and a descriptor registry for the title
// screen's sunshine. Switches to levels are in LevelSwitchTest.cpp, to and
// from briefings in BriefingScreenTest.cpp, from the chapter map in
// MapTest.cpp.
class ScreenSwitchTest : public guitest::GuiTest {
protected:
    // The registry and the picture files have to be in place before a test makes its first screen.
    void SetUp() override
    {
        GuiTest::SetUp();
        Game::gEditorsManager = &m_registry;
        WriteSprites("data/images/startscreen", {{"background", 8, 8}});
        WriteSprites("data/images/gui/npcdialog", {{"frame", 8, 8}});
        WriteSprites("data/images/quitscreen", {{"background", 8, 8}});
        WriteSprites("data/images/startscreen/start_screen_bar",
                     {{"progress_bar_side_empty", 8, 16},
                      {"progress_bar_side_full", 8, 16},
                      {"progress_bar_empty", 100, 16},
                      {"progress_bar_full", 100, 16},
                      {"progress_bar_shine", 8, 16}});
    }
    void TearDown() override
    {
        // Cleared here because the registry is a member of the fixture and is destroyed after
        // TearDown; the global must not point to it any longer.
        Game::gEditorsManager = nullptr;
        GuiTest::TearDown();
    }

private:
    // Owned by the fixture and only lent to the game through the global pointer.
    Game::EditorsManager m_registry;
};

TEST_F(ScreenSwitchTest, SoundsGoOnOnlyBetweenTheListedPairsAndPurgesSkipBriefingsAndTheMap)
{
    // Makers and not finished screens, so that each case judges a fresh one. "none" gives an empty
    // handle, which stands for a switch with no old screen.
    const std::map<std::string, std::function<Handle()>> makers = {
        {"splash", [] { return New<Game::SplashScreen>(); }},
        {"start", [] { return New<Game::StartScreen>(); }},
        {"menu", [] { return New<Game::MainMenu>(); }},
        {"comic", [] { return New<Game::Commix>(String("data\\comics\\01_01.anm2"), 1); }},
        {"none", [] { return Handle(); }},
    };
    struct Case {
        const char* old;
        int32_t code;
        bool keepsSounds;
        bool purges;
    };
    // The pairs sit at the edges of the ranges: the menu keeps its sounds for 4001 and 4999 but
    // not for 5000, a comic for 200 but not for 201. No row leaves a briefing or the map, so a
    // purge is expected throughout.
    const Case cases[] = {
        {"splash", 666, true, true},  {"splash", 1000, false, true}, {"start", 1000, true, true},
        {"start", 2000, false, true}, {"menu", 2000, true, true},    {"menu", 9999, true, true},
        {"menu", 4001, true, true},   {"menu", 4999, true, true},    {"menu", 1000, false, true},
        {"menu", 5000, false, true},  {"comic", 1000, true, true},   {"comic", 2000, true, true},
        {"comic", -3, true, true},    {"comic", 1, true, true},      {"comic", 200, true, true},
        {"comic", 201, false, true},  {"comic", 3002, false, true},  {"none", 666, false, true},
    };
    for (const Case& c : cases) {
        // The handle keeps the screen alive while both questions are asked about it. For "none"
        // the pointer is null, and the answers are no kept sounds but a purge.
        const Handle old = makers.at(c.old)();
        const auto* screen = ObjectAs<Game::GameScreen>(old);
        EXPECT_EQ(Game::KeepsSounds(screen, c.code), c.keepsSounds) << c.old << " to " << c.code;
        EXPECT_EQ(Game::PurgesAfterSwitch(screen, c.code), c.purges) << c.old << " to " << c.code;
    }
}

// Has the signature of Case::made, so the table can name a screen type directly.
template <class T> bool IsA(const Handle& screen)
{
    return ObjectAs<T>(screen) != nullptr;
}

TEST_F(ScreenSwitchTest, EachCodeMakesItsScreen)
{
    // Builds a check for a comic that leads on to the given code. The inner lambda copies `next`,
    // because it is called long after the call that made it has returned.
    const auto comic = [](int32_t next) {
        return [=](const Handle& screen) {
            const auto* c = ObjectAs<Game::Commix>(screen);
            return c != nullptr && c->nextCode == next;
        };
    };
    struct Case {
        int32_t code;
        std::function<bool(const Handle&)> made;
    };
    // A comic is checked by where it goes next as well as by its type: 3001 leads to 1, 3005 to
    // 2000, and both 4001 and 4005 lead to 1000.
    const Case cases[] = {
        {666, IsA<Game::StartScreen>},
        {1000, IsA<Game::MainMenu>},
        {1001, IsA<Game::ScoresScreen>},
        {9999, IsA<Game::QuitScreen>},
        {3001, comic(1)},
        {3005, comic(2000)},
        {4001, comic(1000)},
        {4005, comic(1000)},
    };
    for (const Case& c : cases) {
        // The temporary handle lives to the end of the whole expression, so the check looks at a
        // screen that still exists.
        EXPECT_TRUE(c.made(Game::NewScreenFor(c.code))) << "code " << c.code;
    }
}

} // namespace
} // namespace flowtest
