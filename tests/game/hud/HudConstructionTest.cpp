// How the shop's, time bar's and tutorial's objects start and what they give
// back first when they go.
#include "../support/LevelFixture.h"

#include "framework/core/New.h"
#include "gui/PopUpWindow.h"
#include "hud/ShopInfoWindow.h"
#include "hud/ShopProblemBar.h"
#include "hud/TimeStarIcon.h"
#include "hud/TutorialItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The log is a static, so it outlives the probes that write to it from their destructors. It also
// keeps its entries between tests, so a test clears it before use.
std::vector<std::string>& Released()
{
    static std::vector<std::string> names;
    return names;
}

// Writes its label to the log when destroyed, so the order of the entries is the order of
// destruction.
class ReleaseProbe : public Game::GameObject {
public:
    explicit ReleaseProbe(const char* label) : name(label) {}
    ~ReleaseProbe() override { Released().push_back(name); }
    std::string name;
};

// Has to be a real PopUpWindow to fit the item's window handle; its label is fixed because one is
// enough.
class WindowProbe : public Game::PopUpWindow {
public:
    ~WindowProbe() override { Released().push_back("window"); }
};

using HudConstructionTest = leveltest::LevelFixture;

TEST_F(HudConstructionTest, AProblemBarHoldsItsTimeTwiceAboveTheShopsWindows)
{
    Array<Array<Handle>> rows;
    rows.Add(Array<Handle>());
    rows.At(0).Add(New<Game::GameObject>());
    HandleOf<Game::ShopProblemBar> bar =
        New<Game::ShopProblemBar>(rows, FloatRect{10, 20, 150, 30}, 2.5f);
    EXPECT_EQ(bar->displayTimer, 2.5f);
    EXPECT_EQ(bar->displayTime, 2.5f);
    EXPECT_EQ(bar->layer, 512);
    // Compared with a fresh window rather than a number, so the bar must stay above even if both
    // layers change.
    EXPECT_GT(bar->layer, New<Game::ShopInfoWindow>()->layer);
    EXPECT_EQ(FloatRect(bar->x, bar->y, bar->w, bar->h), (FloatRect{10, 20, 150, 30}));
    ASSERT_EQ(bar->rows.Count(), 1);
    // The bar's rows refer to the very same object, not to a copy of it.
    EXPECT_EQ(bar->rows.At(0).At(0), rows.At(0).At(0));
    EXPECT_FALSE(bar->shown);
    EXPECT_EQ(bar->fade, -1.0f) << "dormant until the shop shows it";
    EXPECT_FALSE(bar->runsWhilePaused);
}

TEST_F(HudConstructionTest, AStarMarkerIsVisibleWithoutAppearing)
{
    HandleOf<Game::TimeStarIcon> star =
        New<Game::TimeStarIcon>(String("data\\images\\gui\\icons\\star"));
    EXPECT_TRUE(star->shown);
    EXPECT_EQ(star->alpha, 1.0f);
    EXPECT_EQ(star->pop, 1.0f);
    EXPECT_EQ(star->scale, 1.0f);
    EXPECT_EQ(star->layer, 102);
    // One ordinary step: a marker that was still appearing would show an alpha other than 1 here.
    star->Update(0.017f);
    EXPECT_EQ(star->alpha, 1.0f) << "no fade-in follows";
}

TEST_F(HudConstructionTest, ATutorialItemLetsGoOfItsWindowBeforeItsTarget)
{
    Released().clear();
    {
        // The item holds the only handles to both probes, so the end of this scope destroys them.
        // The target is assigned first, yet has to go last.
        HandleOf<Game::TutorialItem> item = New<Game::TutorialItem>();
        item->target = New<ReleaseProbe>("target");
        item->window = New<WindowProbe>();
        EXPECT_TRUE(Released().empty());
    }
    EXPECT_EQ(Released(), (std::vector<std::string>{"window", "target"}));
}

} // namespace
