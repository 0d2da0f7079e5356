// The chapter map on the demo map file: point states from the profile, the
// preselection, starting a level, the pop-ups of the points, the chapters'
// lights and the decorations.
#include "../support/LevelFixture.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/EditParticlesObject.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/FloatRect.h"
#include "framework/render/FormattedText.h"
#include "gamedata/Player.h"
#include "gamedata/TextInfo.h"
#include "gui/Button.h"
#include "screens/Map.h"
#include "screens/MapAttraction.h"
#include "screens/MapChapter.h"
#include "screens/MapPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace leveltest {
namespace {

using Game::Map;
using Game::MapPoint;
using Game::ObjectAs;
using Ratings = int32_t[Map::kLevelCount];

// Drives the chapter map through the game's own screen switch and checks what it makes of a player
// profile. SetUp gives each test a fresh current player and a full level table; a test then writes
// ratings with SetRatings and opens the map with ShowMap, in that order, because the points are
// already open, won or locked when ShowMap returns. From there tests call the map's handlers
// directly, or move and click the pointer and step the game, and read the result from the map's
// objects, from the screen request in gGame or from drawn pixels.
class MapTest : public LevelFixture {
protected:
    // The base set-up has to come first, since everything after it works on gGame. The player is
    // added to the list and also made current, and the table is filled last, on top of the demo
    // rows.
    void SetUp() override
    {
        LevelFixture::SetUp();
        player = Game::NewPlayer();
        player->Name = WString(u"Tester");
        player->SelectedMode = Game::Player::Normal;
        gGame->players.Add(player);
        gGame->currentPlayer = player;
        AddCampaignRows();
    }

    // The map speaks of 44 levels, the demo table of a few: the rest get rows
    // numbered as the chapters number them, the bonus levels 999.
    static void AddCampaignRows()
    {
        // Starts just past the rows already there, so the demo levels keep their own names and
        // numbers. With six rows it adds 7 to 44; with a full table the loop does nothing.
        for (int32_t level = gGame->levelsInfo.Count() + 1; level <= Map::kLevelCount; ++level) {
            Game::LevelInfo row;
            row.InitDefaults();
            const bool bonus = level > Map::kRegularLevels;
            // Regular levels go ten to a chapter: level 10 gives 9 / 10 + 1 = 1, level 11 gives 10
            // / 10 + 1 = 2. Bonus levels take the chapter they belong to, so 41 becomes 1 and 44
            // becomes 4.
            row.ChapterNumeration = bonus ? level - Map::kRegularLevels : (level - 1) / 10 + 1;
            // Numbering restarts in each chapter: level 20 gives 19 % 10 + 1 = 10 and level 21
            // gives 1.
            row.LevelNumeration = bonus ? 999 : (level - 1) % 10 + 1;
            gGame->levelsInfo.Add(row);
        }
    }

    // Levels 1 to `open` open (their ratings given first, the rest 0), every
    // later one locked; then the listed (level, rating) pairs.
    void SetRatings(int32_t open, std::initializer_list<std::pair<int32_t, int32_t>> extra = {},
                    std::initializer_list<int32_t> won = {})
    {
        // Every level is written, so a second call in the same test leaves nothing of the first. A
        // rating of -1 means locked, 0 open but not won, and 1 to 3 the stars of a won level.
        for (int32_t level = 1; level <= Map::kLevelCount; ++level) {
            player->GetLevelStats(level)->Rating = level <= open ? 0 : -1;
        }
        // The won list counts up from level 1: {3, 2, 1} rates levels 1, 2 and 3. It must not be
        // longer than the number of levels.
        int32_t level = 1;
        for (int32_t rating : won) {
            player->GetLevelStats(level++)->Rating = rating;
        }
        // Applied last so that a pair overrides both steps before it. With 11 levels open, {41, 0}
        // opens bonus level 41, which the first loop had locked.
        for (const auto& [number, rating] : extra) {
            player->GetLevelStats(number)->Rating = rating;
        }
    }

    // The map as the screen switch makes it, the current screen.
    Map& ShowMap()
    {
        // The switch happens at once, without the pending request and fade that a click leads to.
        // Use the returned reference only while this map is the current screen; a test that calls
        // ShowMap again must take the new one and look its points up afresh.
        gGame->SetScreen(Game::ScreenCode::ChapterMap);
        return *ObjectAs<Map>(gGame->currentScreen);
    }

    // Levels count from 1 and the points list from 0, hence the shift. Code that indexes
    // map.points directly must do the same: At(40) is level 41.
    static MapPoint& Point(Map& map, int32_t level)
    {
        return *ObjectAs<MapPoint>(map.points.At(level - 1));
    }

    static FloatPoint Centre(const Game::GameObject& object)
    {
        return {object.x + object.w / 2.0f, object.y + object.h / 2.0f};
    }

    // Moving the pointer alone shows nothing; the map has to be stepped to notice it. After the
    // default two frames a pop-up exists and has begun to fade in.
    void HoverOver(const Game::GameObject& object, int frames = 2)
    {
        const FloatPoint at = Centre(object);
        MoveTo(static_cast<int>(at.x), static_cast<int>(at.y));
        Step(frames);
    }

    // Lets a requested screen go, as if nothing had been asked.
    static void DropRequest()
    {
        // Both fields go back together: a request sets the code and starts the fade at 0, so
        // clearing the code alone would leave a fade running into the next part of the test.
        gGame->pendingScreen = Game::Game::kNoScreen;
        gGame->fade = -1.0f;
    }

    HandleOf<Game::Player> player;
};

TEST_F(MapTest, PreselectionFollowsTheNewestOpenLevelAndTheOpenBonusLevels)
{
    // The expected level depends on where the open levels end. With 11 open the player has just
    // finished chapter 1, so bonus level 41 wins if its rating is 0; locked (-1) or already won
    // (2) it gives way to level 11. With 12 open the player has moved on and 41 is passed over.
    struct Case {
        const char* what;
        int32_t open;
        std::initializer_list<std::pair<int32_t, int32_t>> extra;
        int32_t expected;
    };
    const Case cases[] = {
        {"a new profile", 1, {}, 1},
        {"level 12 locked, bonus 41 open", 11, {{41, 0}}, 41},
        {"bonus 41 locked", 11, {{41, -1}}, 11},
        {"bonus 41 won", 11, {{41, 2}}, 11},
        {"level 22 locked, bonus 42 open", 21, {{42, 0}}, 42},
        {"level 32 locked, bonus 43 open", 31, {{43, 0}}, 43},
        {"bonus 41 open but level 12 is the newest", 12, {{41, 0}}, 12},
        {"all 40 open, bonus 44 open", 40, {{41, 3}, {44, 0}}, 44},
        {"all 40 open, bonus 44 locked", 40, {{44, -1}}, 40},
        {"all 40 open, bonus 44 won", 40, {{44, 1}}, 40},
        {"level 1 locked", 0, {}, 1},
    };
    for (const Case& c : cases) {
        SetRatings(c.open, c.extra);
        // The rule is a static function of the ratings alone, so no map is opened here. The array
        // is indexed from 0, level 1 at place 0.
        Ratings ratings;
        for (int32_t level = 1; level <= Map::kLevelCount; ++level) {
            ratings[level - 1] = player->GetLevelStats(level)->Rating;
        }
        EXPECT_EQ(Map::PreselectedLevel(ratings), c.expected) << c.what;
    }
}

TEST_F(MapTest, LevelsPastTheTableStayLockedAndOffTheMap)
{
    // Takes back the rows SetUp added, from the end, so that the table stops at level 6.
    while (gGame->levelsInfo.Count() > 6) {
        gGame->levelsInfo.RemoveAt(gGame->levelsInfo.Count() - 1);
    }
    // Winning the last level opened the next one in the profile.
    SetRatings(7, {}, {3, 3, 3, 3, 3, 2});
    Map& map = ShowMap();
    Step();
    // Level 7 has rating 0 and is open in the profile, but it has no row, so the choice falls back
    // to 6, the last level the table knows.
    EXPECT_EQ(map.selectedLevel, 6);
    // Three different cases: 7 is open in the profile, 12 is a locked regular level and 41 a bonus
    // level. Without a row all three are treated alike.
    for (int32_t level : {7, 12, 41}) {
        const MapPoint& point = Point(map, level);
        EXPECT_FALSE(point.open) << level;
        // The point still exists in map.points, which keeps the level-to-index rule valid, but it
        // is not among the screen's objects.
        EXPECT_EQ(map.objects.IndexOf(map.points.At(level - 1)), -1) << level;
    }
    // The pointer over where point 7 would be finds nothing to show.
    HoverOver(Point(map, 7));
    EXPECT_FALSE(Point(map, 7).lockNotice);
}

TEST_F(MapTest, ANewProfileShowsLevelOneOpenSelectedAndItsChapterLit)
{
    SetRatings(1);
    Map& map = ShowMap();
    EXPECT_EQ(map.selectedLevel, 1);
    EXPECT_TRUE(Point(map, 1).selected);
    EXPECT_TRUE(Point(map, 1).open);
    // The points' kind as the map file describes it: a type 23 descriptor
    // with its touch rectangle.
    ASSERT_NE(Point(map, 1).typeDescriptor, nullptr);
    EXPECT_EQ(Point(map, 1).typeDescriptor->GetType(), 23);
    EXPECT_EQ(Point(map, 1).typeDescriptor->TouchWidth, 40.0f);
    for (int32_t level = 2; level <= Map::kLevelCount; ++level) {
        EXPECT_FALSE(Point(map, level).open) << level;
    }
    EXPECT_TRUE(ObjectAs<Game::Button>(map.startButton)->enabled);
    const auto* returnButton = ObjectAs<Game::Button>(map.returnButton);
    // The two lower buttons meet at the middle of the 1024 wide screen: the return button ends at
    // 512, the start button begins there, and the return button's lower edge lies on the bottom at
    // 768.
    EXPECT_EQ(returnButton->x + returnButton->w, 512.0f);
    EXPECT_EQ(ObjectAs<Game::Button>(map.startButton)->x, 512.0f);
    EXPECT_EQ(returnButton->y + returnButton->h, 768.0f);
    // Only the chapter of the selected level is lit, here chapter 1.
    for (int32_t chapter = 1; chapter <= Map::kChapterCount; ++chapter) {
        EXPECT_EQ(ObjectAs<Game::MapChapter>(map.chapters.At(chapter - 1))->lit, chapter == 1);
    }
}

TEST_F(MapTest, PointStatesFollowTheRatingsAndTheBonusPreselectionLightsItsChapter)
{
    SetRatings(11, {{41, 0}}, {3, 2, 1});
    Map& map = ShowMap();
    EXPECT_EQ(map.selectedLevel, 41);
    // Level 41 lies far from chapter 1 by number but belongs to it, so selecting it lights the
    // first board.
    EXPECT_TRUE(ObjectAs<Game::MapChapter>(map.chapters.At(0))->lit);
    struct Expect {
        int32_t level;
        bool open;
        bool won;
        int32_t stars;
    };
    // One level of each kind: won with 3, 2 and 1 stars, open but not won, locked, and a bonus
    // level of both states. A locked level has rating -1 yet must report 0 stars.
    for (const Expect& e :
         {Expect{1, true, true, 3}, Expect{2, true, true, 2}, Expect{3, true, true, 1},
          Expect{4, true, false, 0}, Expect{12, false, false, 0}, Expect{41, true, false, 0},
          Expect{42, false, false, 0}}) {
        const MapPoint& point = Point(map, e.level);
        EXPECT_EQ(point.open, e.open) << e.level;
        EXPECT_EQ(point.won, e.won) << e.level;
        EXPECT_EQ(point.stars, e.stars) << e.level;
        EXPECT_EQ(point.bonus, e.level > 40) << e.level;
    }
}

TEST_F(MapTest, LeavingTheMapKeepsTheSoundsForMenusComicsAndBriefingsAndPurgesOnlyOnLeavingForMenus)
{
    const Game::GameScreen* map = &ShowMap();
    // Keeping the sounds and purging are separate answers, and the cases hold all four
    // combinations: 1000 does both, 79 only keeps, 201 only purges and 101 does neither.
    const struct {
        int32_t code;
        bool keepsSounds;
        bool purges;
    } cases[] = {{1000, true, true}, {79, true, false},   {-4, true, true},
                 {-3, true, false},  {101, false, false}, {200, false, false},
                 {201, false, true}, {3001, true, true},  {2000, false, true}};
    // Both functions are asked about the map and a target code; no switch takes place, so the same
    // map serves all cases.
    for (const auto& c : cases) {
        EXPECT_EQ(Game::KeepsSounds(map, c.code), c.keepsSounds) << c.code;
        EXPECT_EQ(Game::PurgesAfterSwitch(map, c.code), c.purges) << c.code;
    }
}

TEST_F(MapTest, StartingALevelAsksForItsCodeAndSavesTheProfiles)
{
    SetRatings(44);
    // Level 1 stands last on purpose. Starting it unlocks the first comic in the player the rounds
    // share, while the rounds for 7 and 42 expect that comic still locked.
    const struct {
        int32_t level;
        int32_t code;
    } cases[] = {{7, 7}, {42, 42}, {1, Game::ScreenCode::ChapterComic}};
    for (const auto& c : cases) {
        Map& map = ShowMap();
        // Removing the file first makes its existence below prove that this very start saved the
        // profiles, not an earlier round.
        std::filesystem::remove(UserFile("players.xml"));
        // StartLevel is told no level: it gets an empty handle and starts whatever was selected
        // before, so the selection must come first.
        map.OnPointSelected(map.points.At(c.level - 1));
        map.StartLevel(Handle());
        // A level's screen code is its own number, except that level 1 leads to the chapter comic
        // first.
        EXPECT_EQ(gGame->pendingScreen, c.code) << c.level;
        EXPECT_EQ(gGame->fade, 0.0f);
        EXPECT_EQ(player->GetCurrentStats()->ComicsUnlocked[0], c.level == 1) << c.level;
        EXPECT_TRUE(std::filesystem::exists(UserFile("players.xml"))) << c.level;
    }
}

TEST_F(MapTest, TheButtonsAreClickedOnTheScreenAndADoubleTapStartsTheLevel)
{
    // With eight levels open the map preselects 8, which is why the start button asks for 8
    // without a point being clicked.
    SetRatings(8);
    Map& map = ShowMap();
    Step();
    const auto& start = *ObjectAs<Game::Button>(map.startButton);
    ClickCentre(start);
    EXPECT_EQ(gGame->pendingScreen, 8);
    // The request has to be dropped before the next map is shown, or the check after the next
    // click could be met by the old one.
    DropRequest();

    Map& again = ShowMap();
    Step();
    ClickCentre(*ObjectAs<Game::Button>(again.returnButton));
    EXPECT_EQ(gGame->pendingScreen, Game::ScreenCode::MainMenu);
    DropRequest();

    Map& third = ShowMap();
    Step();
    MapPoint& five = Point(third, 5);
    // A single click selects level 5 and leaves the map open; the double tap that follows is sent
    // straight to the point and starts it.
    ClickCentre(five);
    EXPECT_EQ(third.selectedLevel, 5);
    const FloatPoint at = Centre(five);
    five.OnDoubleTap(at);
    EXPECT_EQ(gGame->pendingScreen, 5);
}

TEST_F(MapTest, APressPlaysTheClickOnlyForANewSelectionAndLockedPointsIgnoreIt)
{
    SetRatings(3);
    Map& map = ShowMap();
    Step();
    MapPoint& selected = Point(map, 3);
    ASSERT_TRUE(selected.selected);
    // Level 3 is already selected, being the newest open level, so the press changes nothing and
    // must stay silent.
    selected.OnTouchDown(Centre(selected), 0);
    EXPECT_EQ(Played("button_click"), 0);
    EXPECT_EQ(map.selectedLevel, 3);

    MapPoint& locked = Point(map, 4);
    // A locked point must refuse both ways in: the press must not select it and the double tap
    // must not ask for a screen.
    locked.OnTouchDown(Centre(locked), 0);
    locked.OnDoubleTap(Centre(locked));
    EXPECT_FALSE(locked.selected);
    EXPECT_EQ(map.selectedLevel, 3);
    EXPECT_EQ(gGame->pendingScreen, Game::Game::kNoScreen);

    MapPoint& first = Point(map, 1);
    first.OnTouchDown(Centre(first), 0);
    // The count runs over the whole test, so exactly 1 also shows that the two earlier presses
    // made no sound.
    EXPECT_EQ(Played("button_click"), 1);
    EXPECT_EQ(map.selectedLevel, 1);
    // Selecting one point must release the other; both would otherwise show as selected.
    EXPECT_FALSE(selected.selected);
}

TEST_F(MapTest, TheHeaderShowsTitleAndSubtitleAndOnAWonLevelPointsAndStars)
{
    SetRatings(5, {{41, 0}}, {2});
    player->GetLevelStats(1)->Points = 340;
    Map& map = ShowMap();
    Step();

    MapPoint& won = Point(map, 1);
    HoverOver(won);
    ASSERT_TRUE(won.header);
    Game::PopUpWindow& header = *won.header;
    // The header's rows are fixed: 0 title, 1 subtitle, 2 the points label and value, 3 the three
    // stars.
    EXPECT_TRUE(Shows(header.rows.At(0).At(0), u"Level 1"));
    EXPECT_TRUE(Shows(header.rows.At(1).At(0), u"The river valley"));
    EXPECT_TRUE(Shows(header.rows.At(2).At(0), u"Points: "));
    EXPECT_TRUE(Shows(header.rows.At(2).At(1), u"340"));
    // Level 1 is won with rating 2, so two full stars are followed by one empty slot.
    const char* stars[] = {"star", "star", "star_slot"};
    for (int32_t k = 0; k < 3; ++k) {
        const auto& icon = *ObjectAs<Game::TextInfo>(header.rows.At(3).At(k));
        EXPECT_TRUE(icon.Visible);
        EXPECT_EQ(icon.Margins.Bottom, 10.0f);
        // Pictures are compared by sprite pointer: the icon must use the very sprite that loading
        // the named animation again gives.
        EXPECT_EQ(
            ObjectAs<Game::Animation>(icon.Animation)->sprite.Get(),
            Game::NewAnimation(String("data\\images\\map\\") + String(stars[k]))->sprite.Get())
            << k;
    }
    EXPECT_TRUE(header.open);
    EXPECT_GT(header.fade, 0.0f);
    // y grows downwards, so the header's lower edge having the smaller y means it sits above the
    // point.
    EXPECT_LT(header.y + header.h, won.y);

    // Off the point: faded out within 0.05 s and gone, then built anew.
    MoveTo(512, 20);
    // A step is 0.017 s, so four make 0.068 s, enough for the 0.05 s fade to end and the window to
    // be let go.
    Step(4);
    EXPECT_FALSE(won.header);

    MapPoint& open = Point(map, 4);
    HoverOver(open);
    ASSERT_TRUE(open.header);
    const Game::PopUpWindow& fresh = *open.header;
    EXPECT_EQ(ObjectAs<Game::TextInfo>(fresh.rows.At(1).At(0))->Margins.Bottom, 5.0f);
    // On a level not yet won the points and star rows are still there, only hidden. Code that
    // reads rows 2 and 3 can rely on them existing.
    for (int32_t row = 2; row < 4; ++row) {
        for (const Handle& item : fresh.rows.At(row)) {
            EXPECT_FALSE(ObjectAs<Game::TextInfo>(item)->Visible) << row;
        }
    }

    // A bonus row (level_numeration 999) is titled as a bonus level, and its
    // name says whose chapter it rewards.
    MapPoint& bonus = Point(map, 41);
    HoverOver(bonus);
    ASSERT_TRUE(bonus.header);
    EXPECT_TRUE(Shows(bonus.header->rows.At(0).At(0), u"Bonus level"));
    EXPECT_TRUE(Shows(bonus.header->rows.At(1).At(0), u"Chapter 1: Meadow Treasure"));
}

// The boards read as a page does, chapter 1 top left to chapter 4 bottom
// right, and every level's point, the bonus levels' too, stands on its own
// chapter's board within the narrow screen.
TEST_F(MapTest, TheBoardsReadInOrderAndEachHoldsItsChaptersPoints)
{
    SetRatings(1);
    Map& map = ShowMap();
    Step();
    // A sprite's bounds are relative to its picture, so the picture's position is added to get the
    // board's rectangle on the screen.
    const auto board = [&map](int32_t chapter) {
        const auto& picture = *ObjectAs<Game::MapChapter>(map.chapters.At(chapter - 1))->picture;
        FloatRect bounds = picture.animation->sprite->bounds;
        bounds.x += picture.x;
        bounds.y += picture.y;
        return bounds;
    };
    const auto middle = [](const FloatRect& rect) {
        return FloatPoint{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    };
    const FloatPoint first = middle(board(1));
    const FloatPoint second = middle(board(2));
    const FloatPoint third = middle(board(3));
    const FloatPoint fourth = middle(board(4));
    EXPECT_LT(first.x, second.x);
    EXPECT_LT(third.x, fourth.x);
    // The lower of the two upper boards must still be above the higher of the two lower ones,
    // which allows boards in a row to differ a little in height.
    EXPECT_LT(std::max(first.y, second.y), std::min(third.y, fourth.y));
    for (int32_t level = 1; level <= Map::kLevelCount; ++level) {
        const FloatPoint at = Centre(Point(map, level));
        // ChapterOf also maps the bonus levels, so 41 is looked for on board 1 and 44 on board 4.
        EXPECT_TRUE(board(Map::ChapterOf(level)).Contains(at)) << level;
        EXPECT_TRUE(at.x > 0.0f && at.x < 1024.0f) << level;
    }
}

TEST_F(MapTest, LockNoticesNameTheBonusLevelsChapterAndAreDarkRed)
{
    SetRatings(1);
    Map& map = ShowMap();
    Step();
    // The bonus texts carry the chapter number, so two different bonus levels are tried; 9 stands
    // for the plain locked level.
    const struct {
        int32_t level;
        const char16_t* text;
    } cases[] = {{42, u"Bonus level: win all ten levels of chapter 2 with three stars to open it"},
                 {44, u"Bonus level: win all ten levels of chapter 4 with three stars to open it"},
                 {9, u"This level is still locked"}};
    for (const auto& c : cases) {
        MapPoint& point = Point(map, c.level);
        HoverOver(point);
        // A locked point shows its notice in place of the header, not both.
        EXPECT_FALSE(point.header);
        ASSERT_TRUE(point.lockNotice) << c.level;
        const Handle item = point.lockNotice->rows.At(0).At(0);
        EXPECT_TRUE(Shows(item, c.text)) << c.level;
        const Color colour = ObjectAs<Game::TextInfo>(item)->Colour.GetValue();
        EXPECT_EQ(colour.r, 191);
        EXPECT_EQ(colour.b, 0);
        // Leaving the point and waiting out the fade shows that the notice goes away, and clears
        // the screen for the next case.
        MoveTo(512, 20);
        Step(4);
        EXPECT_FALSE(point.lockNotice);
    }
}

TEST_F(MapTest, BonusPointsDrawTheirOwnPictureAndTheSelectedLevelItsFlag)
{
    SetRatings(40, {{41, 0}, {42, -1}}, {3, 3});
    Map& map = ShowMap();
    const MapPoint& openBonus = Point(map, 41);
    const MapPoint& lockedBonus = Point(map, 42);
    const MapPoint& threeStars = Point(map, 1);
    // Without this the map would select level 40, as bonus 44 is locked. Index 40 is level 41.
    map.OnPointSelected(map.points.At(40));
    // Twenty steps are 0.34 s, time enough for the flag to reach full strength, which is checked
    // at the end as exactly 1.
    Step(20);
    const platform::PixelImage frame = Screenshot();
    // The bonus point's disc is a violet star, 7 left and 10 up from the
    // others' place; a locked bonus point is red; a three-star point shows the
    // star below its green disc.
    const auto centre = [](const MapPoint& point, float dx, float dy) {
        return std::pair<int, int>{static_cast<int>(point.x + dx), static_cast<int>(point.y + dy)};
    };
    const auto [bx, by] = centre(openBonus, 16.0f, 13.0f);
    const Rgb bonus = Pixel(frame, bx, by);
    // Colours are tested by which channel leads and by how much, not by exact values, so small
    // changes in the picture do not break the test.
    EXPECT_GT(bonus.b, bonus.g + 40) << bonus.r << "," << bonus.g << "," << bonus.b;
    const auto [lx, ly] = centre(lockedBonus, 16.0f, 12.0f);
    const Rgb red = Pixel(frame, lx, ly);
    EXPECT_GT(red.r, red.g + 80) << red.r << "," << red.g << "," << red.b;
    const auto [sx, sy] = centre(threeStars, 16.0f, 28.0f);
    const Rgb star = Pixel(frame, sx, sy);
    EXPECT_GT(star.r, 200) << star.r << "," << star.g << "," << star.b;
    EXPECT_GT(star.g, 140);
    EXPECT_EQ(openBonus.flagFade, 1.0f);
    EXPECT_EQ(threeStars.flagFade, 0.0f);
}

// The selected level's flag is planted in its point, its cloth flying above
// the disc, and leaves every other point in sight, so that each is as easy to
// see and to click.
TEST_F(MapTest, TheSelectedLevelsFlagLeavesThePointsInSight)
{
    SetRatings(Map::kLevelCount);
    Map& map = ShowMap();
    for (int32_t level = 1; level <= Map::kLevelCount; ++level) {
        MapPoint& point = Point(map, level);
        // Draws this one point and nothing else of the map, so any difference between two such
        // frames comes from the flag.
        const auto drawn = [&point] {
            return DrawnAlone([&point](Renderer* renderer) { point.Draw(renderer); });
        };
        const platform::PixelImage plain = drawn();
        // Selection and fade are set by hand, which gives the full flag at once without stepping,
        // and are put back so that the point is plain again afterwards.
        point.selected = true;
        point.flagFade = 1.0f;
        const platform::PixelImage flagged = drawn();
        point.selected = false;
        point.flagFade = 0.0f;
        // On its own disc only the pole stands, a narrow upright strip.
        const FloatPoint own = Centre(point);
        // Both start outside the scanned range of -12 to 12, so the first pixel that differs sets
        // left and right alike.
        int left = 99;
        int right = -99;
        for (int dy = -12; dy <= 12; ++dy) {
            for (int dx = -12; dx <= 12; ++dx) {
                const int px = static_cast<int>(own.x) + dx;
                const int py = static_cast<int>(own.y) + dy;
                // Keeps to a disc of radius 12, as 12 * 12 = 144; the corners of the square, such
                // as (12, 12) with 288, are left out.
                if (dx * dx + dy * dy <= 144 &&
                    !Near(Pixel(plain, px, py), Pixel(flagged, px, py), 24)) {
                    left = std::min(left, dx);
                    right = std::max(right, dx);
                }
            }
        }
        EXPECT_LE(right - left, 7) << "level " << level << "'s own disc";
        for (int32_t other = 1; other <= Map::kLevelCount; ++other) {
            if (other == level) {
                continue;
            }
            // Nine spots are tried on every other point: its centre and eight around it about 10
            // pixels away, the diagonal (7, 7) being 9.9.
            const FloatPoint centre = Centre(Point(map, other));
            for (const FloatPoint& spot :
                 {FloatPoint{0, 0}, FloatPoint{-10, 0}, FloatPoint{10, 0}, FloatPoint{0, -10},
                  FloatPoint{0, 10}, FloatPoint{-7, -7}, FloatPoint{7, -7}, FloatPoint{-7, 7},
                  FloatPoint{7, 7}}) {
                const Rgb seen = Pixel(flagged, static_cast<int>(centre.x + spot.x),
                                       static_cast<int>(centre.y + spot.y));
                // The frame holds only the flagged point, so anything but near black here is part
                // of it covering another level.
                EXPECT_TRUE(Near(seen, {0, 0, 0}, 8))
                    << "level " << level << "'s flag over level " << other;
            }
        }
    }
}

TEST_F(MapTest, ChaptersPulseWhileLitAndFadeAtTwoPerSecond)
{
    SetRatings(15);
    Map& map = ShowMap();
    auto& first = *ObjectAs<Game::MapChapter>(map.chapters.At(0));
    auto& second = *ObjectAs<Game::MapChapter>(map.chapters.At(1));
    // Level 15 is selected and lights chapter 2. At two per second the light is full after half a
    // second, so a whole second reaches 1 and shows that it stops there, while LightAlpha goes on
    // pulsing between 0.4 and 0.6.
    Step(kStepsPerSecond);
    EXPECT_EQ(second.lightLevel, 1.0f);
    EXPECT_GE(second.LightAlpha(), 0.4f);
    EXPECT_LE(second.LightAlpha(), 0.6f);
    // Index 2 is level 3, which moves the light from chapter 2 to chapter 1.
    map.OnPointSelected(map.points.At(2));
    Step(15);
    EXPECT_TRUE(first.lit);
    EXPECT_FALSE(second.lit);
    // 15 steps * 0.017 s * 2 per second = 0.51. The new chapter has risen to that from 0 and the
    // old one has fallen to 1 - 0.51 = 0.49.
    EXPECT_NEAR(first.lightLevel, 0.51f, 0.01f);
    EXPECT_NEAR(second.lightLevel, 0.49f, 0.01f);
}

TEST_F(MapTest, DecorationsTakeColourWhenTheirLevelIsWonAndTheSmokeRunsFromTheStart)
{
    SetRatings(10, {}, {0, 0, 2});
    Map& map = ShowMap();
    // Holds each decoration's order and whether it is coloured, gathered in one pass together with
    // the smoke.
    std::vector<std::pair<int32_t, bool>> seen;
    Handle smoke;
    for (const Handle& object : map.objects) {
        if (const auto* attraction = ObjectAs<Game::MapAttraction>(object)) {
            seen.emplace_back(attraction->instanceDescriptor->Order, attraction->active);
        }
        if (ObjectAs<Game::EditParticlesObject>(object) != nullptr) {
            smoke = object;
        }
    }
    // The village's smoke on the first frame drawn (objects draw from their
    // first step on) is a plume already: the frame differs widely above the
    // chimneys once it is taken away.
    ASSERT_FALSE(smoke.IsNull());
    Step();
    const Game::GameObjectEditor& chimney = *ObjectAs<Game::GameObject>(smoke)->instanceDescriptor;
    // The compared area is 120 wide and 170 high, from 150 above the smoke's place to 20 below it,
    // cut off at the top of the screen.
    const int top = std::max(0, static_cast<int>(chimney.Y) - 150);
    const int left = static_cast<int>(chimney.X) - 60;
    const platform::PixelImage with = DrawFrame();
    // The game is not stepped between the two frames, so removing the smoke is what makes them
    // differ.
    map.RemoveObject(smoke);
    const platform::PixelImage without = DrawFrame();
    int differing = 0;
    for (int y = top; y < top + 170; ++y) {
        for (int x = left; x < left + 120; ++x) {
            differing += Near(Pixel(with, x, y), Pixel(without, x, y), 8) ? 0 : 1;
        }
    }
    // 400 is a small part of the 120 * 170 = 20400 pixels, but more than a few first particles
    // would cover.
    EXPECT_GT(differing, 400);
    ASSERT_EQ(seen.size(), 7u);
    for (const auto& [order, active] : seen) {
        // Orders count levels from 0: order 2 is level 3, the one level with a rating above 0. The
        // others are open or locked and stay gray.
        EXPECT_EQ(active, order == 2) << order;
    }
}

TEST_F(MapTest, AnOrderNamingNoPointIsLoggedAndStaysGray)
{
    // The file must be in place before ShowMap reads it. Valid orders run from 0 to 43, so 44 is
    // the first one too high, -1 one too low, and 0 is level 1.
    WriteWork("data/settings/levels/map.bin",
              R"(<map><editor name="Levels\map" type="1">)"
              R"(<editor name="Objects\MapAttractions\coin" type="3" x="5" y="5" order="44"/>)"
              R"(<editor name="Objects\MapAttractions\door" type="3" x="5" y="5" order="-1"/>)"
              R"(<editor name="Objects\MapAttractions\cure" type="3" x="5" y="5" order="0"/>)"
              R"(</editor></map>)");
    SetRatings(2, {}, {1});
    Map& map = ShowMap();
    int32_t active = 0;
    int32_t count = 0;
    for (const Handle& object : map.objects) {
        if (const auto* attraction = ObjectAs<Game::MapAttraction>(object)) {
            active += attraction->active ? 1 : 0;
            ++count;
        }
    }
    // A wrong order costs a decoration its colour, not its place: all three are on the map, and
    // only the one of the won level 1 is active.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(active, 1);
    const std::string log = Log();
    EXPECT_NE(log.find("has order 44, which names no level point"), std::string::npos);
    EXPECT_NE(log.find("has order -1, which names no level point"), std::string::npos);
    // Without a point placement the points stand at (0, 0).
    EXPECT_EQ(Point(map, 3).PlacedPosition().x, 0.0f);
}

TEST_F(MapTest, TheLabelsSpeakTheLanguageOfLanguageIniWhenItsPicturesExist)
{
    // The name is the first line of the file, read past a byte order mark and Windows line ends. A
    // language without pictures, an empty file and a missing file all fall back to English.
    const struct {
        const char* file;
        const char* language;
    } cases[] = {{nullptr, "english"},
                 {"\xEF\xBB\xBFrussian\r\nenglish\r\n", "russian"},
                 {"klingon\n", "english"},
                 {"", "english"}};
    for (const auto& c : cases) {
        const std::filesystem::path file = WriteWork("data/language.ini", c.file ? c.file : "");
        // The missing file is made by writing one and deleting it, so nothing from an earlier
        // round or from the demo data is left to be read.
        if (c.file == nullptr) {
            std::filesystem::remove(file);
        }
        EXPECT_EQ(std::string(Map::LabelLanguage().Chars()), c.language)
            << (c.file != nullptr ? c.file : "no file");
    }
}

} // namespace
} // namespace leveltest
