/*
 * Builds a yes/no dialog and sends clicks and keys down one path: OnYes or OnNo, then Answer,
 * which runs the matching delegate and hides the box. Update flags the box for removal after the
 * fade has ended.
 */
#include "gui/MessageBox.h"

#include "framework/core/New.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr int32_t kEnter = 13;
constexpr int32_t kEscape = 27;

} // namespace

MessageBox::MessageBox(const WString& text)
{
    Init(text);
}

void MessageBox::Init(const WString& text)
{
    x = 312.0f;
    y = 284.0f;
    w = 400.0f;
    h = 200.0f;
    message = text;
    label = New<Label>(message, FontNamed("Data\\Fonts\\condara18bold.font"), Color::Black);
    // Wrapping at 320 leaves 40 on each side. It must come before the centring, which reads the
    // label's resulting width.
    label->SetText(message, static_cast<int32_t>(w) - 80);
    label->x = Snap((400.0f - label->w) / 2);
    label->y = 50.0f;
    children.Add(label);
    yesButton = AddButton("button yes", &MessageBox::OnYes);
    yesButton->x = 40.0f;
    noButton = AddButton("button no", &MessageBox::OnNo);
    noButton->x = Snap(360.0f - noButton->w);
    modal = true;
}

HandleOf<Button> MessageBox::AddButton(const char* key, void (MessageBox::*answer)(Handle))
{
    HandleOf<Button> button = Button::CreateDialogButton();
    button->caption = LocalText(key);
    button->onClick = Delegate(ownIndex, answer);
    // The bottom edge lands at 180, 20 above the box's own.
    button->y = Snap(180.0f - button->h);
    children.Add(button);
    return button;
}

void MessageBox::OnYes(Handle button)
{
    Answer(button, onYes);
}

void MessageBox::OnNo(Handle button)
{
    Answer(button, onNo);
}

void MessageBox::Answer(const Handle& button, const Delegate& answer)
{
    if (!ObjectAs<Button>(button)->enabled) {
        return;
    }
    // The delegate runs while the box is still shown; hiding comes after.
    answer.Invoke(button);
    Hide();
}

void MessageBox::OnKeyDown(int32_t key, int32_t)
{
    if (key == kEnter) {
        // Passing the button lets its disabled state block the key too.
        OnYes(yesButton);
    } else if (key == kEscape) {
        OnNo(noButton);
    }
}

void MessageBox::Update(float dt)
{
    Dialog::Update(dt);
    if (!shown && fade == 0.0f) {
        flaggedForRemoval = true;
    }
}

} // namespace Game
