// The pause menu of a running level on the demo content: what it pauses, its
// buttons' layout and delays, its dim, its two questions and the restart
// that must not leave the sound scene paused.
#include "../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "engine/sound/Sound.h"
#include "environment/AmbientSoundManager.h"
#include "environment/Rain.h"
#include "environment/WeatherEffectManager.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/GUI.h"
#include "gui/MessageBox.h"
#include "objects/Animation.h"
#include "screens/PauseMenu.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

using Game::ObjectAs;
using Game::PauseMenu;

constexpr int32_t kEscapeKey = 27;
constexpr int32_t kEnterKey = 13;

class PauseMenuTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(1);
        Step();
    }

    // Hud, Menu and Sound dereference their handles unchecked. A fresh level has no pause menu
    // yet, so Menu may be called only after the first Escape has opened it.
    static Game::GUI& Hud() { return *ObjectAs<Game::GUI>(Level().hud); }
    static PauseMenu& Menu() { return *Hud().pauseMenu; }
    static Game::AmbientSoundManager& Sound()
    {
        return *ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    }
    // From top to bottom as they stand on the screen, the order the expected delays and places
    // below rely on.
    static std::array<Game::AnimatedButton*, 4> Buttons()
    {
        PauseMenu& menu = Menu();
        return {menu.continueButton.Get(), menu.restartButton.Get(), menu.optionsButton.Get(),
                menu.mapButton.Get()};
    }
    // Null when the focus is on something other than a message box, so a test asserts on the
    // result before using it.
    static Game::MessageBox* Question() { return ObjectAs<Game::MessageBox>(gGame->focus); }
    // The level screen has changed to a fresh one of the same number.
    static bool Restarted(const Game::Level* old)
    {
        // The old level may be gone by now, so its pointer is only compared and not followed. The
        // fade below zero means the change of screen is over as well.
        const auto* level = ObjectAs<Game::Level>(gGame->currentLevel);
        return level != nullptr && level != old && gGame->fade < 0.0f;
    }
};

TEST_F(PauseMenuTest, EscapePausesTheLevelAndItsSoundsUntilEscapeAgain)
{
    // Lets the clock run first, so that a clock standing still can't be mistaken for one that has
    // not started.
    Step(60);
    const float clock = Level().elapsed;
    gGame->OnKeyDown(kEscapeKey, 0);
    PauseMenu& menu = Menu();
    EXPECT_TRUE(menu.shown);
    EXPECT_EQ(menu.layer, 760);
    EXPECT_EQ(menu.Rect(), (FloatRect{0, 0, 1024, 768}));
    EXPECT_TRUE(Level().paused);
    EXPECT_TRUE(Sound().pauseMenuOpen);
    ASSERT_TRUE(Sound().ambientLoop);
    EXPECT_FALSE(Sound().ambientLoop->IsPlaying()) << "the ambience holds";
    EXPECT_TRUE(sndIsPlaying(Sound().music->sound)) << "the music goes on";
    // The level and its menu get the same sixty steps: the clock has to stay exactly equal while
    // the menu's fade runs nearly to its end.
    Step(60);
    EXPECT_EQ(Level().elapsed, clock) << "the clock stands";
    EXPECT_GT(menu.fade, 0.99f) << "the menu itself still moves";

    menu.OnKeyDown('A', 0);
    EXPECT_TRUE(menu.shown) << "other keys are ignored";
    // Its own Escape, which it gets once the level's end has started.
    menu.OnKeyDown(kEscapeKey, 0);
    EXPECT_FALSE(menu.shown);
    EXPECT_FALSE(Level().paused);
    EXPECT_FALSE(Sound().pauseMenuOpen);
    EXPECT_TRUE(Sound().ambientLoop->IsPlaying());
    EXPECT_TRUE(gGame->focus.IsNull());
    Step();
    EXPECT_GT(Level().elapsed, clock) << "and goes on from where it stood";
}

TEST_F(PauseMenuTest, TheLevelsLoopingSoundsAreSilentWhileTheMenuIsOpen)
{
    auto& weather = *Game::ObjectAs<Game::WeatherEffectManager>(Level().weatherEffects);
    weather.StartForcedRain();
    Step();
    Game::MainBuilding& hall = *ObjectsOf<Game::MainBuilding>().at(0);
    // Gives the hall a looping sound by hand, so an object's sound is playing without the hall
    // having to be at work.
    hall.runSoundInstance = Resources::GetSound(String("saw"))->Play(true);
    // The engine's own sounds are kept, here and for the rain, so the checks after closing are on
    // the very sounds that were stopped and not on new ones.
    EngineSound* loop = hall.runSoundInstance->sound;
    auto* rain = Game::ObjectAs<Game::Rain>(weather.currentEffect);
    ASSERT_NE(rain, nullptr);
    EngineSound* rainLoop = rain->rainLoop->sound;
    ASSERT_TRUE(sndIsPlaying(loop));
    ASSERT_TRUE(sndIsPlaying(rainLoop));
    gGame->OnKeyDown(kEscapeKey, 0);
    EXPECT_FALSE(sndIsPlaying(loop));
    EXPECT_FALSE(sndIsPlaying(rainLoop)) << "the weather follows the sound scene";
    gGame->OnKeyDown(kEscapeKey, 0);
    EXPECT_TRUE(sndIsPlaying(loop)) << "restarted, looped";
    EXPECT_TRUE(sndIsPlaying(rainLoop));
    // The scene keeps a list of the object sounds it has stopped. It has to be empty again, or a
    // sound would stay marked as held after the level goes on.
    EXPECT_EQ(Sound().heldObjectSounds.Count(), 0);
}

TEST_F(PauseMenuTest, ButtonsStackFromY330AndAppearAfterTheirDelays)
{
    gGame->OnKeyDown(kEscapeKey, 0);
    // The last gap is twice the others. The delays can be compared exactly because no step has run
    // since the menu opened, so none has begun to count down.
    const std::array<float, 4> delays = {0.0f, 0.1f, 0.2f, 0.4f};
    float top = 330;
    for (size_t i = 0; i < 4; ++i) {
        const Game::AnimatedButton& button = *Buttons()[i];
        EXPECT_TRUE(button.showing);
        EXPECT_EQ(button.delay, delays[i]);
        EXPECT_EQ(button.maxDelay, delays[i]);
        EXPECT_EQ(button.y, top);
        EXPECT_EQ(button.x, Math::Round((1024 - button.w) / 2));
        // Each button starts 15 below the foot of the one before: with buttons 60 high the tops
        // are 330, 405, 480 and 555.
        top += button.h + 15;
    }
    // At 3 per second the last waits 2/15 s: eight steps of 17 ms are 0.136.
    Step(7);
    EXPECT_GT(Buttons()[0]->phase, 0.0f);
    EXPECT_GT(Buttons()[2]->phase, 0.0f);
    EXPECT_EQ(Buttons()[3]->phase, 0.0f);
    Step(2);
    EXPECT_GT(Buttons()[3]->phase, 0.0f);

    gGame->OnKeyDown(kEscapeKey, 0);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Buttons()[i]->showing);
        EXPECT_EQ(Buttons()[i]->delay, delays[i]) << "the same delays on the way out";
    }
}

TEST_F(PauseMenuTest, TheDimIsTheProductOfTheHalfAndTheEasedFade)
{
    struct Case {
        float fade;
        int32_t alpha;
    };
    // The dim falls faster than the fade: at 0.5 a straight line down from 127 would give 63 and
    // the product gives 31, at 0.25 it gives 4 and not 31. Fractions are cut off, so the full
    // half, 127.5, is 127.
    for (const Case& c : {Case{1.0f, 127}, Case{0.5f, 31}, Case{0.25f, 4}, Case{0.0f, 0}}) {
        EXPECT_EQ(PauseMenu::DimAlpha(c.fade), c.alpha) << c.fade;
    }
    // This spot is well to the left of the centred buttons, so the dim is the one thing the menu
    // changes there.
    const leveltest::Rgb before = leveltest::Pixel(DrawFrame(), 40, 120);
    gGame->OnKeyDown(kEscapeKey, 0);
    Step();
    // Set after the step and drawn without another, since a step would move the fade on. The
    // paused level beneath does not change either, which allows a tolerance of 0.
    Menu().fade = 0.0f;
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(DrawFrame(), 40, 120), before, 0))
        << "nothing at fade 0, not even the dim";
    Menu().fade = 1.0f;
    const leveltest::Rgb dimmed = leveltest::Pixel(DrawFrame(), 40, 120);
    // Black at alpha 127 leaves 128 / 255 of a channel, so 200 becomes 100. The tolerance of 2
    // covers rounding in the blend.
    const auto darker = [](int channel) { return channel * (255 - 127) / 255; };
    EXPECT_TRUE(leveltest::Near(dimmed, {darker(before.r), darker(before.g), darker(before.b)}, 2))
        << before.r << "," << before.g << "," << before.b << " to " << dimmed.r << "," << dimmed.g
        << "," << dimmed.b;
}

// The game's sign stands centred above the first button, its top 50 below
// its sprite's placement: the placement counts once, not again on top of
// the sprite's own.
TEST_F(PauseMenuTest, TheSignStandsAboveTheButtonsWithItsPlacementCountedOnce)
{
    gGame->OnKeyDown(kEscapeKey, 0);
    Step(30);
    // Forces the menu to full strength, so the sign in it can be compared with one drawn in plain
    // white.
    Menu().fade = 1.0f;
    const FloatRect placement = Menu().logo->sprite->bounds;
    const float top = placement.y + 50.0f;
    EXPECT_LE(top + placement.height, Buttons()[0]->y) << "its foot above Continue";
    const platform::PixelImage alone = DrawnAlone([&](Renderer* renderer) {
        // Draw adds the sprite's own placement, so the wanted x has it taken off first: a sign 400
        // wide with placement x 10 is drawn at 302 and lands at 312. The y of 50 is passed as it
        // is and lands on top.
        Menu().logo->Draw(renderer, {Math::Round((1024 - placement.width) / 2) - placement.x, 50},
                          Color::White);
    });
    const platform::PixelImage menu = DrawFrame();
    const int middle = static_cast<int>(top + placement.height / 2);
    // Three points across the sign at half its height. They have to be on solid parts of it,
    // because what lies behind differs between the two pictures.
    for (int x : {430, 512, 600}) {
        const leveltest::Rgb sign = leveltest::Pixel(alone, x, middle);
        const leveltest::Rgb shown = leveltest::Pixel(menu, x, middle);
        EXPECT_TRUE(leveltest::Near(shown, sign, 8))
            << x << ": " << shown.r << "," << shown.g << "," << shown.b << " not the sign's "
            << sign.r << "," << sign.g << "," << sign.b;
    }
}

TEST_F(PauseMenuTest, RestartAsksAndANoLeavesTheMenuOpen)
{
    gGame->OnKeyDown(kEscapeKey, 0);
    // The handler is called directly, with an empty handle as the sender, so this test does not
    // depend on the button's place or delay.
    Menu().OnRestart(Handle());
    Game::MessageBox* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->layer, 800);
    EXPECT_EQ(question->message, gGame->stringsInfo.GetString(String("message accept restart")));
    EXPECT_TRUE(Menu().IsChildDialogOpen());
    // The question lies above the menu, 800 over 760, and takes the key. Had the menu got it, the
    // menu would have closed and the level gone on.
    gGame->OnKeyDown(kEscapeKey, 0);
    EXPECT_FALSE(question->shown) << "Escape is the question's no";
    EXPECT_TRUE(Menu().shown);
    EXPECT_TRUE(Level().paused);
}

TEST_F(PauseMenuTest, ARestartStartsTheLevelAfreshWithItsSoundsNoLongerPaused)
{
    const std::filesystem::path players = UserFile("players.xml");
    // The file may or may not be there from before, so its presence is noted now and compared at
    // the end.
    const bool saved = std::filesystem::exists(players);
    const Game::Level* old = &Level();
    gGame->OnKeyDown(kEscapeKey, 0);
    Menu().OnRestart(Handle());
    gGame->OnKeyDown(kEnterKey, 0);
    // The answer only asks for the new screen. The old level and its menu stay until the steps
    // below carry the change out.
    EXPECT_EQ(gGame->pendingScreen, 101);
    EXPECT_TRUE(Menu().shown) << "the menu stays until the level goes";
    ASSERT_TRUE(StepUntil(60, [old] { return Restarted(old); }));
    EXPECT_FALSE(Level().paused);
    // The fresh level has no pause menu whose closing could lift the pause from the sounds, so the
    // restart has to clear this itself.
    EXPECT_FALSE(Sound().pauseMenuOpen);
    EXPECT_TRUE(Sound().ambientLoop->IsPlaying());
    EXPECT_TRUE(Hud().pauseMenu.IsNull());
    EXPECT_EQ(std::filesystem::exists(players), saved) << "nothing is written";
}

TEST_F(PauseMenuTest, TheMapButtonAsksThenClosesTheMenuAndLeavesForTheMap)
{
    gGame->OnKeyDown(kEscapeKey, 0);
    // The last button waits 0.133 s, about eight steps, before it appears, so twenty leave it
    // there to be clicked.
    Step(20);
    // A real click on the map button, which the question then takes.
    ClickCentre(*Menu().mapButton);
    Game::MessageBox* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message, gGame->stringsInfo.GetString(String("message exit to map")));
    gGame->OnKeyDown(kEnterKey, 0);
    // Unlike a restart, leaving for the map closes the menu and lifts the pause at once, before
    // the screen changes.
    EXPECT_FALSE(Menu().shown);
    EXPECT_FALSE(Level().paused);
    EXPECT_EQ(gGame->pendingScreen, 2000);
}

TEST_F(PauseMenuTest, ContinueClosesTheMenu)
{
    gGame->OnKeyDown(kEscapeKey, 0);
    Step(20);
    ClickCentre(*Menu().continueButton);
    EXPECT_FALSE(Menu().shown);
    EXPECT_FALSE(Level().paused);
}

TEST_F(PauseMenuTest, EscapeGoesToAShownOptionsDialogAndTheMenuStays)
{
    gGame->OnKeyDown(kEscapeKey, 0);
    // A plain dialog takes the place of the options, which keeps this test to the menu's own part:
    // showing it, giving it the focus and leaving Escape to it.
    HandleOf<Game::Dialog> options = New<Game::Dialog>();
    options->modal = true;
    Game::GameScreen::Add(gGame->currentScreen, options);
    Menu().optionsDialog = options;
    EXPECT_FALSE(Menu().IsChildDialogOpen()) << "made but not shown";
    // The menu shows the dialog it already holds, so the very object put in above is the one
    // checked below.
    Menu().OnOptions(Handle());
    EXPECT_TRUE(options->shown);
    EXPECT_EQ(gGame->focus, Handle(options));
    EXPECT_TRUE(Menu().IsChildDialogOpen());
    // Goes to the options, which have the focus. If the menu handled it as well, it would close
    // beneath an open dialog.
    gGame->OnKeyDown(kEscapeKey, 0);
    EXPECT_TRUE(Menu().shown);
    EXPECT_TRUE(options->shown) << "a plain dialog ignores Escape";
}

} // namespace
