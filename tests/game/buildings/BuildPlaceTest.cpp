// Build places: the buildings their placements name, availability and its
// arrow, purchases, and the refusal of an unreachable place.
#include "HouseLevel.h"

#include "buildings/BuildPlace.h"
#include "buildings/DruidHut.h"
#include "gui/InfoIcon.h"
#include "hud/ArrowIcon.h"
#include "objects/AnimationObject.h"
#include "units/people/Druid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::BuildPlace;

// Tests that build their place by hand on the house level instead of loading it from placements,
// so a test can decide when the place turns unavailable, is occupied or is cut off.
class BuildPlaceTest : public buildingtest::HouseLevel {
protected:
    static BuildPlace& EmptyPlace()
    {
        // The level receives the place before the local handle goes out of scope, so the returned
        // reference stays usable for the rest of the test.
        HandleOf<BuildPlace> place = New<BuildPlace>();
        Game::GameScreen::Add(gGame->currentLevel, place);
        return *place;
    }
};

// Placements of level 2: by "Building" value, with a head start.
class PlacedBuildingsTest : public leveltest::LevelFixture {};

using leveltest::Near;
using leveltest::Pixel;
using leveltest::Rgb;

// Builds one placement element; y is fixed at 400, so buildings are told apart by x. The extra
// text goes in unescaped before the closing mark and has to be complete attributes.
std::string Placement(int x, int building, const char* extra = "")
{
    return R"(<editor name="Objects\BuildingPlace" type="3" x=")" + std::to_string(x) +
           R"(" y="400" building=")" + std::to_string(building) + "\" " + extra + "/>";
}

TEST_F(PlacedBuildingsTest, PlacementsPutTheirBuildingsOnThePlace)
{
    // The building value names both the kind and the state. Here 3 gives a whole house of kind 2
    // and 16, which is 13 higher, the same house broken; 13 and 26 pair up alike for the druid
    // hut, and 0 leaves the place empty.
    WriteLevel(2, Placement(100, 16) + Placement(300, 3, R"(deltarefreshtime="12.5")") +
                      Placement(500, 0) + Placement(700, 13) + Placement(850, 26));
    LoadLevel(2);
    const std::vector<BuildPlace*> places = ObjectsOf<BuildPlace>();
    ASSERT_EQ(places.size(), 5u);
    const std::vector<Game::House*> houses = ObjectsOf<Game::House>();
    ASSERT_EQ(houses.size(), 2u);
    Game::House& broken = *houses[0];
    Game::House& prebuilt = *houses[1];
    EXPECT_TRUE(broken.broken);
    EXPECT_EQ(broken.kindNumber, 2);
    // Being broken is a flag apart from progress: the wreck still counts as fully built.
    EXPECT_EQ(broken.buildProgress, 1.0f);
    EXPECT_EQ(broken.buildPlace, Handle(places[0]->ownIndex));
    EXPECT_TRUE(places[0]->placedBroken);
    EXPECT_FALSE(prebuilt.broken);
    EXPECT_EQ(prebuilt.kindNumber, 2);
    EXPECT_EQ(prebuilt.productionTimer, 12.5f);
    EXPECT_FALSE(places[1]->empty);
    EXPECT_FALSE(places[1]->placedBroken);
    EXPECT_TRUE(places[2]->empty);

    const std::vector<Game::DruidHut*> huts = ObjectsOf<Game::DruidHut>();
    ASSERT_EQ(huts.size(), 2u);
    EXPECT_FALSE(huts[0]->druid.IsNull()) << "complete from the start";
    EXPECT_TRUE(huts[1]->druid.IsNull()) << "broken";
    // Both huts exist as objects, but the level's own list takes in the complete one alone, just
    // as only that hut has a druid.
    EXPECT_EQ(Level().druidHuts.Count(), 1);
    EXPECT_EQ(ObjectsOf<Game::Druid>().size(), 1u);
    EXPECT_EQ(Level().builtCounts[2], 0) << "prebuilt houses are not counted";
}

TEST_F(BuildPlaceTest, AvailabilityDimsAtOnceAndComesBackWithTheArrowOnce)
{
    BuildPlace& place = EmptyPlace();
    place.SetAvailable(false);
    // Read before any Update, so the drop to one half must happen inside SetAvailable itself.
    EXPECT_EQ(place.fade, 0.5f);
    EXPECT_FALSE(BuildPlace::IsAvailable(Handle(place.ownIndex)));
    place.Update(0.1f);
    EXPECT_FALSE(place.acceptsTouch) << "an unavailable place ignores the pointer";
    place.SetAvailable(true);
    EXPECT_TRUE(place.hintArrow->shown);
    // The fade has to climb from 0.5 to 1. Two updates of 0.25 s fill that gap exactly, so after
    // the first the place must still refuse.
    place.Update(0.25f);
    EXPECT_FALSE(place.IsAvailable()) << "not before the fade is full";
    place.Update(0.25f);
    EXPECT_EQ(place.fade, 1.0f);
    EXPECT_TRUE(place.IsAvailable());
    // The arrow is hidden by hand so that a repeated SetAvailable(true) would be caught if it
    // showed the arrow again.
    place.hintArrow->shown = false;
    place.SetAvailable(true);
    EXPECT_FALSE(place.hintArrow->shown) << "no change, no arrow";

    // The same off and on change as above, but with a house on the place: the arrow belongs to
    // empty places.
    BuildPlace& occupied = EmptyPlace();
    occupied.Place(New<Game::House>(0));
    occupied.SetAvailable(false);
    occupied.SetAvailable(true);
    EXPECT_FALSE(occupied.hintArrow->shown);
}

TEST_F(BuildPlaceTest, BuildTakesOnlyWhatTheLevelCanPayAndStaff)
{
    // Two workers are at hand for both attempts, so the first can fail on wood alone.
    AddWorkers(2);
    SetStock(0, 10, 0, 0);
    BuildPlace& place = EmptyPlace();
    // The house is created outside the level. Build adds it on success, and because the same house
    // is offered twice, the refusal must leave it unattached.
    HandleOf<Game::House> house = New<Game::House>(0);
    EXPECT_FALSE(place.Build(house));
    EXPECT_TRUE(place.empty);
    EXPECT_TRUE(house->buildPlace.IsNull());
    EXPECT_LT(Level().objects.IndexOf(house), 0);
    EXPECT_EQ(Level().ResourceAmounts()[1], 10);
    EXPECT_EQ(WorkerJobCount(), 0);

    SetStock(0, 50, 0, 0);
    EXPECT_TRUE(place.Build(house));
    EXPECT_FALSE(place.empty);
    EXPECT_EQ(house->buildPlace, Handle(place.ownIndex));
    EXPECT_GE(Level().objects.IndexOf(house), 0);
    // The house costs 50 - 30 = 20 wood, which is why the stock of 10 was refused.
    EXPECT_EQ(Level().ResourceAmounts()[1], 30);
    EXPECT_EQ(WorkerJobCount(), 1);
    EXPECT_EQ(place.workProgress, -1.0f);
    place.Update(0.1f);
    EXPECT_EQ(place.signAlpha, 0.0f);
}

TEST_F(BuildPlaceTest, AnUnreachablePlaceRefusesWithoutRestartingItsVoiceLine)
{
    BuildPlace& place = EmptyPlace();
    place.reachable = false;
    // The click sound is compared with a count taken here, while the voice line is compared with a
    // plain 1, so nothing earlier in the test may have played it.
    const int wrong = Played("wrongclick");
    place.OnTouchDown({}, 0);
    place.OnTouchDown({}, 0);
    EXPECT_EQ(Played("wrongclick"), wrong + 2);
    EXPECT_EQ(Played("worker_no_path"), 1);
    EXPECT_TRUE(place.refusalCross->shown);
}

} // namespace
// Drawn alone, so that only the sign can change the pixels at its spot.
TEST_F(PlacedBuildingsTest, AnEmptyPlaceShowsItsSign)
{
    WriteLevel(2, Placement(100, 0));
    LoadLevel(2);
    Step(2);
    Game::AnimationObject& sign = *ObjectsOf<BuildPlace>()[0]->sign;
    // Clears readyToDraw on every object but the sign, so the two frames below can differ at the
    // pixel only through the sign.
    for (const Handle& object : Level().objects) {
        Game::ObjectOf(object)->readyToDraw = Game::ObjectOf(object) == &sign;
    }
    // On the board, clear of the hammer; the sprite stands at (2, 62) from the
    // placement.
    const int x = 100 + 2 + 5;
    const int y = 400 + 62 + 15;
    const Rgb board = Pixel(DrawFrame(), x, y);
    // Full transparency takes the sign out of the second frame without stepping the game, which
    // gives the colour behind the board.
    sign.colour.a = 0;
    const Rgb bare = Pixel(DrawFrame(), x, y);
    EXPECT_TRUE(Near(board, {0xe2, 0xc4, 0x8e}, 40)) << board.r << "," << board.g << "," << board.b;
    // Guards the check above: if the ground were as close to the board's colour, a missing sign
    // would pass too.
    EXPECT_FALSE(Near(board, bare, 40));
}
