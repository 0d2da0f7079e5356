/*
 * Builds the menu's column of buttons and holds the running level while the menu is up. Show and
 * Hide are the matching pair: both run the button animation and then PauseLevel, which changes the
 * level's pause flag and the sound scene's state. Restart and map first go through Ask, and the
 * screen change is requested only in the Confirmed method that the box's yes calls. Draw layers
 * the dim, the window frame, the logo and then the buttons.
 */
#include "screens/PauseMenu.h"

#include "engine/graphics/BlendState.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "gui/MessageBox.h"
#include "gui/WidgetStyle.h"
#include "screens/OptionsDialog.h"
#include "screens/WindowFrame.h"

namespace Game {

namespace {

constexpr int32_t kPauseMenuEscape = 27;
constexpr int32_t kPauseMenuLayer = 760;
constexpr int32_t kPauseQuestionLayer = 800;
constexpr float kPauseFirstButtonTop = 330.0f;
constexpr float kPauseButtonGap = 15.0f;
constexpr float kPauseLogoTop = 50.0f;
constexpr FloatRect kPauseFrame{337.0f, 250.0f, 350.0f, 400.0f};
// Reaches 171 past both sides of the 1024-wide layout: -171 + 1366 = 1195 = 1024 + 171.
constexpr FloatRect kPauseDimArea{-171.0f, 0.0f, 1366.0f, 768.0f};
constexpr const char* kPauseCaptionFont = "Data\\Fonts\\myriadpro24regular05.font";
const Color kPauseCaptionColour{4, 27, 90, 255};
// The same on showing and hiding; the last is not 0.3.
constexpr std::array<float, 4> kPauseButtonDelays = {0.0f, 0.1f, 0.2f, 0.4f};

AmbientSoundManager* PauseSoundScene()
{
    return ObjectAs<AmbientSoundManager>(gGame->ambientSound);
}

} // namespace

PauseMenu::PauseMenu()
{
    Init();
}

void PauseMenu::Init()
{
    x = 0.0f;
    y = 0.0f;
    w = 1024.0f;
    h = 768.0f;
    // The lambda holds top by reference and moves it on after each button, so the order of the
    // make calls is the order on screen. A first button 60 high would put the second at 330 + 60 +
    // 15 = 405.
    float top = kPauseFirstButtonTop;
    const auto make = [this, &top](const char* key, void (PauseMenu::*onClick)(Handle)) {
        HandleOf<AnimatedButton> button = NewAnimatedLargeMenuButton();
        button->x = Snap((1024.0f - button->w) / 2);
        button->y = top;
        button->caption = LocalText(key);
        button->font = FontNamed(kPauseCaptionFont);
        button->captionColor = kPauseCaptionColour;
        button->onClick = Delegate(ownIndex, onClick);
        children.Add(button);
        top += button->h + kPauseButtonGap;
        return button;
    };
    continueButton = make("pause continue", &PauseMenu::OnContinue);
    restartButton = make("pause restart", &PauseMenu::OnRestart);
    optionsButton = make("pause options", &PauseMenu::OnOptions);
    mapButton = make("pause map", &PauseMenu::OnMap);
    shown = false;
    modal = true;
    layer = kPauseMenuLayer;
    logo = NewAnimation("data\\images\\gui\\logo\\main_menu_logo");
}

// The order must match kPauseButtonDelays, because StartButtons pairs the two by index.
std::array<AnimatedButton*, 4> PauseMenu::Buttons() const
{
    return {continueButton.Get(), restartButton.Get(), optionsButton.Get(), mapButton.Get()};
}

void PauseMenu::StartButtons(bool showing) const
{
    const std::array<AnimatedButton*, 4> buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->showing = showing;
        buttons[i]->maxDelay = buttons[i]->delay = kPauseButtonDelays[i];
    }
}

void PauseMenu::PauseLevel(bool paused)
{
    AmbientSoundManager* sound = PauseSoundScene();
    // A talk still open under the menu keeps its own pause and the sounds it holds.
    if (!paused && sound != nullptr && sound->conversationOpen) {
        // Only the menu's own mark goes; the level's flag and the object sounds are left
        // untouched.
        sound->pauseMenuOpen = false;
        return;
    }
    // SetPaused is called only on a real change of the level's flag, so opening the menu over an
    // already paused level skips it. The object sounds below are handled either way, even without
    // a level.
    if (Level* level = Level::Current(); level != nullptr && level->paused != paused) {
        level->paused = paused;
        if (sound != nullptr) {
            sound->SetPaused(paused);
        }
    }
    if (sound == nullptr) {
        return;
    }
    sound->pauseMenuOpen = paused;
    if (paused) {
        sound->PauseObjectSounds(true);
    } else {
        sound->ResumeObjectSounds();
    }
}

void PauseMenu::Show()
{
    Dialog::Show();
    StartButtons(true);
    PauseLevel(true);
}

void PauseMenu::Hide()
{
    Dialog::Hide();
    StartButtons(false);
    PauseLevel(false);
    gGame->focus.Release();
}

void PauseMenu::OnKeyDown(int32_t key, int32_t)
{
    if (key == kPauseMenuEscape) {
        Hide();
    }
}

// The two are detected differently: Ask keeps no handle to its box, so a question shows only as
// the focused object, while the options dialog stays alive after closing and must be asked whether
// it is shown.
bool PauseMenu::IsChildDialogOpen() const
{
    if (ObjectAs<MessageBox>(gGame->focus) != nullptr) {
        return true;
    }
    const auto* options = ObjectAs<Dialog>(optionsDialog);
    return options != nullptr && options->shown;
}

void PauseMenu::OnContinue(Handle)
{
    Hide();
}

// A new box is made for each question. Only onYes is set, so a refusal calls nothing in this menu.
void PauseMenu::Ask(const char* key, void (PauseMenu::*onYes)(Handle))
{
    HandleOf<MessageBox> question = New<MessageBox>(LocalText(key));
    question->onYes = Delegate(ownIndex, onYes);
    question->layer = kPauseQuestionLayer;
    GameScreen::Add(gGame->currentScreen, question);
    question->Show();
    gGame->focus = question;
}

void PauseMenu::OnRestart(Handle)
{
    Ask("message accept restart", &PauseMenu::OnRestartConfirmed);
}

// Does not go through Hide, so the level's paused flag stays as it is and the object sounds have
// to be resumed here.
void PauseMenu::OnRestartConfirmed(Handle)
{
    if (const Level* level = Level::Current()) {
        gGame->RequestScreen(level->levelNumber + ScreenCode::LevelOffset);
    }
    if (AmbientSoundManager* sound = PauseSoundScene()) {
        sound->ResumeObjectSounds();
    }
}

void PauseMenu::OnOptions(Handle)
{
    if (!optionsDialog) {
        const HandleOf<OptionsDialog> made = New<OptionsDialog>();
        // One above the menu, 761, and still below the questions at 800.
        made->layer = layer + 1;
        GameScreen::Add(gGame->currentScreen, made);
        optionsDialog = made;
    }
    gGame->focus = optionsDialog;
    ObjectAs<Dialog>(optionsDialog)->Show();
}

void PauseMenu::OnMap(Handle)
{
    Ask("message exit to map", &PauseMenu::OnMapConfirmed);
}

void PauseMenu::OnMapConfirmed(Handle)
{
    // Hiding comes first, so PauseLevel(false) has run before the map is requested.
    Hide();
    gGame->RequestScreen(ScreenCode::ChapterMap);
}

// Both factors are cut to whole numbers before the product is scaled back. At fade 0.5 plain is
// 63; were eased 127, the result would be 63 * 127 / 255 = 31.
int32_t PauseMenu::DimAlpha(float fade)
{
    const auto plain = static_cast<int32_t>(fade * 0.5f * 255.0f);
    const auto eased = static_cast<int32_t>(EasedAlpha(fade) * 255.0f);
    return plain * eased / 255;
}

void PauseMenu::Draw(Renderer* renderer)
{
    if (fade == 0.0f) {
        return;
    }
    // Drawn before the tint changes, so this menu's fade reaches the dim only through DimAlpha.
    renderer->DrawImageAt(ResourceRef<Image>(), kPauseDimArea,
                          Color{0, 0, 0, static_cast<uint8_t>(DimAlpha(fade))});
    const Color savedTint = renderer->tint;
    renderer->tint = WhiteAlpha(fade);
    renderer->SetBlendState(&BlendState::Additive);
    DrawWindowFrame(renderer, frame, kPauseFrame);
    // The sprite adds its own placement: the sign stands centred, its top 50
    // below its placement's y, and its foot clear of the first button.
    const FloatRect placement = logo->sprite->bounds;
    // For bounds at x 10 and 400 wide, the offset is 312 - 10 = 302; the sprite's own 10 brings
    // the logo back to 312, the centre.
    logo->Draw(renderer,
               {Snap((1024.0f - placement.width) / 2) - placement.x,
                Snap(placement.y) + kPauseLogoTop - placement.y},
               Color::White);
    Control::Draw(renderer);
    renderer->tint = savedTint;
}

} // namespace Game
