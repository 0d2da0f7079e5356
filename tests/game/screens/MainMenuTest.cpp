// The main menu on the demo content: the first start, the panel's layout,
// the comics pictures and the profile file, the greeting banner as drawn,
// and the dialogs and the exit question opened from the buttons.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "gamedata/Player.h"
#include "gamedata/PlayerStats.h"
#include "gamedata/PlayersFile.h"
#include "gui/CheckBox.h"
#include "gui/MessageBox.h"
#include "gui/WidgetStyle.h"
#include "screens/MainMenu.h"
#include "screens/MenuComicsObject.h"
#include "screens/ModeDialog.h"
#include "screens/NewPlayerDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/PlayerDialog.h"
#include "screens/QuitScreen.h"
#include "screens/ScoresDialog.h"
#include "tools/levelplay/HeadlessGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Game::MainMenu;
using Game::MenuComicsObject;
using Game::ObjectAs;
using Game::Player;

// Drives the main menu through simulated clicks, keys and steps, then checks its public fields,
// the game's pending screen, the profile file and pixels of drawn frames. Profiles and shared
// resources must be set up before OpenMenu, because the menu picks its greeting, pictures, layout
// and first-start dialog from what it finds when it is built. The tests share the global game
// object, so the player list and the current player are emptied before each one. Widgets are found
// by walking the menu's object list, and dialog parts are clicked through coordinates relative to
// their dialog.
class MainMenuTest : public leveltest::LevelFixture {
protected:
    // The base set-up has to run first, since it provides the game that is changed here. With no
    // player left, a test that adds no profile gets the first-start behaviour.
    void SetUp() override
    {
        LevelFixture::SetUp();
        gGame->players.Clear();
        gGame->currentPlayer.Release();
    }

    // The new player goes into the list and also becomes the current one. With several calls the
    // last profile added is the current one.
    static HandleOf<Player> AddProfile(const char16_t* name, int32_t mode)
    {
        HandleOf<Player> player = Game::NewPlayer();
        player->Name = WString(name);
        player->SelectedMode = mode;
        gGame->players.Add(player);
        gGame->currentPlayer = player;
        return player;
    }

    // The menu made the current screen by the screen switch, faded in.
    MainMenu& OpenMenu()
    {
        gGame->RequestScreen(Game::ScreenCode::MainMenu);
        // A negative fade means that no fade is running. The wait is bounded at 120 steps, so a
        // switch that never finishes fails here instead of hanging.
        EXPECT_TRUE(StepUntil(120, [] { return gGame->fade < 0.0f; }));
        MainMenu* menu = ObjectAs<MainMenu>(gGame->currentScreen);
        EXPECT_NE(menu, nullptr);
        EXPECT_EQ(MainMenu::Current(), menu);
        return *menu;
    }

    // The pointers are borrowed from the menu's objects and come in list order, so index 0 is the
    // first comic. Collect them again after anything that rebuilds the pictures, such as a change
    // of mode.
    static std::vector<MenuComicsObject*> Pictures(MainMenu& menu)
    {
        std::vector<MenuComicsObject*> found;
        for (const Handle& object : menu.objects) {
            if (auto* picture = ObjectAs<MenuComicsObject>(object)) {
                found.push_back(picture);
            }
        }
        return found;
    }

    // The tests rely on list order for the indices: 0 play, 1 profiles, 2 mode, 3 options, 4
    // scores, 5 exit. Adding or moving a menu button shifts them.
    static std::vector<Game::Button*> Buttons(MainMenu& menu)
    {
        std::vector<Game::Button*> found;
        for (const Handle& object : menu.objects) {
            if (auto* button = ObjectAs<Game::Button>(object)) {
                found.push_back(button);
            }
        }
        return found;
    }

    // A child's position is relative to its dialog, so the two are added before the centre is
    // taken. With a dialog at x 300 and a child at x 40 that is 100 wide, the click lands at 300 +
    // 40 + 50 = 390.
    void ClickChild(const Game::Control& dialog, const Game::Control& child)
    {
        Click(static_cast<int>(dialog.x + child.x + child.w / 2),
              static_cast<int>(dialog.y + child.y + child.h / 2));
        Step();
    }

    // Looks only at whether the file exists, not at what it holds.
    bool ProfilesSaved() const { return std::filesystem::exists(UserFile(Game::kPlayersFile)); }
};

TEST_F(MainMenuTest, TheFirstStartAsksOnceForAProfileWithoutCancelAndSavesNothing)
{
    MainMenu& menu = OpenMenu();
    // Without a profile the greeting is a single space, not an empty string.
    EXPECT_EQ(menu.greeting->text, WString(u" "));
    EXPECT_TRUE(Pictures(menu).empty());
    EXPECT_FALSE(menu.playButton->enabled);
    auto* first = ObjectAs<Game::NewPlayerDialog>(menu.newPlayerDialog);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->shown);
    EXPECT_FALSE(first->cancelButton) << "the first profile cannot be refused";
    EXPECT_EQ(gGame->focus.Index(), first->nameBox.Index());
    EXPECT_EQ(first->layer, 600);

    // Play is disabled and also lies behind the dialog, so the click must ask for no screen.
    ClickCentre(*menu.playButton);
    EXPECT_EQ(gGame->pendingScreen, Game::Game::kNoScreen) << "the dialog takes the clicks";
    Step(30);
    // The box is clicked first so that the typed text goes into it, and Return then confirms the
    // name as a click on the dialog's button would.
    ClickChild(*first, *first->nameBox);
    levelplay::PostText("Ada");
    Step();
    ASSERT_TRUE(levelplay::PostKey("Return"));
    Step();
    EXPECT_FALSE(first->shown);
    EXPECT_TRUE(menu.playButton->enabled) << "on the step after the profile came";
    const WString greeting = Game::LocalText("hello player") + WString(u" Ada");
    EXPECT_EQ(menu.greeting->text, greeting);
    EXPECT_EQ(menu.greeting->x, Game::Snap((1024.0f - menu.greeting->w) / 2));
    EXPECT_TRUE(menu.greeting->layout->highlight);
    // The menu was built while there was no profile, so its own save on building has not written
    // the file either.
    EXPECT_FALSE(ProfilesSaved()) << "creating a profile saves nothing";

    // The handle is kept so that a replacement dialog would be noticed. Taking the current player
    // away again must disable Play but neither show the old dialog nor make another.
    const Handle dialog = menu.newPlayerDialog;
    gGame->currentPlayer.Release();
    Step(5);
    EXPECT_EQ(menu.newPlayerDialog, dialog) << "at most once in the menu's life";
    EXPECT_FALSE(first->shown);
    EXPECT_FALSE(menu.playButton->enabled);
}

// Heights of a fraction: each button's own y is rounded (halves down), the
// running y and the panel's height are not.
TEST_F(MainMenuTest, ButtonsStandAtRoundedPlacesOfAnUnroundedRunningY)
{
    EngineRef<SpriteAnimation> face =
        Resources::GetSpriteAnimation(String("data\\images\\gui\\large_menu_button\\normal"));
    ASSERT_TRUE(face);
    // The height is changed on the shared resource before the menu is built, so that the layout
    // reads 40.5 when it places the buttons.
    face->bounds.height = 40.5f;
    AddProfile(u"Ada", Player::Normal);
    MainMenu& menu = OpenMenu();
    const std::vector<Game::Button*> buttons = Buttons(menu);
    ASSERT_EQ(buttons.size(), 6u);
    // The running y starts at 280 and grows by 45.5, the face's 40.5 and a gap of 5: 280, 325.5,
    // 371, 416.5, 462, 507.5. Rounding halves down gives these values, while rounding the running
    // y itself would let the later buttons drift.
    const std::vector<float> expected = {280, 325, 371, 416, 462, 507};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->y, expected[i]) << i;
        EXPECT_EQ(buttons[i]->x, Game::Snap((1024.0f - buttons[i]->w) / 2));
    }
    EXPECT_EQ(buttons[0], menu.playButton.Get());
    EXPECT_EQ(buttons[5]->caption, Game::LocalText("button exit"));
    // A text equal to its own key counts as missing. Without this check the caption comparison
    // above could pass with an untranslated key on both sides.
    for (const char* key :
         {"button play", "button profiles", "button mode", "button options", "button scores",
          "button exit", "hello player", "message accept exit"}) {
        EXPECT_NE(Game::LocalText(key), WString(String(key))) << "in the demo table: " << key;
    }
    // After six buttons the running y is 280 + 273 = 553, and the panel is measured from 180,
    // which gives 373.
    EXPECT_EQ(menu.panelHeight, 280.0f + 6 * 45.5f - 180.0f);
}

// The game's sign hangs over the top of the button panel, where no button
// stands, and ends above Play with a strip of parchment between.
TEST_F(MainMenuTest, TheSignFillsThePanelsTopAbovePlay)
{
    AddProfile(u"Ada", Player::Normal);
    MainMenu& menu = OpenMenu();
    const platform::PixelImage frame = Screenshot();
    // This point is taken as plain parchment beside the buttons, and the other samples are
    // compared with it.
    const leveltest::Rgb parchment = leveltest::Pixel(frame, 360, 300);
    for (int x : {420, 512, 600}) {
        EXPECT_FALSE(leveltest::Near(leveltest::Pixel(frame, x, 235), parchment, 40)) << x;
    }
    const float play = menu.playButton->y;
    EXPECT_TRUE(
        leveltest::Near(leveltest::Pixel(frame, 512, static_cast<int>(play) - 6), parchment, 16));
}

// A comic unlocked since the last visit fades in once and is recorded; the
// menu saves whenever it is built with a profile; the mode dialog shows the
// new mode's pictures.
TEST_F(MainMenuTest, NewlyUnlockedComicsAppearOnceAndTheMenuSavesThem)
{
    HandleOf<Player> ada = AddProfile(u"Ada", Player::Normal);
    // The first three comics cover the three states in Normal mode: 0 is unlocked and already
    // shown, 1 is unlocked but not yet shown, and 2 is unlocked in Relax only, so it must look
    // locked here.
    ada->Stats.At(Player::Normal)->ComicsUnlocked[0] = true;
    ada->Stats.At(Player::Normal)->ComicsFirstShown[0] = true;
    ada->Stats.At(Player::Normal)->ComicsUnlocked[1] = true;
    ada->Stats.At(Player::Relax)->ComicsUnlocked[2] = true;
    ada->Stats.At(Player::Relax)->ComicsFirstShown[2] = true;
    MainMenu& menu = OpenMenu();
    std::vector<MenuComicsObject*> pictures = Pictures(menu);
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_TRUE(pictures[0]->unlocked && !pictures[0]->appearing);
    EXPECT_EQ(pictures[0]->imageAlpha, 1.0f);
    EXPECT_TRUE(pictures[1]->appearing);
    EXPECT_LT(pictures[1]->imageAlpha, 0.01f) << "it started from nothing during the fade";
    EXPECT_FALSE(pictures[2]->unlocked);
    EXPECT_EQ(pictures[1]->layer, 1);

    // Nothing in the test asks for a save, so reading the file back proves that building the menu
    // wrote it, with comic 1 already marked as shown.
    Array<Handle> saved;
    Game::LoadPlayersFile(saved);
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_TRUE(ObjectAs<Player>(saved.At(0))->Stats.At(Player::Normal)->ComicsFirstShown[1]);

    ClickCentre(*Buttons(menu)[2]);
    auto* mode = ObjectAs<Game::ModeDialog>(menu.modeDialog);
    ASSERT_NE(mode, nullptr);
    Step(30);
    ClickChild(*mode, *mode->relaxBox);
    ClickChild(*mode, *mode->okButton);
    EXPECT_EQ(ada->SelectedMode, Player::Relax);
    // The mode change replaced the pictures, so the earlier pointers must not be used. A count of
    // five also shows that the new set was not added to the old one.
    pictures = Pictures(menu);
    ASSERT_EQ(pictures.size(), 5u) << "the old pictures left the screen";
    EXPECT_FALSE(pictures[0]->unlocked);
    EXPECT_FALSE(pictures[1]->unlocked);
    EXPECT_TRUE(pictures[2]->unlocked && !pictures[2]->appearing);
}

// The banner is a strip S = greeting width + 46 wide about x 512 from y 718
// down past the screen's edge; a longer name widens it by as much.
TEST_F(MainMenuTest, TheGreetingBannerRisesFromTheBottomEdgeAsWideAsTheGreeting)
{
    AddProfile(u"Ada", Player::Normal);
    MainMenu& menu = OpenMenu();
    const auto bannerEdges = [&menu](const platform::PixelImage& frame) {
        // A greeting 154 wide gives a strip of 200, so half is 100 and the right edge lies at 612.
        // The samples then fall at 600, just inside, and at 618, just outside.
        const float half = (menu.greeting->w + 46.0f) / 2.0f;
        const int inside = static_cast<int>(512.0f + half) - 12;
        const int outside = static_cast<int>(512.0f + half) + 6;
        // The valley's colour in the same row, far from the banner.
        const leveltest::Rgb valley = leveltest::Pixel(frame, 900, 760);
        EXPECT_TRUE(leveltest::Near(leveltest::Pixel(frame, outside, 760), valley, 6));
        EXPECT_FALSE(leveltest::Near(leveltest::Pixel(frame, inside, 760), valley, 24));
        // Row 725 is just below the banner's top edge at 718 and row 708 just above it, so the
        // pair pins that edge down.
        EXPECT_FALSE(leveltest::Near(leveltest::Pixel(frame, 512, 725), valley, 24));
        EXPECT_TRUE(leveltest::Near(leveltest::Pixel(frame, 512, 708),
                                    leveltest::Pixel(frame, 900, 708), 6))
            << "nothing above the banner's top edge";
    };
    bannerEdges(Screenshot());
    // The width is copied before the greeting changes, because the same object is measured again
    // afterwards.
    const float narrow = menu.greeting->w;
    menu.SetGreeting(WString(u"Adalbert Wolfgang"));
    Step();
    EXPECT_GT(menu.greeting->w, narrow + 60.0f);
    bannerEdges(Screenshot());
}

TEST_F(MainMenuTest, EachDialogOpensFromItsButtonAndIsKeptForTheNextClick)
{
    AddProfile(u"Ada", Player::Normal);
    MainMenu& menu = OpenMenu();
    const std::vector<Game::Button*> buttons = Buttons(menu);
    struct Case {
        size_t button;
        // A pointer to member lets one loop read a different dialog field of the menu for each
        // button.
        Handle MainMenu::*field;
        bool (*isRightKind)(const Handle&);
    };
    const Case cases[] = {
        {1, &MainMenu::profilesDialog,
         [](const Handle& h) { return ObjectAs<Game::PlayerDialog>(h) != nullptr; }},
        {2, &MainMenu::modeDialog,
         [](const Handle& h) { return ObjectAs<Game::ModeDialog>(h) != nullptr; }},
        {3, &MainMenu::optionsDialog,
         [](const Handle& h) { return ObjectAs<Game::OptionsDialog>(h) != nullptr; }},
        {4, &MainMenu::scoresDialog,
         [](const Handle& h) { return ObjectAs<Game::ScoresDialog>(h) != nullptr; }},
    };
    for (const Case& each : cases) {
        ClickCentre(*buttons[each.button]);
        const Handle dialog = menu.*each.field;
        ASSERT_TRUE(each.isRightKind(dialog)) << each.button;
        auto* shown = ObjectAs<Game::Dialog>(dialog);
        EXPECT_TRUE(shown->shown);
        EXPECT_EQ(gGame->focus, dialog);
        Step(30);
        // An open dialog takes the clicks, so it is hidden and given time to go before the menu's
        // button is clicked again.
        shown->Hide();
        Step(30);
        ClickCentre(*buttons[each.button]);
        EXPECT_EQ(menu.*each.field, dialog) << "the same dialog again";
        EXPECT_TRUE(shown->shown);
        shown->Hide();
        Step(30);
    }
}

TEST_F(MainMenuTest, ExitAsksThenTheQuitScreenComesAndKeysAloneDoNothing)
{
    AddProfile(u"Ada", Player::Normal);
    MainMenu& menu = OpenMenu();
    // With no focused control the two keys have nothing to act on but the menu itself, which must
    // not treat them as exit or play.
    gGame->focus.Release();
    levelplay::PostKey("Escape");
    levelplay::PostKey("Return");
    Step();
    EXPECT_EQ(gGame->pendingScreen, Game::Game::kNoScreen);

    ClickCentre(*Buttons(menu)[5]);
    // The question is reached through the focus, which it takes when it opens.
    auto* question = ObjectAs<Game::MessageBox>(gGame->focus);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->layer, 800);
    // Escape on the question counts as a refusal, so no screen is requested and Exit has to be
    // clicked again.
    levelplay::PostKey("Escape");
    Step(30);
    EXPECT_EQ(gGame->pendingScreen, Game::Game::kNoScreen);

    ClickCentre(*Buttons(menu)[5]);
    auto* second = ObjectAs<Game::MessageBox>(gGame->focus);
    ASSERT_NE(second, nullptr);
    Step(30);
    ClickChild(*second, *second->yesButton);
    EXPECT_EQ(gGame->pendingScreen, Game::ScreenCode::Quit);
    ASSERT_TRUE(StepUntil(120, [] { return gGame->fade < 0.0f; }));
    EXPECT_NE(ObjectAs<Game::QuitScreen>(gGame->currentScreen), nullptr);
    EXPECT_FALSE(gGame->mainMenu.IsNull()) << "the exit path keeps the reference";
}

TEST_F(MainMenuTest, PlayLeadsToTheMapAndLetsTheMenuGo)
{
    AddProfile(u"Ada", Player::Normal);
    MainMenu& menu = OpenMenu();
    ClickCentre(*menu.playButton);
    EXPECT_EQ(gGame->pendingScreen, Game::ScreenCode::ChapterMap);
    // The game's reference is dropped by the click itself, while the map is still only pending.
    // The exit path differs, as it keeps the reference even after the switch.
    EXPECT_TRUE(gGame->mainMenu.IsNull());
}

} // namespace
