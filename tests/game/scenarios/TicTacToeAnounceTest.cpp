// The tic-tac-toe banners on level 1: how long each kind stays, hurried or
// not, its text, sound and place, the fourth-root alpha, and the game's
// banner reference, cleared only by the banner it names.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/FormattedText.h"
#include "framework/render/TweenCurve.h"
#include "scenarios/TicTacToeAnounce.h"
#include "scenarios/TicTacToeGame.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Game::TicTacToeAnounce;

// Keeps the handle each finished banner reports.
class BannerListener : public __BaseClass__ {
public:
    void OnFinished(Handle banner) { finished.Add(banner); }
    Array<Handle> finished;
};

class TicTacToeAnounceTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(1);
    }

    static bool OnScreen(const Handle& banner) { return Level().objects.IndexOf(banner) >= 0; }
    // Seconds of steps until the banner leaves the screen; -1 if it stays.
    float SecondsShown(const Handle& banner)
    {
        for (int i = 1; i < 10 * kStepsPerSecond; ++i) {
            Step();
            if (!OnScreen(banner)) {
                return static_cast<float>(i) * 0.017f;
            }
        }
        return -1.0f;
    }
};

// Unhurried a banner fades in for half a second, shows until three and is
// gone at three and a half, the win banners too, whose clock runs at 1.5
// over a 4.5 lifetime; hurried from the start, a sixth, one and about 1.2.
TEST_F(TicTacToeAnounceTest, ABannerStaysAboutThreeAndAHalfSecondsOrAThirdHurried)
{
    struct Case {
        int32_t kind;
        bool fast;
        float gone;
    };
    for (const Case c : {Case{TicTacToeAnounce::KelvorsTurn, false, 3.5f},
                         Case{TicTacToeAnounce::IndiansWin, false, 3.5f},
                         Case{TicTacToeAnounce::GameStarted, true, 1.0f + 1.0f / 6.0f},
                         Case{TicTacToeAnounce::KelvorsWin, true, 1.0f + 1.0f / 6.0f}}) {
        HandleOf<TicTacToeAnounce> banner = New<TicTacToeAnounce>(c.kind);
        banner->fast = c.fast;
        ASSERT_TRUE(OnScreen(banner)) << c.kind;
        EXPECT_NEAR(SecondsShown(banner), c.gone, 0.05f) << c.kind << " fast " << c.fast;
    }
}

TEST_F(TicTacToeAnounceTest, AHurriedBannerIsFullyShownAfterASixthOfASecond)
{
    HandleOf<TicTacToeAnounce> banner = New<TicTacToeAnounce>(TicTacToeAnounce::KelvorsTurn);
    banner->fast = true;
    Step(9);
    EXPECT_LT(banner->fade, 1.0f);
    Step(2);
    EXPECT_EQ(banner->fade, 1.0f);
}

// Each kind: its own text, speed and size, its sound, centred on the
// 1024-point screen at a sixth of the free height.
TEST_F(TicTacToeAnounceTest, EachKindShowsItsTextWithItsSound)
{
    struct Case {
        int32_t kind;
        const char* key;
        const char* sound;
        float speed;
        float scale;
    };
    for (const Case c : {Case{0, "kelvors turn", "xo_turn_kelvors", 1.0f, 1.0f},
                         Case{1, "indians turn", "xo_turn_indian", 1.0f, 1.0f},
                         Case{2, "kelvors win", "xo_win_kelvors", 1.5f, 1.25f},
                         Case{3, "indiands win", "xo_win_indians", 1.5f, 1.25f},
                         Case{4, "draw", "xo_win_indians", 1.0f, 1.0f},
                         Case{5, "game started", "xo_start_game", 1.0f, 1.25f}}) {
        const int before = Played(c.sound);
        HandleOf<TicTacToeAnounce> banner = New<TicTacToeAnounce>(c.kind);
        EXPECT_EQ(Played(c.sound), before + 1) << c.sound;
        const auto& text = *Game::ObjectAs<Game::FormattedText>(banner->text);
        const WString expected = gGame->stringsInfo.GetString(String(c.key));
        EXPECT_FALSE(expected == WString(String(c.key))) << c.key << " has its own text";
        const HandleOf<Game::FormattedText> laidOut = New<Game::FormattedText>(
            expected, ResourceRef<Font>(Resources::GetFont(String(TicTacToeAnounce::kFont))));
        EXPECT_EQ((std::array{text.glyphs.Count(), text.width, text.height}),
                  (std::array{laidOut->glyphs.Count(), laidOut->width, laidOut->height}))
            << c.key;
        EXPECT_EQ((std::array{banner->speed, banner->scale, banner->lifetime}),
                  (std::array{c.speed, c.scale, 3.0f * c.speed}));
        EXPECT_EQ(banner->layer, TicTacToeAnounce::kLayer);
        EXPECT_EQ(banner->w, static_cast<float>(text.width));
        EXPECT_EQ(banner->x, (1024.0f - banner->w) / 2.0f);
        EXPECT_EQ(banner->y, (768.0f - banner->h) / 6.0f);
        Game::GameScreen::Remove(gGame->currentScreen, banner);
    }
}

TEST_F(TicTacToeAnounceTest, TheAlphaIsTheFourthRootOfTheFade)
{
    EXPECT_EQ(TicTacToeAnounce::AlphaOf(0.0f), 0);
    EXPECT_EQ(TicTacToeAnounce::AlphaOf(0.0625f), 127);
    EXPECT_EQ(TicTacToeAnounce::AlphaOf(1.0f), 255);
}

// The banner grows from 0.75 of its drawn size to all of it over its first
// second on its own clock, and stays there.
TEST_F(TicTacToeAnounceTest, TheGrowthEasesOutOverTheFirstSecond)
{
    const auto& growth = TicTacToeAnounce::GrowthCurve();
    EXPECT_EQ(growth.Evaluate(0.0f), 0.75f);
    EXPECT_GT(growth.Evaluate(0.5f), 0.875f) << "eased out";
    EXPECT_EQ(growth.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(growth.Evaluate(3.0f), 1.0f);
}

// An ending banner reports itself and clears the game's reference only when
// that is still this banner.
TEST_F(TicTacToeAnounceTest, OnlyTheGamesOwnBannerClearsItsReference)
{
    HandleOf<Game::TicTacToeGame> game = New<Game::TicTacToeGame>();
    Level().miniGame = game;
    HandleOf<BannerListener> listener = New<BannerListener>();
    HandleOf<TicTacToeAnounce> older = New<TicTacToeAnounce>(TicTacToeAnounce::KelvorsTurn);
    older->fast = true;
    older->onFinished = Delegate(listener->ownIndex, &BannerListener::OnFinished);
    HandleOf<TicTacToeAnounce> newer = New<TicTacToeAnounce>(TicTacToeAnounce::IndiansTurn);
    game->banner = newer;

    ASSERT_GT(SecondsShown(older), 0.0f);
    EXPECT_EQ(game->banner, Handle(newer)) << "another banner's end leaves it";
    ASSERT_EQ(listener->finished.Count(), 1);
    EXPECT_EQ(listener->finished.At(0), Handle(older));

    ASSERT_GT(SecondsShown(newer), 0.0f);
    EXPECT_TRUE(game->banner.IsNull());
    EXPECT_EQ(listener->finished.Count(), 1) << "no delegate set on the newer one";
    Level().miniGame.Release();
}

} // namespace
