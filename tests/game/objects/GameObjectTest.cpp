// The game object base: ids, hit tests, the depth key and the depth links.
#include "../GameFixture.h"

#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "objects/GameObject.h"
#include "objects/GameObjectDepth.h"

#include <cmath>

namespace {

using Game::GameObject;

// Builds bare game objects through a minimal subclass and checks the base class against numbers
// worked out by hand: ids, reference counts, hit tests, the hot spot and the key that
// GameScreen::CompareDepth orders by. The constructor gives an object its rectangle and layer, and
// a test attaches a type descriptor where it needs one. Those descriptors are locals held by plain
// pointer, so they are declared before the objects that use them. The destructor raises a static
// count, which a test has to reset before reading it.
class Probe : public GameObject {
public:
    Probe() = default;
    Probe(float x, float y, float w, float h, int32_t layer = 0)
    {
        SetPosition({x, y});
        this->w = w;
        this->h = h;
        this->layer = layer;
    }
    ~Probe() override { ++destroyed; }
    static inline int destroyed = 0;
};

using GameObjectTest = gametest::GameTest;

TEST_F(GameObjectTest, EachObjectTakesTheNextIdAndStartsWithoutGlowOrFlags)
{
    // The fixture may already have made objects, so the ids are compared with the counter as it
    // stands here and not with fixed numbers.
    const int32_t next = gGame->nextObjectId;
    const HandleOf<Probe> first = New<Probe>();
    const HandleOf<Probe> second = New<Probe>();
    EXPECT_EQ(first->id, next);
    EXPECT_EQ(second->id, next + 1);
    EXPECT_EQ(gGame->nextObjectId, next + 2);
    EXPECT_EQ(first->hoverAge, 10.0f);
    EXPECT_EQ(first->hoverFade, 0.0f);
    EXPECT_FALSE(first->readyToDraw || first->acceptsTouch || first->takesFocus ||
                 first->flaggedForRemoval || first->runsWhilePaused);
    EXPECT_EQ(first->typeDescriptor, nullptr);
    EXPECT_TRUE(first->IsInCameraSpace());
}

TEST_F(GameObjectTest, NewHandleHoldsTheOnlyReference)
{
    Probe::destroyed = 0;
    Handle object;
    NewHandle<Probe>(object);
    // A count of 1 means NewHandle kept no reference of its own, so the Release below is enough to
    // destroy the object.
    EXPECT_EQ(ObjectTable::Instance->entries[object.Index()].Count(), 1);
    object.Release();
    EXPECT_EQ(Probe::destroyed, 1);
}

TEST_F(GameObjectTest, HitDistanceUsesAHalfOpenAreaAndThePositiveTouchRectangle)
{
    Game::ObjectEditor touch;
    touch.TouchX = -10.0f;
    touch.TouchY = 5.0f;
    touch.TouchWidth = 40.0f;
    touch.TouchHeight = 20.0f;
    Game::ObjectEditor flat;
    flat.TouchWidth = 40.0f;
    struct Case {
        const char* what;
        FloatRect rect;
        Game::ObjectEditor* type;
        FloatPoint point;
        // The distance runs from the point to the centre of the area tested, and -1 marks a miss.
        // With the touch area on the empty object, the area spans 90 to 130 across and 105 to 125
        // down, so its centre is (110, 115) and the point (110, 110) is 5 away. A touch area
        // without height is ignored and the plain rectangle counts.
        float distance;
    };
    const Case cases[] = {
        {"centre", {100, 100, 20, 10}, nullptr, {110, 105}, 0.0f},
        {"top left corner", {100, 100, 20, 10}, nullptr, {100, 100}, std::hypot(10.0f, 5.0f)},
        {"right edge", {100, 100, 20, 10}, nullptr, {120, 105}, -1.0f},
        {"bottom edge", {100, 100, 20, 10}, nullptr, {110, 110}, -1.0f},
        {"empty rectangle", {100, 100, 0, 0}, nullptr, {100, 100}, -1.0f},
        {"touch area of an empty object", {100, 100, 0, 0}, &touch, {110, 110}, 5.0f},
        {"outside the touch area", {100, 100, 20, 10}, &touch, {105, 102}, -1.0f},
        {"flat touch area", {100, 100, 20, 10}, &flat, {110, 105}, 0.0f},
        {"negative size", {100, 100, -20, 10}, nullptr, {90, 105}, -1.0f},
    };
    for (const Case& c : cases) {
        Probe object(c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        object.typeDescriptor = c.type;
        EXPECT_FLOAT_EQ(object.HitDistance(c.point), c.distance) << c.what;
    }
}

TEST_F(GameObjectTest, ContainsUsesThePlainRectangle)
{
    // The large touch area is there to be ignored: points just past the 20 by 10 rectangle must
    // still miss.
    Game::ObjectEditor touch;
    touch.TouchWidth = 500.0f;
    touch.TouchHeight = 500.0f;
    Probe object(100, 100, 20, 10);
    object.typeDescriptor = &touch;
    EXPECT_TRUE(object.Contains({100, 100}));
    EXPECT_TRUE(object.Contains({119.9f, 109.9f}));
    EXPECT_FALSE(object.Contains({120, 105}));
    EXPECT_FALSE(object.Contains({110, 110}));
    EXPECT_FALSE(object.Contains({99, 105}));
}

TEST_F(GameObjectTest, TheDepthKeyIsTheFootWithTheDescriptorElseTheBottomPlusTheLayer)
{
    Game::ObjectEditor type;
    type.HotSpotY = 0.25f;
    type.Depth = 7.0f;
    Probe withType(0, 100, 10, 40, 2);
    withType.typeDescriptor = &type;
    // The foot lies at 100 + 0.25 * 40 = 110, the descriptor adds 7 and layer 2 adds 2000.
    EXPECT_EQ(withType.DepthKey(), 100 + 10 + 7 + 2000);
    EXPECT_EQ(Probe(0, 100, 10, 40, -1).DepthKey(), 140 - 1000);
    // HotSpotX was not set, so the 5 shows its default of half the width of 10.
    EXPECT_EQ(withType.GetHotSpot(), (FloatPoint{5.0f, 10.0f}));
    EXPECT_EQ(Probe(0, 0, 10, 40).GetHotSpot(), (FloatPoint{0.0f, 0.0f}));

    // Only keys count: the layer outweighs a lower position within 1000 points.
    const HandleOf<Probe> high = New<Probe>(0, 0, 10, 10, 1);  // 1010
    const HandleOf<Probe> low = New<Probe>(0, 900, 10, 50);    // 950
    const HandleOf<Probe> lower = New<Probe>(0, 1200, 10, 50); // 1250
    const HandleOf<Probe> twin = New<Probe>(0, 1240, 10, 10);  // 1250, made later
    EXPECT_EQ(Game::GameScreen::CompareDepth(low, high), -1);
    EXPECT_EQ(Game::GameScreen::CompareDepth(high, lower), -1);
    // Equal keys are decided by age, the later object sorting behind the earlier one, so two
    // different objects do not compare as equal here.
    EXPECT_EQ(Game::GameScreen::CompareDepth(twin, lower), 1);
    EXPECT_EQ(Game::GameScreen::CompareDepth(lower, lower), 0);
}

TEST_F(GameObjectTest, DepthLinksWriteTheSharedDescriptorsOffset)
{
    Game::ObjectEditor iconType;
    iconType.Depth = 55.0f;
    const HandleOf<Probe> house = New<Probe>(200, 300, 100, 80); // key 380
    const HandleOf<Probe> icon = New<Probe>(220, 250, 20, 20);
    icon->typeDescriptor = &iconType;
    // The link rewrites iconType.Depth, dropping the 55, until the icon's key is the house's 380
    // plus 1. Other objects sharing that descriptor would shift with it.
    icon->SyncAttachedDepth(house, 1.0f);
    EXPECT_EQ(icon->DepthKey(), 381.0f);
    EXPECT_EQ(Game::GameScreen::CompareDepth(house, icon), -1);

    icon->SetDepthAbove(house, 2.0f);
    // Here the sum is the stored depth itself, not the resulting key: the house's key 380, both
    // heights 80 and 20, and the gap 2 give 482.
    EXPECT_EQ(iconType.Depth, 380 + 80 + 20 + 2);

    const float before = house->DepthKey();
    house->SyncAttachedDepth(icon, 1.0f); // no descriptor of its own: nothing changes
    EXPECT_EQ(house->DepthKey(), before);
    EXPECT_EQ(ObjectTable::Instance->entries[house.Index()].Count(), 1) << "the argument went";
}

} // namespace
