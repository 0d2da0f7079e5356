// STAND-IN until the menus are built.
#include "screens/GuiDemoDialog.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gui/Label.h"
#include "gui/MessageBox.h"
#include "gui/WidgetStyle.h"

#include <cmath>

namespace Game {

namespace {

constexpr int32_t kEscape = 27;
// The loading bar fills in five seconds and stays full for three.
constexpr float kFillSeconds = 5.0f;
constexpr float kLoopSeconds = 8.0f;

} // namespace

// Centres the window on a screen 1024 points wide: 162 + 700 / 2 = 512. Update uses the loading
// bar without a test, so it has to be made here.
GuiDemoDialog::GuiDemoDialog()
{
    x = 162.0f;
    y = 236.0f;
    w = 700.0f;
    h = 470.0f;
    modal = true;
    AddLabel(u"Name", 40.0f, 36.0f);
    name = New<TextBox>();
    name->x = 40.0f;
    name->y = 60.0f;
    name->w = 300.0f;
    name->h = 40.0f;
    // The text box hands its keys to this dialog's OnKeyDown, as the list below does, so Esc can
    // raise the quit question from either.
    name->keyDelegate = KeyDelegate(ownIndex, &GuiDemoDialog::OnKeyDown);
    children.Add(name);

    music =
        New<CheckBox>(String("data\\images\\gui\\checkBox\\big"), true, WString(u"Music"), 8.0f);
    music->x = 40.0f;
    music->y = 124.0f;
    children.Add(music);

    AddLabel(u"Volume", 40.0f, 180.0f);
    volume = New<Slider>(String("data\\images\\gui\\slider"), 0.6f);
    volume->x = 40.0f;
    volume->y = 204.0f;
    children.Add(volume);

    AddLabel(u"Players", 420.0f, 36.0f);
    names = New<ListView>();
    names->x = 420.0f;
    names->y = 60.0f;
    names->keyDelegate = KeyDelegate(ownIndex, &GuiDemoDialog::OnKeyDown);
    for (const char16_t* player : {u"Ada", u"Bram", u"Cleo"}) {
        names->AddItem(WString(player));
    }
    children.Add(names);

    loading = New<ProgressBar>(0.0f, String("data\\images\\gui\\progress_bar\\bonus_bar"), true);
    loading->x = 40.0f;
    loading->y = 290.0f;
    loading->showText = true;
    loading->waitForKey = true;
    children.Add(loading);

    AddButton(u"Play", 150.0f, &GuiDemoDialog::OnPlay);
    AddButton(u"Exit", 390.0f, &GuiDemoDialog::OnExit);
}

void GuiDemoDialog::AddLabel(const char16_t* text, float left, float top)
{
    HandleOf<Label> label = New<Label>(WString(text), Color{60, 36, 20, 255});
    label->x = left;
    label->y = top;
    children.Add(label);
}

void GuiDemoDialog::AddButton(const char16_t* caption, float left,
                              void (GuiDemoDialog::*onClick)(Handle))
{
    // Both buttons sit in the row at 390, so only the left edge is passed in.
    HandleOf<Button> button = Button::CreateDialogButton();
    button->caption = WString(caption);
    button->onClick = Delegate(ownIndex, onClick);
    button->x = left;
    button->y = 390.0f;
    children.Add(button);
}

void GuiDemoDialog::OnKeyDown(int32_t key, int32_t)
{
    if (key == kEscape) {
        // OnExit ignores its sender, so an empty handle will do.
        OnExit(Handle());
    }
}

void GuiDemoDialog::Update(float dt)
{
    Dialog::Update(dt);
    // The time wraps to stay below 8. At 2.5 s the bar gets 0.5; from 5 s on it gets 1 and more,
    // up to just under 1.6, and that stretch is the pause at full before the jump back to 0.
    time = std::fmod(time + dt, kLoopSeconds);
    loading->SetValue(time / kFillSeconds);
}

void GuiDemoDialog::OnPlay(Handle)
{
    // The game's handle to the main menu is given up before the map is requested.
    gGame->mainMenu.Release();
    gGame->RequestScreen(ScreenCode::ChapterMap);
}

void GuiDemoDialog::OnExit(Handle)
{
    // The question is added to the current screen, not to this dialog's children. Nothing is
    // requested yet: quitting waits for the delegate on yes.
    HandleOf<MessageBox> question = New<MessageBox>(LocalText("message accept exit"));
    question->onYes = Delegate(ownIndex, &GuiDemoDialog::OnExitConfirmed);
    question->layer = 800;
    GameScreen::Add(gGame->currentScreen, question);
    question->Show();
}

void GuiDemoDialog::OnExitConfirmed(Handle)
{
    gGame->RequestScreen(ScreenCode::Quit);
}

} // namespace Game
