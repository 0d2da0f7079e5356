// The level tutorial's manager, its zones and the steps that point at the
// HUD, on demo level 1 with tip lists written by the tests.
#include "../support/LevelFixture.h"

#include "descriptors/GameObjectEditor.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "gui/CheckBox.h"
#include "gui/GUI.h"
#include "gui/LoadButton.h"
#include "hud/Bonus.h"
#include "hud/BonusBar.h"
#include "hud/BonusTutorial.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "hud/LevelCompletedManager.h"
#include "hud/TimePanel.h"
#include "hud/TutorialItemDemolition.h"
#include "hud/TutorialItemGoals.h"
#include "hud/TutorialItemTime.h"
#include "hud/TutorialManager.h"
#include "hud/TutorialZone.h"
#include "metadata/wrappers/Level.h"
#include "objects/MapObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::ObjectAs;
using MetadataNative::TutorialTipType;

// Builds one entry of the level's "Tutorial" list. `more` lands inside the same field element,
// after Text and Type, so results of Field() can be chained there: ZoneID, Delay and the like
// become siblings of Type.
std::string Tip(const char* type, const std::string& more = "")
{
    return std::string(
               R"(<field><simplefield name="Text" value="tip text"/><simplefield name="Type" value=")") +
           type + R"("/>)" + more + "</field>";
}

// The value goes into the attribute unescaped, so quotes, ampersands and angle brackets in it
// would break the metadata file.
std::string Field(const char* name, const std::string& value)
{
    return std::string(R"(<simplefield name=")") + name + R"(" value=")" + value + R"("/>)";
}

// Runs real level updates against a tip list that each test writes itself. Bonuses and zones are
// added by hand after the level is loaded, and a test that needs a player makes one before calling
// Start.
class TutorialManagerTest : public leveltest::LevelFixture {
protected:
    // The tip list and playTutorial are both set before LoadLevel, so the level loads with them in
    // place. An empty string gives an empty list, for tests that want the level without a tip.
    void Start(const std::string& tips)
    {
        WriteLevelMetadata(1, R"(<list name="Tutorial">)" + tips + "</list>");
        playTutorial = true;
        LoadLevel(1);
    }

    // Usable only while the level holds a tutorial. The level end empties that handle, so a test
    // that goes past it must fetch what it needs first.
    static Game::TutorialManager& Tips()
    {
        return *ObjectAs<Game::TutorialManager>(Level().tutorial);
    }
    static Game::GUI& Hud() { return *ObjectAs<Game::GUI>(Level().hud); }
    // Comes back null when the current tip is of another class, which lets the tests use it as a
    // check of the tip's kind.
    template <class T> static T* Current() { return ObjectAs<T>(Tips().current); }

    // A bonus whose button stands at the point, on the level screen.
    static HandleOf<Game::Bonus> AddBonus(float atX, float atY)
    {
        HandleOf<Game::Bonus> bonus = New<Game::Bonus>();
        bonus->button = New<Game::LoadButton>(String("data\\images\\gui\\load_button"),
                                              String("speed"), 0.5f, 1.0f);
        bonus->button->x = bonus->x = atX;
        bonus->button->y = bonus->y = atY;
        // Takes the button's size, so that a zone placed a few points inside the corner, such as
        // 405, 705 for a bonus at 400, 700, overlaps the bonus.
        bonus->w = bonus->button->w;
        bonus->h = bonus->button->h;
        Game::GameScreen::Add(gGame->currentLevel, bonus);
        return bonus;
    }

    // A zone of the number at the point, registered as a placed one is.
    HandleOf<Game::TutorialZone> AddZone(int32_t number, int32_t atX, int32_t atY)
    {
        // The zone is given a raw pointer to its descriptor, so the fixture owns it. Holding it by
        // unique_ptr keeps the address stable when the vector grows with a second zone.
        placed.push_back(std::make_unique<Game::GameObjectEditor>());
        placed.back()->X = atX;
        placed.back()->Y = atY;
        // The zone's number travels in Order; it is what the ZoneID of a tip is matched with.
        placed.back()->Order = number;
        HandleOf<Game::TutorialZone> zone = New<Game::TutorialZone>(nullptr, placed.back().get());
        Game::GameScreen::Add(gGame->currentLevel, zone);
        return zone;
    }

    // Makes the player current and also adds it to the game's list. Mode 1 is the default because
    // the Time tip passes without a window in mode 0, the relax mode.
    static Game::Player& MakePlayer(bool showTips, int32_t mode = 1)
    {
        HandleOf<Game::Player> player = Game::NewPlayer();
        player->Name = WString(u"Tester");
        player->ShowTips = showTips;
        player->SelectedMode = mode;
        gGame->players.Add(player);
        gGame->currentPlayer = player;
        return *player;
    }

    // Steps until the current tip is on screen; false when it never is.
    bool StepUntilShown(int frames = 120)
    {
        return StepUntil(frames, [] { return Tips().IsActive(); });
    }

    std::vector<std::unique_ptr<Game::GameObjectEditor>> placed;
};

TEST_F(TutorialManagerTest, TheFirstTipComesUpOnTheSecondUpdateAndHoldsTheClock)
{
    // No trigger, delay or zone is given, so nothing holds this tip back once the queue is filled.
    Start(Tip("Goals"));
    Step();
    EXPECT_EQ(Tips().queue.Count(), 0) << "the first update starts nothing";
    Step();
    ASSERT_EQ(Tips().queue.Count(), 1);
    ASSERT_NE(Current<Game::TutorialItemGoals>(), nullptr);
    EXPECT_TRUE(Tips().shown) << "ready at once, no delay";
    EXPECT_EQ(Current<Game::TutorialItemGoals>()->fade, 0.0f) << "updated from the next frame on";
    EXPECT_TRUE(Level().clockStopped);
    const float elapsed = Level().elapsed;
    const float bar = Hud().bonusBar->value;
    // Sixty updates also give the fade time to finish, which the window needs before it opens.
    Step(60);
    EXPECT_EQ(Level().elapsed, elapsed) << "the clock stands still";
    EXPECT_EQ(Hud().bonusBar->value, bar) << "and so does the bonus bar";
    ASSERT_TRUE(Current<Game::TutorialItemGoals>()->window) << "opened at full fade";
    EXPECT_EQ(Current<Game::TutorialItemGoals>()->window->layer, 517);

    // On a goal item of the strip, which lies over the panel.
    const Game::GoalItem& item = **ObjectsOf<Game::GoalItem>().begin();
    ClickCentre(item);
    // The click only starts the fade-out. The tip stays in the queue, and the clock stays stopped,
    // until the fade has ended.
    Step(30);
    EXPECT_EQ(Tips().queue.Count(), 0) << "faded out, reported and dropped";
    EXPECT_FALSE(Level().clockStopped);
    Step(5);
    EXPECT_GT(Level().elapsed, elapsed);
}

TEST_F(TutorialManagerTest, TheGoalsTipDimsTheFieldAboveThePanel)
{
    Start(Tip("Goals"));
    // After two updates the tip is current but its fade is still 0, so this screenshot shows the
    // field undimmed.
    Step(2);
    const leveltest::Rgb before = leveltest::Pixel(Screenshot(), 300, 150);
    Step(30);
    const leveltest::Rgb after = leveltest::Pixel(Screenshot(), 300, 150);
    // Full fade halves the brightness: a channel of 200 should read about 100, and 3 either way
    // leaves room for rounding.
    EXPECT_NEAR(after.r, before.r / 2, 3);
    EXPECT_NEAR(after.g, before.g / 2, 3);
}

TEST_F(TutorialManagerTest, TheDelayRunsOnlyOnceTheTargetIsReady)
{
    Start(Tip("Click",
              Field("ZoneID", "13") + Field("Delay", "1") + Field("Trigger", "ObjectAvailable")) +
          Tip("Goals"));
    // Bonus and zone are added before the first update, since the tip's target is looked up when
    // the queue starts on the second.
    HandleOf<Game::Bonus> bonus = AddBonus(400.0f, 700.0f);
    AddZone(13, 405, 705);
    Step(2);
    ASSERT_NE(Current<Game::BonusTutorial>(), nullptr) << "the zone's target is the bonus";
    EXPECT_EQ(Tips().Target(), Handle(bonus));
    // About twice the delay of 1 second. Had the delay run from the start, the tip would be on
    // screen by now.
    Step(120);
    EXPECT_FALSE(Tips().shown) << "an unavailable bonus is not ready";
    EXPECT_TRUE(Tips().waiting);
    bonus->available = true;
    // At roughly 60 updates a second the delay ends between 55 and 65 updates from here, so the
    // two checks bracket it.
    Step(55);
    EXPECT_FALSE(Tips().shown) << "the delay counts from the bonus becoming available";
    EXPECT_TRUE(StepUntilShown(10));
}

TEST_F(TutorialManagerTest, TipsWithoutItemOrOfAnUnknownKindAreSkipped)
{
    Start(Tip("Info", Field("ZoneID", "17")) + Tip("Goals") + Tip("Time"));
    auto* settings = ObjectAs<Game::Metadata::Level>(Level().metadata);
    // Changed in the loaded record before any update runs, as the queue is not filled until the
    // second one.
    settings->record->Tutorial.At(1)->Type = static_cast<TutorialTipType>(9);
    // Three tips go in. The second update drops the Info tip, leaving two, then finds no item for
    // kind 9 and sets advance; the following update drops that one too and makes the Time tip.
    Step(2);
    EXPECT_EQ(Tips().queue.Count(), 2) << "zone 17 does not exist: dropped in the same update";
    EXPECT_EQ(Tips().current, HandleOf<Game::TutorialItem>()) << "kind 9 makes no item either";
    EXPECT_TRUE(Tips().advance);
    Step();
    EXPECT_EQ(Tips().queue.Count(), 1);
    EXPECT_NE(Current<Game::TutorialItemTime>(), nullptr);
}

TEST_F(TutorialManagerTest, AWaitingTipWithoutTargetStopsTheTutorialAndSaysWhichZone)
{
    // WaitObject is what sets this apart from a tip that is skipped: without a target the tip
    // stays at the head of the queue, and the Goals tip behind it stays blocked.
    Start(Tip("Click", Field("ZoneID", "15") + Field("WaitObject", "true")) + Tip("Goals"));
    Step(120);
    EXPECT_EQ(Tips().queue.Count(), 2);
    EXPECT_FALSE(Tips().shown);
    EXPECT_NE(Log().find("zone 15"), std::string::npos) << Log();
}

TEST_F(TutorialManagerTest, ZoneTargetsNeedARealOverlapAndTiesKeepTheEarlier)
{
    // Writes the level without placed objects, so that FindTarget can only meet what the test
    // adds.
    WriteLevel(1, "");
    Start("");
    Step();
    HandleOf<Game::TutorialZone> zone = AddZone(1, 100, 100);
    EXPECT_GE(Tips().zones.IndexOf(Handle(zone)), 0) << "registered when added";
    struct Case {
        const char* what;
        float x;
        float y;
        bool found;
    };
    // The zone covers 100 to 120 on both axes and each bonus is 10 by 10. At x 120 the shared
    // width is 0, which doesn't count; at 119, 119 the two share one point by one, which does.
    const Case cases[] = {
        {"touching the right edge", 120.0f, 100.0f, false},
        {"touching the bottom edge", 100.0f, 120.0f, false},
        {"overlapping by a point", 119.0f, 119.0f, true},
    };
    for (const Case& c : cases) {
        HandleOf<Game::Bonus> bonus = AddBonus(c.x, c.y);
        bonus->w = bonus->h = 10.0f;
        EXPECT_EQ(zone->FindTarget() == Handle(bonus), c.found) << c.what;
        // Taken out again so that the next case sees only its own bonus.
        Game::GameScreen::Remove(gGame->currentLevel, bonus);
    }
    // Corners at 90 and 110 both lie 10 from the zone's corner at 100, on each axis, which makes
    // the tie.
    HandleOf<Game::Bonus> first = AddBonus(90.0f, 90.0f);
    HandleOf<Game::Bonus> second = AddBonus(110.0f, 110.0f);
    // Worked out from the object list, so the test does not depend on where Add inserts a new
    // object.
    const Handle expected = Level().objects.IndexOf(first) < Level().objects.IndexOf(second)
                                ? Handle(first)
                                : Handle(second);
    EXPECT_EQ(zone->FindTarget(), expected) << "equal distances: the earlier in the list";
    Game::GameScreen::Remove(gGame->currentLevel, first);
    Game::GameScreen::Remove(gGame->currentLevel, second);
    // This zone and the plain object below lie exactly over the first zone, so only their class
    // can rule them out.
    AddZone(2, 100, 100);
    HandleOf<Game::GameObject> plain = New<Game::GameObject>();
    plain->x = plain->y = 100.0f;
    plain->w = plain->h = 20.0f;
    Game::GameScreen::Add(gGame->currentLevel, plain);
    EXPECT_EQ(zone->FindTarget(), Handle()) << "zones and plain objects are no targets";
    Game::GameScreen::Remove(gGame->currentLevel, zone);
    EXPECT_LT(Tips().zones.IndexOf(Handle(zone)), 0);
}

TEST_F(TutorialManagerTest, WhileATipShowsOnlyItsTargetKeepsHoverAndMapPressesAreSwallowed)
{
    Start(Tip("Click", Field("ZoneID", "13")));
    HandleOf<Game::Bonus> bonus = AddBonus(400.0f, 700.0f);
    HandleOf<Game::Bonus> other = AddBonus(500.0f, 700.0f);
    // Both bonuses get the same state, which leaves the zone as the only difference between them.
    bonus->available = other->available = true;
    bonus->button->progress = other->button->progress = 1.0f;
    AddZone(13, 405, 705);
    ASSERT_TRUE(StepUntilShown());

    // Hover is worked out during the update, so each move needs a Step before it can be read.
    MoveTo(510, 710);
    Step();
    EXPECT_EQ(Level().hovered, Handle()) << "another load button shows no hover";
    MoveTo(410, 710);
    Step();
    EXPECT_EQ(Level().hovered, Handle(bonus->button));

    // Takes the first map object that accepts presses, whatever it is. With one that ignores them,
    // an unchanged workProgress would prove nothing.
    Game::MapObject* tree = nullptr;
    for (Game::MapObject* object : ObjectsOf<Game::MapObject>()) {
        if (object->acceptsTouch && object->y > 40.0f && object->y < 400.0f) {
            tree = object;
            break;
        }
    }
    ASSERT_NE(tree, nullptr);
    const float workBefore = tree->workProgress;
    ClickCentre(*tree);
    Step(5);
    EXPECT_EQ(tree->workProgress, workBefore) << "the press went to the tip, not the map";
    EXPECT_TRUE(Tips().IsActive());

    const Game::GameObject& menu = *Hud().menuButton;
    ClickCentre(menu);
    Step(2);
    ASSERT_TRUE(Hud().pauseMenu) << "an ordinary HUD button still works";
    EXPECT_TRUE(Hud().pauseMenu->shown);
}

// Escape closes a tip on screen as its close button does; only the next
// Escape opens the pause menu, and the one after closes it again.
TEST_F(TutorialManagerTest, EscapeClosesTheTipBeforeTheMenuOpens)
{
    constexpr int32_t kEscape = 27;
    Start(Tip("Goals"));
    ASSERT_TRUE(StepUntilShown());
    gGame->OnKeyDown(kEscape, 0);
    Step();
    EXPECT_FALSE(Tips().IsActive());
    // The handle may still be empty, as the menu need not exist before it is first opened.
    EXPECT_FALSE(Hud().pauseMenu && Hud().pauseMenu->shown) << "the menu waits";
    // The tip stops being active at once but keeps its place in the queue while it fades. The
    // second Escape is sent only after it has gone.
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [] { return Tips().queue.Count() == 0; }));
    gGame->OnKeyDown(kEscape, 0);
    Step();
    ASSERT_TRUE(Hud().pauseMenu);
    EXPECT_TRUE(Hud().pauseMenu->shown);
    gGame->OnKeyDown(kEscape, 0);
    Step();
    EXPECT_FALSE(Hud().pauseMenu->shown);
}

TEST_F(TutorialManagerTest, WithTipsOffOnlyImportantTipsShow)
{
    // ShowTips has to be off before the tips start, or the Goals tip would show and hold up the
    // queue.
    MakePlayer(false);
    Start(Tip("Goals") + Tip("Demolition", Field("IsImportant", "true")));
    Step(4);
    EXPECT_EQ(Tips().queue.Count(), 1) << "the unimportant tip passed without a window";
    ASSERT_TRUE(StepUntilShown());
    Step(30);
    auto* step = Current<Game::TutorialItemDemolition>();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->window);
    EXPECT_EQ(step->window->controls.Count(), 0) << "no check box while tips are off";

    // The setting changes while the tip is on screen; closing it must still empty the queue.
    ObjectAs<Game::Player>(gGame->currentPlayer)->ShowTips = true;
    step->Close();
    Step(30);
    EXPECT_EQ(Tips().queue.Count(), 0);
}

TEST_F(TutorialManagerTest, TheDisableTipsBoxWritesThePlayersFileAtOnce)
{
    Game::Player& player = MakePlayer(true);
    Start(Tip("Info", Field("ZoneID", "13")) + Tip("Goals"));
    AddBonus(400.0f, 700.0f)->available = true;
    AddZone(13, 405, 705);
    ASSERT_TRUE(StepUntilShown());
    Step(30);
    auto* step = Current<Game::BonusTutorial>();
    ASSERT_TRUE(step->window);
    ASSERT_EQ(step->window->controls.Count(), 2) << "the box, then \"tutor skip\" of an Info tip";
    auto* box = ObjectAs<Game::CheckBox>(step->window->controls.At(0));
    ASSERT_NE(box, nullptr);
    // Removed first, so that finding the file afterwards proves the handler wrote it. The same is
    // done before the second toggle.
    std::filesystem::remove(UserFile("players.xml"));
    // The state is set and the handler called by hand, in that order, because the handler reads
    // the box. A checked box means tips off, so ShowTips becomes its opposite.
    box->isChecked = true;
    step->OnDisableTipsToggled(Handle(box->ownIndex, true));
    EXPECT_FALSE(player.ShowTips);
    EXPECT_TRUE(std::filesystem::exists(UserFile("players.xml"))) << "saved at once";
    std::filesystem::remove(UserFile("players.xml"));
    box->isChecked = false;
    step->OnDisableTipsToggled(Handle(box->ownIndex, true));
    EXPECT_TRUE(player.ShowTips);
    EXPECT_TRUE(std::filesystem::exists(UserFile("players.xml"))) << "and again";
    EXPECT_TRUE(Tips().IsActive()) << "the tip on screen stays";
}

TEST_F(TutorialManagerTest, EachHudStepClosesByItsOwnRule)
{
    MakePlayer(true);
    Start(Tip("Info", Field("ZoneID", "9")));
    Step(2);
    // The panel reaches up from the bottom of a 768-point screen. With a strip 100 high its top
    // would be at 668, and the two presses would fall at 667 and 669.
    const float panelTop = 768.0f - Hud().goalsPanel->strip->GetHeight();
    MetadataNative::TutorialTip tip;
    tip.Type = TutorialTipType::Click;

    // The steps from here on are made directly and never enter the manager's queue, so each rule
    // is tested through the item's own touch handlers.
    HandleOf<Game::TutorialItemGoals> goals = New<Game::TutorialItemGoals>(tip);
    goals->OnTouchDown({500.0f, panelTop - 1.0f}, 0);
    EXPECT_TRUE(goals->open) << "a Click tip: not above the panel";
    goals->OnTouchDown({500.0f, panelTop + 1.0f}, 0);
    EXPECT_FALSE(goals->open);

    HandleOf<Game::TutorialItemTime> time = New<Game::TutorialItemTime>(tip);
    time->OnTouchDown({0.0f, 0.0f}, 0);
    EXPECT_TRUE(time->open);
    // Set by hand, since no pointer moves here. The same press at 0, 0 closes the tip only now, so
    // the hover decides and not the position.
    Level().hovered = time->target;
    time->OnTouchDown({0.0f, 0.0f}, 0);
    EXPECT_FALSE(time->open) << "closed while the panel is hovered";
    Level().hovered.Release();

    HandleOf<Game::TutorialItemDemolition> demolition = New<Game::TutorialItemDemolition>(tip);
    const Game::GameObject& button = *Hud().demolitionButton;
    const FloatPoint inside{button.x + 2.0f, button.y + 2.0f};
    // This press misses the button by 5 points and must leave the tip open; the next one hits it,
    // and the release closes the tip.
    demolition->OnTouchDown({button.x - 5.0f, button.y}, 0);
    demolition->OnTouchDown(inside, 0);
    EXPECT_TRUE(demolition->open) << "a press inside reaches the button and keeps the tip";
    demolition->OnTouchUp(inside, 0);
    EXPECT_FALSE(demolition->open);
    EXPECT_TRUE(Hud().demolitionMode) << "the completed click switched the mode";

    tip.Type = TutorialTipType::Info;
    for (HandleOf<Game::TutorialItem> item :
         {HandleOf<Game::TutorialItem>(New<Game::TutorialItemGoals>(tip)),
          HandleOf<Game::TutorialItem>(New<Game::TutorialItemTime>(tip)),
          HandleOf<Game::TutorialItem>(New<Game::TutorialItemDemolition>(tip))}) {
        // A point off the screen hits neither panel nor button, so only the Info rule can close
        // the tip.
        item->OnTouchDown({-100.0f, 10.0f}, 0);
        EXPECT_FALSE(item->open) << "an Info tip closes on any press";
    }
}

TEST_F(TutorialManagerTest, ATimeTipInRelaxPassesAtOnceAndItsWindowStandsHigher)
{
    MakePlayer(true, 0);
    Start(Tip("Time") + Tip("Time"));
    Step(4);
    EXPECT_EQ(Tips().queue.Count(), 1) << "relax: the time panel shows nothing";
    // Switched while the second Time tip is still queued, so that one gets shown instead of
    // passing like the first.
    ObjectAs<Game::Player>(gGame->currentPlayer)->SelectedMode = 1;
    ASSERT_TRUE(StepUntilShown());
    Step(30);
    auto* step = Current<Game::TutorialItemTime>();
    ASSERT_TRUE(step->window);
    const Game::GameObject& panel = *Game::ObjectOf(step->target);
    // The window's lower edge lies 90 points above the panel: for a panel at y 600 it would be at
    // 510.
    EXPECT_NEAR(step->window->y + step->window->h, panel.y - 90.0f, 1.0f);
}

TEST_F(TutorialManagerTest, AWindowNearTheTopOpensBelowItsTargetAtOnce)
{
    Start("");
    Step(2);
    HandleOf<Game::TutorialItem> item = New<Game::TutorialItem>();
    HandleOf<Game::GameObject> target = New<Game::GameObject>();
    target->x = 400.0f;
    target->y = 30.0f;
    target->w = target->h = 40.0f;
    item->target = target;
    item->PlaceWindow(-1.0f);
    ASSERT_TRUE(item->window);
    // The target ends at 30 + 40 = 70, and the gap of 60 puts the window at 130. Above the target
    // there are only 30 points of room.
    EXPECT_NEAR(item->window->y, 70.0f + 60.0f, 1.0f)
        << "60 points below the target, placed at once";
    // The manager doesn't know this item, so the test takes its window down itself.
    item->RemoveWindow();
}

TEST_F(TutorialManagerTest, WrapWidthsFollowTheTextHeight)
{
    // The three results fit the whole part of the square root of 300 * (height + 100): 30000 gives
    // 173, 60000 gives 244 and 90000 gives 300.
    EXPECT_EQ(Game::TutorialItem::WrapWidth(0), 173);
    EXPECT_EQ(Game::TutorialItem::WrapWidth(100), 244);
    EXPECT_EQ(Game::TutorialItem::WrapWidth(200), 300);
}

TEST_F(TutorialManagerTest, TheLevelEndClosesAShownTipAndEndsTheTutorial)
{
    // The Time tip is there to show that the level end also discards what is still queued.
    Start(Tip("Goals") + Tip("Time"));
    ASSERT_TRUE(StepUntilShown());
    Step(30);
    // Kept in a handle of its own, because Tips() has nothing to return once the tutorial has
    // ended.
    HandleOf<Game::TutorialItem> shown = Tips().current;
    ASSERT_TRUE(shown->window);
    HandleOf<Game::LevelCompletedManager> ending = New<Game::LevelCompletedManager>(false);
    Level().completedManager = ending;
    ending->Start();
    EXPECT_FALSE(shown->open) << "closed";
    EXPECT_FALSE(shown->window->open) << "its window fades out";
    EXPECT_EQ(Level().tutorial, Handle()) << "no further tip";
}

} // namespace
