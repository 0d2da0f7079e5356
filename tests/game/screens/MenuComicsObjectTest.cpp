// The main menu's comics pictures: the first appearance, presses, the hover
// light, a locked picture, and what each picture shows.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/anim/KeyframeAnimation.h"
#include "framework/anim/N_Animation.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Widescreen.h"
#include "screens/MenuComicsObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace screenstest {
namespace {

// The pixels in which two frames differ.
struct PixelBox {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
};

PixelBox ChangedPixels(const platform::PixelImage& a, const platform::PixelImage& b)
{
    PixelBox box;
    for (int y = 0; y < static_cast<int>(a.height); ++y) {
        for (int x = 0; x < static_cast<int>(a.width); ++x) {
            if (!leveltest::Near(leveltest::Pixel(a, x, y), leveltest::Pixel(b, x, y), 8)) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

// The mean colour of a rectangle of a frame.
leveltest::Rgb MeanColour(const platform::PixelImage& frame, int left, int top, int width,
                          int height)
{
    leveltest::Rgb sum{0, 0, 0};
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const leveltest::Rgb pixel = leveltest::Pixel(frame, x, y);
            sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b};
        }
    }
    const int count = width * height;
    return {sum.r / count, sum.g / count, sum.b / count};
}

int Distance(const leveltest::Rgb& a, const leveltest::Rgb& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class MenuComicsObjectTest : public leveltest::LevelFixture {
protected:
    void TearDown() override
    {
        gWidescreen = false;
        gWidescreenOffset = 0;
        LevelFixture::TearDown();
    }

    Game::MenuComicsObject& AddPicture(int32_t index, bool shown)
    {
        if (!Game::ObjectAs<Game::GameScreen>(gGame->currentScreen)) {
            gGame->currentScreen = New<Game::GameScreen>();
        }
        const Handle picture = New<Game::MenuComicsObject>(index, shown);
        Game::GameScreen::Add(gGame->currentScreen, picture);
        return *Game::ObjectAs<Game::MenuComicsObject>(picture);
    }

    // Whether a press on the picture asks for a screen; the request is
    // withdrawn.
    static bool PressRequests(Game::MenuComicsObject& picture, int32_t code)
    {
        picture.OnTouchDown({picture.x + 1.0f, picture.y + 1.0f}, 0);
        const bool asked = gGame->pendingScreen == code;
        gGame->pendingScreen = Game::Game::kNoScreen;
        gGame->fade = -1.0f;
        return asked;
    }

    // A picture shown on a screen of the offset, pressed at its drawn pixels'
    // left, middle and right and just beside it.
    void PressWhereDrawn(int offset)
    {
        gWidescreen = offset != 0;
        gWidescreenOffset = offset;
        gGame->currentScreen = New<Game::GameScreen>();
        Game::MenuComicsObject& picture = AddPicture(0, false);
        Step();
        const platform::PixelImage locked = DrawFrame();
        picture.unlocked = true;
        picture.imageAlpha = 1.0f;
        Step();
        const PixelBox drawn = ChangedPixels(locked, DrawFrame());
        ASSERT_GE(drawn.right, 0) << "the picture shows";
        EXPECT_GT(drawn.right - drawn.left, 100);
        EXPECT_GT(drawn.bottom - drawn.top, 100);
        const int middleY = (drawn.top + drawn.bottom) / 2;
        for (const int x :
             {drawn.left + 8, (drawn.left + drawn.right) / 2, drawn.right - 8, drawn.right + 40}) {
            // From the read-back pixel to the virtual screen's point.
            MoveTo(x - offset, middleY);
            Step();
            Click(x - offset, middleY);
            Step();
            EXPECT_EQ(gGame->pendingScreen == 4001, x < drawn.right) << "pressed at " << x;
            gGame->pendingScreen = Game::Game::kNoScreen;
            gGame->fade = -1.0f;
        }
    }

    // Seconds of updates until the picture stops appearing.
    static float AppearingSeconds(Game::MenuComicsObject& picture)
    {
        int steps = 0;
        while (picture.appearing && steps < 1000) {
            picture.Update(0.017f);
            ++steps;
        }
        return static_cast<float>(steps) * 0.017f;
    }
};

TEST_F(MenuComicsObjectTest, ANewlyUnlockedPictureFadesInForFourSecondsHoldsTwoThenTakesPresses)
{
    Game::MenuComicsObject& picture = AddPicture(2, false);
    EXPECT_EQ(picture.screenCode, 4003);
    picture.unlocked = true;
    picture.appearing = true;
    picture.Update(2.0f);
    EXPECT_EQ(picture.imageAlpha, 0.5f);
    EXPECT_FALSE(PressRequests(picture, 4003)) << "not while it appears";
    EXPECT_NEAR(AppearingSeconds(picture), 4.0f, 0.05f) << "two more seconds of fade, two of hold";
    EXPECT_EQ(picture.imageAlpha, 1.0f);
    EXPECT_TRUE(PressRequests(picture, 4003));
}

TEST_F(MenuComicsObjectTest, AShownPictureTakesPressesAtOnceALockedOneNever)
{
    Game::MenuComicsObject& shown = AddPicture(0, true);
    EXPECT_EQ(shown.imageAlpha, 1.0f);
    EXPECT_EQ(shown.x, 30.0f) << "the kind's touch rectangle from the widest screen's edge";
    EXPECT_EQ(shown.y, 180.0f);
    EXPECT_EQ(shown.w, 128.0f);
    EXPECT_TRUE(PressRequests(shown, 4001));
    Game::MenuComicsObject& locked = AddPicture(4, false);
    locked.Update(1.0f);
    EXPECT_EQ(locked.imageAlpha, 0.0f);
    EXPECT_FALSE(PressRequests(locked, 4005));
}

// The picture is found where its pixels are drawn (a locked picture draws
// nothing, a shown one its board), on the narrow screen and on the widest;
// a press there plays the comic, a press beside it nothing. Each width is
// pressed, whatever the other shows.
TEST_F(MenuComicsObjectTest, APressWhereThePictureIsDrawnPlaysTheComicOnEitherWidth)
{
    for (const int offset : {0, 171}) {
        SCOPED_TRACE(testing::Message() << offset << " offset");
        PressWhereDrawn(offset);
    }
}

TEST_F(MenuComicsObjectTest, TheLightComesUpAtFourPerSecondUnderThePointer)
{
    Game::MenuComicsObject& picture = AddPicture(1, true);
    picture.OnMouseEnter();
    picture.Update(0.125f);
    EXPECT_EQ(picture.lightLevel, 0.5f);
    picture.Update(0.5f);
    EXPECT_EQ(picture.lightLevel, 1.0f);
    picture.OnMouseLeave();
    picture.Update(0.25f);
    EXPECT_EQ(picture.lightLevel, 0.0f);
}

// Each picture shows its comic's first panel painted small in its board:
// the board's middle takes the colours of the panel under the comic's
// caption box, nearer to its own comic's panel than to any other's.
TEST_F(MenuComicsObjectTest, EachPictureShowsItsOwnComicsFirstPanel)
{
    constexpr int kComics = 5;
    std::vector<leveltest::Rgb> panels;
    std::vector<leveltest::Rgb> pictures;
    for (int index = 0; index < kComics; ++index) {
        const std::string file = "data\\comics\\0" + std::to_string(index + 1) + "_01.anm2";
        const EngineRef<KeyframeAnimation> comic =
            Resources::GetKeyframeAnimation(String(file.c_str()));
        ASSERT_TRUE(comic && !comic->root->playTracks.empty()) << file;
        const PlayTrack& first = *comic->root->playTracks.front();
        const platform::PixelImage shown = DrawnAlone([&](Renderer* renderer) {
            comic->Draw(*renderer, (first.start + first.end) / 2.0f, {512.0f, 384.0f}, -1);
        });
        // The middle of the panel, which lies below the caption box.
        panels.push_back(MeanColour(shown, 195, 273, 634, 333));
        gGame->currentScreen = New<Game::GameScreen>();
        Game::MenuComicsObject& picture = AddPicture(index, true);
        Step();
        // The same part of the panel in the board's picture area.
        pictures.push_back(MeanColour(DrawFrame(), static_cast<int>(picture.x) + 25,
                                      static_cast<int>(picture.y) + 33, 76, 40));
    }
    for (int index = 0; index < kComics; ++index) {
        SCOPED_TRACE(testing::Message() << "comic " << index + 1);
        EXPECT_LT(Distance(pictures[index], panels[index]), 60);
        for (int other = 0; other < kComics; ++other) {
            EXPECT_TRUE(other == index || Distance(pictures[index], panels[index]) <
                                              Distance(pictures[index], panels[other]))
                << "nearer to comic " << other + 1 << "'s panel";
        }
    }
}

} // namespace
} // namespace screenstest
