// The menu dialogs on the demo content over a menu screen, driven through the
// window's own input: a first profile typed in, a second one made from
// the profiles dialog, a volume tried and dropped, the scores stepped through
// and drawn.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundManager.h"
#include "gamedata/Player.h"
#include "gamedata/PlayersFile.h"
#include "gui/WidgetStyle.h"
#include "screens/NewPlayerDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/PlayerDialog.h"
#include "screens/ScoresDialog.h"
#include "screens/ScoresScreen.h"
#include "tools/levelplay/HeadlessGame.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Game::ObjectAs;
using Game::Player;

class MenuDialogsScenario : public leveltest::LevelFixture {
protected:
    // The scores screen as the host, a menu screen that opens no window of
    // its own; no profile.
    void SetUp() override
    {
        LevelFixture::SetUp();
        gGame->RequestScreen(Game::ScreenCode::Scores);
        // RequestScreen only asks for the change, so the frames run until the fade is below zero.
        // If that takes more than 120 steps the assertion fails, and gtest then skips the test
        // body.
        ASSERT_TRUE(StepUntil(120, [] { return gGame->fade < 0.0f; }));
        ASSERT_NE(ObjectAs<Game::ScoresScreen>(gGame->currentScreen), nullptr);
        // The list and the current profile are held apart, so emptying one would leave the other
        // in place.
        gGame->players.Clear();
        gGame->currentPlayer.Release();
    }
    // Puts the profile in memory as both listed and current. No file is written here.
    static HandleOf<Player> AddAda()
    {
        HandleOf<Player> player = Game::NewPlayer();
        player->Name = WString(u"Ada");
        gGame->players.Add(player);
        gGame->currentPlayer = player;
        return player;
    }
    // Added to the current screen, given the focus, shown and faded in.
    template <class D> HandleOf<D> Open()
    {
        HandleOf<D> dialog = New<D>();
        Game::GameScreen::Add(gGame->currentScreen, dialog);
        gGame->focus = dialog;
        dialog->Show();
        Step(30);
        return dialog;
    }
    void ClickChild(const Game::Control& dialog, const Game::Control& child)
    {
        // Click takes whole pixels, so the middle is cut to an integer: 100 + 20.5 + 15 gives 135.
        // The step after it lets the dialog handle the click before the test looks at it.
        Click(static_cast<int>(dialog.x + child.x + child.w / 2),
              static_cast<int>(dialog.y + child.y + child.h / 2));
        Step();
    }
    // The text and Return go in separate frames, so the name is in the box before Return is
    // handled. The helper returns void because a fatal gtest assertion needs that, and such a
    // failure leaves this helper but not the calling test.
    void Type(const std::string& text)
    {
        levelplay::PostText(text);
        Step();
        ASSERT_TRUE(levelplay::PostKey("Return"));
        Step();
    }
    static std::string CurrentName()
    {
        // Needs a current profile, since the result of ObjectAs is dereferenced at once. The
        // characters are narrowed one by one, which suits the ASCII names used here.
        const WString& name = ObjectAs<Player>(gGame->currentPlayer)->Name;
        return std::string(name.Chars(), name.Chars() + name.Length());
    }
};

TEST_F(MenuDialogsScenario, ProfilesAreTypedInChosenAndSavedOnlyWhenTheDialogsSaySo)
{
    // A file left by an earlier run would spoil the check below that creating a profile writes
    // nothing. Removing a file that is not there is no error.
    std::filesystem::remove(UserFile(Game::kPlayersFile));

    HandleOf<Game::NewPlayerDialog> first = Game::NewPlayerDialog::Open(true, 600);
    Step(30);
    levelplay::PostKey("Escape");
    Step();
    EXPECT_TRUE(first->shown) << "the first profile cannot be refused";
    Type("Ada");
    EXPECT_FALSE(first->shown);
    ASSERT_EQ(gGame->players.Count(), 1);
    EXPECT_EQ(CurrentName(), "Ada");
    EXPECT_FALSE(std::filesystem::exists(UserFile(Game::kPlayersFile)));

    HandleOf<Game::PlayerDialog> profiles = Open<Game::PlayerDialog>();
    ClickChild(*profiles, *profiles->newPlayerButton);
    Type("Bo");
    EXPECT_EQ(CurrentName(), "Bo");
    Step();
    // The form made Bo current, but the list still has Ada selected, and ok makes the selection
    // current. In PlayerDialogsTest, where the dialog belongs to a main menu, the new name becomes
    // the selection instead.
    ClickChild(*profiles, *profiles->okButton);
    EXPECT_FALSE(profiles->shown);
    EXPECT_EQ(CurrentName(), "Ada") << "the selection stayed on the profile current at the start";
    Array<Handle> saved;
    const Handle current = Game::LoadPlayersFile(saved);
    // Both profiles are saved in list order, Ada at 0 and Bo at 1, and the current one comes back
    // as the return value.
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(ObjectAs<Player>(saved.At(1))->Name, WString(u"Bo"));
    EXPECT_EQ(ObjectAs<Player>(current)->Name, WString(u"Ada"));
}

TEST_F(MenuDialogsScenario, AVolumeIsHeardAtOnceAndDroppedByEscape)
{
    HandleOf<Player> player = AddAda();

    HandleOf<Game::OptionsDialog> options = Open<Game::OptionsDialog>();
    const Game::Slider& slider = *options->musicSlider;
    // Two pixels in from the slider's left edge gives a volume close to zero but not exactly
    // known, hence the bound of 0.1 below.
    Click(static_cast<int>(options->x + slider.x + 2), static_cast<int>(options->y + slider.y + 4));
    Step();
    EXPECT_LT(SoundManager::Instance->MusicVolume(), 0.1f);
    // The sound has changed while the profile keeps its 0.5. Escape relies on that, as the profile
    // is where the old volume comes back from.
    EXPECT_EQ(player->MusicVolume, 0.5f);
    levelplay::PostKey("Escape");
    Step();
    EXPECT_FALSE(options->shown);
    EXPECT_EQ(SoundManager::Instance->MusicVolume(), 0.5f);
}

TEST_F(MenuDialogsScenario, TheScoresTableIsDrawnInItsFieldAndTheModesStepOn)
{
    // Level 1 takes the place of the scores screen from SetUp, so the table is opened over a
    // running level. The profile is made after the load.
    LoadLevel(1);
    Step();
    HandleOf<Player> player = Game::NewPlayer();
    player->Name = WString(u"Ada");
    // The 77 goes into the hardcore stats alone, so finding it in the first row after the click
    // shows that the rows follow the mode and not just the heading.
    player->Stats.At(Player::Hardcore)->Expirience = 77;
    gGame->players.Add(player);
    gGame->currentPlayer = player;

    HandleOf<Game::ScoresDialog> scores = Open<Game::ScoresDialog>();
    EXPECT_EQ(scores->mode, Player::Normal);
    ClickChild(*scores, *scores->nextModeButton);
    EXPECT_EQ(scores->mode, Player::Hardcore);
    // Hardcore is the last mode and the steps do not wrap round, so the button for the next one
    // goes dead.
    EXPECT_FALSE(scores->nextModeButton->enabled);
    EXPECT_EQ(scores->scoreLabels[0]->text, WString(u"77"));

    // Below the rows, inside the field: its light background; under the
    // field's edge, the dialog's own darker one.
    const platform::PixelImage frame = Screenshot();
    // With the dialog at y 100 the field's edge is at 510, and the two pixels are read at 490 and
    // 518.
    const int fieldBottom = static_cast<int>(scores->y + 135 + 275);
    EXPECT_TRUE(
        leveltest::Near(leveltest::Pixel(frame, 512, fieldBottom - 20), {251, 243, 220}, 4));
    // The wider tolerance makes this check the stricter one: a pixel that is merely close to the
    // field's colour fails it.
    EXPECT_FALSE(
        leveltest::Near(leveltest::Pixel(frame, 512, fieldBottom + 8), {251, 243, 220}, 8));
}

TEST_F(MenuDialogsScenario, EveryTextOfTheDialogsIsInTheDemoStringTable)
{
    // The keys are listed by hand, so a text added to a dialog has to be added here as well to be
    // covered.
    for (const char* key : {"button ok",
                            "button cancel",
                            "button options",
                            "options effects",
                            "options music",
                            "options fullscreen",
                            "options disable_voices",
                            "options tips",
                            "mode relax",
                            "mode normal",
                            "mode hardcore",
                            "description relax mode",
                            "description normal mode",
                            "description hardcore mode",
                            "profile header",
                            "button new player",
                            "button delete",
                            "message delete user",
                            "new profile header",
                            "scores header"}) {
        // A key that comes back unchanged counts as missing from the table. For the same reason an
        // entry whose text equals its key would fail.
        EXPECT_NE(Game::LocalText(key), WString(String(key))) << key;
    }
}

} // namespace
