// The selection ring: colour cross-fades, the hover fade, the pulse and its
// draw passes; shop items relaying their own record.
#include "ObjectTest.h"

#include "descriptors/ObjectEditor.h"
#include "framework/core/New.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectShopInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A ring of class ObjectSelection over a hovered 80 by 40 owner at (100, 200). The tests set
// fields on either object, advance the ring by hand and read its fades or its rectangle.
class SelectionRingTest : public objecttest::ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        std::vector<std::pair<std::string, int>> rings;
        // Eight one-frame sprites: the four colours, each plain and with the big_ prefix.
        for (const char* colour : {"blue", "red", "yellow", "green"}) {
            rings.emplace_back(colour, 1);
            rings.emplace_back(std::string("big_") + colour, 1);
        }
        WriteSprites("images/objects/select", rings); // each 40 x 60 at (-20, -50)
        owner = New<Game::GameObject>();
        owner->SetPosition({100.0f, 200.0f});
        owner->w = 80.0f;
        owner->h = 40.0f;
        owner->isHovered = true;
        owner->hoverHighlight = true;
        ring = New<Game::ObjectSelection>();
        ring->owner = owner;
    }

    // Ten of these steps make the 0.2 s of a full fade, so five stop half way.
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i) {
            ring->Update(0.02f);
        }
    }

    HandleOf<Game::GameObject> owner;
    HandleOf<Game::ObjectSelection> ring;
};

TEST_F(SelectionRingTest, AColourChangeCrossFadesInAFifthOfASecond)
{
    using R = Game::ObjectSelection;
    Steps(10);
    EXPECT_FLOAT_EQ(ring->colourFades[R::GreenFade], 1.0f);
    EXPECT_FLOAT_EQ(ring->glow, 1.0f);
    ring->ringColour = R::Red;
    Steps(5);
    EXPECT_NEAR(ring->colourFades[R::RedFade], 0.5f, 1e-5f);
    EXPECT_NEAR(ring->colourFades[R::GreenFade], 0.5f, 1e-5f) << "both show half way";
    Steps(5);
    EXPECT_FLOAT_EQ(ring->colourFades[R::RedFade], 1.0f);
    EXPECT_FLOAT_EQ(ring->colourFades[R::GreenFade], 0.0f);
    // Compared exactly, since a colour that was never chosen must not move at all.
    EXPECT_EQ(ring->colourFades[R::BlueFade], 0.0f);
    EXPECT_EQ(ring->colourFades[R::YellowFade], 0.0f);
}

TEST_F(SelectionRingTest, TheRingFadesWithTheHoverAndWhileSuppressed)
{
    Steps(10);
    owner->isHovered = false;
    // 9 x 0.02 s = 0.18 s leaves a little glow; the tenth step uses up the rest.
    Steps(9);
    EXPECT_GT(ring->glow, 0.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(ring->glow, 0.0f) << "gone after 0.2 s";
    owner->isHovered = true;
    ring->suppressed = true;
    Steps(3);
    EXPECT_FLOAT_EQ(ring->glow, 0.0f);
    ring->suppressed = false;
    // The owner is still hovered here, so only the cleared hoverGlow can hold the glow at zero.
    ring->hoverGlow = false;
    Steps(3);
    EXPECT_FLOAT_EQ(ring->glow, 0.0f);
}

TEST_F(SelectionRingTest, ThePulseBreathesFiveWideAndTwoAndAHalfTall)
{
    // Centred under the owner (140, 220): the 40 x 60 sprite placed at (-20, -50).
    FloatRect rect = ring->RingRect();
    // The centre less half the size less the sprite's offset: 140 - 20 + 20 = 140 across, and 220
    // - 30 + 50 = 240 down.
    EXPECT_FLOAT_EQ(rect.x, 140.0f);
    EXPECT_FLOAT_EQ(rect.y, 240.0f);
    EXPECT_FLOAT_EQ(rect.width, 40.0f);
    ring->ringTime = 3.1415927f / 10.0f; // sin(5t) = 1
    rect = ring->RingRect();
    EXPECT_NEAR(rect.width, 45.0f, 1e-4f);
    EXPECT_NEAR(rect.height, 62.5f, 1e-4f);
    // Half of the extra width goes to each side: 140 - 45 / 2 + 20 = 137.5.
    EXPECT_NEAR(rect.x, 137.5f, 1e-4f);
    ring->big = true;
    EXPECT_NEAR(ring->RingRect().width, 50.0f, 1e-4f) << "big rings breathe twice as far";

    Game::ObjectEditor kind;
    kind.SelectionSize = 2.0f;
    kind.SelectionX = 7;
    owner->typeDescriptor = &kind;
    ring->big = false;
    // At time 0 the sine is 0, so the pulse adds nothing and only the kind's scale and offset
    // show.
    ring->ringTime = 0.0f;
    rect = ring->RingRect();
    EXPECT_FLOAT_EQ(rect.width, 80.0f);
    EXPECT_FLOAT_EQ(rect.x, 7.0f + 140.0f - 0.0f * 2.0f) << "the offset moves the scaled ring";
    // The kind is a local of this test while the owner lives on in the fixture, so the pointer
    // must go before the kind does.
    owner->typeDescriptor = nullptr;
}

// Who the shop's callbacks heard from.
std::vector<int32_t> g_heard;

class Shop : public __BaseClass__ {
public:
    void OnSelect(Handle item) { g_heard.push_back(item.Index()); }
};

TEST_F(SelectionRingTest, ShopItemsRelayTheirOwnRecord)
{
    // The list is global and would otherwise keep entries from an earlier run in the same process.
    g_heard.clear();
    HandleOf<Shop> shop = New<Shop>();
    HandleOf<Game::ObjectShopInfo> item = New<Game::ObjectShopInfo>();
    EXPECT_EQ(item->cardParts.Count(), 4);
    EXPECT_EQ(item->cardParts.At(2).Count(), 11);
    item->selectRelay.Invoke(owner); // before the shop hooks in: nothing
    item->onSelect = Delegate(shop.Index(), &Shop::OnSelect);
    item->selectRelay.Invoke(owner);
    item->deselectRelay.Invoke(owner);
    // The relays were invoked with the owner, yet the shop hears the item's index. There is one
    // entry, because the call before the hook and the deselect relay have no listener.
    EXPECT_EQ(g_heard, (std::vector<int32_t>{item.Index()}));
}

} // namespace
