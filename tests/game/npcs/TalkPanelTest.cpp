// Who a talk's panel shows: the character who speaks, dressed as the level
// shows him, not a settler in a hat.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "npcs/Indian.h"
#include "npcs/IndianPriest40.h"
#include "npcs/NPCDialogDunmeli.h"
#include "npcs/Preacher.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The southern Indians' red headband.
constexpr leveltest::Rgb kHeadband{192, 48, 32};

class TalkPanelTest : public leveltest::LevelFixture {
protected:
    // Pixels of the headband's red about the speaker's head, in the panel of
    // the character's own talk a second after it opened: the panel is 400 by
    // 260 about (512, 344), the speaker on its left.
    int HeadbandPixels(Handle character)
    {
        const HandleOf<Game::NPCDialogDunmeli> dialog = New<Game::NPCDialogDunmeli>(character);
        Game::GameScreen::Add(gGame->currentLevel, dialog);
        dialog->Show();
        Step(kStepsPerSecond);
        const platform::PixelImage frame = DrawFrame();
        int red = 0;
        for (int y = 214; y < 330; ++y) {
            for (int x = 360; x < 480; ++x) {
                red += leveltest::Near(leveltest::Pixel(frame, x, y), kHeadband, 30) ? 1 : 0;
            }
        }
        return red;
    }

    template <class T> static Handle TheCharacter()
    {
        const std::vector<T*> found = ObjectsOf<T>();
        return found.empty() ? Handle() : Handle(found.front()->ownIndex);
    }
};

// Level 11's priest and level 12's medicine man wear their feathered
// headband in the panel; level 7's preacher, a settler in black, none.
TEST_F(TalkPanelTest, ATalkShowsItsOwnSpeaker)
{
    struct Case {
        int level;
        std::function<Handle()> character;
        bool indian;
    };
    const Case cases[] = {
        {11, TheCharacter<Game::IndianPriest40>, true},
        {12, TheCharacter<Game::Indian>, true},
        {7, TheCharacter<Game::Preacher>, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        LoadLevel(c.level);
        const Handle character = c.character();
        ASSERT_TRUE(character);
        const int red = HeadbandPixels(character);
        if (c.indian) {
            EXPECT_GT(red, 60) << "his headband";
        } else {
            EXPECT_EQ(red, 0);
        }
    }
}

} // namespace
