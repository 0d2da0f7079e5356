// A short play of level 1 with two clickable objects, driven by posted mouse
// messages and read back from the drawn frames: the tooltip under the
// pointer, the action with its tick and paid counter, the refusal with its
// cross and pop-up, and the sounds.
#include "MapObjectLevel.h"

#include "gui/InfoIcon.h"
#include "objects/ObjectSelection.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

// The clicks below aim at the centres of these spots: 300 + 30 and 430 + 30 give (330, 460), and
// the second spot gives (670, 460).
constexpr FloatRect kReadySpot{300.0f, 430.0f, 60.0f, 60.0f};
constexpr FloatRect kDearSpot{640.0f, 430.0f, 60.0f, 60.0f};

// Pixels inside the rectangle that differ between the two frames.
int Changed(const platform::PixelImage& a, const platform::PixelImage& b, const FloatRect& rect)
{
    int count = 0;
    for (int y = int(rect.y); y < int(rect.y + rect.height); ++y) {
        for (int x = int(rect.x); x < int(rect.x + rect.width); ++x) {
            // Channel differences within the tolerance of 8 count as equal, so slight shading
            // noise does not add up to a change.
            count +=
                leveltest::Near(leveltest::Pixel(a, x, y), leveltest::Pixel(b, x, y), 8) ? 0 : 1;
        }
    }
    return count;
}

FloatRect Bounds(const Game::GameObject& object)
{
    return {object.x, object.y, object.w, object.h};
}

TEST_F(MapObjectLevel, PlayingTwoObjectsShowsTheirStateOnScreen)
{
    Game::ObjectInfo cheap;
    cheap.WoodCost = 4;
    cheap.FoodProfit = 3;
    cheap.PeopelsCost = 1;
    cheap.TimeCost = 1.0f;
    // Copied before the cost changes, so the two objects differ in their wood cost alone.
    Game::ObjectInfo dear = cheap;
    dear.WoodCost = 40;
    // Ten wood pays for the cheap action and leaves 10 - 4 = 6, too little for the 40 of the other
    // one.
    SetStock(0, 10, 0, 0);
    AddWorkers(2);
    HandleOf<Clickable> ready = Put<Clickable>(kReadySpot, &cheap);
    ready->textKey = String("profit info");
    HandleOf<Clickable> expensive = Put<Clickable>(kDearSpot, &dear);
    Step(2);
    // The baseline, taken before the pointer reaches either object.
    const platform::PixelImage idle = Screenshot();

    MoveTo(330, 460);
    Step(5);
    ASSERT_TRUE(Shown(ready->tooltipPopUp));
    EXPECT_EQ(ready->selectionRing->ringColour, Game::kRingGreen);
    EXPECT_EQ(expensive->selectionRing->ringColour, Game::kRingYellow);
    const platform::PixelImage hovered = Screenshot();
    EXPECT_GT(Changed(idle, hovered, Bounds(*ready->tooltipPopUp)), 200) << "the tooltip is drawn";

    Click(330, 460);
    Step();
    EXPECT_EQ(ready->actions, 1);
    EXPECT_EQ(Played("waypoint_click"), 1);
    // The shown counter trails the real stock, so it gets time to run down before it is read.
    Step(80);
    EXPECT_EQ(Hud().wood->shown, 6) << "the counter shows what is left";
    EXPECT_TRUE(ready->acceptTick->shown);
    const platform::PixelImage acted = Screenshot();
    EXPECT_GT(Changed(hovered, acted, Bounds(*ready->acceptTick)), 20) << "the tick is drawn";
    EXPECT_FALSE(Shown(ready->tooltipPopUp)) << "the action hid the tooltip";

    // The pointer moves and rests for a few frames first, so the object is hovered when the click
    // arrives.
    MoveTo(670, 460);
    Step(3);
    Click(670, 460);
    Step();
    EXPECT_EQ(expensive->actions, 0);
    EXPECT_EQ(Played("wrongclick"), 1);
    EXPECT_EQ(Played("no_wood"), 1);
    Step(10);
    EXPECT_TRUE(Hud().woodIcon->hoverHighlight) << "the wood icon blinks";
    EXPECT_GT(Hud().woodIcon->hoverFade, 0.0f);
    ASSERT_TRUE(Shown(expensive->noResourcesPopUp));
    // The pop-up names what is missing, not the price: 40 - 6 = 34, which also proves that the
    // first action was paid.
    EXPECT_TRUE(ItemSays(*expensive->noResourcesPopUp, 1, 3, u"34"));
    // Compared with the frame taken after the first action, so the earlier tick and counter do not
    // count as changes.
    const platform::PixelImage refused = Screenshot();
    EXPECT_GT(Changed(acted, refused, Bounds(*expensive->noResourcesPopUp)), 200);
    EXPECT_GT(Changed(acted, refused, Bounds(*expensive->refusalCross)), 20) << "the cross";

    // Long enough to outlast the pop-up. Its handle ends up empty, while the cross remains as an
    // object and is merely no longer shown.
    Step(200);
    EXPECT_FALSE(expensive->noResourcesPopUp) << "gone after its three seconds";
    EXPECT_FALSE(expensive->refusalCross->shown);
}

} // namespace
} // namespace mapobjecttest
