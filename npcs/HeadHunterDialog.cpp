/*
 * Plays an opening clip, offers two answers when it ends, then plays the chosen answer's clip and
 * hides. Both answers go through PlayAnswer, which sets choiceMade; Update reads that flag to tell
 * the end of the opening clip from the end of the dialog. ToggleChoiceButtons swaps the two
 * answers with the next and skip buttons.
 */
#include "npcs/HeadHunterDialog.h"

#include "buildings/BuildingEvents.h"
#include "gui/WidgetStyle.h"
#include "hud/GoalItem.h"
#include "npcs/LargeMenuButton.h"

namespace Game {

namespace {

constexpr FloatPoint kAggressionButtonAt{530.0f, 475.0f};
constexpr FloatPoint kDiplomacyButtonAt{230.0f, 475.0f};

// The three flags move together, so a hidden button takes no touch either.
void SetButtonShown(Button& button, bool shown)
{
    button.visible = button.acceptsTouch = button.enabled = shown;
}

HandleOf<Button> NewChoiceButton(const FloatPoint& at, const char* caption, Delegate click)
{
    HandleOf<Button> button = NewLargeMenuButton();
    button->x = at.x;
    button->y = at.y;
    button->caption = LocalText(caption);
    button->onClick = click;
    return button;
}

} // namespace

HeadHunterDialog::HeadHunterDialog()
{
    Init();
}

void HeadHunterDialog::Init()
{
    choiceMade = false;
    LoadComics(String("head_hunter_dialog.anm2"));
    finished = skipRequested = false;
    aggressionButton = NewChoiceButton(kAggressionButtonAt, "head hunter dialog agression",
                                       Delegate(ownIndex, &HeadHunterDialog::OnAggression));
    diplomacyButton = NewChoiceButton(kDiplomacyButtonAt, "head hunter dialog diplomacy",
                                      Delegate(ownIndex, &HeadHunterDialog::OnDiplomacy));
    children.Add(aggressionButton);
    children.Add(diplomacyButton);
    skipButton =
        AddDialogButton(kSkipButtonAt, "skip", Delegate(ownIndex, &NPCDialogDunmeli::OnSkip));
    nextButton = AddDialogButton(kNextButtonAt, "next_animation",
                                 Delegate(ownIndex, &NPCDialogDunmeli::OnNextAnimation));
    SetButtonShown(*aggressionButton, false);
    SetButtonShown(*diplomacyButton, false);
    // Skip stays hidden during the opening clip; the swap after an answer is what first shows it.
    SetButtonShown(*nextButton, true);
    SetButtonShown(*skipButton, false);
    modal = true;
}

void HeadHunterDialog::ToggleChoiceButtons()
{
    // The aggression button's visibility stands for the state of all four, so a call while the
    // choice is offered withdraws it.
    const bool offer = !aggressionButton->visible;
    SetButtonShown(*aggressionButton, offer);
    SetButtonShown(*diplomacyButton, offer);
    SetButtonShown(*nextButton, !offer);
    SetButtonShown(*skipButton, !offer);
}

void HeadHunterDialog::PlayAnswer(const char* clip)
{
    choiceMade = true;
    LoadComics(String(clip));
    ToggleChoiceButtons();
}

void HeadHunterDialog::OnAggression(Handle)
{
    PlayAnswer("head_hunter_agression.anm2");
    if (auto* gold = ObjectAs<GoalItem>(LevelGoal(kGoldGoal))) {
        // The lower target is worked out from the current one and stored on the goal; without a
        // gold goal this answer only plays its clip.
        gold->ownTarget = AggressiveTarget(gold->GetTarget());
        gold->UpdateCaption();
    }
}

void HeadHunterDialog::OnDiplomacy(Handle)
{
    PlayAnswer("head_hunter_diplomacy.anm2");
}

int32_t HeadHunterDialog::AggressiveTarget(int32_t target)
{
    // The cast drops the fraction, so adding 0.5 first rounds a positive target: 30 gives 22.5 +
    // 0.5 = 23, and 25 gives 18.75 + 0.5 = 19.25, so 19.
    return static_cast<int32_t>(static_cast<float>(target) * 0.75f + 0.5f);
}

void HeadHunterDialog::Update(float dt)
{
    AdvanceTime(dt);
    // Without the visibility test the buttons would swap in and out every frame while the player
    // decides.
    if (time >= length && !choiceMade && !aggressionButton->visible) {
        ToggleChoiceButtons();
    }
    // A skip request counts only after a choice, and finished keeps Hide from being called again
    // on later frames.
    if (!finished && (time >= length || skipRequested) && choiceMade) {
        Hide();
        finished = true;
    }
    FinishFrame(dt);
}

} // namespace Game
