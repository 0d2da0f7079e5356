// The tutorial rat placed on level 1 beside a running plague: one click of
// any button catches it for a caught rat's reward (time in the timed modes,
// a silver in relax), bursts, fades and leaves, touching no plague count;
// it never shows a ring.
#include "PlagueLevel.h"

#include "environment/ParticlesObject.h"
#include "gamedata/Player.h"
#include "gui/FloatText.h"
#include "hud/TimePanel.h"
#include "objects/ObjectSelection.h"
#include "scenarios/PlagueRatTutorObject.h"

#include <gtest/gtest.h>

namespace {

using Game::PlagueRatTutorObject;

class PlagueRatTutorObjectTest : public plaguetest::PlagueLevel {
protected:
    void SetUp() override
    {
        placed = R"(<editor name="Objects\PlagueRatTutorObjectEditor" type="3" x="800" y="560"/>)";
        PlagueLevel::SetUp();
    }
    // The rat, in the player's mode, a plague running beside it.
    PlagueRatTutorObject& Rat(int32_t mode)
    {
        HandleOf<Game::Player> player = Game::NewPlayer();
        player->SelectedMode = mode;
        gGame->currentPlayer = player;
        SetStock(0, 0, 0, 0);
        StartPlague().runningRats = 1;
        return *ObjectsOf<PlagueRatTutorObject>().at(0);
    }
    static Game::TimePanel& Clock()
    {
        return *Game::ObjectAs<Game::GUI>(Level().hud)->goalsPanel->timePanel;
    }
};

TEST_F(PlagueRatTutorObjectTest, AClickGivesTimeBackOnceThenItFadesAndLeaves)
{
    PlagueRatTutorObject& rat = Rat(Game::Player::Normal);
    EXPECT_EQ(rat.x, 800.0f);
    EXPECT_EQ(rat.y, 560.0f);
    EXPECT_EQ(rat.w, PlagueRatTutorObject::kSize);
    EXPECT_TRUE(rat.trail->playing);
    Clock().timeLimit = 600.0f;
    Step(kStepsPerSecond / 2);
    EXPECT_EQ(rat.fade, 1.0f);
    ASSERT_TRUE(rat.selectionRing);
    EXPECT_TRUE(rat.selectionRing->suppressed) << "never a ring";

    rat.OnTouchDown({rat.x + 25.0f, rat.y + 25.0f}, 1);
    EXPECT_FALSE(rat.visible || rat.selectable || rat.acceptsTouch);
    EXPECT_FLOAT_EQ(Clock().pendingGain, 6.0f) << "a hundredth of the limit";
    EXPECT_TRUE(rat.burst->playing);
    EXPECT_EQ(rat.burst->anchor.x, 800.0f);
    std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(Spells(*texts[0], WString(u"-1")));
    EXPECT_TRUE(texts[0]->icon);
    EXPECT_EQ(texts[0]->colour.g, 255);
    EXPECT_EQ(texts[0]->colour.r, 0);

    Clock().pendingGain = -1.0f;
    rat.OnTouchDown({rat.x + 25.0f, rat.y + 25.0f}, 0);
    EXPECT_EQ(Clock().pendingGain, -1.0f) << "a second click during the fade does nothing";
    EXPECT_EQ(ObjectsOf<Game::FloatText>().size(), 1u);
    EXPECT_EQ(plague->runningRats, 1) << "the plague never counts it";
    EXPECT_EQ(plague->infectedHouses, 0);

    Step(kStepsPerSecond / 3);
    EXPECT_TRUE(ObjectsOf<PlagueRatTutorObject>().empty()) << "gone after its 0.2 s fade";
    EXPECT_EQ(Goal(Game::LevelScenarioPlague::kStopPlagueGoal).current, 0);
}

TEST_F(PlagueRatTutorObjectTest, InRelaxModeTheCatchPaysASilver)
{
    PlagueRatTutorObject& rat = Rat(Game::Player::Relax);
    ClickCentre(rat);
    EXPECT_FALSE(rat.visible);
    EXPECT_EQ(Level().ResourceAmounts()[3], 1);
    const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(Spells(*texts[0], WString(u"+1")));
}

} // namespace
