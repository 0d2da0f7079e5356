// The tutorial rat placed on level 1 beside a running plague: one click of
// any button catches it for a caught rat's reward (time in the timed modes,
// a silver in relax), bursts, fades and leaves, touching no plague count;
// it never shows a ring, and its fade scales its drawing once.
#include "PlagueLevel.h"

#include "environment/ParticlesObject.h"
#include "gamedata/Player.h"
#include "gui/FloatText.h"
#include "hud/TimePanel.h"
#include "objects/ObjectSelection.h"
#include "scenarios/PlagueRatTutorObject.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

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
        PlagueRatTutorObject& rat = *ObjectsOf<PlagueRatTutorObject>().at(0);
        // Caught, the rat leaves the level: the test keeps it to look at.
        keptRat = Handle(rat.ownIndex);
        return rat;
    }
    static Game::TimePanel& Clock()
    {
        return *Game::ObjectAs<Game::GUI>(Level().hud)->goalsPanel->timePanel;
    }

    Handle keptRat;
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

// The fade scales the drawing once, by f = sin(fade x pi / 2): half faded,
// the rat's most distinct pixel lies f of the way from the ground to it.
TEST_F(PlagueRatTutorObjectTest, HalfFadedTheRatShowsSineOfTheFade)
{
    PlagueRatTutorObject& rat = Rat(Game::Player::Normal);
    Step();
    const auto drawnAt = [&](float fade) {
        rat.fade = fade;
        return DrawFrame();
    };
    const platform::PixelImage whole = drawnAt(1.0f);
    const platform::PixelImage ground = drawnAt(0.0f);
    const platform::PixelImage half = drawnAt(0.5f);
    // Red, green and blue of one point of a frame.
    const auto channels = [](const platform::PixelImage& frame, int x, int y) {
        const leveltest::Rgb p = leveltest::Pixel(frame, x, y);
        return std::array<int, 3>{p.r, p.g, p.b};
    };
    int bestX = 0;
    int bestY = 0;
    size_t bestChannel = 0;
    int bestGap = 0;
    const auto left = static_cast<int>(rat.x);
    const auto top = static_cast<int>(rat.y);
    for (int y = top; y < top + static_cast<int>(rat.h); ++y) {
        for (int x = left; x < left + static_cast<int>(rat.w); ++x) {
            const std::array<int, 3> a = channels(whole, x, y);
            const std::array<int, 3> b = channels(ground, x, y);
            for (size_t c = 0; c < a.size(); ++c) {
                if (std::abs(a[c] - b[c]) > bestGap) {
                    bestGap = std::abs(a[c] - b[c]);
                    bestX = x;
                    bestY = y;
                    bestChannel = c;
                }
            }
        }
    }
    ASSERT_GT(bestGap, 60) << "the rat stands out from the ground";
    const float f = std::sin(0.5f * std::numbers::pi_v<float> / 2.0f);
    const int from = channels(ground, bestX, bestY)[bestChannel];
    const int to = channels(whole, bestX, bestY)[bestChannel];
    const float expected = static_cast<float>(from) + static_cast<float>(to - from) * f;
    EXPECT_NEAR(static_cast<float>(channels(half, bestX, bestY)[bestChannel]), expected, 4.0f)
        << "from " << from << " to " << to;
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
