// The end of a level: the result windows (their drop, counters, record,
// buttons and hold on the level), the caption, the fireworks and the
// sequence that brings them, on the demo's first level.
#include "../support/LevelFixture.h"

#include "engine/sound/EngineSound.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/ShadowMap.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundManager.h"
#include "gamedata/LevelStats.h"
#include "gamedata/Player.h"
#include "gamedata/PlayersFile.h"
#include "gui/GUI.h"
#include "hud/ExpirienceManager.h"
#include "hud/Firework.h"
#include "hud/GoalsPanel.h"
#include "hud/LevelCompletedDialog.h"
#include "hud/LevelCompletedLabel.h"
#include "hud/LevelCompletedManager.h"
#include "hud/LevelFailedDialog.h"
#include "hud/TimePanel.h"
#include "obstacles/DynamicObstaclesManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace {

using Game::ObjectAs;
using leveltest::LevelFixture;
using leveltest::Near;
using leveltest::Pixel;
using leveltest::Rgb;

// Counts the plays of a named sound that start between two looks.
class SoundStarts {
public:
    // Sounds playing already do not count.
    explicit SoundStarts(std::string soundName) : name(std::move(soundName)) { seen = Live(); }

    // Compares the instances playing now with those of the last look and counts the new ones. A
    // play that starts and ends between two looks is missed, so callers look after each update.
    void Look()
    {
        std::set<const SoundInstance*> now = Live();
        for (const SoundInstance* instance : now) {
            starts += seen.count(instance) == 0 ? 1 : 0;
        }
        // Replaced, not merged: an instance that has stopped is forgotten and counts again if it
        // is found playing later.
        seen = std::move(now);
    }
    bool Playing() const { return !Live().empty(); }

    int starts = 0;

private:
    // Finds the playing instances whose file name, without folder and extension, equals the wanted
    // name.
    std::set<const SoundInstance*> Live() const
    {
        std::set<const SoundInstance*> found;
        for (const EngineRef<SoundInstance>& instance : SoundManager::Instance->Instances()) {
            const EngineSound* sound = instance->sound;
            if (sound == nullptr || !instance->IsPlaying()) {
                continue;
            }
            std::string path = sound->name.c_str();
            // With no separator in the path, find_last_of gives npos, and npos + 1 wraps to 0, so
            // the whole string is kept.
            path = path.substr(path.find_last_of("\\/") + 1);
            // Cuts at the first dot: "points_count.ogg" is compared as "points_count", and a name
            // without a dot is compared whole.
            if (path.substr(0, path.find('.')) == name) {
                found.insert(instance.Get());
            }
        }
        return found;
    }

    std::string name;
    // The pointers are only compared, never followed, so it does no harm that an instance may be
    // gone by the next look.
    std::set<const SoundInstance*> seen;
};

class LevelEndTest : public LevelFixture {
protected:
    // A current player in the mode, as the profile menu makes one.
    static Game::Player& MakePlayer(int32_t mode)
    {
        // The player goes into the list of profiles as well as becoming current, and those handles
        // keep the returned reference valid.
        HandleOf<Game::Player> player = Game::NewPlayer();
        player->Name = WString(u"Tester");
        player->SelectedMode = mode;
        gGame->players.Add(player);
        gGame->currentPlayer = player;
        return *player;
    }
    // Reaches the panel through the level's interface without checks, so a level has to be loaded.
    static Game::TimePanel& TimeBar()
    {
        return *ObjectAs<Game::GUI>(Level().hud)->goalsPanel->timePanel;
    }
    static Game::ExpirienceManager& Experience()
    {
        return *ObjectAs<Game::ExpirienceManager>(gGame->experience);
    }
    // Updates of the window itself until its drop ends; the updates taken.
    template <class Window> static int UpdateUntilLanded(Window& window, int most)
    {
        for (int i = 1; i <= most; ++i) {
            window.Update(kDt);
            // The kind goes up with each impact, and the fourth ends the drop. If that does not
            // happen within the given number of updates, the result is -1, which callers catch by
            // asking for more than 0.
            if (window.drop.kind >= 4) {
                return i;
            }
        }
        return -1;
    }
    // Clears what an earlier button or key asked for, so that the next check sees only its own
    // request.
    static void ForgetScreenRequest()
    {
        gGame->pendingScreen = Game::Game::kNoScreen;
        gGame->fade = -1.0f;
    }
};

TEST_F(LevelEndTest, TheWindowsDropBounceThriceAndRestWhereTheLastImpactLeftThem)
{
    MakePlayer(Game::Player::Normal);
    LoadLevel(1);
    HandleOf<Game::LevelCompletedDialog> won = New<Game::LevelCompletedDialog>();
    // The window starts 1000 points above its line at 134, that is at -866, well off the screen.
    EXPECT_EQ(won->drop.y, 134.0f - 1000.0f);
    EXPECT_EQ(won->lightAlpha, 0.0f);
    float firstPeak = 1e9f;
    int impacts = 0;
    int steps = 0;
    // A drop takes about 100 updates; the limit of 200 only keeps a drop that never ends from
    // hanging the test.
    while (won->drop.kind < 4 && steps < 200) {
        won->Update(kDt);
        ++steps;
        // The age of the current flight goes back to 0 at an impact, so an update that ends with
        // age 0 is one impact.
        impacts += won->drop.age == 0.0f ? 1 : 0;
        // Kind 1 lasts from the first impact to the second. As y grows downwards, the smallest y
        // in it is the top of the first bounce.
        if (won->drop.kind == 1) {
            firstPeak = std::min(firstPeak, won->y);
        }
        ASSERT_FALSE(won->countingStarted && won->drop.kind < 4);
    }
    // The landing itself and the ends of the three bounces.
    EXPECT_EQ(impacts, 4);
    // 1000 points fall in 0.82 s, the bounces from 750, 375 and 187.5 take 0.875 s.
    EXPECT_NEAR(steps * kDt, 1.69f, 0.05f);
    // A bounce rises by v x v / (2g). With v = 750 and g = 3000 that is 562500 / 6000 = 93.75, so
    // the peak is near y 40. The tolerance is there because the flight is sampled once an update.
    EXPECT_NEAR(firstPeak, 134.0f - 750.0f * 750.0f / 6000.0f, 3.0f);
    const float rest = won->y;
    EXPECT_GE(rest, 134.0f);
    // At 187.5 points a second an update moves the window about 3.2 points, so the last impact is
    // noticed only a few points below the line.
    EXPECT_LT(rest, 134.0f + 8.0f) << "the last impact comes at under 200 points a second";
    EXPECT_EQ(rest, std::trunc(won->drop.y)) << "not snapped to the line";
    EXPECT_TRUE(won->countingStarted);
    EXPECT_TRUE(TimeBar().counting);
    for (int i = 0; i < 3; ++i) {
        const Game::LevelCompletedStarSlot& slot = *won->starSlots.At(i);
        EXPECT_EQ(slot.y, std::trunc(rest + 85.0f));
        // Three slots with two gaps of 20 take 3w + 40 and are centred in a width of 555. They are
        // placed from the window's actual rest, not from the line at 134.
        EXPECT_EQ(slot.x, std::trunc(won->x + (555.0f - (3 * slot.w + 40.0f)) * 0.5f +
                                     static_cast<float>(i) * (slot.w + 20.0f)));
    }
    // Half a second more, to show that nothing pulls the window to the line after it has landed.
    for (int i = 0; i < 30; ++i) {
        won->Update(kDt);
    }
    EXPECT_EQ(won->y, rest);

    HandleOf<Game::LevelFailedDialog> lost = New<Game::LevelFailedDialog>();
    // The same drop to a lower line: 264 - 1000 = -736.
    EXPECT_EQ(lost->drop.y, 264.0f - 1000.0f);
    EXPECT_GT(UpdateUntilLanded(*lost, 200), 0);
    EXPECT_TRUE(lost->landed);
    EXPECT_GE(lost->y, 264.0f);
    EXPECT_LT(lost->y, 264.0f + 8.0f);
}

TEST_F(LevelEndTest, CountersStepAtLeastOnePointAndEndWithOneStarSound)
{
    MakePlayer(Game::Player::Normal);
    Game::Level& level = LoadLevel(1);
    // The window rates the level when it is built, so the star times, the clock and the totals
    // must be set before. 50 seconds is past the 10 for three stars but within the 100 for two.
    TimeBar().starTime1 = 10.0f;
    TimeBar().starTime2 = 100.0f;
    level.elapsed = 50.0f;
    Experience().runningTotal = 1000;
    Experience().levelTotal = 0;
    HandleOf<Game::LevelCompletedDialog> window = New<Game::LevelCompletedDialog>();
    ASSERT_EQ(window->stars, 2);
    EXPECT_EQ(Experience().levelTotal, 65) << "completed 50 and good 15";
    // The shown total starts from the sum before this level, so the 65 points are still to be
    // counted in.
    EXPECT_EQ(window->shownTotalPoints, 1000);
    ASSERT_GT(UpdateUntilLanded(*window, 200), 0);

    // Made after the landing but before the first counted point. A loop that was already playing
    // would not be counted as a start.
    SoundStarts counting("points_count");
    SoundStarts star("game_star_2");
    int steps = 0;
    bool countedWithSound = true;
    while (window->shownLevelPoints < 65 && steps < 200) {
        window->Update(kDt);
        ++steps;
        counting.Look();
        star.Look();
        // The loop has to be heard at each step while points are still missing; the step that
        // reaches 65 is let off, because the sound may stop in it.
        countedWithSound =
            countedWithSound && (window->shownLevelPoints == 65 || counting.Playing());
    }
    EXPECT_EQ(steps, 65) << "one point a step: 65 x 0.017 x 0.5 truncates to 0";
    EXPECT_EQ(window->shownTotalPoints, 1065) << "both finish together";
    EXPECT_EQ(WStringToString(window->levelPointsLabel->text), String("65"));
    // The number is aligned to the right: its end stays at 462, 30 points in from the end of a
    // field that starts at 62 and is 430 wide.
    EXPECT_EQ(window->levelPointsLabel->x + window->levelPointsLabel->w, 62.0f + 430.0f - 30.0f);
    EXPECT_TRUE(countedWithSound);
    EXPECT_EQ(counting.starts, 1) << "one loop";
    // Some updates more, so that the loop has time to stop and a second star sound would be
    // noticed.
    for (int i = 0; i < 20; ++i) {
        window->Update(kDt);
        counting.Look();
        star.Look();
    }
    EXPECT_FALSE(counting.Playing());
    EXPECT_EQ(star.starts, 1);
    EXPECT_EQ(window->lightAlpha, 1.0f);

    // Nothing earned: nothing counts and nothing sounds.
    Experience().points.Clear();
    // With the points and the level total cleared, the new window has nothing to count; its total
    // starts and stays at the 1065 the first window ended with.
    Experience().levelTotal = 0;
    HandleOf<Game::LevelCompletedDialog> empty = New<Game::LevelCompletedDialog>();
    SoundStarts anyCounting("points_count");
    SoundStarts anyStar("game_star_2");
    // 200 updates are 3.4 s, twice the length of the drop, so the time after the landing is
    // covered too.
    for (int i = 0; i < 200; ++i) {
        empty->Update(kDt);
        anyCounting.Look();
        anyStar.Look();
    }
    EXPECT_TRUE(empty->countingStarted);
    EXPECT_EQ(empty->shownLevelPoints, 0);
    EXPECT_EQ(empty->shownTotalPoints, 1065);
    EXPECT_EQ(anyCounting.starts + anyStar.starts, 0);
}

TEST_F(LevelEndTest, NextRestartAndEnterLeaveTheLevelByScreenRequests)
{
    Game::Player& player = MakePlayer(Game::Player::Hardcore);
    Game::Level& level = LoadLevel(1);
    HandleOf<Game::LevelCompletedDialog> won = New<Game::LevelCompletedDialog>();
    HandleOf<Game::LevelFailedDialog> lost = New<Game::LevelFailedDialog>();
    struct Case {
        int32_t level;
        int32_t screen;
        int comicFlag; // -1: none
    };
    // Levels 10, 20, 30 and 40 lead to a comic screen and unlock its flag: level 20 asks for 3003
    // and sets flag 2. Level 21 is an ordinary one, going to 2000 with no flag.
    for (const Case& c : {Case{10, 3002, 1}, Case{20, 3003, 2}, Case{21, 2000, -1},
                          Case{30, 3004, 3}, Case{40, 3005, 4}}) {
        // Cleared for each case, since a flag from the case before would otherwise look like an
        // extra unlock.
        player.GetCurrentStats()->ComicsUnlocked.fill(false);
        level.levelNumber = c.level;
        ForgetScreenRequest();
        won->OnNext(Handle());
        EXPECT_EQ(gGame->pendingScreen, c.screen) << c.level;
        for (int flag = 0; flag < 6; ++flag) {
            // Goes through six flags rather than the expected one alone, so a wrong unlock is
            // caught as well.
            EXPECT_EQ(player.GetCurrentStats()->ComicsUnlocked.at(flag), flag == c.comicFlag)
                << c.level << " flag " << flag;
        }
        ForgetScreenRequest();
        won->OnRestart(Handle());
        // A level's own screen is 100 plus its number, so restarting level 10 asks for 110.
        EXPECT_EQ(gGame->pendingScreen, 100 + c.level);
    }
    Array<Handle> saved;
    Game::LoadPlayersFile(saved);
    // Read back from the file, not from memory. The flags were cleared for each case, so flag 4 is
    // what the last case, level 40, left. Stats 2 are those of the hardcore mode set above.
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_TRUE(ObjectAs<Game::Player>(saved.At(0))->Stats.At(2)->ComicsUnlocked.at(4))
        << "Next saves the profiles";

    level.levelNumber = 7;
    struct Key {
        Game::Dialog* window;
        int32_t key;
        int32_t screen;
    };
    // 13 is Enter, 32 the space bar and 27 Escape. On level 7 Enter goes on to 2000 from the won
    // window and restarts with 107 from the lost one; the other two keys ask for nothing.
    for (const Key& k :
         {Key{won.Get(), 13, 2000}, Key{lost.Get(), 13, 107},
          Key{won.Get(), 32, Game::Game::kNoScreen}, Key{lost.Get(), 27, Game::Game::kNoScreen}}) {
        ForgetScreenRequest();
        k.window->OnKeyDown(k.key, 0);
        EXPECT_EQ(gGame->pendingScreen, k.screen) << k.key;
    }
    ForgetScreenRequest();
    lost->OnMenu(Handle());
    EXPECT_EQ(gGame->pendingScreen, 2000);
    ForgetScreenRequest();
}

TEST_F(LevelEndTest, ShownWindowsHoldTheLevelAndTheFailedSequenceOpensItsWindowAtOnce)
{
    Game::Player& player = MakePlayer(Game::Player::Relax);
    Game::Level& level = LoadLevel(1);
    // A time long enough to cost stars in a mode with a clock. It does not affect the rating here,
    // but is still stored in the record.
    level.elapsed = 5000.0f;
    const int32_t before = Experience().levelTotal;
    HandleOf<Game::LevelCompletedDialog> relaxed = New<Game::LevelCompletedDialog>();
    EXPECT_EQ(relaxed->stars, 3) << "relax mode has no clock";
    EXPECT_EQ(Experience().levelTotal, before + 80) << "completed and brilliant";
    EXPECT_EQ(player.GetLevelStats(1)->Rating, 3);
    EXPECT_EQ(player.GetLevelStats(1)->Time, 5000.0f);
    level.dynamicObstacles = New<Game::DynamicObstaclesManager>();
    auto* obstacles = ObjectAs<Game::DynamicObstaclesManager>(level.dynamicObstacles);
    // The array owns both windows, so the failed dialog, which has no other handle, lives through
    // the loop.
    const Handle windows[] = {relaxed, New<Game::LevelFailedDialog>()};
    for (const Handle& handle : windows) {
        auto* window = ObjectAs<Game::Dialog>(handle);
        // Switched on again for each window, because hiding a window restarts the clock but leaves
        // the obstacles off.
        obstacles->enabled = true;
        window->Show();
        EXPECT_TRUE(level.clockStopped);
        EXPECT_FALSE(obstacles->enabled);
        window->Hide();
        EXPECT_FALSE(level.clockStopped);
        EXPECT_FALSE(obstacles->enabled) << "only a shown window stops them";
    }

    // True makes it the sequence for a failed level. It goes on the current screen and runs while
    // paused, so it keeps working when its own window stops the level.
    HandleOf<Game::LevelCompletedManager> end = New<Game::LevelCompletedManager>(true);
    EXPECT_TRUE(end->runsWhilePaused);
    EXPECT_EQ(end->phase, -1);
    EXPECT_EQ(end->workersPending, 99);
    level.completedManager = end;
    Game::GameScreen::Add(gGame->currentScreen, end);
    // The fog drifts between the two frames; without it the grass is the
    // grass. Several points: a drifting firefly may light any single one.
    ObjectAs<Game::ShadowMap>(level.weatherShade)->Strength = 0.0f;
    // Three points of plain ground; two of them have to be dimmed, so one may be spoilt by a
    // passing light.
    const std::vector<std::pair<int, int>> grass{{60, 400}, {20, 380}, {20, 300}};
    std::vector<Rgb> ground;
    Step(1);
    const platform::PixelImage undimmed = Screenshot();
    for (const auto& [px, py] : grass) {
        ground.push_back(Pixel(undimmed, px, py));
    }
    // The window is there as soon as Start returns, with no step in between.
    end->Start();
    auto* lost = ObjectAs<Game::LevelFailedDialog>(end->dialog);
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->shown);
    const float elapsed = level.elapsed;
    // Five seconds are far more than the 1.7 s of the drop. In that time the level's clock stands
    // still, and no phase, caption or fireworks follow.
    Step(5 * kStepsPerSecond);
    EXPECT_EQ(level.elapsed, elapsed);
    EXPECT_EQ(end->phase, -1);
    EXPECT_TRUE(end->label.IsNull());
    EXPECT_TRUE(ObjectsOf<Game::Firework>().empty());
    EXPECT_TRUE(lost->landed);
    const platform::PixelImage frame = DrawFrame();
    int32_t halved = 0;
    for (size_t i = 0; i < grass.size(); ++i) {
        const Rgb& g = ground[i];
        const Rgb half{g.r / 2, g.g / 2, g.b / 2};
        // Half of each channel as it was before, with a tolerance of 8 for rounding and blending.
        halved += Near(Pixel(frame, grass[i].first, grass[i].second), half, 8) ? 1 : 0;
    }
    EXPECT_GE(halved, 2) << "the level behind the window is half dimmed";
    EXPECT_TRUE(Near(Pixel(frame, static_cast<int>(lost->x) + 60, static_cast<int>(lost->y) + 85),
                     Rgb{0xf8, 0xeb, 0xc8}, 16))
        << "the window's face between the separator and the buttons";
}

TEST_F(LevelEndTest, CaptionLettersWaitAboveThenDropFromSeededHeights)
{
    LoadLevel(1);
    // Works back from a letter's position to the random number behind it. A letter starts 100 +
    // 10r points above its place, so one that is 170 above gives 17 - 10 = 7. Rounding absorbs the
    // float error.
    const auto startOffsets = [](const Game::LevelCompletedLabel& caption) {
        std::vector<int> steps;
        for (int32_t i = 0; i < caption.letters.Count(); ++i) {
            const float above = caption.y + static_cast<float>(caption.text->glyphs.At(i).y) -
                                static_cast<float>(caption.text->height) - caption.letters.At(i).y;
            steps.push_back(static_cast<int>(std::lround(above / 10.0f)) - 10);
        }
        return steps;
    };
    // Taken before the caption is built, because building it draws from this state. Putting it
    // back later must give the same heights.
    const uint32_t seed = ObjectTable::Instance->randomState;
    HandleOf<Game::LevelCompletedLabel> caption = New<Game::LevelCompletedLabel>();
    ASSERT_GT(caption->letters.Count(), 5);
    EXPECT_EQ(caption->letters.Count(), caption->text->glyphs.Count());
    EXPECT_EQ(caption->layer, 520);
    EXPECT_EQ(caption->x, (1024.0f - caption->w) * 0.5f);
    const std::vector<int> offsets = startOffsets(*caption);
    // More than three different heights, so the letters do not come down as one block.
    EXPECT_EQ(std::set<int>(offsets.begin(), offsets.end()).size() > 3, true);
    for (const int r : offsets) {
        EXPECT_TRUE(r >= 0 && r <= 12) << r;
    }
    ObjectTable::Instance->randomState = seed;
    EXPECT_EQ(startOffsets(*New<Game::LevelCompletedLabel>()), offsets) << "seeded";

    // Without shown the letters must not fall, or the drop would be over before anyone sees it.
    for (int i = 0; i < 100; ++i) {
        caption->Update(kDt);
    }
    EXPECT_EQ(startOffsets(*caption), offsets) << "still while unseen";
    caption->shown = true;
    for (int i = 0; i < 15; ++i) {
        caption->Update(kDt);
    }
    // The fade gains 2 a second, so 15 updates make 15 x 2 x 0.017 = 0.51.
    EXPECT_NEAR(caption->fade, 15 * 2 * kDt, 1e-5f);
    // About three seconds, which is enough for the highest letter to fall and finish its bounces.
    for (int i = 0; i < 3 * 59; ++i) {
        caption->Update(kDt);
    }
    for (const Game::Particle& letter : caption->letters) {
        // The same sign of a finished drop as in the windows, with the same few points of
        // overshoot allowed below.
        EXPECT_EQ(letter.kind, 4);
        EXPECT_GE(letter.y, caption->y);
        EXPECT_LT(letter.y, caption->y + 8.0f);
    }

    // Switched off mid-bounce: it fades out and the letters stop once unseen.
    HandleOf<Game::LevelCompletedLabel> early = New<Game::LevelCompletedLabel>();
    early->shown = true;
    for (int i = 0; i < 20; ++i) {
        early->Update(kDt);
    }
    // After 20 updates the fade is at 0.68, so the caption is still visible and its letters are
    // still on their way.
    early->shown = false;
    const float before = early->letters.At(0).y;
    early->Update(kDt);
    EXPECT_NE(early->letters.At(0).y, before) << "moving while fading out";
    // At 0.034 an update the fade needs about 20 of these to reach 0; the rest show that it stays
    // there.
    for (int i = 0; i < 40; ++i) {
        early->Update(kDt);
    }
    EXPECT_EQ(early->fade, 0.0f);
    const float stopped = early->letters.At(0).y;
    early->Update(kDt);
    EXPECT_EQ(early->letters.At(0).y, stopped);
}

// The caption is drawn in white over whatever the level shows: its letters
// carry their own dark edge and light face, so that it reads on a blizzard's
// white as on a night.
TEST_F(LevelEndTest, TheCaptionReadsOnSnowAndOnNight)
{
    LoadLevel(1);
    HandleOf<Game::LevelCompletedLabel> caption = New<Game::LevelCompletedLabel>();
    caption->shown = true;
    // Four seconds finish both the fade and the fall, so the letters are counted opaque and in
    // place.
    for (int i = 0; i < 4 * kStepsPerSecond; ++i) {
        caption->Update(kDt);
    }
    ASSERT_EQ(caption->fade, 1.0f);
    // Draws the caption alone on a plain ground and counts the pixels of its rectangle that
    // satisfy the given test.
    const auto count = [&caption](Color ground, const std::function<bool(const Rgb&)>& seen) {
        const platform::PixelImage frame =
            DrawnAlone([&caption](Renderer* renderer) { caption->Draw(renderer); }, ground);
        int found = 0;
        for (int y = static_cast<int>(caption->y); y < static_cast<int>(caption->y + caption->h);
             ++y) {
            for (int x = static_cast<int>(caption->x);
                 x < static_cast<int>(caption->x + caption->w); ++x) {
                found += seen(Pixel(frame, x, y)) ? 1 : 0;
            }
        }
        return found;
    };
    const int area = static_cast<int>(caption->w * caption->h);
    // Dark means an average channel below 90. The ground is pure white, so dark pixels can only
    // come from the letters.
    const int darkOnSnow =
        count(Color::White, [](const Rgb& p) { return p.r + p.g + p.b < 3 * 90; });
    // The reverse on black: an average above 170 can only be a letter's face.
    const int lightOnNight =
        count(Color::Black, [](const Rgb& p) { return p.r + p.g + p.b > 3 * 170; });
    // Times 20 means that more than a twentieth of the rectangle must qualify: for an area of
    // 20000, more than 1000 pixels.
    EXPECT_GT(darkOnSnow * 20, area) << "the letters' edges on white";
    EXPECT_GT(lightOnNight * 20, area) << "the letters' faces on black";
}

TEST_F(LevelEndTest, FireworksBurstAfterTheirDelayWithOneBangAndLeaveWhenBurntOut)
{
    LoadLevel(1);
    SoundStarts bangs("firework");
    // The test's own handles keep both fireworks alive after they leave the level, so they can
    // still be asked at the end.
    HandleOf<Game::Firework> now = New<Game::Firework>(300, 200, 0.0f);
    HandleOf<Game::Firework> later = New<Game::Firework>(700, 200, 1.5f);
    EXPECT_EQ(now->layer, 700);
    EXPECT_EQ(now->particles->layer, 700);
    EXPECT_EQ(now->particles->anchor.x, 300.0f);
    EXPECT_EQ(ObjectsOf<Game::Firework>().size(), 2u) << "they put themselves on the level";
    Step();
    bangs.Look();
    EXPECT_TRUE(now->particles->playing);
    EXPECT_FALSE(later->particles->playing);
    EXPECT_EQ(bangs.starts, 1);
    // Starts at 1 for the step already made above.
    int steps = 1;
    while (!later->particles->playing && steps < 200) {
        Step();
        bangs.Look();
        ++steps;
    }
    // 1.5 s is used up by the 89th update; the burst comes in the next.
    EXPECT_EQ(steps, 90);
    EXPECT_EQ(bangs.starts, 2);
    ASSERT_TRUE(
        StepUntil(5 * kStepsPerSecond, [&] { return ObjectsOf<Game::Firework>().empty(); }));
    // The fireworks give up their particles when they burn out, so these handles no longer lead to
    // anything.
    EXPECT_FALSE(now->particles);
    EXPECT_FALSE(later->particles);
    bangs.Look();
    EXPECT_EQ(bangs.starts, 2);
}

TEST_F(LevelEndTest, TypedGoalsWordBringsCaptionFireworksAndTheCountingWindowAndSavesTheRecord)
{
    // The result is written to the current player's profile, so there must be one before the level
    // ends.
    MakePlayer(Game::Player::Normal);
    Game::Level& level = LoadLevel(1);
    level.OnTypedCode(String("trelkomb"));
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return !level.completedManager.IsNull(); }));
    auto* end = ObjectAs<Game::LevelCompletedManager>(level.completedManager);
    // Taken in the step in which the sequence appears. The saved record must hold this same time,
    // so the seconds of caption and fireworks do not count.
    const float playTime = level.elapsed;
    bool earlyFireworks = false;
    // The condition runs after each step, so it also serves to watch for fireworks while the
    // sequence is still in phase 0.
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] {
        earlyFireworks =
            earlyFireworks || (end->phase == 0 && !ObjectsOf<Game::Firework>().empty());
        return !end->label.IsNull();
    }));
    EXPECT_FALSE(earlyFireworks) << "none before the caption";
    auto* caption = ObjectAs<Game::LevelCompletedLabel>(end->label);
    EXPECT_TRUE(caption->shown);
    // Counts the steps from the caption's appearance to the window's: about two seconds, within
    // some three steps.
    int captionSteps = 0;
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] {
        ++captionSteps;
        return !end->dialog.IsNull();
    }));
    EXPECT_NEAR(captionSteps * kDt, 2.0f, 0.06f);
    EXPECT_GT(ObjectsOf<Game::Firework>().size() + 0u, 0u);
    // The caption is switched off as the window comes, so it fades out behind the drop.
    EXPECT_FALSE(caption->shown);
    auto* window = ObjectAs<Game::LevelCompletedDialog>(end->dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown);
    EXPECT_LT(window->y, 0.0f) << "dropping in from above";
    EXPECT_TRUE(level.clockStopped);

    // The record is saved as the window is built.
    Array<Handle> saved;
    // Loaded while the window is still falling, so the record does not depend on the player
    // waiting for the count or pressing a button.
    Game::LoadPlayersFile(saved);
    ASSERT_EQ(saved.Count(), 1);
    const auto* player = ObjectAs<Game::Player>(saved.At(0));
    const int32_t earned = Experience().levelTotal;
    EXPECT_GE(earned, 80) << "the goals', completed 50 and brilliant 30";
    EXPECT_EQ(player->GetLevelStats(1)->Rating, 3);
    EXPECT_EQ(player->GetLevelStats(1)->Points, earned);
    EXPECT_FLOAT_EQ(player->GetLevelStats(1)->Time, playTime);
    // The next level's record must stay untouched.
    EXPECT_EQ(player->GetLevelStats(2)->Rating, 0);
    EXPECT_EQ(player->GetCurrentStats()->Expirience, earned);

    // The window is still dropping, so neither sound has begun and both starts will be counted.
    SoundStarts counting("points_count");
    // Three stars have their own sound, unlike the two-star one in the counter test.
    SoundStarts star("game_star_3");
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond,
                          [&] {
                              counting.Look();
                              star.Look();
                              // Waits for the star as well as the number, as the star is heard
                              // only when the counting is over.
                              return window->shownLevelPoints == earned && star.starts == 1;
                          }))
        << window->shownLevelPoints << " of " << earned;
    EXPECT_EQ(counting.starts, 1);
    EXPECT_EQ(WStringToString(window->totalPointsLabel->text),
              String::FromInt(Experience().runningTotal));

    Step();
    const platform::PixelImage frame = Screenshot();
    const int left = static_cast<int>(window->x);
    const int top = static_cast<int>(window->y);
    // 215 is half of the field's width of 430, so the point is in the middle of the field that
    // begins 62 points into the window.
    EXPECT_TRUE(Near(Pixel(frame, left + 62 + 215, top + 168), Rgb{0xfb, 0xf3, 0xdc}, 16))
        << "the text field above the time row";
    const Game::LevelCompletedStarSlot& slot = *window->starSlots.At(1);
    const Rgb socket = Pixel(frame, static_cast<int>(slot.x) + 32, static_cast<int>(slot.y) + 36);
    EXPECT_TRUE(Near(socket, Rgb{0x6a, 0x46, 0x27}, 28))
        << socket.r << ',' << socket.g << ',' << socket.b;
}

} // namespace
