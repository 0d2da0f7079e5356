// Who a talk's panel shows: the character who speaks, dressed as the level
// shows him.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "npcs/BurnedQuestIndian.h"
#include "npcs/HeadHunter.h"
#include "npcs/Indian.h"
#include "npcs/Indian17.h"
#include "npcs/Indian28.h"
#include "npcs/IndianPriest40.h"
#include "npcs/NPCDialogDunmeli.h"
#include "npcs/Preacher.h"
#include "npcs/Trader9.h"
#include "objects/Animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

using leveltest::Rgb;

// The colours of a figure compared.
constexpr size_t kColours = 4;

class TalkPanelTest : public leveltest::LevelFixture {
protected:
    // The colours the character's figure shows most, as the level draws it
    // (its own figure, without a companion), most first: of the pixels it
    // covers whole, which show the same on two backdrops.
    static std::vector<Rgb> FigureColours(const Game::NPC& character)
    {
        const auto drawnOn = [&](Color backdrop) {
            return DrawnAlone(
                [&](Renderer* renderer) {
                    character.figure->Draw(renderer, {512.0f, 600.0f}, Color::White);
                },
                backdrop);
        };
        const platform::PixelImage onBlack = drawnOn(Color::Black);
        const platform::PixelImage onWhite = drawnOn(Color::White);
        std::map<int, int> counts; // by 0xRRGGBB
        for (int y = 0; y < static_cast<int>(onBlack.height); ++y) {
            for (int x = 0; x < static_cast<int>(onBlack.width); ++x) {
                const Rgb pixel = leveltest::Pixel(onBlack, x, y);
                if (leveltest::Near(pixel, leveltest::Pixel(onWhite, x, y), 0)) {
                    ++counts[pixel.r << 16 | pixel.g << 8 | pixel.b];
                }
            }
        }
        std::vector<std::pair<int, int>> ranked(counts.begin(), counts.end());
        std::ranges::sort(ranked, [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<Rgb> colours;
        for (size_t i = 0; i < ranked.size() && i < kColours; ++i) {
            const int rgb = ranked[i].first;
            colours.push_back({rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF});
        }
        return colours;
    }

    // The speaker's side of the panel of the character's own talk (or of the
    // named clip), a second after it opened: the panel is 400 by 260 about
    // (512, 344), the speaker on its left.
    platform::PixelImage SpeakerInPanel(Handle character, const char* clip)
    {
        const HandleOf<Game::NPCDialogDunmeli> dialog =
            clip != nullptr ? New<Game::NPCDialogDunmeli>(String(clip))
                            : New<Game::NPCDialogDunmeli>(character);
        Game::GameScreen::Add(gGame->currentLevel, dialog);
        dialog->Show();
        Step(kStepsPerSecond);
        return DrawFrame();
    }

    static int PixelsNear(const platform::PixelImage& frame, const Rgb& colour)
    {
        int count = 0;
        for (int y = 214; y < 474; ++y) {
            for (int x = 342; x < 484; ++x) {
                count += leveltest::Near(leveltest::Pixel(frame, x, y), colour, 6) ? 1 : 0;
            }
        }
        return count;
    }

    template <class T> static Handle TheCharacter()
    {
        const std::vector<T*> found = ObjectsOf<T>();
        return found.empty() ? Handle() : Handle(found.front()->ownIndex);
    }
};

// Each speaker's panel shows the colours his figure in the level shows most:
// his clothes, skin and hair (or hat).
TEST_F(TalkPanelTest, ATalkShowsItsOwnSpeaker)
{
    struct Case {
        const char* who;
        int level;
        std::function<Handle()> character;
        // The clip of a first talk that a dialog of its own plays.
        const char* clip = nullptr;
    };
    const Case cases[] = {
        {"the preacher", 7, TheCharacter<Game::Preacher>},
        {"the priest", 11, TheCharacter<Game::IndianPriest40>},
        {"the medicine man", 12, TheCharacter<Game::Indian>},
        {"the chief", 12, TheCharacter<Game::Indian28>},
        {"the head hunter", 13, TheCharacter<Game::HeadHunter>, "head_hunter_dialog.anm2"},
        {"the burned Indian", 13, TheCharacter<Game::BurnedQuestIndian>},
        {"the lovers' settler", 17, TheCharacter<Game::Indian17>},
        {"the trader", 18, TheCharacter<Game::Trader9>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        LoadLevel(c.level);
        const Handle character = c.character();
        ASSERT_TRUE(character);
        const std::vector<Rgb> worn = FigureColours(*Game::ObjectAs<Game::NPC>(character));
        ASSERT_EQ(worn.size(), kColours);
        const platform::PixelImage panel = SpeakerInPanel(character, c.clip);
        for (const Rgb& colour : worn) {
            EXPECT_GE(PixelsNear(panel, colour), 20)
                << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
        }
    }
}

} // namespace
