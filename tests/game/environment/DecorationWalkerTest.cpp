// The wandering decorative animals: the choice tables by drawn value (the
// frog's irregular one), resting facing the way they walked, the edge tests
// after the step, the diagonal and vertical switches that neither rewind
// nor copy the mirror flag, the butterfly's heading time and the lizard's
// turn-back table.
#include "LivingDecorationLevel.h"

#include "environment/DecorationButterfly.h"
#include "environment/DecorationFrog.h"
#include "environment/DecorationHedgehog.h"
#include "environment/DecorationLizzard.h"
#include "environment/DecorationRabbit.h"
#include "environment/DecorationStoat.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

namespace {

using livingtest::LivingDecorationLevel;
using Walker = Game::DecorationWalker;

// A move as the tables name it: lower case unmirrored, upper case mirrored.
std::string NameOf(const Walker& walker)
{
    // Indexed by currentMove, so the names must stand in the numeric order of Walker::Move. A move
    // added to that enum needs its name here at the same position, or the tables below compare
    // against the wrong word.
    static const char* const kNames[] = {"idle", "eat", "n", "ne", "e", "se", "s"};
    std::string name = kNames[walker.currentMove];
    // The flag belongs to the animation, not to the walker. A resting animal carries the flag of
    // its last walk, but the tables write idle and eat in lower case whichever way it faces, so
    // those two moves skip the change of case.
    if (walker.current->mirrorX && walker.currentMove != Walker::Idle &&
        walker.currentMove != Walker::Eat) {
        for (char& c : name) {
            c = char(std::toupper(c));
        }
    }
    return name;
}

// Puts a walker into a chosen move without a random draw, so that a test can begin from an exact
// place, direction and point of the cycle.
class DecorationWalkerTest : public LivingDecorationLevel {
protected:
    // Starts the move with its flag, mid-cycle, at the walk position.
    static void Start(Walker& walker, Walker::Move move, bool mirror, float x, float y)
    {
        // The move and its animation are set as a pair, because currentMove and current must name
        // the same slot. The flag and the cycle position go to that slot, so current has to be
        // replaced before they are written. Mid-cycle matters as well: at the end of a cycle the
        // walker would choose a new move instead of taking its step.
        walker.currentMove = move;
        walker.current = walker.Slot(move);
        walker.current->mirrorX = mirror;
        MidCycle(*walker.current);
        walker.walkX = x;
        walker.walkY = y;
    }
};

TEST_F(DecorationWalkerTest, EachDrawnValueChoosesByItsKindsTable)
{
    // The choices are listed by drawn value from 0 to most inclusive, so each string holds most +
    // 1 words: 9 for the hedgehog's 0 to 8, 16 for the frog's 0 to 15. The frog's mirrored half
    // runs SE E NE, where the other three have NE E SE.
    struct Case {
        const char* kind;
        int32_t most;
        const char* choices;
    };
    for (const Case& c :
         {Case{"Objects\\Decorations\\Hedgehog1", 8, "idle idle idle ne e se NE E SE"},
          Case{"Objects\\Decorations\\Stoat1", 10, "idle idle idle idle idle ne e se NE E SE"},
          Case{"Objects\\Decorations\\Rabbit", 14,
               "idle idle idle idle idle idle idle idle eat ne e se NE E SE"},
          Case{"Objects\\Decorations\\Frog", 15,
               "idle idle idle idle idle idle idle eat n ne e se s SE E NE"}}) {
        auto* walker = Make<Walker>(c.kind);
        ASSERT_NE(walker, nullptr) << c.kind;
        std::istringstream expected(c.choices);
        for (int32_t draw = 0; draw <= c.most; ++draw) {
            // Read afresh for each draw. If a table were a word short, choice would stay empty,
            // and that matches no move's name.
            std::string choice;
            expected >> choice;
            // The state is searched for this exact range, so the bounds must be those PickAction
            // uses, and the choice must be its first draw. With other bounds the same seed could
            // give another value.
            NextIntIs(0, c.most, draw);
            walker->PickAction();
            EXPECT_EQ(NameOf(*walker), choice) << c.kind << " draw " << draw;
        }
    }
}

TEST_F(DecorationWalkerTest, RestingKeepsTheWayItWalked)
{
    auto* rabbit = Make<Walker>("Objects\\Decorations\\Rabbit");
    ASSERT_NE(rabbit, nullptr);
    // The flag changes between rounds, so a value left over from the round before cannot pass.
    for (const bool west : {true, false, true}) {
        Start(*rabbit, Walker::East, west, 10.0f, 10.0f);
        // The eat animation starts with the opposite flag, so the match below shows that
        // PickAction copied it from the walk. Draw 8 is the rabbit's eat, after its eight idle
        // values 0 to 7.
        rabbit->Slot(Walker::Eat)->mirrorX = !west;
        NextIntIs(0, 14, 8);
        rabbit->PickAction();
        EXPECT_EQ(rabbit->currentMove, Walker::Eat);
        EXPECT_EQ(rabbit->current->mirrorX, west);
    }
}

// A cycle's end chooses anew and rewinds; the step is taken only otherwise.
TEST_F(DecorationWalkerTest, ACycleEndChoosesAndRestarts)
{
    auto* hedgehog = Make<Walker>("Objects\\Decorations\\Hedgehog1");
    ASSERT_NE(hedgehog, nullptr);
    Start(*hedgehog, Walker::East, false, 10.0f, 10.0f);
    // The cycle is left 0.001 s short of its end, so one step of 0.017 s passes it. Draw 5 is the
    // hedgehog's unmirrored se: 0 to 2 are idle, 3 is ne and 4 is e.
    BeforeCycleEnd(*hedgehog->current);
    NextIntIs(0, 8, 5);
    hedgehog->Update(kDt);
    EXPECT_EQ(NameOf(*hedgehog), "se");
    // Exactly 0 means that the chosen animation was rewound after the time had been advanced;
    // otherwise part of the step would remain here.
    EXPECT_EQ(hedgehog->current->elapsed, 0.0f);
    EXPECT_EQ(hedgehog->walkX, 10.0f) << "no step in that frame";
}

TEST_F(DecorationWalkerTest, EdgeTestsFollowTheStep)
{
    auto* hedgehog = Make<Walker>("Objects\\Decorations\\Hedgehog1");
    ASSERT_NE(hedgehog, nullptr);
    const float w = hedgehog->w;
    // The hedgehog walks 10 units a second, so a step is 0.17. From w - 0.05 it lands at w + 0.12,
    // is turned there without being pulled back to the edge, and the next step returns it to w -
    // 0.05. Had the test come before the step, the second update would have carried it further
    // out.
    const float step = 10.0f * kDt;
    Start(*hedgehog, Walker::East, false, w - 0.05f, 5.0f);
    hedgehog->Update(kDt);
    EXPECT_FLOAT_EQ(hedgehog->walkX, w - 0.05f + step) << "just outside for a frame";
    EXPECT_TRUE(hedgehog->current->mirrorX) << "turned west in the same frame";
    hedgehog->Update(kDt);
    EXPECT_FLOAT_EQ(hedgehog->walkX, w - 0.05f);

    // The same at the west edge: 0.05 - 0.17 = -0.12, and the flag is cleared in that frame.
    Start(*hedgehog, Walker::East, true, 0.05f, 5.0f);
    hedgehog->Update(kDt);
    EXPECT_LT(hedgehog->walkX, 0.0f);
    EXPECT_FALSE(hedgehog->current->mirrorX);
}

// Crossing the top or bottom edge switches to the other animation as it
// stood, with the flag it had last.
TEST_F(DecorationWalkerTest, VerticalSwitchesNeitherRewindNorCopyTheFlag)
{
    // Of the four kinds in the choice tables the frog alone has n and s, so it can show the
    // vertical switches as well as the diagonal ones.
    auto* frog = Make<Walker>("Objects\\Decorations\\Frog");
    ASSERT_NE(frog, nullptr);
    struct Case {
        Walker::Move from;
        bool top;
        Walker::Move to;
    };
    for (const Case& c :
         {Case{Walker::NorthEast, true, Walker::SouthEast},
          Case{Walker::SouthEast, false, Walker::NorthEast},
          Case{Walker::North, true, Walker::South}, Case{Walker::South, false, Walker::North}}) {
        Game::Animation& next = *frog->Slot(c.to);
        // Marks on the target animation that differ from what a copy or a rewind would leave:
        // Start gives the walking one a false flag, and a reset would set elapsed to 0. Start
        // writes to the other slot, so the marks survive until the update.
        next.mirrorX = true;
        next.elapsed = 0.123f;
        // The walk begins 0.01 inside the edge it is heading for, less than one step, so a single
        // update crosses it.
        Start(*frog, c.from, false, 20.0f, c.top ? 0.01f : frog->h - 0.01f);
        frog->Update(kDt);
        EXPECT_EQ(frog->currentMove, c.to) << c.from;
        EXPECT_EQ(frog->current.Get(), &next) << c.from;
        EXPECT_TRUE(next.mirrorX) << c.from;
        EXPECT_EQ(next.elapsed, 0.123f) << c.from;
    }
}

TEST_F(DecorationWalkerTest, TheButterflyKeepsFlyingUntilACycleEndsAfterItsTime)
{
    auto* butterfly = Make<Game::DecorationButterfly>("Objects\\Decorations\\Butterfly2");
    ASSERT_NE(butterfly, nullptr);
    Start(*butterfly, Walker::NorthEast, false, 20.0f, 40.0f);
    // Shorter than one step of 0.017 s, so the time runs out in this update while the cycle is
    // still far from its end. Both are needed for a new heading.
    butterfly->actionTime = 0.01f;
    butterfly->Update(kDt);
    EXPECT_EQ(NameOf(*butterfly), "ne") << "time out mid-cycle";
    EXPECT_LT(butterfly->walkY, 40.0f);

    BeforeCycleEnd(*butterfly->current);
    NextIntIs(0, 3, 3);
    float heading = 0.0f;
    // Replays the draws the butterfly is about to make, first the heading and then its time, and
    // puts the state back so that the update sees the same values. The order and the bounds must
    // follow the butterfly's own, or the expected time is wrong.
    Peek([&] {
        Random::Int(0, 3);
        heading = Random::Float(3.0f, 6.0f);
    });
    butterfly->Update(kDt);
    EXPECT_EQ(NameOf(*butterfly), "SE");
    EXPECT_FLOAT_EQ(butterfly->actionTime, heading);

    // With time left a cycle end changes nothing.
    BeforeCycleEnd(*butterfly->current);
    butterfly->Update(kDt);
    EXPECT_EQ(NameOf(*butterfly), "SE");
}

TEST_F(DecorationWalkerTest, TheLizardTurnsBackAtTheEdges)
{
    auto* lizard = Make<Game::DecorationLizzard>("Objects\\decoration_lizzard");
    ASSERT_NE(lizard, nullptr);
    Game::OrientedAnimation& walk = *lizard->walkSet;
    const float w = lizard->w;
    const float h = lizard->h;
    // The lizard covers 20 units a second, 0.34 in one step. On a diagonal it moves 0.34 / 1.4,
    // about 0.243, along each axis.
    const float d = 20.0f * kDt;
    const float e = d / 1.4f;
    struct Case {
        int32_t direction;
        float x;
        float y;
        float toX;
        float toY;
        int32_t turned;
    };
    // Directions count clockwise from 0, up, to 7, up and left. At an edge the lizard reverses by
    // four and already takes this step the new way: heading 1 at x = w becomes 5 and ends at (w -
    // e, 10 + e). A diagonal turns back on both axes rather than bouncing off one. The last two
    // cases start away from the edges and keep their direction.
    for (const Case& c :
         {Case{0, 10, 0, 10, d, 4}, Case{1, w, 10, w - e, 10 + e, 5}, Case{2, w, 10, w - d, 10, 6},
          Case{3, 10, h, 10 - e, h - e, 7}, Case{4, 10, h, 10, h - d, 0},
          Case{5, 0, 10, e, 10 - e, 1}, Case{6, 0, 10, d, 10, 2}, Case{7, 10, 0, 10 + e, e, 3},
          Case{1, 10, 10, 10 + e, 10 - e, 1}, Case{6, 10, 10, 10 - d, 10, 6}}) {
        walk.currentDirection = c.direction;
        walk.Reset();
        lizard->walkX = c.x;
        lizard->walkY = c.y;
        lizard->Update(kDt);
        EXPECT_FLOAT_EQ(lizard->walkX, c.toX) << c.direction;
        EXPECT_FLOAT_EQ(lizard->walkY, c.toY) << c.direction;
        EXPECT_EQ(walk.currentDirection, c.turned) << c.direction;
    }
    // The lizard takes the mouse without a highlight: hoverHighlight is off, yet entering and
    // leaving still switch isHovered.
    EXPECT_TRUE(lizard->acceptsTouch);
    EXPECT_FALSE(lizard->hoverHighlight);
    lizard->OnMouseEnter();
    EXPECT_TRUE(lizard->isHovered);
    lizard->OnMouseLeave();
    EXPECT_FALSE(lizard->isHovered);
}

} // namespace
