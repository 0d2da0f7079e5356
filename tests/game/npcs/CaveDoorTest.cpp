// The stone door of cave 32 and the rock over its hidden room on level 1's
// grass, with the room top of cave 39 beside them: the door sinks on an
// eased curve in one second, then opens its cells and hides only its own
// cave's room top, which lets touches through below a quarter alpha.
#include "../buildings/QuestLevel.h"

#include "npcs/CaveDoor.h"
#include "npcs/RoomTop.h"

#include <gtest/gtest.h>

namespace {

using Game::CaveDoor;
using Game::RoomTop;

class CaveDoorTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) +
                       R"(<editor name="Objects\CaveDoor\cave_door_32" type="3" x="660" y="540"/>
                          <editor name="Objects\CaveDoor\room_top_32" type="3" x="40" y="420"/>
                          <editor name="Objects\CaveDoor\room_top_39" type="3" x="40" y="120"/>)";
        QuestLevel::SetUp();
        Step();
        door = ObjectsOf<CaveDoor>().at(0);
        for (RoomTop* top : ObjectsOf<RoomTop>()) {
            (top->typeDescriptor->Variant == RoomTop::kFirstCave ? ownTop : otherTop) = top;
        }
    }

    CaveDoor* door = nullptr;
    RoomTop* ownTop = nullptr;
    RoomTop* otherTop = nullptr;
};

TEST_F(CaveDoorTest, SetUpClosedWithItsPicturesAndTheTopCatchingTouches)
{
    ASSERT_NE(ownTop, nullptr);
    ASSERT_NE(otherTop, nullptr);
    EXPECT_EQ(door->layer, -2);
    EXPECT_EQ(door->outlineIndex, 0);
    EXPECT_EQ(door->travel, CaveDoor::kTravel);
    EXPECT_EQ(door->w, 128.0f) << "the picture's frame";
    EXPECT_EQ(ownTop->layer, 2);
    EXPECT_TRUE(ownTop->acceptsTouch);
    EXPECT_EQ(ownTop->alpha, 1.0f);
}

// Half open, the slab's top edge has moved 62.5 points down.
TEST_F(CaveDoorTest, TheSlabSinksOnTheEasedCurve)
{
    EXPECT_FLOAT_EQ(door->travel * CaveDoor::Eased(0.5f), 62.5f);
    EXPECT_EQ(CaveDoor::Eased(0.0f), 0.0f);
    EXPECT_EQ(CaveDoor::Eased(1.0f), 1.0f);
    EXPECT_NEAR(CaveDoor::Eased(0.25f), 0.1464f, 1e-4f);
    // The closed slab placed 62 points lower looks as the half-sunk one.
    const int px = static_cast<int>(door->x) + 64;
    const int top = static_cast<int>(door->y) + 12;
    const leveltest::Rgb grass = leveltest::Pixel(DrawFrame(), px, top - 20);
    door->instanceDescriptor->Y += 62;
    const auto lowered = DrawFrame();
    door->instanceDescriptor->Y -= 62;
    door->openAmount = 0.5f;
    const auto half = DrawFrame();
    for (int row : {top + 62, top + 100, top + 140}) {
        EXPECT_TRUE(
            leveltest::Near(leveltest::Pixel(half, px, row), leveltest::Pixel(lowered, px, row), 8))
            << row;
    }
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(half, px, top), grass, 8)) << "grass above";
}

TEST_F(CaveDoorTest, FullyOpenItOpensItsCellsAndOnlyItsOwnRoomTopFadesAway)
{
    const int played = Played("stone_gate_down");
    door->Open();
    EXPECT_EQ(Played("stone_gate_down"), played + 1);
    Step(kStepsPerSecond / 2);
    EXPECT_EQ(door->outlineIndex, 0) << "still sinking";
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return door->openAmount == 1.0f; }));
    EXPECT_EQ(door->outlineIndex, 1);
    EXPECT_EQ(ownTop->shown, 0);
    EXPECT_EQ(otherTop->shown, 1) << "another cave's top";

    int steps = 0;
    while (ownTop->acceptsTouch && steps < 2 * kStepsPerSecond) {
        Step();
        ++steps;
    }
    EXPECT_FALSE(ownTop->acceptsTouch);
    EXPECT_NEAR(static_cast<float>(steps) * 0.017f, 0.76f, 0.04f);
    ASSERT_TRUE(StepUntil(kStepsPerSecond / 2, [&] { return ownTop->alpha == 0.0f; }));
    EXPECT_TRUE(otherTop->acceptsTouch);
    EXPECT_EQ(otherTop->alpha, 1.0f);
}

} // namespace
