// The level's resources on level 1: the amounts as the counters hold them,
// paying and its floating texts, gains, free people, the missing-resource
// voice and the highlighted sources.
#include "../objects/MapObjectLevel.h"

#include "buildings/FoodSource.h"
#include "gui/FloatText.h"
#include "units/tasks/GlobalTaskManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <vector>

#include <unistd.h>

namespace mapobjecttest {
namespace {

class LevelResources : public MapObjectLevel {
protected:
    static Game::ValueObject& WoodCounter() { return *Hud().wood; }
};

TEST_F(LevelResources, TheAmountTruncatesTheChangeTowardZero)
{
    SetStock(0, 3, 0, 0);
    // The change is cut before it is added: -0.5 becomes 0 and leaves 3, while cutting the sum 2.5
    // would give 2. Likewise -2.9 becomes -2 and leaves 1.
    WoodCounter().delta.end = -0.5f;
    Game::ObjectInfo row;
    row.WoodCost = 3;
    EXPECT_EQ(Level().ResourceAmounts()[1], 3);
    EXPECT_TRUE(Level().CanAfford(&row, 0)) << "equality is enough";
    WoodCounter().delta.end = -2.9f;
    EXPECT_EQ(Level().ResourceAmounts()[1], 1);
    EXPECT_FALSE(Level().CanAfford(&row, 0));
    // A missing row counts as not affordable, not as free.
    EXPECT_FALSE(Level().CanAfford(nullptr, 0));
    row.WoodCost = 0;
    EXPECT_TRUE(Level().CanAfford(&row, 2));
    EXPECT_FALSE(Level().CanAfford(&row, 3)) << "kind 3 and up are never affordable";
}

TEST_F(LevelResources, AmountsStayInRangeAtTheEdgesOfTheCount)
{
    // Food stands at the largest and wood at the smallest 32-bit count, where plain addition would
    // overflow and change the sign.
    SetStock(INT32_MAX, INT32_MIN, 0, 0);
    Game::ObjectInfo row;
    row.FoodProfit = 5;
    row.WoodCost = 1;
    // A gain of 5 leaves the full count as it is. The wood cost in the same row plays no part in a
    // gain.
    Level().AddResources(&row);
    WoodCounter().delta.end = -3.0f;
    EXPECT_EQ(Level().ResourceAmounts()[0], INT32_MAX) << "a gain on a full count";
    EXPECT_EQ(Level().ResourceAmounts()[1], INT32_MIN) << "a loss on an empty one";
    EXPECT_FALSE(Level().CanAfford(&row, 0));
    SetStock(INT32_MAX, 0, 0, 0);
    Level().AddResources(&row);
    row.WoodCost = 0;
    row.FoodCost = INT32_MAX;
    // The cost equals the full count, so a gain that wrapped or lost precision would make this
    // fail.
    EXPECT_TRUE(Level().CanAfford(&row, 0)) << "the whole count, after a gain";
}

TEST_F(LevelResources, PayingStacksItsTextsDownFromTheObjectsTopCentre)
{
    // Just enough for both costs, so paying must bring the two counters exactly to 0.
    SetStock(5, 0, 0, 2);
    Game::ObjectInfo row;
    row.FoodCost = 5;
    row.SilverCost = 2;
    HandleOf<Clickable> object = Put<Clickable>({100, 200, 40, 40}, &row);
    const size_t before = ObjectsOf<Game::FloatText>().size();
    Level().SpendResources(&row, 0, object);
    // The amounts include the whole change at once, although the counters have not been stepped
    // yet.
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    ASSERT_EQ(texts.size(), before + 2);
    // New texts come last among the objects, in the order of the resources.
    const Game::FloatText& food = *texts[before];
    const Game::FloatText& silver = *texts[before + 1];
    const float step = static_cast<float>(gGame->defaultFont->lineHeight) + 5.0f;
    // The middle of the object's top edge: 100 + 40 / 2 = 120, at y 200.
    EXPECT_EQ(food.x + food.w / 2, 120.0f);
    EXPECT_NEAR(food.y + food.h / 2, 200.0f, 0.5f);
    // Silver is the fourth resource but takes the second row, since costs of 0 leave no gap.
    EXPECT_NEAR(silver.y + silver.h / 2, 200.0f + step, 0.5f);
    EXPECT_TRUE(Spells(food, WString(u"-5")));
    EXPECT_TRUE(Spells(silver, WString(u"-2")));
    // Compared by pointer: the text must show the same shared sprite as an animation made from
    // this path.
    EXPECT_EQ(food.icon->sprite.Get(),
              Game::NewAnimation("data\\images\\gui\\resource_icons\\food_big")->sprite.Get());
    EXPECT_TRUE(food.colour == (Color{255, 0, 0, 255}));

    Level().SpendResources(&row, 3, object);
    EXPECT_EQ(ObjectsOf<Game::FloatText>().size(), before + 2) << "kind 3 pays nothing";
    EXPECT_EQ(Level().ResourceAmounts()[0], 0);
}

// Ends the run at once, naming the case, should a search never settle: one
// that rounding holds in place would not return.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds)
    {
        // The handler is in place before the alarm is set, so the alarm cannot meet the default
        // action, which would end the process without a message.
        std::signal(SIGALRM, Bark);
        alarm(seconds);
    }
    ~Watchdog()
    {
        // The alarm is cancelled before the default action returns, for the same reason.
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    // The process has a single alarm, so the end of a copy would cancel the watch of the original.
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static void Bark(int)
    {
        constexpr char kWhy[] = "LevelResources: the search for a free row never settled\n";
        // Only write and _exit are called, which POSIX allows in a signal handler; stream output
        // and exit are not. The length leaves out the closing zero, and the result is kept only to
        // satisfy the compiler.
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kWhy, sizeof kWhy - 1);
        _exit(1);
    }
};

// A second stack starts a step below a text of the first that still shows,
// also where, in floats, the row a step past the text measures less than a
// step from it.
TEST_F(LevelResources, ASecondStackStartsBelowTheFirstWhereverRoundingLeavesTheRow)
{
    const float step = static_cast<float>(gGame->defaultFont->lineHeight) + 5.0f;
    Game::ShowResourceTexts({3, 0, 0, 0}, {120.0f, 300.0f}, Color::Green);
    std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    ASSERT_FALSE(texts.empty());
    Game::FloatText& first = *texts.back();
    // Just below a power of two, a step past the middle takes a coarser grid.
    float middle = 0.0f;
    // Floats are 2^-15 apart just below 512 and 2^-14 above it. So middle + step can round down
    // there and measure 2^-15 less than a step. The loop tries one float after another until it
    // meets such a middle.
    for (first.y = 500.0f - first.h / 2.0f; first.y < 512.0f;
         first.y = std::nextafter(first.y, 512.0f)) {
        middle = first.y + first.h / 2.0f;
        // A search that moves down until the distance is at least a step would find this row too
        // close again and again.
        if (std::abs(middle - (middle + step)) < step) {
            break;
        }
    }
    ASSERT_LT(std::abs(middle - (middle + step)), step) << "a middle that rounding holds";

    {
        const Watchdog watchdog(10);
        // The second stack asks for the very place of the first text, so it has to move down.
        Game::ShowResourceTexts({0, 2, 0, 0}, {first.x + first.w / 2.0f, middle}, Color::Green);
    }
    texts = ObjectsOf<Game::FloatText>();
    const Game::FloatText& second = *texts.back();
    ASSERT_NE(&second, &first);
    EXPECT_NEAR(second.y + second.h / 2.0f, middle + step, 1.0f);
}

TEST_F(LevelResources, AChangeRetargetsFromTheShownValueOnlyWhenItDiffers)
{
    SetStock(0, 0, 0, 0);
    Game::ObjectInfo gain;
    gain.WoodProfit = 10;
    // A negative profit must not take anything away.
    gain.StoneProfit = -7;
    Level().AddResources(&gain);
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{0, 10, 0, 0}))
        << "a negative profit adds 0";
    // A few frames bring the counter part of the way, so that the value shown differs from both
    // ends.
    Step(5);
    const float shown = WoodCounter().delta.GetValue();
    ASSERT_GT(shown, 0.0f);
    ASSERT_LT(shown, 10.0f);
    const float elapsed = WoodCounter().delta.t;
    gain.WoodProfit = 0;
    Level().AddResources(&gain);
    // A change of 0 must not start the animation again, or the counter would slow down with every
    // empty gain.
    EXPECT_EQ(WoodCounter().delta.t, elapsed) << "no change, no restart";
    gain.WoodProfit = 2;
    Level().AddResources(&gain);
    // The new run starts at the value on display, so the number does not jump, and aims at the old
    // target plus the gain: 10 + 2 = 12.
    EXPECT_EQ(WoodCounter().delta.start, shown);
    EXPECT_EQ(WoodCounter().delta.end, 12.0f);
    EXPECT_EQ(WoodCounter().delta.t, 0.0f);
}

TEST_F(LevelResources, FreePeopleLeaveOutLeversAndInHardcoreTheBusy)
{
    Game::ObjectInfo row;
    row.PeopelsCost = 3;
    AddWorkers(4);
    // One lever job waits and one is active. Each takes a worker out of the count, so 4 - 2 = 2
    // are free: too few for 3, enough for 2.
    QueueJob(NewLever());
    HandleOf<Game::GlobalTask> active = New<Game::GlobalTask>();
    active->target = NewLever();
    WorkerJobs().active.Add(active);
    EXPECT_FALSE(Level().HasFreePeople(&row, 0)) << "4 - 2 workers";
    row.PeopelsCost = 2;
    EXPECT_TRUE(Level().HasFreePeople(&row, 0));

    Game::ObjectInfo pair;
    pair.PeopelsCost = 2;
    // The lever jobs go, so that only the busy worker can make a difference below.
    WorkerJobs().queue.Clear();
    WorkerJobs().active.Clear();
    const HandleOf<Game::MainBuilding> hall = AddWorkers(2, 1);
    // With the job manager enabled a task can wait in the queue, so a busy worker counts as free.
    // Disabled, as in hardcore, he does not, and 1 of 2 is left.
    WorkerJobs().enabled = true;
    EXPECT_TRUE(Level().HasFreePeople(&pair, 0)) << "a job may wait for the busy one";
    Game::Human& unit = *Game::ObjectAs<Game::Human>(hall->workers.At(0));
    unit.held = true;
    EXPECT_FALSE(Level().HasFreePeople(&pair, 0)) << "a held unit never counts";
    unit.held = false;
    WorkerJobs().enabled = false;
    EXPECT_FALSE(Level().HasFreePeople(&pair, 0)) << "hardcore";

    pair.PeopelsCost = 1;
    HandleOf<Game::DruidHut> hut = AddHut();
    // Kind 3 is work for the druid, so the two workers do not help here.
    Game::ObjectAs<Game::Human>(hut->druid)->busy = true;
    EXPECT_FALSE(Level().HasFreePeople(&pair, 3)) << "hardcore: the druid is busy";
    WorkerJobs().enabled = true;
    EXPECT_TRUE(Level().HasFreePeople(&pair, 3));
    hut->frozen = true;
    EXPECT_FALSE(Level().HasFreePeople(&pair, 3)) << "a frozen hut does not count";
    hut->frozen = false;
    // Ice at 0.26 is enough to rule the hut out, even with the frozen flag off.
    hut->iceLevel = 0.26f;
    EXPECT_FALSE(Level().HasFreePeople(&pair, 3));
}

TEST_F(LevelResources, TheLargestShortfallSpeaksOnceWhileItPlays)
{
    HandleOf<Clickable> object = Put<Clickable>({100, 200, 40, 40});
    // Wood and silver are both short by 4; wood comes first in the order and is named.
    Level().ShowNoResources(1, 4, 2, 4, object);
    EXPECT_EQ(Played("no_wood"), 1) << "ties go to the earlier";
    Level().ShowNoResources(1, 4, 2, 4, object);
    EXPECT_EQ(Played("no_wood"), 1);
    EXPECT_EQ(Played("no_silver"), 0);
    HandleOf<Clickable> other = Put<Clickable>({200, 200, 40, 40});
    // With four equal shortfalls of 0 the first resource, food, is named.
    Level().ShowNoResources(0, 0, 0, 0, other);
    EXPECT_EQ(Played("no_food"), 1);
}

TEST_F(LevelResources, SourcesOnScreenThatYieldAShortResourceBlink)
{
    Game::ObjectInfo wood;
    wood.WoodProfit = 2;
    Game::ObjectInfo food;
    food.FoodProfit = 2;
    HandleOf<Clickable> source = Put<Clickable>({100, 200, 40, 40}, &wood);
    // Its left side is at 0, and touching the edge already counts as not on the screen. The next
    // one touches the bottom edge: 728 + 40 = 768.
    HandleOf<Clickable> atEdge = Put<Clickable>({0, 200, 40, 40}, &wood);
    HandleOf<Clickable> atBottom = Put<Clickable>({300, 728, 40, 40}, &wood);
    HandleOf<Clickable> mainBuilding = Put<Clickable>({400, 200, 40, 40}, &wood);
    mainBuilding->textKey = String("main building");
    HandleOf<Clickable> unreachable = Put<Clickable>({500, 200, 40, 40}, &wood);
    unreachable->reachable = false;
    HandleOf<Game::FoodSource> regrowing = Put<Game::FoodSource>({600, 200, 40, 40}, &food);
    // A source that has not grown back in full is passed over, even at nine tenths.
    regrowing->foodShare = 0.9f;
    HandleOf<Game::FoodSource> grown = Put<Game::FoodSource>({700, 200, 40, 40}, &food);

    Level().HighlightResourceSources(true, true, false, false);
    // A pulse of 0 is a highlight that has just begun; -1 is none.
    EXPECT_EQ(source->highlightPulse, 0.0f);
    EXPECT_EQ(grown->highlightPulse, 0.0f);
    const Game::MapObject* passedOver[] = {atEdge.Get(), atBottom.Get(), mainBuilding.Get(),
                                           unreachable.Get(), regrowing.Get()};
    for (const Game::MapObject* other : passedOver) {
        EXPECT_EQ(other->highlightPulse, -1.0f);
    }

    // One step sets the pulse going, so that clearing meets a highlight under way.
    source->Update(0.1f);
    Level().ClearDemolishHighlight();
    // Clearing does not cut the glow off: it sets the blink count to 99 and turns the pulse
    // downwards.
    EXPECT_EQ(source->highlightBlinks, 99);
    EXPECT_FALSE(source->highlightRising);
}

} // namespace
} // namespace mapobjecttest
