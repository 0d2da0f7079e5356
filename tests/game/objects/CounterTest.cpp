// The level interface's counters: eased numbers, the people fraction, and
// text objects placed by their font descriptors.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "objects/ValueObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using leveltest::LevelFixture;

// Checks counters through the text of their labels, the way a player reads them. A counter shows
// its starting value plus delta, or for people the total less the busy ones over the total.
// Restart begins an ease and Update moves it on and rewrites the label, so a change can be seen
// only after an Update. Each test loads a level first, because the fixture's helper and the people
// counter are built on the current level.
std::string Shown(const Game::ValueObject& counter)
{
    return WStringToString(counter.label->text).Chars();
}

class CounterTest : public LevelFixture {
protected:
    HandleOf<Game::ValueObject> Counter(int32_t value, const char* name)
    {
        return New<Game::ValueObject>(gGame->currentLevel, value, gGame->defaultFont, name, 102);
    }
};

TEST_F(CounterTest, APlainCounterEasesToItsNewValueInWholeNumbers)
{
    LoadLevel(1);
    HandleOf<Game::ValueObject> wood = Counter(20, "Level\\GUI\\WoodValue");
    EXPECT_EQ(Shown(*wood), "20");
    EXPECT_EQ(wood->label->x, 270.0f) << "the placement of its name";
    EXPECT_EQ(wood->label->colour, Color::Black);
    EXPECT_GE(Level().objects.IndexOf(wood->label), 0) << "the label is on the screen";
    // The ease runs from 0 to 15 over one second, and 60 steps of 1/60 s complete it: 20 + 15 =
    // 35. The text may never drop on the way.
    wood->delta.Restart(0.0f, 15.0f, 1.0f, 2);
    int last = 20;
    for (int i = 0; i < 60; ++i) {
        wood->Update(1.0f / 60.0f);
        const int shown = std::stoi(Shown(*wood));
        EXPECT_GE(shown, last);
        last = shown;
    }
    EXPECT_EQ(Shown(*wood), "35");
    // A duration of 0 reaches the target on the next Update. The delta is cut to -2 before it is
    // added, giving 18; cutting the sum 17.1 would give 17. The base is still 20, not the 35 shown
    // before.
    wood->delta.Restart(0.0f, -2.9f, 0.0f, 2);
    wood->Update(0.017f);
    EXPECT_EQ(Shown(*wood), "18") << "toward zero";
}

TEST_F(CounterTest, ThePeopleCounterShowsTheFreeOverTheTotalAndRelabelsWhileItEases)
{
    LoadLevel(1);
    // The two numbers are the busy 2 and the total 5, so the free ones are 5 - 2 = 3.
    HandleOf<Game::ValueObject> people = New<Game::ValueObject>(
        gGame->currentLevel, 2, 5, gGame->defaultFont, "Level\\GUI\\PeoplesValue", 102);
    EXPECT_EQ(Shown(*people), "3 / 5");
    const Handle first = people->label->layout;
    people->Update(0.017f);
    EXPECT_EQ(people->label->layout, first) << "nothing changed: no new layout";
    people->total.Restart(5.0f, 6.0f, 1.0f, 2);
    people->Update(0.017f);
    // Taken after one easing step, so the next comparison is between two steps of the same ease.
    const Handle second = people->label->layout;
    people->Update(0.017f);
    EXPECT_NE(people->label->layout, second) << "every step while the total eases";
    EXPECT_EQ(Shown(*people), "4 / 6");
}

} // namespace
