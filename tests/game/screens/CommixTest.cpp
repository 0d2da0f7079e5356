// The comics on the demo content: "next" jumps between the sequences of the
// first chapter's comic, "skip" and the end ask for the next screen once, and
// each code's comic leads where it should.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/anim/KeyframeAnimation.h"
#include "framework/anim/N_Animation.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "gui/Button.h"
#include "screens/BriefingScreen.h"
#include "screens/Commix.h"
#include "screens/MainMenu.h"
#include "screens/Map.h"
#include "support/NamedPipe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    gGame->currentScreen =
        New<Game::Commix>(String("data\\comics\\intro.anm2"), Game::ScreenCode::ChapterMap);
    Game::Commix& comic = *Game::ObjectAs<Game::Commix>(gGame->currentScreen);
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

template <class Screen> bool ShowsOnly()
{
    return gGame->fade < 0.0f && Game::ObjectAs<Screen>(gGame->currentScreen) != nullptr;
}

// A comic that reads as nothing asks for its next screen in the step that
// shows it: the game goes on there, whichever way led into the comic (a
// main menu picture, level 1 from the map, a chapter's end). A named pipe in
// its place is not waited on: it left a black screen.
TEST_F(CommixTest, AComicThatCannotBeReadIsLoggedAndTheScreenAfterItFollows)
{
    gGame->currentPlayer = Game::NewPlayer();
    const struct {
        int32_t code;
        const char* file;
        std::optional<std::string> bytes; // none: the file is missing, or a pipe
        bool (*next)();
        bool piped = false;
    } cases[] = {
        {4005, "05_01.anm2", "\n", ShowsOnly<Game::MainMenu>}, // the ending cut after a byte
        {3001, "01_01.anm2", "", ShowsOnly<Game::BriefingScreen>},
        {3003, "03_01.anm2", std::string(4096, '\0'), ShowsOnly<Game::Map>},
        {4002, "02_01.anm2", std::nullopt, ShowsOnly<Game::MainMenu>},
        {4004, "04_01.anm2", std::nullopt, ShowsOnly<Game::MainMenu>, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::string("data/comics/") + c.file;
        const std::filesystem::path file = WriteWork(name, c.bytes.value_or(""));
        std::optional<testsupport::NamedPipe> pipe;
        if (!c.bytes) {
            std::filesystem::remove(file);
        }
        if (c.piped) {
            pipe.emplace(file, std::chrono::seconds(30));
        }
        const auto took = testsupport::TimeOf([&] {
            gGame->RequestScreen(c.code);
            ASSERT_TRUE(StepUntil(kStepsPerSecond, [] {
                return Game::ObjectAs<Game::Commix>(gGame->currentScreen) != nullptr;
            })) << c.code;
            EXPECT_TRUE(StepUntil(kStepsPerSecond, c.next)) << c.code;
        });
        EXPECT_LT(took, std::chrono::seconds(15)) << c.code;
        std::string logged = "Comic " + name + " cannot be read";
        std::replace(logged.begin(), logged.end(), '/', '\\');
        EXPECT_NE(Log().find(logged), std::string::npos) << Log();
    }
}

// The text nodes of the tree, in drawing order.
void CollectTexts(N_Animation& node, std::vector<N_Animation*>& texts)
{
    if (node.textIndex >= 0) {
        texts.push_back(&node);
    }
    for (const auto& child : node.children) {
        CollectTexts(*child, texts);
    }
}

// The first time from `from` on at which the text node is typed out whole;
// a negative time when it never is before `to`.
float TypedFrom(const N_Animation& node, float from, float to)
{
    for (float t = from; t < to; t += 0.01f) {
        if (node.EvaluateTrack(N_Animation::kFrame, t) >= 1.0f &&
            node.EvaluateTrack(N_Animation::kAlpha, t) >= 0.99f) {
            return t;
        }
    }
    return -1.0f;
}

// The comics before the later chapters and the ending tell their story in
// sequences of their own panels: "next" steps from one to the following,
// each sequence's panel differs from the one before, its caption once typed
// stands whole inside the caption box across the page's top (800 by 96
// about (512, 76)) and nowhere else, and "next" in the last leads to the
// map.
TEST_F(CommixTest, StoryComicsStepThroughTheirPanelsWithTheWordsInTheCaptionBox)
{
    for (const int32_t code : {3002, 3003, 3004, 3005}) {
        Game::Commix& comic = ShowComic(code);
        const auto& tracks = comic.animation->root->playTracks;
        ASSERT_GE(tracks.size(), 3u) << code;
        std::vector<N_Animation*> texts;
        CollectTexts(*comic.animation->root, texts);
        ASSERT_EQ(texts.size(), tracks.size()) << code << ": a caption a sequence";
        platform::PixelImage before;
        for (size_t track = 0; track < tracks.size(); ++track) {
            if (track > 0) {
                ClickButton(comic, "next_animation");
                EXPECT_EQ(comic.track, static_cast<int>(track)) << code;
                EXPECT_NEAR(comic.elapsed, tracks[track]->start + kDt, 0.001f) << code;
            }
            const float end =
                track + 1 < tracks.size() ? tracks[track + 1]->start : comic.animation->duration;
            const float typed = TypedFrom(*texts[track], tracks[track]->start, end);
            ASSERT_GT(typed, 0.0f) << code << " sequence " << track;
            ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return comic.elapsed >= typed; }));
            EXPECT_EQ(TakeRequest(), Game::Game::kNoScreen) << code << " sequence " << track;
            const platform::PixelImage words = DrawFrame();
            const int index = texts[track]->textIndex;
            texts[track]->textIndex = -1;
            const platform::PixelImage bare = DrawFrame();
            texts[track]->textIndex = index;
            int inBox = 0;
            int outside = 0;
            for (int y = 0; y < 768; ++y) {
                for (int x = 0; x < 1024; ++x) {
                    const bool changed = !leveltest::Near(leveltest::Pixel(words, x, y),
                                                          leveltest::Pixel(bare, x, y), 24);
                    const bool box = x >= 112 && x < 912 && y >= 28 && y < 124;
                    (box ? inBox : outside) += changed ? 1 : 0;
                }
            }
            EXPECT_GT(inBox, 300) << code << " sequence " << track << ": the words in the box";
            EXPECT_EQ(outside, 0) << code << " sequence " << track;
            if (track > 0) {
                EXPECT_GT(leveltest::DifferentPixels(before, bare, 24), 1024 * 768 / 10)
                    << code << " sequence " << track << " shows a panel of its own";
            }
            before = bare;
        }
        ClickButton(comic, "next_animation");
        EXPECT_EQ(comic.track, -1) << code;
        Step();
        EXPECT_EQ(TakeRequest(), Game::ScreenCode::ChapterMap) << code;
    }
}

} // namespace
} // namespace screenstest
