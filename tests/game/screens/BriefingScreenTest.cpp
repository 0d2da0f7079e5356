// The briefing before a level: its two pages on the demo content, the header
// and goal list a level row makes, the loading bar's five seconds and the
// click or key that starts the level.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "gui/Label.h"
#include "hud/GoalTextTable.h"
#include "screens/BriefingPageFit.h"
#include "screens/BriefingScreen.h"
#include "screens/Map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Game::BriefingScreen;
using Game::Label;
using Game::ObjectAs;

// Opens briefing screens by level number and checks what they lay out and how they lead into the
// level. Where a test needs other numbers or goals it edits the level's row first, because the
// page shows what the row holds when it is opened. The labels are then read back from the screen's
// object list, where their order gives their meaning: header, subtitle, description, the goals
// heading, then one label for each listed goal. Further tests feed time, clicks and keys to the
// loading bar and sample pixels of the drawn page, and the fit rule is tested alone on made-up
// rectangles.
std::string Narrow(const WString& text)
{
    std::string out;
    for (int32_t i = 0; i < text.Length(); ++i) {
        // Keeps the low byte only, which is enough for the plain English text compared here. The
        // briefing text expected from the string table goes through the same conversion.
        out += static_cast<char>(text[i]);
    }
    return out;
}

// Lets a test change a level's row, open its briefing and read the page back as labels or plain
// strings, in that order.
class BriefingScreenTest : public leveltest::LevelFixture {
protected:
    static BriefingScreen& Open(int32_t level)
    {
        // A plain level number opens the briefing; the level itself has a code 100 higher, such as
        // 102 for level 2.
        gGame->SetScreen(level);
        return *ObjectAs<BriefingScreen>(gGame->currentScreen);
    }
    // The page's labels in the order they were added.
    static std::vector<Label*> Labels(const BriefingScreen& screen)
    {
        std::vector<Label*> labels;
        for (const Handle& object : screen.objects) {
            if (auto* label = ObjectAs<Label>(object)) {
                labels.push_back(label);
            }
        }
        return labels;
    }
    static std::vector<std::string> Texts(const BriefingScreen& screen)
    {
        std::vector<std::string> texts;
        for (const Label* label : Labels(screen)) {
            texts.push_back(Narrow(label->text));
        }
        return texts;
    }
    static float CentreX(const Game::GameObject& object) { return object.x + object.w / 2; }
    // Levels count from 1 and the rows from 0, so Row(2) is index 1. It returns the row itself, so
    // a change shows on the next Open.
    static Game::LevelInfo& Row(int32_t level) { return gGame->levelsInfo.At(level - 1); }
};

TEST_F(BriefingScreenTest, ALevelWithAPictureGetsTheLargePageAndItsChainOfOffsets)
{
    const BriefingScreen& page = Open(1);
    ASSERT_TRUE(page.levelPicture);
    EXPECT_FALSE(page.logo);
    EXPECT_EQ(page.page, (FloatRect{192, 34, 640, 700}));
    // Level 1 lists wood, food, trees and the waymark; the bridge and the
    // ruins wait for other goals.
    EXPECT_EQ(Texts(page),
              (std::vector<std::string>{
                  "Tutorial - Level 1", "The river valley",
                  Narrow(gGame->stringsInfo.GetString(String("briefing level 1"))), "Goals",
                  "Gather wood (25)", "Gather food (20)", "Cut trees (3)", "Read a waymark"}));
    const std::vector<Label*> labels = Labels(page);
    const Label& header = *labels[0];
    const Label& subtitle = *labels[1];
    const Label& description = *labels[2];
    const Label& goals = *labels[3];
    EXPECT_EQ(header.y, 64.0f);
    EXPECT_EQ(subtitle.y, 34 + header.h + 40);
    // Worked downwards from the page's top: if the header is 30 high, the subtitle is at 34 + 30 +
    // 40 = 104; if that is 20 high, the picture starts at 144.
    const float pictureTop = subtitle.y + subtitle.h + 20;
    EXPECT_EQ(page.levelPicturePosition.y, pictureTop);
    EXPECT_EQ(page.backImagePosition.y, pictureTop - 20);
    EXPECT_EQ(description.y, pictureTop + page.levelPicture->GetHeight() + 10);
    EXPECT_EQ(description.layer, 620);
    EXPECT_LE(description.w, page.levelPicture->GetWidth()) << "wrapped to the picture";
    EXPECT_GT(description.h, header.h) << "more than one line";
    const float separatorTop = page.backImagePosition.y + page.backImage->GetHeight() + 5;
    EXPECT_EQ(page.separatorPosition.y, separatorTop);
    EXPECT_EQ(goals.y, separatorTop);
    EXPECT_EQ(labels[4]->y, separatorTop + goals.h + 10);
    for (const Label* centred : {&header, &subtitle, &description, &goals}) {
        EXPECT_FLOAT_EQ(CentreX(*centred), 512.0f);
    }
    const auto* bar = ObjectAs<Game::ProgressBar>(page.objects.At(page.objects.Count() - 1));
    ASSERT_EQ(bar, page.loadingBar.Get()) << "the bar comes last";
    EXPECT_EQ(bar->y, 34 + 700 - bar->h - 10);
    EXPECT_TRUE(bar->showText && bar->waitForKey);
}

TEST_F(BriefingScreenTest, ALevelWithoutAPictureGetsTheSmallPageWithTheLogo)
{
    const BriefingScreen& page = Open(2);
    EXPECT_FALSE(page.levelPicture);
    ASSERT_TRUE(page.logo);
    EXPECT_EQ(page.logoPosition, (FloatPoint{15, 0}));
    EXPECT_EQ(page.page, (FloatRect{192, 175, 640, 550}));
    const std::vector<Label*> labels = Labels(page);
    EXPECT_EQ(labels[0]->y, 280.0f);
    EXPECT_EQ(labels[1]->y, 175 + labels[0]->h + 115);
    EXPECT_EQ(page.backImagePosition.y, 260.0f);
    EXPECT_EQ(labels[2]->y, labels[1]->y + labels[1]->h + 20) << "no picture between";
    EXPECT_LE(labels[2]->w, 480.0f);
    EXPECT_EQ(page.separatorPosition.y, 260 + page.backImage->GetHeight() + 5);
}

TEST_F(BriefingScreenTest, TheHeaderFollowsTheChapterAndLevelNumbers)
{
    struct Case {
        int32_t chapter;
        int32_t level;
        const char* header;
    };
    // 999 makes a bonus level whatever the chapter is, so it has to take precedence over chapter
    // 0, which otherwise makes a tutorial; the last case has both.
    for (const Case& c : {Case{0, 3, "Tutorial - Level 3"}, Case{2, 5, "Chapter 2 - Level 5"},
                          Case{3, 999, "Bonus level"}, Case{0, 999, "Bonus level"}}) {
        // The numbers shown come from the row, not from the level that is opened: level 2 appears
        // here as level 3, as level 5 or as a bonus level.
        Row(2).ChapterNumeration = c.chapter;
        Row(2).LevelNumeration = c.level;
        EXPECT_EQ(Texts(Open(2)).front(), c.header);
    }
}

TEST_F(BriefingScreenTest, GoalsOfAmountOneOrMoreWithoutAGroupShareOneLeftEdge)
{
    Game::LevelInfo& row = Row(2);
    // Every goal is cleared, prerequisites too, so that the page lists only what the test sets
    // afterwards.
    for (int32_t kind = 0; kind < GoalTextTable::Count(); ++kind) {
        row.Goals.At(kind).Amount = 0;
        row.Goals.At(kind).Prerequisites.Clear();
    }
    const BriefingScreen& none = Open(2);
    EXPECT_EQ(Texts(none).back(), "Goals");
    EXPECT_EQ(none.goalTokenPositions.Count(), 0);

    // Three goals get an amount, but the stone needs goal 0 first and must be left out, which
    // makes 4 + 2 labels.
    row.Goals.At(0).Amount = 1;  // wood
    row.Goals.At(3).Amount = 12; // food
    row.Goals.At(1).Amount = 5;  // stone, waiting for the wood
    row.Goals.At(1).Prerequisites.Add(0);
    const BriefingScreen& page = Open(2);
    const std::vector<Label*> labels = Labels(page);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(Narrow(labels[4]->text), "Gather wood");
    EXPECT_EQ(Narrow(labels[5]->text), "Gather food (12)");
    ASSERT_EQ(page.goalTokenPositions.Count(), 2);
    const float token = page.goalToken->GetWidth();
    const float longest = std::trunc(std::max(labels[4]->w, labels[5]->w));
    // Token, gap of 4 and longest text are centred together: with a token of 20 and a text of 196
    // the block is 220 wide and starts at 192 + 420 / 2 = 402, with the texts at 426.
    const float tokenX = 192 + (640 - (longest + 4 + token)) / 2;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(page.goalTokenPositions.At(i).x, tokenX);
        EXPECT_EQ(labels[4 + i]->x, tokenX + token + 4);
    }
    EXPECT_EQ(labels[5]->y, labels[4]->y + labels[4]->h + 5);
}

// The page as the small page lays it out: the parchment from 260 to 480,
// goals from 517, the loading bar at 679.
TEST(BriefingPageFitTest, TheDescriptionStaysOnItsParchmentAndTheGoalsAboveTheBar)
{
    struct Case {
        const char* what;
        FloatRect description;
        FloatRect goals;
        bool fits;
    };
    const FloatRect story{272, 330, 480, 140};
    const FloatRect goals{400, 517, 200, 150};
    // Several cases sit one point either side of an edge. Goals from 517 may be 162 high and end
    // on the bar at 679, but not 163. A description from 330 may be 142 high and end at 472, but
    // not 143, which keeps a border of 8 to the parchment's end at 480. The frame spans 192 to
    // 832, so 191 is too far left and 700 + 133 = 833 too far right.
    const Case cases[] = {
        {"all in place", story, goals, true},
        {"no goal listed", story, {}, true},
        {"goals ending on the bar's top", story, {400, 517, 200, 162}, true},
        {"goals under the bar", story, {400, 517, 200, 163}, false},
        {"description over the goals", {272, 330, 480, 160}, goals, false},
        {"description on the parchment's border", {272, 330, 480, 143}, goals, false},
        {"description ending inside the border", {272, 330, 480, 142}, goals, true},
        {"a description line past the parchment's side", {255, 330, 514, 100}, goals, false},
        {"a line past the frame's left", story, {191, 517, 200, 150}, false},
        {"a line past the frame's right", story, {700, 517, 133, 150}, false},
    };
    for (const Case& c : cases) {
        // Only the two rectangles of the case vary; the rest is the small page's geometry, the
        // same each time.
        Game::BriefingPageLayout layout;
        layout.page = {192, 175, 640, 550};
        layout.parchment = {252, 260, 520, 220};
        layout.description = c.description;
        layout.separatorTop = 485;
        layout.goals = c.goals;
        layout.barTop = 679;
        EXPECT_EQ(Game::BriefingPageFits(layout), c.fits) << c.what;
    }
}

// What the screen reports is where its labels and bar went; twelve goals run
// off the small page, whose fonts, spacing and size are fixed.
TEST_F(BriefingScreenTest, ItsLayoutIsWhereThePageWentAndTwelveGoalsDoNotFit)
{
    Game::LevelInfo& row = Row(2);
    for (int32_t kind = 0; kind < GoalTextTable::Count(); ++kind) {
        row.Goals.At(kind).Amount = 0;
        row.Goals.At(kind).Prerequisites.Clear();
    }
    row.Goals.At(0).Amount = 30;
    const BriefingScreen& one = Open(2);
    EXPECT_TRUE(Game::BriefingPageFits(one.Layout()));
    const Game::BriefingPageLayout& fitting = one.Layout();
    const std::vector<Label*> labels = Labels(one);
    EXPECT_EQ(fitting.page, one.page);
    EXPECT_EQ(fitting.description,
              (FloatRect{labels[2]->x, labels[2]->y, labels[2]->w, labels[2]->h}));
    EXPECT_EQ(fitting.parchment.y, one.backImagePosition.y);
    EXPECT_EQ(fitting.parchment.height, one.backImage->GetHeight());
    EXPECT_EQ(fitting.separatorTop, one.separatorPosition.y);
    EXPECT_EQ(fitting.goals.y, labels[4]->y);
    EXPECT_EQ(fitting.goals.y + fitting.goals.height, labels[4]->y + labels[4]->h);
    EXPECT_EQ(fitting.goals.x, one.goalTokenPositions.At(0).x);
    // The right edge uses the text width cut to whole points, the same cut that goes into centring
    // the block.
    EXPECT_EQ(fitting.goals.x + fitting.goals.width, labels[4]->x + std::trunc(labels[4]->w));
    EXPECT_EQ(fitting.barTop, one.loadingBar->y);

    for (int32_t kind = 1; kind < 12; ++kind) {
        row.Goals.At(kind).Amount = 1;
    }
    const BriefingScreen& twelve = Open(2);
    ASSERT_EQ(twelve.goalTokenPositions.Count(), 12);
    const Label& last = *Labels(twelve).back();
    // The labels keep their size and run past the bar; the screen reports this in the log.
    EXPECT_GT(last.y + last.h, twelve.loadingBar->y);
    EXPECT_FALSE(Game::BriefingPageFits(twelve.Layout()));
    EXPECT_NE(Log().find("The briefing of level 2 runs past its page"), std::string::npos);
}

TEST_F(BriefingScreenTest, EachChapterHasItsBackgroundAndCodesWithoutARowOpenTheMap)
{
    AddLevelRows(44);
    struct Case {
        int32_t level;
        const char* background;
    };
    // Ten levels share a backdrop, as (10 - 1) / 10 = 0 and (11 - 1) / 10 = 1. Levels 41 and 44 do
    // not go on to a fifth: they take the backdrops of chapters 1 and 4 again.
    for (const Case& c :
         {Case{1, "background"}, Case{10, "background"}, Case{11, "background2"},
          Case{40, "background4"}, Case{41, "background"}, Case{44, "background4"}}) {
        const BriefingScreen& page = Open(c.level);
        EXPECT_EQ(page.levelNumber, c.level);
        EXPECT_EQ(page.chapterBackground->sprite.Get(),
                  Resources::GetSpriteAnimation(String("data\\images\\BriefingScreen\\") +
                                                String(c.background))
                      .Get())
            << c.level;
    }
    for (int32_t code : {45, 79, 0, -5}) {
        gGame->SetScreen(code);
        EXPECT_NE(ObjectAs<Game::Map>(gGame->currentScreen), nullptr) << code;
    }
    // Leaving a briefing stops the sounds and keeps the caches.
    const auto* briefing = &Open(3);
    for (int32_t code : {103, 2000}) {
        EXPECT_FALSE(Game::KeepsSounds(briefing, code)) << code;
        EXPECT_FALSE(Game::PurgesAfterSwitch(briefing, code)) << code;
    }
}

TEST_F(BriefingScreenTest, TheBarEasesForFiveSecondsThenAClickStartsTheLevel)
{
    BriefingScreen& page = Open(2);
    const auto value = [&] { return page.loadingBar->value; };
    EXPECT_EQ(value(), 0.0f);
    page.Update(2.5f);
    EXPECT_NEAR(value(), 0.5f, 1e-6f);
    // Negative time winds the bar back, which also lets the steps below count from 0.
    page.Update(-2.5f);
    EXPECT_EQ(value(), 0.0f) << "exactly 0 at the start";

    // 288 steps are 4.896 seconds: not yet.
    Step(288);
    EXPECT_LT(value(), 1.0f);
    Click(500, 400);
    Step();
    // The click before the bar is full has no effect: -1 means that no fade to another screen has
    // begun.
    EXPECT_EQ(gGame->fade, -1.0f);
    // One step went with the click, so this makes 295 steps or 5.015 seconds; 294 would be 4.998.
    Step(6);
    EXPECT_EQ(value(), 1.0f) << "exactly 1 at the end";
    Click(500, 400);
    Step();
    // The switch is only pending here, so the test steps on until level 2 has become the current
    // level.
    EXPECT_EQ(gGame->pendingScreen, 102);
    ASSERT_TRUE(StepUntil(60, [] {
        const auto* level = ObjectAs<Game::Level>(gGame->currentLevel);
        return level != nullptr && level->levelNumber == 2;
    }));
}

TEST_F(BriefingScreenTest, AnyKeyOnAFullBarStartsTheLevel)
{
    BriefingScreen& page = Open(2);
    // 4.9 seconds leave the bar just short of full, so the first key must do nothing.
    page.Update(4.9f);
    gGame->OnKeyDown('A', 0);
    EXPECT_EQ(gGame->fade, -1.0f);
    page.Update(0.1f);
    gGame->OnKeyDown(27, 0);
    EXPECT_EQ(gGame->pendingScreen, 102);
    // The key acts at once, without a step: the fade stands at its start, 0, instead of the idle
    // -1.
    EXPECT_EQ(gGame->fade, 0.0f);
}

TEST_F(BriefingScreenTest, ThePageStandsOnTheChapterBackground)
{
    Open(1);
    Step();
    const platform::PixelImage small = Screenshot();
    // The planning table above the page, the parchment behind the picture.
    const leveltest::Rgb table = leveltest::Pixel(small, 100, 20);
    EXPECT_GT(table.r, table.b + 40);
    const leveltest::Rgb parchment = leveltest::Pixel(small, 215, 200);
    EXPECT_GT(parchment.r, 200);
    EXPECT_GT(parchment.r, parchment.b);
}

// A chapter's levels differ in season and time of day, so no backdrop shows a
// sky (day, dusk or night) round the page, and each chapter has its own.
TEST_F(BriefingScreenTest, EachChapterHasItsOwnBackdropWithoutASky)
{
    AddLevelRows(44);
    // The table above the page and the map at its lower left, chapter 1 first.
    std::vector<std::pair<leveltest::Rgb, leveltest::Rgb>> seen;
    // The first level of each chapter of ten stands for its chapter.
    for (int32_t level : {1, 11, 21, 31}) {
        Open(level);
        Step();
        const platform::PixelImage frame = Screenshot();
        // A sample every 8 points over the whole width, 128 in all, near the top edge, where a
        // blue sky would have more blue than red.
        for (int x = 0; x < 1024; x += 8) {
            const leveltest::Rgb top = leveltest::Pixel(frame, x, 12);
            EXPECT_LT(top.b, top.r) << "level " << level << " at " << x;
        }
        seen.emplace_back(leveltest::Pixel(frame, 100, 20), leveltest::Pixel(frame, 20, 740));
    }
    for (size_t a = 0; a < seen.size(); ++a) {
        // Starting at a + 1 compares each pair once, 6 pairs for the 4 chapters.
        for (size_t b = a + 1; b < seen.size(); ++b) {
            // Two backdrops count as alike only when both samples are near each other within 24,
            // so sharing one of the two colours is allowed.
            EXPECT_FALSE(leveltest::Near(seen[a].first, seen[b].first, 24) &&
                         leveltest::Near(seen[a].second, seen[b].second, 24))
                << "chapters " << a + 1 << " and " << b + 1 << " look alike";
        }
    }
}

} // namespace
