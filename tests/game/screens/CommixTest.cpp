// The comics on the demo content: "next" jumps between the sequences of the
// first chapter's comic, "skip" and the end ask for the next screen once, and
// each code's comic leads where it should.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/main/GameMain.h"
#include "gui/Button.h"
#include "screens/Commix.h"

#include <gtest/gtest.h>

namespace screenstest {
namespace {

class CommixTest : public leveltest::LevelFixture {
protected:
    Game::Commix& ShowComic(int32_t code)
    {
        gGame->currentScreen = Game::NewScreenFor(code);
        return *Game::ObjectAs<Game::Commix>(gGame->currentScreen);
    }

    // The code the comic asked for since the last call, or kNoScreen; the
    // request is withdrawn so that a second one would show.
    static int32_t TakeRequest()
    {
        const int32_t code = gGame->pendingScreen;
        gGame->pendingScreen = Game::Game::kNoScreen;
        gGame->fade = -1.0f;
        return code;
    }

    // Press and release on the comic's button of that caption.
    void ClickButton(Game::Commix& comic, const char* key)
    {
        for (const Handle& object : comic.objects) {
            const auto* button = Game::ObjectAs<Game::Button>(object);
            if (button != nullptr && button->caption == gGame->stringsInfo.GetString(key)) {
                ClickCentre(*button);
                return;
            }
        }
        ADD_FAILURE() << "no button " << key;
    }
};

TEST_F(CommixTest, NextJumpsToTheFollowingSequenceAndAfterTheLastEndsTheComic)
{
    Game::Commix& comic = ShowComic(3001);
    ASSERT_EQ(comic.animation->root->playTracks.size(), 2u);
    const float second = comic.animation->root->playTracks[1]->start;
    ASSERT_GT(second, 1.0f);
    comic.Update(1.0f);
    ClickButton(comic, "next_animation");
    EXPECT_EQ(comic.track, 1);
    EXPECT_NEAR(comic.elapsed, second + kDt, 0.001f) << "the update moved to the second sequence";
    DrawFrame();
    EXPECT_NEAR(comic.elapsed, second + kDt, 0.001f) << "drawing moves nothing";
    EXPECT_EQ(TakeRequest(), Game::Game::kNoScreen);
    ClickButton(comic, "next_animation");
    EXPECT_EQ(comic.track, -1);
    Step();
    EXPECT_EQ(TakeRequest(), 1) << "the first chapter's comic leads to level 1's briefing";
    Step(3);
    EXPECT_EQ(TakeRequest(), Game::Game::kNoScreen) << "asked only once";
}

TEST_F(CommixTest, WithoutSequencesNextEndsTheComic)
{
    Game::Commix& comic = ShowComic(3002);
    ASSERT_TRUE(comic.animation->root->playTracks.empty());
    comic.OnNextAnimation(Handle());
    EXPECT_EQ(comic.elapsed, comic.animation->duration);
    comic.Update(0.017f);
    EXPECT_EQ(TakeRequest(), Game::ScreenCode::ChapterMap);
}

TEST_F(CommixTest, SkipAsksForTheNextScreenOnceWhateverFollows)
{
    struct Case {
        int32_t code;
        int32_t next;
    };
    for (const Case& c : {Case{3001, 1}, Case{3003, 2000}, Case{3005, 2000}, Case{4002, 1000}}) {
        Game::Commix& comic = ShowComic(c.code);
        ClickButton(comic, "skip");
        EXPECT_EQ(TakeRequest(), c.next) << c.code;
        comic.OnSkip(Handle());
        comic.Update(comic.animation->duration);
        comic.Update(0.017f);
        EXPECT_EQ(TakeRequest(), Game::Game::kNoScreen)
            << c.code << ": a second skip, then the end";
    }
}

} // namespace
} // namespace screenstest
