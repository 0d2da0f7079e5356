// The time bar on a demo level given the star times 40, 70 and 100 s (30,
// 50 and 80 in hardcore): the star count, the warnings, lost and returning
// markers, the ice, time given back and the level-end count.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/Player.h"
#include "gamedata/TextInfo.h"
#include "gui/GUI.h"
#include "gui/Label.h"
#include "gui/PopUpWindow.h"
#include "hud/GoalsPanel.h"
#include "hud/LevelCompletedDialog.h"
#include "hud/LevelCompletedManager.h"
#include "hud/TimePanel.h"
#include "hud/TimePanelIce.h"
#include "hud/TimeStarIcon.h"
#include "scenarios/TicTacToeGame.h"

#include <gtest/gtest.h>

#include <string>

namespace hudtest {
namespace {

using Game::ObjectAs;
using leveltest::Pixel;
using leveltest::Rgb;

// Counted from one, as LoadLevel takes it; the row in levelsInfo is counted from zero, hence the
// minus one in LoadIn.
constexpr int32_t kShortTimesLevel = 6;

// The helpers look everything up through Level() at each call, so after another LoadIn they give
// the new level's bar. A reference taken before that load must not be used after it.
class TimePanelTest : public leveltest::LevelFixture {
protected:
    // The demo level in the mode, with its clock standing unless a test runs it.
    void LoadIn(int32_t mode, float time3 = 100.0f)
    {
        // Held by reference, so the times go into the game's own table. They and the player's mode
        // have to be set before LoadLevel, since the bar has its star times as soon as the level
        // is loaded.
        Game::LevelInfo& row = gGame->levelsInfo.At(kShortTimesLevel - 1);
        row.Time1 = 40;
        row.Time2 = 70;
        row.Time3 = time3;
        row.Time1Hardcore = 30;
        row.Time2Hardcore = 50;
        row.Time3Hardcore = 80;
        HandleOf<Game::Player> player = Game::NewPlayer();
        player->SelectedMode = mode;
        gGame->currentPlayer = player;
        LoadLevel(kShortTimesLevel);
        // Without this the steps would move the clock away from the values the tests write into
        // elapsed. Time given back still changes it.
        Level().clockStopped = true;
    }
    static Game::TimePanel& Bar()
    {
        return *ObjectAs<Game::GUI>(Level().hud)->goalsPanel->timePanel;
    }
    // Slot 0 stands at the first star time, the first to be lost, slot 1 at the second and slot 2
    // at the limit.
    static Game::TimeStarIcon& Marker(int i) { return *Bar().starMarkers[i]; }
    // The result window as the level's end sequence opens it, and the count
    // started as the window starts it when it lands.
    static Game::LevelCompletedDialog& EndWithResultWindow()
    {
        // The level keeps the manager and the manager keeps the window, so the returned reference
        // stays good after these local handles are gone.
        HandleOf<Game::LevelCompletedManager> manager = New<Game::LevelCompletedManager>(false);
        HandleOf<Game::LevelCompletedDialog> window = New<Game::LevelCompletedDialog>();
        manager->dialog = window;
        Level().completedManager = manager;
        Game::TimePanel& bar = Bar();
        // Switched on after the window is made: from here on GetStars goes by countValue instead
        // of the clock, and the window's stars must come from the clock.
        bar.counting = true;
        const bool relax = Game::Level::SelectedMode() == Game::Player::Relax;
        bar.countValue = relax ? 0.0f : Level().elapsed;
        // The seconds the count has to sweep: with a limit of 100 and the clock at 50 it is 50,
        // run through in 4 s, or 12.5 a second.
        bar.countSpan = bar.timeLimit - Level().elapsed;
        return *window;
    }
};

TEST(TimePanelFormat, WholeSecondsAsHoursMinutesAndSeconds)
{
    // Fractions are cut off, not rounded: 3599.99 stays at 59:59. The last case is 10 * 3600 + 60
    // + 1.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{65.9f, "00:01:05"},
                 {0.0f, "00:00:00"},
                 {3599.99f, "00:59:59"},
                 {3600.0f, "01:00:00"},
                 {36061.0f, "10:01:01"}};
    for (const auto& c : cases) {
        EXPECT_EQ(WStringToString(Game::TimePanel::FormatTime(c.seconds)), String(c.text))
            << c.seconds;
    }
}

TEST_F(TimePanelTest, StarsFollowTheClockWithEqualTimesGivingFewerStars)
{
    LoadIn(Game::Player::Normal);
    Game::TimePanel& bar = Bar();
    EXPECT_EQ(bar.starTime1, 40.0f);
    EXPECT_EQ(bar.starTime2, 70.0f);
    EXPECT_EQ(bar.timeLimit, 100.0f);
    // A clock equal to a star time has already lost that star, but the limit itself takes none:
    // 100 still gives 1. The negative clock is a real case, as a large grant can drive it below
    // zero.
    const struct {
        float clock;
        int stars;
    } cases[] = {{0.0f, 3},  {39.99f, 3}, {40.0f, 2}, {69.99f, 2},
                 {70.0f, 1}, {100.0f, 1}, {-5.0f, 3}};
    for (const auto& c : cases) {
        Level().elapsed = c.clock;
        EXPECT_EQ(bar.GetStars(), c.stars) << "clock " << c.clock;
    }
    // At clock 0 the answer would be 3, so a 1 can come from countValue alone.
    Level().elapsed = 0.0f;
    bar.counting = true;
    bar.countValue = 70.0f;
    EXPECT_EQ(bar.GetStars(), 1) << "the count's value, not the clock, while counting";
}

// The result window shows the second the clock was in, the seconds the stars
// were judged on: a clock just past a star time never shows that time.
TEST_F(TimePanelTest, TheResultWindowShowsTheSecondsTheStarsWereJudgedOn)
{
    LoadIn(Game::Player::Normal);
    // The window shows the whole seconds plus one: 39.99 reads 40 and keeps 3 stars, while 40.0
    // reads 41 and has 2.
    const struct {
        float clock;
        const char* shown;
        int stars;
    } cases[] = {{0.3f, "00:00:01", 3},
                 {39.99f, "00:00:40", 3},
                 {40.0f, "00:00:41", 2},
                 {69.5f, "00:01:10", 2},
                 {70.18f, "00:01:11", 1}};
    for (const auto& c : cases) {
        Level().elapsed = c.clock;
        // The pass before left the count running, and its old countValue would otherwise decide
        // the stars of this window.
        Bar().counting = false;
        const Game::LevelCompletedDialog& window = EndWithResultWindow();
        EXPECT_EQ(window.stars, c.stars) << c.clock;
        const Game::Label* time = nullptr;
        for (const Handle& child : window.children.items) {
            const auto* label = ObjectAs<Game::Label>(child);
            // The time's label is known by its height in the window alone, so moving it in the
            // dialog means changing the 180 here. Children of other kinds come back as null and
            // are passed over.
            time = label != nullptr && label->y == 180.0f ? label : time;
        }
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(WStringToString(time->text), String(c.shown)) << c.clock;
    }
}

TEST_F(TimePanelTest, WarningsComeTwentySecondsAheadOnePerFrame)
{
    LoadIn(Game::Player::Normal);
    Game::TimePanel& bar = Bar();
    // Twenty seconds ahead of 10 and 15 is before the level's start, so both warnings are due at
    // clock 0 and have to queue for separate frames. The limit stays 100, which puts the last
    // warning at 80.
    bar.starTime1 = 10.0f;
    bar.starTime2 = 15.0f;
    Step();
    EXPECT_EQ(bar.warningsPlayed, 1);
    EXPECT_EQ(Played("20sec_to_star"), 1) << "a first star time under 20 s warns at once";
    Step();
    EXPECT_EQ(bar.warningsPlayed, 2) << "the second on the next frame";
    EXPECT_EQ(Played("20sec_to_star"), 2);
    Step();
    EXPECT_EQ(Played("20sec_to_fail"), 0);
    Level().elapsed = 79.99f;
    Step();
    EXPECT_EQ(Played("20sec_to_fail"), 0);
    Level().elapsed = 80.0f;
    // Two steps, so that a warning repeated on the following frame would show in the count.
    Step(2);
    EXPECT_EQ(Played("20sec_to_fail"), 1) << "once";
    EXPECT_EQ(bar.warningsPlayed, 3);
}

TEST_F(TimePanelTest, ALostMarkerGoesAtOnceAndTimeGivenBackBringsItBack)
{
    LoadIn(Game::Player::Normal);
    Game::TimePanel& bar = Bar();
    Step();
    // The band shows the time left, so 40 s lies (100 - 40) / 100 = 0.6 along it: 774 + 141.6 - 14
    // = 901.6.
    const float markerX = Marker(0).x;
    // 40 s of 100 on the band of 236 points from 774, less half the marker.
    EXPECT_FLOAT_EQ(markerX, 774.0f + 0.6f * 236.0f - 14.0f);
    Level().elapsed = 40.5f;
    Step();
    EXPECT_FALSE(Marker(0).shown);
    EXPECT_EQ(Marker(0).alpha, 0.0f) << "gone in the very next frame";
    EXPECT_TRUE(Marker(1).shown);

    // The share is of the limit, not of the clock: 0.05 * 100 = 5 s. It waits in pendingGain and
    // is paid out over later frames.
    Level().ScaleTime(0.05f);
    EXPECT_EQ(bar.pendingGain, 5.0f);
    // The marker meets the fill edge (59.5% of the band) after 1.19 s.
    Step(kStepsPerSecond);
    EXPECT_FLOAT_EQ(Level().elapsed, 40.5f) << "the marker still runs towards the edge";
    // Until the two meet, the start moves along with the marker and the green band has no width.
    EXPECT_EQ(bar.gainStart, bar.gainMarker);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return Level().elapsed < 40.0f; }));
    EXPECT_LT(bar.gainStart, bar.gainMarker) << "the green band spans from the meeting point";
    Step();
    EXPECT_TRUE(Marker(0).shown) << "3 stars again: the marker comes back";
    // It fades in at 3 a second from the frame it comes back in.
    Step(18);
    // At 17 ms a frame adds 0.051: 19 frames make 0.969, and the 20th passes 1 and is held there.
    EXPECT_LT(Marker(0).alpha, 1.0f);
    Step();
    EXPECT_EQ(Marker(0).alpha, 1.0f) << "opaque a third of a second after it came back";
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return bar.pendingGain <= 0.0f; }));
    EXPECT_NEAR(Level().elapsed, 35.5f, 0.001f) << "the whole grant, no more";
}

TEST_F(TimePanelTest, AGrantLargerThanTheClockDrivesItBelowZero)
{
    LoadIn(Game::Player::Normal);
    Level().elapsed = 1.0f;
    Level().ScaleTime(0.05f);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return Bar().pendingGain <= 0.0f; }));
    EXPECT_NEAR(Level().elapsed, -4.0f, 0.001f);
    // The clock stood until now, which is why -4 could last. The running step ends on exactly 0,
    // with nothing of the frame's own time added on top.
    Level().clockStopped = false;
    Step();
    EXPECT_EQ(Level().elapsed, 0.0f) << "the next running clock step clamps it";
}

TEST_F(TimePanelTest, TheIceGrowsInTwoSecondsAndBreaksForOneAndAHalf)
{
    LoadIn(Game::Player::Normal);
    Game::TimePanel& bar = Bar();
    // The freeze is set by hand with two flags. The bar switches clockRunning back on itself once
    // the ice has broken, and the loop below waits for that.
    Level().clockRunning = false;
    bar.frozen = true;
    Step(kStepsPerSecond);
    EXPECT_NEAR(bar.iceOverlay->iceFill, 0.5f, 0.02f) << "half grown after a second";
    EXPECT_EQ(Played("time_bar_freeze"), 1);
    // The exact comparison works because the fill is held at 1 when the growth ends.
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return bar.iceOverlay->iceFill == 1.0f; }));
    EXPECT_EQ(bar.freezeProgress, 1.0f);
    EXPECT_FALSE(Level().clockRunning);
    EXPECT_EQ(Played("time_bar_freeze"), 1) << "once for the whole growth";

    bar.frozen = false;
    Step();
    EXPECT_EQ(Played("time_bar_ice_break"), 1);
    // The step that played the break sound is already part of the break, so the count starts at 1.
    int frames = 1;
    // The bound turns a clock that stays frozen into a failed count instead of an endless loop.
    while (!Level().clockRunning && frames < 3 * kStepsPerSecond) {
        Step();
        ++frames;
    }
    // The countdown's last step takes it below 0; the clock runs on the next frame.
    EXPECT_EQ(frames, 90) << "the clock runs again when the 1.5-s break ends";
    EXPECT_EQ(bar.iceOverlay->iceFill, 0.0f);
    EXPECT_EQ(bar.iceBreakTimer, -1.0f);
}

TEST_F(TimePanelTest, HalfTheIceIsTheRightHalfOfItsPicture)
{
    LoadIn(Game::Player::Normal);
    Step();
    Game::TimePanelIce& ice = *Bar().iceOverlay;
    // No step comes between setting the fill and drawing, so the frame shows the fill just as
    // written.
    const auto drawnWith = [&](float fill) {
        ice.iceFill = fill;
        return DrawFrame();
    };
    // The ice's 240 points end at 1012; its left half ends at 892.
    constexpr int kLeftHalfX = 815;
    constexpr int kRightHalfX = 960;
    constexpr int kIceY = 708;
    // The frames with no ice and with whole ice serve as references, so no colour of the artwork
    // is written into the test.
    const platform::PixelImage none = drawnWith(0.0f);
    const platform::PixelImage half = drawnWith(0.5f);
    const platform::PixelImage whole = drawnWith(1.0f);
    const auto same = [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_FALSE(same(Pixel(half, kRightHalfX, kIceY), Pixel(none, kRightHalfX, kIceY)));
    EXPECT_TRUE(same(Pixel(half, kRightHalfX, kIceY), Pixel(whole, kRightHalfX, kIceY)))
        << "the right half of the texture where the whole picture has it";
    EXPECT_TRUE(same(Pixel(half, kLeftHalfX, kIceY), Pixel(none, kLeftHalfX, kIceY)));
    // Proves that the ice does colour this pixel when whole; otherwise the check above would also
    // pass on a clear spot of the picture.
    EXPECT_FALSE(same(Pixel(whole, kLeftHalfX, kIceY), Pixel(none, kLeftHalfX, kIceY)));
}

TEST_F(TimePanelTest, TheEndCountHandsTheRemainingStarsInSlotOrder)
{
    LoadIn(Game::Player::Normal);
    Game::TimePanel& bar = Bar();
    Level().elapsed = 50.0f;
    Step();
    ASSERT_FALSE(Marker(0).shown) << "lost during play";
    Game::LevelCompletedDialog& window = EndWithResultWindow();
    EXPECT_EQ(window.stars, 2);
    // 20 of the 50 s left are swept when the second star time passes: 1.6 s.
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return bar.starsHanded == 1; }));
    // One frame sweeps 12.5 * 0.017 = 0.21 s, so the count may overshoot 70 by that much when the
    // star is handed.
    EXPECT_NEAR(bar.countValue, 70.0f, 0.5f);
    EXPECT_FALSE(Marker(1).shown);
    EXPECT_EQ(Marker(1).alpha, 0.0f);
    EXPECT_TRUE(Marker(2).shown);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return bar.starsHanded == 2; }));
    EXPECT_EQ(bar.countValue, 100.0f);
    EXPECT_FALSE(Marker(2).shown);
    // A further second shows that the marker lost during play is not handed as a third star.
    Step(kStepsPerSecond);
    EXPECT_EQ(bar.starsHanded, window.stars) << "as many as the window counts";
}

// Relax mode has three stars, two once the mini-game is skipped, and the end
// count hands three result stars either way.
TEST_F(TimePanelTest, RelaxShowsNothingAndStillHandsThreeStars)
{
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "mini-game skipped" : "no mini-game");
        LoadIn(Game::Player::Relax);
        Game::TimePanel& bar = Bar();
        for (const HandleOf<Game::TimeStarIcon>& marker : bar.starMarkers) {
            // The markers exist in relax mode too, but are not among the level's objects.
            EXPECT_EQ(Level().objects.IndexOf(marker), -1) << "no marker on the screen";
        }
        if (skipped) {
            HandleOf<Game::TicTacToeGame> game = New<Game::TicTacToeGame>();
            game->skipped = true;
            Level().miniGame = game;
        }
        // In normal mode a clock of 90 would leave one star and be past the warnings; here it must
        // change nothing.
        Level().elapsed = 90.0f;
        Step();
        EXPECT_EQ(bar.GetStars(), skipped ? 2 : 3);
        EXPECT_EQ(Played("20sec_to_star"), 0);
        EXPECT_EQ(EndWithResultWindow().stars, skipped ? 2 : 3);
        std::string handedAt;
        // Runs a second beyond the 4-s count, so a fourth star or a late one would show up in the
        // string.
        for (int frame = 1; frame <= 5 * kStepsPerSecond; ++frame) {
            const int before = bar.starsHanded;
            Step();
            if (bar.starsHanded != before) {
                handedAt += std::to_string(frame) + " ";
            }
        }
        // A third of 4 s, two thirds and all of it: frames 79, 157 and 236 at 17 ms.
        EXPECT_EQ(handedAt, "79 157 236 ");
    }
}

TEST_F(TimePanelTest, ThePopUpCountsDownAndDropsThePassedStarsRow)
{
    LoadIn(Game::Player::Hardcore);
    Game::TimePanel& bar = Bar();
    Level().elapsed = 5.0f;
    MoveTo(static_cast<int>(bar.x + bar.w / 2), static_cast<int>(bar.y + bar.h / 2));
    Step(2);
    ASSERT_TRUE(bar.modeTip);
    Game::PopUpWindow& tip = *bar.modeTip;
    const auto text = [&](int row, int item, const char16_t* expected) {
        // The time is not at the same place in both rows: item 3 in the first star's row, item 2
        // in the second's.
        return Shows(tip.rows.At(row).At(item), expected);
    };
    const auto& mode = *ObjectAs<Game::TextInfo>(tip.rows.At(0).At(1));
    EXPECT_EQ(mode.Colour.end.r, 191) << "hardcore in dark red";
    EXPECT_EQ(mode.Colour.end.b, 0);
    EXPECT_TRUE(text(1, 3, u"00:00:25")) << "30 s less the 5 played";
    EXPECT_TRUE(text(2, 2, u"00:00:45"));
    const float secondRowY = ObjectAs<Game::TextInfo>(tip.rows.At(2).At(2))->Y.end;

    Level().elapsed = 31.0f;
    Step();
    // The passed row is hidden, not removed, so the second star's row keeps index 2. Its time is
    // now 50 - 31 = 19 s.
    EXPECT_FALSE(ObjectAs<Game::TextInfo>(tip.rows.At(1).At(3))->Visible);
    EXPECT_TRUE(text(2, 2, u"00:00:19"));
    EXPECT_LT(ObjectAs<Game::TextInfo>(tip.rows.At(2).At(2))->Y.end, secondRowY)
        << "the second row moves up into the first's place";

    MoveTo(100, 100);
    // The pop-up may take up to a second to go after the pointer has left the bar.
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return !bar.modeTip; }));
}

TEST_F(TimePanelTest, ALimitOfZeroIsLoggedAndCountsAsUsedUp)
{
    LoadIn(Game::Player::Normal, 0.0f);
    Game::TimePanel& bar = Bar();
    // Logged during the load, before any step is made.
    EXPECT_NE(Log().find("has the time limit 0; taken as used up"), std::string::npos);
    Step();
    // The clock is at 0, ahead of the star times 40 and 70, so by those alone it would be 3: the
    // zero limit overrides them.
    EXPECT_EQ(bar.GetStars(), 1);
    EXPECT_FALSE(Marker(0).shown);
    EXPECT_FALSE(Marker(1).shown);
    EXPECT_TRUE(DrawFrame().width > 0) << "drawn without dividing by zero";
}

} // namespace
} // namespace hudtest
