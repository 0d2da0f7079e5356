// The level's own input on level 1: the margin refusal, the end of the
// demolition mode, the tutorial's presses, the night hover filter, the grid
// snap, the code words, the choice of workers and the fog layer's set-up.
#include "../objects/MapObjectLevel.h"

#include "descriptors/GameObjectEditor.h"
#include "environment/Fire.h"
#include "flow/LevelScreenRedStrip.h"
#include "flow/ShadowMap.h"
#include "framework/core/ObjectTable.h"
#include "gamedata/Player.h"
#include "gamedata/PlayersFile.h"
#include "gui/Button.h"
#include "gui/InfoIcon.h"
#include "hud/TutorialManager.h"
#include "units/navigation/PathMap.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mapobjecttest {
namespace {

using LevelInputTest = MapObjectLevel;

// A press beside the field is refused with an icon, a sound, a blinking strip and a pop-up. The
// cases run in order on one level, so each also checks what the one before it left behind.
TEST_F(LevelInputTest, APressIntoTheMarginsIsRefusedUnlessOnTheFieldOrCompleted)
{
    struct MarginCase {
        float x;
        bool completed;
        bool refused;
    };
    // The right edge belongs to the field: 1024 is accepted and 1024.5 refused. On a completed
    // level even -10 is accepted.
    const MarginCase cases[] = {{-10.0f, false, true},
                                {1024.0f, false, false},
                                {1024.5f, false, true},
                                {-10.0f, true, false}};
    for (const MarginCase& c : cases) {
        Game::Level& level = Level();
        level.completed = c.completed;
        level.hovered.Release();
        const int before = Played("wrongclick");
        level.OnTouchDown({c.x, 300.0f}, 0);
        auto* icon = Game::ObjectAs<Game::InfoIcon>(level.refusalIcon);
        auto* strip = Game::ObjectAs<Game::LevelScreenRedStrip>(level.redStrip);
        auto* popUp = Game::ObjectAs<Game::PopUpWindow>(level.popup);
        // An accepted press also clears the refusal before it: the second case follows a refused
        // one and must find the time at 0.
        EXPECT_EQ(level.refusalIconTime, c.refused ? 1.0f : 0.0f) << c.x;
        EXPECT_EQ(Played("wrongclick") - before, c.refused ? 1 : 0) << c.x;
        if (c.refused) {
            // The icon is centred on the press itself, even where that lies outside the field.
            EXPECT_FLOAT_EQ(icon->x + icon->w / 2.0f, c.x);
            EXPECT_EQ(strip->blinksLeft, 2);
            ASSERT_NE(popUp, nullptr);
            EXPECT_TRUE(popUp->open);
            EXPECT_EQ(popUp->layer, 100);
            EXPECT_TRUE(ItemSays(*popUp, 0, 0, Said("out of screen")));
        } else if (popUp != nullptr) {
            // The pop-up of an earlier refusal may still exist after an accepted press, but no
            // longer open.
            EXPECT_FALSE(popUp->open) << "the pop-up fades out";
        }
    }
}

TEST_F(LevelInputTest, DemolitionModeEndsOnNothingTheRightButtonOrAControl)
{
    HandleOf<Clickable> hut = Put<Clickable>({300.0f, 300.0f, 40.0f, 40.0f});
    HandleOf<Game::Button> control = New<Game::Button>();
    struct DemolitionCase {
        Handle hovered;
        int id;
        bool ends;
    };
    // A map object under the left button is the one press that keeps the mode, since it picks what
    // to demolish. Id -1 is the right button.
    const DemolitionCase cases[] = {
        {Handle(), 0, true}, {hut, -1, true}, {control, 0, true}, {hut, 0, false}};
    for (const DemolitionCase& c : cases) {
        Hud().demolitionMode = true;
        Level().hovered = c.hovered;
        const int before = Played("wrongclick");
        // The press lies in the margin on purpose. There it would normally be refused, so the
        // missing sound proves that ending the mode used it up.
        Level().OnTouchDown({-10.0f, 300.0f}, c.id);
        EXPECT_EQ(Hud().demolitionMode, !c.ends);
        if (c.ends) {
            EXPECT_EQ(Played("wrongclick"), before) << "an ended mode refuses nothing";
        }
    }
}

// Counts the presses and double taps the tutorial takes.
class CountingTips : public Game::TutorialManager {
public:
    // The overrides leave out the base class, so a press is counted without moving the tip on, and
    // the later calls meet the same tip.
    void OnTouchDown(const FloatPoint&, int32_t) override { ++presses; }
    void OnDoubleTap(const FloatPoint&) override { ++doubleTaps; }
    int presses = 0;
    int doubleTaps = 0;
};

TEST_F(LevelInputTest, ATipOnTheDemolitionButtonTakesItsPressButNotItsDoubleTap)
{
    HandleOf<Game::Button> button = New<Game::Button>();
    Hud().demolitionButton = button;
    HandleOf<CountingTips> tips = New<CountingTips>();
    // These fields put a tip on display that points at the demolition button.
    tips->shown = true;
    tips->waiting = false;
    tips->current = New<Game::TutorialItem>();
    tips->current->target = button;
    tips->queue.Add(Handle(button));
    Level().tutorial = tips;
    Level().hovered = button;
    Level().OnTouchDown({500.0f, 700.0f}, 0);
    // The button is still hovered here, so the double tap stays away from the tutorial, unlike the
    // press just before.
    Level().OnDoubleTap({500.0f, 700.0f}, 0);
    EXPECT_EQ(tips->presses, 1);
    EXPECT_EQ(tips->doubleTaps, 0);
    Level().hovered.Release();
    Level().OnDoubleTap({500.0f, 700.0f}, 0);
    EXPECT_EQ(tips->doubleTaps, 1) << "nothing hovered goes to the tutorial";
    Level().tutorial.Release();
}

TEST_F(LevelInputTest, AtNightOnlyObjectsWithACornerInsideALightStayHovered)
{
    // A strength of 100 is full night.
    Level().weatherShade = New<Game::ShadowMap>(false, 100.0f);
    Level().miniGame.Release();
    // The level's other objects stop glowing, so that the fire added below is the only light.
    for (const Handle& object : Level().objects) {
        Game::ObjectOf(object)->glowing = false;
    }
    // A fire burning from the start, 64 by 64 from its placement.
    Game::GameObjectEditor fireRecord;
    fireRecord.Range = 100.0f;
    // Half of 64 added to 568 and 368 puts the middle of the fire at (600, 400).
    fireRecord.X = 568;
    fireRecord.Y = 368;
    kind.Variant = 1;
    HandleOf<Game::Fire> fire = New<Game::Fire>(&kind, &fireRecord);
    fire->UpdateBounds();
    Game::GameScreen::Add(gGame->currentLevel, fire);
    // The circle: centre (600, 400), radius 60.
    struct NightCase {
        float x;
        bool kept;
    };
    // The hut's nearest corner is 59 from the centre in the first case and 61 in the second,
    // against a radius of 60.
    for (const NightCase c : {NightCase{659.0f, true}, NightCase{661.0f, false}}) {
        HandleOf<Clickable> hut = Put<Clickable>({c.x, 400.0f, 40.0f, 40.0f});
        Step();
        // The pointer is over the hut but about 81 or more from the centre in both cases, so it is
        // the hut's corner that decides and not the pointer.
        Level().OnMouseMove({c.x + 20.0f, 420.0f});
        EXPECT_EQ(Level().hovered == Handle(hut), c.kept) << c.x;
        // Removed so that the next case has only its own hut under the pointer.
        Game::GameScreen::Remove(gGame->currentLevel, hut);
    }
}

TEST_F(LevelInputTest, PositionsSnapToTheGridWithAnExactHalfGoingDown)
{
    Map().pathMap->cellWidth = 10.0f;
    // One variant with an empty list: the object blocks no cell, and its position is then left as
    // it is.
    kind.UsedPoints.Resize(1);
    HandleOf<Clickable> house = Put<Clickable>({0.0f, 0.0f, 10.0f, 10.0f});
    EXPECT_EQ(Level().ScreenToMap(house, {437.0f, 0.0f}).x, 437.0f) << "no blocked cell";
    kind.UsedPoints.At(0).Add(IntPoint{0, 0});
    // With cells of 10, 437 goes to the nearer line at 440. 435 is exactly between two lines and
    // goes down to 430, where ordinary rounding would give 440.
    EXPECT_EQ(Level().ScreenToMap(house, {437.0f, 0.0f}).x, 440.0f);
    EXPECT_EQ(Level().ScreenToMap(house, {435.0f, 0.0f}).x, 430.0f);
}

TEST_F(LevelInputTest, TheResourceWordPutsEveryCounterAt999)
{
    // Values below, above, at and under zero show that the word sets the counters and does not add
    // to them.
    SetStock(10, 2000, 0, -3);
    Level().OnTypedCode(String("qorpdubelk"));
    const std::array<int32_t, 4> expected{999, 999, 999, 999};
    EXPECT_EQ(Level().ResourceAmounts(), expected);
    Level().elapsed = 30.0f;
    Level().OnTypedCode(String("hulfrodex"));
    EXPECT_EQ(Level().elapsed, 0.0f);
    // The star word rates every level of every mode at least 3, keeps a
    // better rating and saves the profiles.
    HandleOf<Game::Player> player = New<Game::Player>();
    player->Name = WString(u"Ada");
    // One rating above 3, to show that the star word raises ratings but does not lower them.
    player->Stats.At(1)->Levels.At(4)->Rating = 4;
    // The player is entered in the list as well as made current, since the profiles are read back
    // below as a list.
    gGame->players.Add(player);
    gGame->currentPlayer = player;
    Level().OnTypedCode(String("pimbertoxul"));
    Array<Handle> saved;
    // Read back from the file, so the ratings checked are those that were saved and not those in
    // memory.
    Game::LoadPlayersFile(saved);
    ASSERT_EQ(saved.Count(), 1);
    const auto* reread = Game::ObjectAs<Game::Player>(saved.At(0));
    for (int32_t mode = 0; mode < Game::Player::ModeCount; ++mode) {
        for (const HandleOf<Game::LevelStats>& level : reread->Stats.At(mode)->Levels) {
            // The exception is recognised by its address: level 4 of mode 1 keeps its 4.
            EXPECT_EQ(level->Rating,
                      mode == 1 && &level == &reread->Stats.At(1)->Levels.At(4) ? 4 : 3);
        }
    }
    // Without this the check at the end would find the file of the first save.
    std::filesystem::remove(UserFile("players.xml"));
    // Without a current player the star word does nothing.
    gGame->players.Clear();
    gGame->currentPlayer.Release();
    Level().OnTypedCode(String("pimbertoxul"));
    EXPECT_FALSE(std::filesystem::exists(UserFile("players.xml")));
}

TEST_F(LevelInputTest, WorkersAreChosenNearestFirstSkippingTheBusy)
{
    // Every cell is made alike and free of blockers and flags, so that the workers' order depends
    // on their distance alone.
    for (NavCell& cell : Map().pathMap->cells) {
        cell.value = 1;
    }
    Map().blockers.Clear();
    for (uint8_t& flag : Map().cellFlags) {
        flag = 0;
    }
    HandleOf<Game::MainBuilding> building = AddWorkers(4, 1);
    // Seen from the target at 800 the workers are 200, 500, 500 and 100 away. The nearest is the
    // busy one and drops out, which leaves exactly the three asked for.
    const float xs[] = {600.0f, 300.0f, 300.0f, 700.0f};
    for (int i = 0; i < 4; ++i) {
        Game::ObjectOf(building->workers.At(i))->x = xs[i];
        Game::ObjectOf(building->workers.At(i))->y = 400.0f;
    }
    HandleOf<Clickable> target = Put<Clickable>({800.0f, 400.0f, 10.0f, 10.0f});
    Array<Handle> chosen;
    Level().ChooseWorkersForTask(3, chosen, target);
    ASSERT_EQ(chosen.Count(), 3);
    EXPECT_EQ(chosen.At(0), building->workers.At(0)) << "the busy one at 700 is skipped";
    EXPECT_EQ(chosen.At(1), building->workers.At(1)) << "ties keep the earlier";
    EXPECT_EQ(chosen.At(2), building->workers.At(2));

    // Ranked by the worker points: the enter points play no part.
    kind.EnterPoints.Clear();
    Array<Handle> byWorkerPoints;
    Level().ChooseWorkersForTask(2, byWorkerPoints, target);
    EXPECT_EQ(byWorkerPoints.Count(), 2);
    // The enter point is put back before the worker points go, so that the empty result below has
    // one cause.
    kind.EnterPoints.Add({});
    kind.WorkerPoints.Clear();
    Array<Handle> none;
    Level().ChooseWorkersForTask(2, none, target);
    EXPECT_EQ(none.Count(), 0) << "no worker point";
}

TEST_F(LevelInputTest, TheFogItemsAreDrawnColumnByColumnAndStrengthClamps)
{
    // The shared generator worked by hand: the state's high half as a
    // fraction of the range.
    uint32_t state = 12345u;
    const auto draw = [&state](float lo, float hi) {
        // Unsigned overflow wraps at 2^32, and the generator relies on that.
        state = state * 214013u + 2531011u;
        return lo + (hi - lo) * (static_cast<float>(state >> 16) * (1.0f / 65535.0f));
    };
    ObjectTable::Instance->randomState = state;
    HandleOf<Game::ShadowMap> first = New<Game::ShadowMap>(true, -5.0f);
    // Columns at 0 to 1000 and rows at 0 to 700, both in steps of 100, give 11 * 8 = 88 items.
    ASSERT_EQ(first->Items.Count(), 88);
    int32_t i = 0;
    for (int gx = 0; gx < 1024; gx += 100) {
        for (int gy = 0; gy < 768; gy += 100, ++i) {
            // Five draws for each item, in this order. One draw more, fewer or exchanged would
            // shift the numbers of the items after it, so the test also fixes the order in the
            // constructor.
            const float jitterX = draw(-50.0f, 50.0f);
            const float jitterY = draw(-50.0f, 50.0f);
            const float size = draw(400.0f, 600.0f);
            const float radius = draw(100.0f, 200.0f);
            const float speed = draw(0.1f, 0.25f);
            const Game::FogItem& item = first->Items.At(i);
            EXPECT_FLOAT_EQ(item.X, static_cast<float>(gx) + jitterX) << i;
            EXPECT_FLOAT_EQ(item.Y, static_cast<float>(gy) + jitterY) << i;
            // The size drawn is halved and used for both sides, so an item is a square of 200 to
            // 300.
            EXPECT_FLOAT_EQ(item.Width, size / 2.0f) << i;
            EXPECT_FLOAT_EQ(item.Height, size / 2.0f) << i;
            EXPECT_FLOAT_EQ(item.Radius, radius) << i;
            EXPECT_FLOAT_EQ(item.Speed, speed) << i;
        }
    }
    HandleOf<Game::ShadowMap> second = New<Game::ShadowMap>(true, 250.0f);
    // The strength comes in percent and is held between 0 and 1: -5 becomes 0 and 250 becomes 1.
    EXPECT_EQ(first->Strength, 0.0f);
    EXPECT_EQ(second->Strength, 1.0f);
    EXPECT_FLOAT_EQ(Game::ShadowMap::StrengthOf(40.0f), 0.4f);
    EXPECT_EQ(first->Clock, 1000.0f);
}

} // namespace
} // namespace mapobjecttest
