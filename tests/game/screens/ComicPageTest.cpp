// The comics between the chapters as the player sees them: each lies on its
// page over the comic screen, its panels drawn large.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/anim/KeyframeAnimation.h"
#include "framework/anim/N_Animation.h"
#include "framework/main/GameMain.h"
#include "gui/Button.h"
#include "screens/Commix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ComicPageTest : public leveltest::LevelFixture {
protected:
    // Brighter than the page's rules (the sum of the channels), darker than
    // its paper, even in its darkened corners.
    static constexpr int kInk = 420;

    // The top of the comic's "next" and "skip" buttons.
    static float ButtonsTop(const Game::Commix& comic)
    {
        float top = 768.0f;
        for (const Handle& object : comic.objects) {
            if (const auto* button = Game::ObjectAs<Game::Button>(object)) {
                top = std::min(top, button->y);
            }
        }
        return top;
    }
};

// The picture nodes of the tree shown whole at that time but the page and
// the caption box: the sequence's panel.
void WholePanels(N_Animation& node, float t, std::vector<N_Animation*>& panels)
{
    const std::string& image = node.imageName;
    if (!image.empty() && image.find("page") == std::string::npos &&
        image.find("caption_box") == std::string::npos &&
        node.EvaluateTrack(N_Animation::kAlpha, t) >= 0.99f) {
        panels.push_back(&node);
    }
    for (const auto& child : node.children) {
        WholePanels(*child, t, panels);
    }
}

// Every comic between the chapters lies on its page over the comic screen's
// whole 1024 by 768, so that nothing of the black screen shows, and halfway
// through each sequence its panel spans twice its source's 400 by 260
// points, centred across the page, and ends above the "next" and "skip"
// buttons.
TEST_F(ComicPageTest, EveryComicFillsTheScreenWithItsPageAndAPanelTwiceItsSourcesSize)
{
    for (const int32_t code : {3001, 3002, 3003, 3004, 3005}) {
        gGame->currentScreen = Game::NewScreenFor(code);
        Game::Commix& comic = *Game::ObjectAs<Game::Commix>(gGame->currentScreen);
        const float buttonsTop = ButtonsTop(comic);
        const auto& tracks = comic.animation->root->playTracks;
        for (size_t track = 0; track < tracks.size(); ++track) {
            if (track > 0) {
                comic.OnNextAnimation(Handle());
            }
            const float middle = (tracks[track]->start + tracks[track]->end) / 2.0f;
            ASSERT_TRUE(StepUntil(60 * kStepsPerSecond, [&] { return comic.elapsed >= middle; }));
            const platform::PixelImage shown = DrawFrame();
            std::vector<N_Animation*> panels;
            WholePanels(*comic.animation->root, comic.elapsed, panels);
            ASSERT_EQ(panels.size(), 1u) << code << " sequence " << track;
            panels[0]->visible = 0;
            const platform::PixelImage page = DrawFrame();
            panels[0]->visible = 1;
            int left = 1024;
            int right = -1;
            int top = 768;
            int bottom = -1;
            int black = 0;
            for (int y = 0; y < 768; ++y) {
                for (int x = 0; x < 1024; ++x) {
                    const leveltest::Rgb bare = leveltest::Pixel(page, x, y);
                    black += y < buttonsTop && bare.r + bare.g + bare.b < 60 ? 1 : 0;
                    if (!leveltest::Near(leveltest::Pixel(shown, x, y), bare, 8)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            const std::string where = std::to_string(code) + " sequence " + std::to_string(track);
            EXPECT_EQ(black, 0) << where << ": the page lies under the panel";
            EXPECT_EQ(right - left + 1, 800) << where;
            EXPECT_EQ(bottom - top + 1, 520) << where;
            EXPECT_EQ(left, 112) << where;
            EXPECT_LT(bottom, buttonsTop) << where;
        }
        gGame->pendingScreen = Game::Game::kNoScreen;
    }
}

// The page's rules keep clear of the "next" and "skip" buttons, which sit on
// a plate in its bottom right corner rather than over its border.
TEST_F(ComicPageTest, TheButtonsSitOnThePageClearOfItsBorder)
{
    gGame->currentScreen = Game::NewScreenFor(3002);
    Game::Commix& comic = *Game::ObjectAs<Game::Commix>(gGame->currentScreen);
    std::vector<Game::GameObject*> buttons;
    for (const Handle& object : comic.objects) {
        if (auto* button = Game::ObjectAs<Game::Button>(object)) {
            buttons.push_back(button);
        }
    }
    ASSERT_EQ(buttons.size(), 2u);
    Step();
    EXPECT_EQ(DarkPixelsUnder(buttons, kInk), 0);
    gGame->pendingScreen = Game::Game::kNoScreen;
}

} // namespace
