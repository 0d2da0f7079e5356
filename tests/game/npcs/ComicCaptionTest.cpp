// The comics the game plays over a level or between chapters: their words
// stand in the comic's caption box or bubble and stay whole long enough to
// be read.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/anim/CGlobalTextContainer.h"
#include "framework/anim/KeyframeAnimation.h"
#include "framework/anim/N_Animation.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "gui/Button.h"
#include "npcs/NPC.h"
#include "npcs/NPCDialogDunmeli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using leveltest::Rgb;

// Reading speed: letters a second.
constexpr float kLettersPerSecond = 15.0f;
constexpr float kSampleStep = 0.01f;

// The node's alpha with its parents'.
float ChainAlpha(const N_Animation& node, float t)
{
    float alpha = 1.0f;
    for (const N_Animation* at = &node; at != nullptr; at = at->parent) {
        if (!at->tracks[N_Animation::kAlpha].empty()) {
            alpha *= at->EvaluateTrack(N_Animation::kAlpha, t);
        }
    }
    return alpha;
}

// The longest stretch in which the text node shows its whole text at full
// strength, in seconds.
float LongestWholeShow(const N_Animation& node, float duration)
{
    float longest = 0.0f;
    float run = 0.0f;
    for (float t = 0.0f; t <= duration; t += kSampleStep) {
        const bool whole =
            node.EvaluateTrack(N_Animation::kFrame, t) >= 1.0f && ChainAlpha(node, t) >= 0.99f;
        run = whole ? run + kSampleStep : 0.0f;
        longest = std::max(longest, run);
    }
    return longest;
}

void ExpectReadable(const N_Animation& node, float duration, const std::string& clip)
{
    if (node.textIndex >= 0) {
        const char16_t* text = CGlobalTextContainer::Instance()->GetText(node.textIndex);
        ASSERT_NE(text, nullptr) << clip << " " << node.textKey << " has no text";
        const float letters = static_cast<float>(std::u16string(text).size());
        EXPECT_GE(LongestWholeShow(node, duration), letters / kLettersPerSecond)
            << clip << " " << node.textKey << ": " << letters << " letters";
    }
    for (const auto& child : node.children) {
        ExpectReadable(*child, duration, clip);
    }
}

// The first text node of the tree.
const N_Animation* TextNode(const N_Animation& node)
{
    if (node.textIndex >= 0) {
        return &node;
    }
    for (const auto& child : node.children) {
        if (const N_Animation* found = TextNode(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The pictures of the tree shown whole at that time, but the page and the
// caption box.
void ShownPanels(const N_Animation& node, float t, std::vector<std::string>& panels)
{
    if (!node.imageName.empty() && node.imageName.find("caption_box") == std::string::npos &&
        node.imageName.find("page") == std::string::npos &&
        !node.tracks[N_Animation::kAlpha].empty() && ChainAlpha(node, t) >= 0.99f) {
        panels.push_back(node.imageName);
    }
    for (const auto& child : node.children) {
        ShownPanels(*child, t, panels);
    }
}

class ComicCaptionTest : public leveltest::LevelFixture {};

// Every comic clip the game has (talks, scenario comics, chapter comics):
// each caption stays whole, at full strength, at least as long as its letters
// take to read.
TEST_F(ComicCaptionTest, EveryCaptionStaysWholeLongEnoughToBeRead)
{
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KELVORS_GAME_DIR "/data/comics")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".anm2") {
            continue;
        }
        const EngineRef<KeyframeAnimation> comic =
            Resources::GetKeyframeAnimation(String(("data\\comics\\" + name).c_str()));
        ASSERT_TRUE(comic) << name;
        ExpectReadable(*comic->root, comic->duration, name);
        ++clips;
    }
    EXPECT_GT(clips, 30);
}

// The chapter comics tell their story in panels drawn for them: halfway
// through each sequence that "next" steps to, a panel shows whole that no
// other sequence of any chapter comic shows; the comics between the
// chapters have three sequences at least.
TEST_F(ComicCaptionTest, EveryChapterComicsSequenceShowsAPanelOfItsOwn)
{
    std::map<std::string, std::string> shownIn;
    for (int number = 1; number <= 5; ++number) {
        // Appended piece by piece: GCC 12 misreads "0" + std::to_string(...)
        // as an overlapping copy in an optimised build.
        std::string name = "0";
        name += std::to_string(number);
        name += "_01.anm2";
        const EngineRef<KeyframeAnimation> comic =
            Resources::GetKeyframeAnimation(String(("data\\comics\\" + name).c_str()));
        ASSERT_TRUE(comic) << name;
        const auto& sequences = comic->root->playTracks;
        EXPECT_GE(sequences.size(), number == 1 ? 2u : 3u) << name;
        for (const auto& sequence : sequences) {
            const std::string where = name + " " + sequence->first;
            std::vector<std::string> panels;
            ShownPanels(*comic->root, (sequence->start + sequence->end) / 2.0f, panels);
            EXPECT_FALSE(panels.empty()) << where << " shows no panel whole";
            for (const std::string& panel : panels) {
                const auto [earlier, fresh] = shownIn.emplace(panel, where);
                EXPECT_TRUE(fresh) << where << " shows " << panel << " as " << earlier->second;
            }
        }
    }
}

// Level 20's first plague comic: once its words are typed, they stand inside
// the caption box across its card's top (480 by 64 about (512, 84), less 8 at
// the sides), and nothing of them on the panel below it (from y 124).
TEST_F(ComicCaptionTest, AScenarioComicsWordsStandInItsCaptionBox)
{
    LoadLevel(20);
    const HandleOf<Game::NPCDialogDunmeli> dialog(
        Game::NewNPCDialogDunmeli(String("plague_nest_unlocked_0.anm2")));
    Game::GameScreen::Add(gGame->currentLevel, dialog);
    dialog->Show();
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return dialog->time >= 0.5f; }));
    const platform::PixelImage untyped = DrawFrame();
    const N_Animation* words = TextNode(*dialog->comics->root);
    ASSERT_NE(words, nullptr);
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] {
        return words->EvaluateTrack(N_Animation::kFrame, dialog->time) >= 1.0f;
    }));
    const platform::PixelImage typed = DrawFrame();
    ASSERT_TRUE(dialog->shown) << "the words are still shown once typed";
    int inBox = 0;
    int below = 0;
    for (int y = 40; y < 700; ++y) {
        for (int x = 272; x < 752; ++x) {
            const bool changed = !leveltest::Near(leveltest::Pixel(untyped, x, y),
                                                  leveltest::Pixel(typed, x, y), 24);
            const bool box = x >= 280 && x < 744 && y >= 52 && y < 116;
            inBox += changed && box ? 1 : 0;
            below += changed && y >= 124 ? 1 : 0;
        }
    }
    EXPECT_GT(inBox, 300) << "the words' letters in the box";
    EXPECT_LT(below, 10) << "nothing typed on the panel";
}

// The picture node of a comic's panel: neither its card or page nor its
// caption box.
N_Animation* PanelNode(N_Animation& node)
{
    const std::string& image = node.imageName;
    if (!image.empty() && image.find("caption_") == std::string::npos &&
        image.find("page") == std::string::npos) {
        return &node;
    }
    for (const auto& child : node.children) {
        if (N_Animation* found = PanelNode(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The level's comics of one panel lie on a card whose foot holds the
// dialog's "next" and "skip" buttons inside its border: with the words
// typed, the panel stands whole above the buttons' top and at least 6/5 of
// its source's 400 (wide: 512) points across, centred on the screen.
TEST_F(ComicCaptionTest, ALevelComicsPanelStandsWholeAboveItsDialogsButtons)
{
    LoadLevel(20);
    for (const char* clip : {"plague_nest_unlocked_0", "plague_nest_unlocked_3",
                             "broken_door_dialog", "new_level20_1", "tic_tac_toe_skipped"}) {
        SCOPED_TRACE(clip);
        const HandleOf<Game::NPCDialogDunmeli> dialog(
            Game::NewNPCDialogDunmeli(String((std::string(clip) + ".anm2").c_str())));
        Game::GameScreen::Add(gGame->currentLevel, dialog);
        dialog->Show();
        const N_Animation* words = TextNode(*dialog->comics->root);
        N_Animation* panel = PanelNode(*dialog->comics->root);
        ASSERT_NE(words, nullptr);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] {
            return words->EvaluateTrack(N_Animation::kFrame, dialog->time) >= 1.0f;
        }));
        const platform::PixelImage shown = DrawFrame();
        panel->visible = 0;
        const platform::PixelImage bare = DrawFrame();
        panel->visible = 1;
        int left = 1024;
        int right = -1;
        int top = 768;
        int bottom = -1;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                if (!leveltest::Near(leveltest::Pixel(shown, x, y), leveltest::Pixel(bare, x, y),
                                     8)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_LT(bottom, Game::NPCDialogDunmeli::kNextButtonAt.y);
        EXPECT_LT(bottom, Game::NPCDialogDunmeli::kSkipButtonAt.y);
        EXPECT_GE(right - left + 1, 470);
        EXPECT_NEAR((left + right) / 2.0f, 512.0f, 2.0f);
        // The buttons stand on the card inside its rules.
        std::vector<Game::GameObject*> buttons;
        for (const Handle& child : dialog->children.items) {
            if (auto* button = Game::ObjectAs<Game::Button>(child)) {
                buttons.push_back(button);
            }
        }
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(DarkPixelsUnder(buttons, 420), 0);
        dialog->OnSkip(Handle());
        ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return !dialog->shown; }));
    }
}

} // namespace
