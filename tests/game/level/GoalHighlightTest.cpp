// A click on a building goal blinks the buildings it asks for, found by
// class, variant, broken flag and house step on a level of build places
// holding one of each case; other goals blink the objects bound to them.
#include "../support/LevelFixture.h"

#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "buildings/House.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "gui/GUI.h"
#include "hud/GoalsPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using Game::ObjectAs;

class GoalHighlightTest : public leveltest::LevelFixture {
protected:
    // Each place by its corner: a label and the "Building" value it holds
    // (0 for none), and the step of the house on it.
    struct Spot {
        int x;
        int y;
        const char* label;
        int building;
        int step;
    };
    static constexpr Spot kSpots[] = {
        {0, 20, "house0", 1, 1},           {130, 20, "house0 step2", 1, 2},
        {260, 20, "house0 step3", 1, 3},   {390, 20, "broken house1", 15, 1},
        {520, 20, "broken house0", 14, 1}, {650, 20, "mill", 8, 1},
        {780, 20, "broken mill", 21, 1},   {0, 300, "pit", 9, 1},
        {130, 300, "broken mine", 25, 1},  {260, 300, "saw yard", 11, 1},
        {390, 300, "broken hut", 26, 1},   {520, 300, "hut", 13, 1},
        {650, 300, "empty place", 0, 1},   {780, 300, "farm", 7, 1},
    };

    void SetUp() override
    {
        LevelFixture::SetUp();
        std::string placements;
        for (const Spot& spot : kSpots) {
            placements += R"(<editor name="Objects\BuildingPlace" type="3" x=")" +
                          std::to_string(spot.x) + R"(" y=")" + std::to_string(spot.y) + "\"";
            if (spot.building != 0) {
                placements += R"( building=")" + std::to_string(spot.building) + "\"";
            }
            placements += "/>";
        }
        WriteLevel(1, placements);
        LoadLevel(1);
        for (const Handle& object : Level().objects) {
            const Spot* spot = SpotOf(object);
            if (auto* house = ObjectAs<Game::House>(object); house != nullptr && spot != nullptr) {
                house->step = spot->step;
            }
        }
    }

    static Game::GoalItem& Goal(int32_t kind)
    {
        return *ObjectAs<Game::GUI>(Level().hud)->goalsPanel->GetGoal(kind);
    }

    // The spot of a building by its place, or of an empty place; none for
    // the places that hold a building and for other objects.
    static const Spot* SpotOf(const Handle& object)
    {
        const Game::GameObject* place = nullptr;
        if (const auto* building = ObjectAs<Game::BuildingObject>(object)) {
            place = Game::ObjectOf(building->buildPlace);
        } else if (const auto* empty = ObjectAs<Game::BuildPlace>(object);
                   empty != nullptr && empty->empty) {
            place = empty;
        }
        for (const Spot& spot : kSpots) {
            if (place != nullptr && place->instanceDescriptor->X == spot.x &&
                place->instanceDescriptor->Y == spot.y) {
                return &spot;
            }
        }
        return nullptr;
    }

    // The labels of what blinks after the goal's highlight; every blink
    // stopped first. An object without a spot that blinks counts as "other".
    static std::set<std::string> Blinking(int32_t kind)
    {
        for (const Handle& object : Level().objects) {
            if (auto* candidate = ObjectAs<Game::MapObject>(object)) {
                candidate->highlightPulse = -1.0f;
                candidate->highlightRising = false;
            }
        }
        Goal(kind).HighlightGoalObjects();
        std::set<std::string> labels;
        for (const Handle& object : Level().objects) {
            const auto* candidate = ObjectAs<Game::MapObject>(object);
            if (candidate != nullptr && candidate->highlightPulse >= 0.0f) {
                const Spot* spot = SpotOf(object);
                labels.insert(spot != nullptr ? spot->label : "other");
            }
        }
        return labels;
    }
};

TEST_F(GoalHighlightTest, EachBuildingGoalBlinksItsClassInTheStateItAsksFor)
{
    const std::map<int32_t, std::set<std::string>> cases = {
        {13, {"broken house0"}},
        {14, {"broken house1"}},
        {19, {}},
        {20, {"broken mill"}},
        {21, {}},
        {24, {"broken mine"}},
        {25, {"house0", "house0 step2", "house0 step3"}},
        {26, {}},
        {31, {"farm"}},
        {32, {"mill"}},
        {33, {"pit"}},
        {35, {"saw yard"}},
        {36, {}},
        {37,
         {"empty place", "broken house0", "broken house1", "broken mill", "broken mine",
          "broken hut"}},
        {38, {"house0"}},
        {39, {}},
        {44, {"house0", "house0 step2"}},
        {53, {"broken hut"}},
        {55, {}},
    };
    for (const auto& [kind, expected] : cases) {
        EXPECT_EQ(Blinking(kind), expected) << "goal " << kind;
    }
}

TEST_F(GoalHighlightTest, OtherGoalsBlinkWhatIsBoundToThem)
{
    for (const Handle& object : Level().objects) {
        const Spot* spot = SpotOf(object);
        if (spot != nullptr && spot->label == std::string("hut")) {
            ObjectAs<Game::MapObject>(object)->goalLink = Handle(Goal(60).ownIndex, true);
        }
    }
    EXPECT_EQ(Blinking(60), (std::set<std::string>{"hut"}));
    EXPECT_EQ(Blinking(12), (std::set<std::string>{}));
}

} // namespace
