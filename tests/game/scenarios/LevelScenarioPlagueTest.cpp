// The plague's manager on level 1: the rules moving towards their ends and
// their clamps, the waves and what stops them, the nests revealed at the
// ticks after their times, goal 119 and the loop of running rats under the
// pause menu.
#include "PlagueLevel.h"

#include "environment/AmbientSoundManager.h"
#include "hud/ShopDialog.h"
#include "metadata/wrappers/Level.h"
#include "npcs/NPCDialogDunmeli.h"
#include "screens/PauseMenu.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Game::LevelScenarioPlague;
using Game::ObjectAs;

class LevelScenarioPlagueTest : public plaguetest::PlagueLevel {
protected:
    static constexpr float kDt = 0.017f;
    static constexpr int32_t kEscape = 27;

    static std::vector<bool> Revealed(const LevelScenarioPlague& manager)
    {
        std::vector<bool> flags;
        for (const bool revealed : manager.nestRevealed) {
            flags.push_back(revealed);
        }
        return flags;
    }
    // Four nests, no waves and a tick every second, the level just begun:
    // the first three are revealed at the first tick.
    LevelScenarioPlague& StartWithFourNests()
    {
        Record().PlagueRules.StartChance = Record().PlagueRules.EndChance = 0.0f;
        Record().PlagueRules.StartPeriod = Record().PlagueRules.EndPeriod = 1.0f;
        for (int i = 0; i < 4; ++i) {
            AddNest();
        }
        LevelScenarioPlague& manager = StartPlague();
        Level().age = 0.0f;
        return manager;
    }
};

TEST_F(LevelScenarioPlagueTest, TheRulesComeFromTheRecordOnceAndStay)
{
    const HandleOf<Game::Metadata::Plague> wrapper =
        ObjectAs<Game::Metadata::Level>(Level().metadata)->GetPlagueQuest();
    const HandleOf<Game::Metadata::PlagueRules> rules = wrapper->GetPlagueRules();
    EXPECT_EQ(rules->record, &Record().PlagueRules);
    EXPECT_TRUE(wrapper->GetPlagueRules().Get() == rules.Get()) << "kept by the plague wrapper";
    EXPECT_EQ(rules->record->EndSaturation, 3);
    EXPECT_EQ(rules->record->ProgressionTime, 1.0f);

    const LevelScenarioPlague& manager = StartPlague();
    EXPECT_EQ(manager.chance, 10.0f);
    EXPECT_EQ(manager.period, 5.0f);
    EXPECT_EQ(manager.saturation, 1.0f);
    EXPECT_EQ(manager.runningRats, 0);
    EXPECT_TRUE(ObjectsOf<LevelScenarioPlague>().size() == 1) << "the quest is off: no loader's";
}

// Each value moves by dt / ProgressionTime and is clamped, the start bound
// tested first; the rules are read again every step; a zero progression
// time puts every value at its end at once.
TEST_F(LevelScenarioPlagueTest, ValuesMoveByTheProgressionAndTheStartBoundIsTestedFirst)
{
    struct Case {
        const char* name;
        // Start and end chance, start and end period, start and end
        // saturation, progression time.
        std::array<float, 7> rules;
        // Chance, period and saturation after each step.
        std::vector<std::array<float, 3>> steps;
    };
    const Case cases[] = {
        {"towards the ends",
         {10, 12, 5, 3, 1, 3, 2 * kDt},
         {{10.5f, 4.5f, 1.5f}, {11, 4, 2}, {11.5f, 3.5f, 2.5f}}},
        {"clamped at the ends",
         {10, 10.6f, 3.2f, 3, 1, 2, 2 * kDt},
         {{10.5f, 3, 1.5f}, {10.6f, 3, 2}, {10.6f, 3, 2}}},
        {"start above end jumps",
         {50, 20, 2, 5, 4, 2, 2 * kDt},
         {{20, 5, 2}, {50, 5, 4}, {20, 5, 2}}},
        {"no progression time", {10, 12, 5, 3, 1, 3, 0}, {{12, 3, 3}, {12, 3, 3}}},
    };
    MetadataNative::PlagueRules& rules = Record().PlagueRules;
    for (const Case& c : cases) {
        rules.StartChance = c.rules[0];
        rules.EndChance = c.rules[1];
        rules.StartPeriod = c.rules[2];
        rules.EndPeriod = c.rules[3];
        rules.StartSaturation = static_cast<int32_t>(c.rules[4]);
        rules.EndSaturation = static_cast<int32_t>(c.rules[5]);
        rules.ProgressionTime = 1.0f;
        const HandleOf<LevelScenarioPlague> manager = New<LevelScenarioPlague>();
        // Read again in every step.
        rules.ProgressionTime = c.rules[6];
        for (size_t i = 0; i < c.steps.size(); ++i) {
            manager->Update(kDt);
            EXPECT_FLOAT_EQ(manager->chance, c.steps[i][0]) << c.name << " step " << i;
            EXPECT_FLOAT_EQ(manager->period, c.steps[i][1]) << c.name << " step " << i;
            EXPECT_FLOAT_EQ(manager->saturation, c.steps[i][2]) << c.name << " step " << i;
        }
    }
}

// A tick comes once the timer reaches the period and resets it, wave or not.
TEST_F(LevelScenarioPlagueTest, EveryTickResetsTheTimer)
{
    LevelScenarioPlague& manager = StartPlague();
    Record().PlagueRules.StartPeriod = Record().PlagueRules.EndPeriod = 0.1f;
    manager.period = 0.1f;
    for (int i = 0; i < 5; ++i) {
        manager.Update(kDt);
    }
    EXPECT_FLOAT_EQ(manager.spawnTimer, kDt * 5);
    manager.Update(kDt);
    EXPECT_EQ(manager.spawnTimer, 0.0f);
}

// The wave's size is the saturation's integer part; it needs a standing
// nest for its sound, and a free house for each rat (two houses here).
TEST_F(LevelScenarioPlagueTest, AWaveSendsTheSaturationsWholeRatsFromStandingNests)
{
    struct Case {
        const char* name;
        float saturation;
        float nestAlpha;
        bool freeHouse;
        bool shopOpen;
        bool finished;
        int sounds;
        int rats;
    };
    const Case cases[] = {
        {"2.9 sends 2", 2.9f, 1.0f, true, false, false, 1, 2},
        {"below 1 nothing", 0.99f, 1.0f, true, false, false, 0, 0},
        {"shop open nothing", 2.0f, 1.0f, true, true, false, 0, 0},
        {"level finished nothing", 2.0f, 1.0f, true, false, true, 0, 0},
        {"no free house: the sound only", 2.0f, 1.0f, false, false, false, 1, 0},
        {"nest being destroyed: silence", 2.0f, 0.99f, true, false, false, 0, 0},
    };
    Game::PlagueRatNest& nest = AddNest();
    Game::PlagueHouse* houses[] = {&AddHouse(false), &AddHouse(false)};
    LevelScenarioPlague& manager = StartPlague();
    for (const Case& c : cases) {
        nest.alpha = c.nestAlpha;
        for (Game::PlagueHouse* house : houses) {
            house->infected = !c.freeHouse;
            house->targeted = false;
            house->workProgress = -1.0f;
        }
        if (c.shopOpen) {
            Hud().shopDialog->Show();
        }
        Level().completed = c.finished;
        manager.runningRats = 0;
        manager.saturation = c.saturation;
        const int before = Played("rats_arrive");
        manager.RatsArrive();
        EXPECT_EQ(Played("rats_arrive") - before, c.sounds) << c.name;
        EXPECT_EQ(manager.runningRats, c.rats) << c.name;
        Level().completed = false;
        if (c.shopOpen) {
            Hud().shopDialog->Hide();
        }
    }
}

// Reveals happen at ticks only, each nest at the first tick at or after its
// time, several in one tick with a comic each; with three nests none.
TEST_F(LevelScenarioPlagueTest, NestsAreRevealedAtTheFirstTickAfterTheirTimes)
{
    LevelScenarioPlague& manager = StartWithFourNests();
    ASSERT_EQ(manager.nests.Count(), 4);
    Step(40);
    EXPECT_EQ(Revealed(manager), (std::vector<bool>{false, false, false, false}))
        << "Time0 passed, but no tick yet";
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return manager.nestRevealed.At(0); }));
    EXPECT_EQ(manager.spawnTimer, 0.0f);
    EXPECT_EQ(Revealed(manager), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(ObjectAs<Game::PlagueRatNest>(manager.nests.At(2))->selectable);
    EXPECT_FALSE(ObjectAs<Game::PlagueRatNest>(manager.nests.At(3))->selectable);
    EXPECT_EQ(ObjectsOf<Game::NPCDialogDunmeli>().size() + Level().restingDialogs.Count(), 3u)
        << "one comic per nest";
}

// A nest's comic does not open under the pointer's work: revealed while the
// player moves the pointer, it waits, so that a click then is his; it opens
// once he has rested a moment, and the next once the first is over.
TEST_F(LevelScenarioPlagueTest, NestComicsWaitForThePlayerToRest)
{
    LevelScenarioPlague& manager = StartWithFourNests();
    int moves = 0;
    const auto work = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            MoveTo(500 + ++moves % 2, 300);
            Step();
        }
    };
    for (int i = 0; i < 2 * kStepsPerSecond && !manager.nestRevealed.At(0); ++i) {
        work(1);
    }
    ASSERT_TRUE(manager.nestRevealed.At(0));
    work(kStepsPerSecond);
    EXPECT_TRUE(ObjectsOf<Game::NPCDialogDunmeli>().empty()) << "none while the pointer works";
    EXPECT_FALSE(Level().paused);
    int rest = 0;
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] {
        ++rest;
        return !ObjectsOf<Game::NPCDialogDunmeli>().empty();
    }));
    EXPECT_NEAR(rest * kDt, 1.5f, 0.05f);
    EXPECT_EQ(ObjectsOf<Game::NPCDialogDunmeli>().size(), 1u) << "one at a time";
    EXPECT_TRUE(Level().paused);
    ObjectsOf<Game::NPCDialogDunmeli>().at(0)->Hide();
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [] {
        return Level().restingDialogs.Count() == 1 && !ObjectsOf<Game::NPCDialogDunmeli>().empty();
    }));
}

TEST_F(LevelScenarioPlagueTest, ThreeNestsAreNeverRevealed)
{
    Record().PlagueRules.StartPeriod = Record().PlagueRules.EndPeriod = 0.1f;
    for (int i = 0; i < 3; ++i) {
        AddNest();
    }
    LevelScenarioPlague& manager = StartPlague();
    Level().age = 10.0f;
    for (int i = 0; i < 10; ++i) {
        manager.Update(kDt);
    }
    EXPECT_EQ(Revealed(manager), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(ObjectsOf<Game::NPCDialogDunmeli>().empty());
}

// Goal 119 gains its step only with no rat running, no house infected and
// no nest standing; houses placed infected count from the start.
TEST_F(LevelScenarioPlagueTest, ThePlagueStopsOnlyWhenAllIsClear)
{
    Game::PlagueRatNest& nest = AddNest();
    AddHouse(true);
    AddHouse(false);
    LevelScenarioPlague& manager = StartPlague();
    EXPECT_EQ(manager.infectedHouses, 1);
    const auto progress = [] { return Goal(LevelScenarioPlague::kStopPlagueGoal).current; };

    manager.infectedHouses = 0;
    manager.CheckPlagueStopped();
    EXPECT_EQ(progress(), 0) << "a nest stands";
    nest.alpha = 0.5f;
    manager.runningRats = 1;
    manager.CheckPlagueStopped();
    EXPECT_EQ(progress(), 0) << "a rat runs";
    manager.runningRats = 0;
    manager.infectedHouses = 1;
    manager.CheckPlagueStopped();
    EXPECT_EQ(progress(), 0) << "a house is infected";
    manager.infectedHouses = 0;
    manager.CheckPlagueStopped();
    EXPECT_EQ(progress(), 1);
}

// The loop plays while rats run, is stopped (not held for a resume) when
// the pause menu opens, and starts afresh once the level runs again.
TEST_F(LevelScenarioPlagueTest, TheRunningLoopStopsUnderThePauseMenuAndRestartsAfter)
{
    LevelScenarioPlague& manager = StartPlague();
    Step();
    EXPECT_FALSE(manager.runningLoop) << "no rat runs";
    manager.runningRats = 1;
    Step();
    ASSERT_TRUE(manager.runningLoop);
    EXPECT_TRUE(manager.runningLoop->IsPlaying());
    const SoundInstance* first = manager.runningLoop.Get();

    gGame->OnKeyDown(kEscape, 0);
    ASSERT_TRUE(Level().paused);
    EXPECT_FALSE(manager.runningLoop);
    const auto& scene = *ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    for (const auto& held : scene.heldObjectSounds) {
        EXPECT_NE(held.Get(), first) << "stopped, not paused";
    }
    manager.Update(kDt);
    EXPECT_FALSE(manager.runningLoop) << "not while the menu is open";

    gGame->OnKeyDown(kEscape, 0);
    ASSERT_FALSE(Level().paused);
    Step();
    ASSERT_TRUE(manager.runningLoop);
    EXPECT_TRUE(manager.runningLoop->IsPlaying());
    manager.runningRats = 0;
    Step();
    EXPECT_FALSE(manager.runningLoop);
}

} // namespace
