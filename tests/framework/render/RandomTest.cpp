/*
 * Checks the random draws against values worked out from chosen states. The generator's state
 * lives in the shared ObjectTable, so the fixture saves it before a test and puts it back
 * afterwards, and a test sets it just before the draw it predicts.
 */
#include "framework/render/Random.h"
#include "framework/core/ObjectTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Expected draws worked out by hand from s' = s * 214013 + 2531011:
// from 0 the states are 2531011 and 505908858.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = State(); }
    void TearDown() override { State() = m_saved; }

    static uint32_t& State() { return ObjectTable::Instance->randomState; }

private:
    uint32_t m_saved = 0;
};

TEST_F(RandomTest, IntDrawsFollowTheSharedState)
{
    State() = 0;
    EXPECT_EQ(Random::Int(0, 12), 1); // (2531011 ^ 2531011 >> 15) % 13
    EXPECT_EQ(State(), 2531011u);
    // The state 505908858 mixed with itself shifted by 15 is 505918005, which leaves 0 modulo 5,
    // so the lower bound comes out.
    EXPECT_EQ(Random::Int(3, 7), 3);
    EXPECT_EQ(State(), 505908858u);
}

TEST_F(RandomTest, IntOrdersItsBoundsAndSkipsEqualOnes)
{
    State() = 0;
    EXPECT_EQ(Random::Int(7, 3), 6);
    State() = 0;
    EXPECT_EQ(Random::Int(3, 7), 6);
    const uint32_t before = State();
    EXPECT_EQ(Random::Int(5, 5), 5);
    // Equal bounds return without a draw, so such a call does not shift the later sequence.
    EXPECT_EQ(State(), before);
    for (int i = 0; i < 200; ++i) {
        const int32_t v = Random::Int(7, 3);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
    }
}

TEST_F(RandomTest, IntCoversTheWholeIntRange)
{
    State() = 0;
    // This range has 2^32 values, a count that would wrap to 0 in 32 bits and could not serve as a
    // divisor.
    EXPECT_EQ(Random::Int(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()),
              -2144952690); // INT_MIN + 2530958
}

TEST_F(RandomTest, FloatScalesTheUpperSixteenBits)
{
    State() = 0; // next state >> 16 is 38
    EXPECT_EQ(Random::Float(5.0f, 2.0f), 2.001739501953125f);
    State() = 0;
    const float v = Random::Float(1.0f, 0.0f);
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
}

TEST_F(RandomTest, FloatReachesTheUpperBound)
{
    State() = 3254384005u; // next state is 0xFFFF1234
    // The upper half is 0xFFFF, and dividing it by 65535 gives exactly 1, so the upper bound can
    // be drawn.
    EXPECT_EQ(Random::Float(2.0f, 5.0f), 5.0f);
}

TEST_F(RandomTest, StepAdvancesFromZeroTo2531011)
{
    State() = 0;
    EXPECT_EQ(Random::Step(), 2531011u);
    EXPECT_EQ(State(), 2531011u);
}

} // namespace
