/*
 * Fills a fixed set of label rows with the profiles' names and experience for one mode. Init
 * creates every part and then calls ShowMode, which sets the titles and side buttons and has
 * BuildTable sort and write the rows. The side buttons also go through ShowMode, so the mode, the
 * title, the buttons and the table change together. The labels are reused; only their text and
 * position change.
 */
#include "screens/ScoresDialog.h"

#include "engine/config/Log.h"
#include "flow/Game.h"
#include "flow/SortHandles.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"
#include "gui/FramePiece.h"
#include "gui/WidgetStyle.h"
#include "screens/DialogParts.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kScoresWidth = 565.0f;
constexpr float kScoresRowInset = 15.0f;
constexpr Color kScoresTitleColour{3, 31, 78, 255};
constexpr const char* kScoresSideButton = "data\\images\\gui\\side_button";

// The mode whose experience the sort compares; the comparison takes no
// context of its own.
int32_t sScoresSortMode = Player::Normal;

// The mode must be a valid index; BuildTable passes the one ShowMode has clamped.
int32_t ScoresExperienceOf(const Handle& profile, int32_t mode)
{
    return ObjectAs<Player>(profile)->Stats.At(mode)->Expirience;
}

// Sorts the highest experience first: for a = 100 and b = 250 the difference is 150 and the result
// 1, which puts a after b. Equal values give 0. Subtracting as floats avoids the overflow that an
// integer difference could have.
int CompareScoresExperience(const Handle& a, const Handle& b)
{
    const float difference = static_cast<float>(ScoresExperienceOf(b, sScoresSortMode)) -
                             static_cast<float>(ScoresExperienceOf(a, sScoresSortMode));
    return (difference > 0.0f) - (difference < 0.0f);
}

// Sets only the direction of the fade, not its present value, which is why Init sets fade itself
// for the first showing.
void ShowScoresTitle(Label& title, bool shown)
{
    title.fadingIn = shown;
}

} // namespace

ScoresDialog::ScoresDialog()
{
    Init();
}

void ScoresDialog::Init()
{
    const char* folder = "data\\images\\gui\\dialog_window\\";
    fieldCorner = NewAnimation(String(folder) + String("text_field_corner"));
    fieldBorder = NewAnimation(String(folder) + String("text_field_border"));
    fieldBackground = NewAnimation(String(folder) + String("text_field_background"));
    x = 229.0f;
    y = 141.0f;
    w = kScoresWidth;
    h = 485.0f;
    header = AddDialogHeader(*this, "scores header", 0, 20.0f);
    relaxTitle = AddTitle("mode relax");
    normalTitle = AddTitle("mode normal");
    hardcoreTitle = AddTitle("mode hardcore");
    okButton = AddDialogButton(*this, "button ok", Delegate(ownIndex, &ScoresDialog::OnOk));
    okButton->x = Snap(kScoresWidth - okButton->w) / 2;
    okButton->y = 430.0f;
    previousModeButton = New<Button>(String(kScoresSideButton), false, false);
    previousModeButton->onClick = Delegate(ownIndex, &ScoresDialog::OnPreviousMode);
    previousModeButton->x = 75.0f;
    previousModeButton->y = 80.0f;
    children.Add(previousModeButton);
    nextModeButton = New<Button>(String(kScoresSideButton), true, false);
    nextModeButton->onClick = Delegate(ownIndex, &ScoresDialog::OnNextMode);
    // Mirrors the left button's inset of 75: a button 40 wide gets x = 565 - 75 - 40 = 450 and
    // ends at 490, 75 short of the right edge.
    nextModeButton->x = Snap(kScoresWidth - 75.0f - nextModeButton->w);
    nextModeButton->y = 80.0f;
    children.Add(nextModeButton);
    for (int32_t row = 0; row < kRows; ++row) {
        nameLabels[row] = New<Label>(WString(u"-"), Color::Black);
        scoreLabels[row] = New<Label>(WString(u"-"), Color::Black);
        children.Add(nameLabels[row]);
        children.Add(scoreLabels[row]);
    }
    // Has to follow the creation of the titles, side buttons and row labels, because ShowMode and
    // BuildTable use them all without a check.
    ShowMode(StartMode());
    // The first mode's title alone shows when the dialog first opens; the
    // others have nothing to fade out of yet.
    for (const HandleOf<Label>& title : {relaxTitle, normalTitle, hardcoreTitle}) {
        title->fade = title->fadingIn ? 1.0f : 0.0f;
    }
    modal = true;
}

// All the titles share one centred spot at the same height, so ShowMode lets just one of them fade
// in at a time.
HandleOf<Label> ScoresDialog::AddTitle(const char* key)
{
    HandleOf<Label> title = New<Label>(
        LocalText(key), FontNamed("Data\\Fonts\\myriadpro24regular05.font"), kScoresTitleColour);
    title->x = Snap((kScoresWidth - title->w) / 2);
    title->y = 85.0f;
    children.Add(title);
    return title;
}

int32_t ScoresDialog::StartMode()
{
    const auto* player = ObjectAs<Player>(gGame->currentPlayer);
    if (player == nullptr) {
        return Player::Normal;
    }
    // Tested here because the clamp in ShowMode would turn a stray mode such as 7 into the last
    // mode instead of normal.
    if (player->SelectedMode < 0 || player->SelectedMode >= Player::ModeCount) {
        LogPrintf("Scores: the profile's mode %d is none of the three; normal is shown",
                  player->SelectedMode);
        return Player::Normal;
    }
    return player->SelectedMode;
}

void ScoresDialog::ShowMode(int32_t newMode)
{
    mode = std::clamp(newMode, 0, Player::ModeCount - 1);
    ShowScoresTitle(*relaxTitle, mode == Player::Relax);
    ShowScoresTitle(*normalTitle, mode == Player::Normal);
    ShowScoresTitle(*hardcoreTitle, mode == Player::Hardcore);
    // The modes do not wrap round: at either end the button that would step past it is off.
    previousModeButton->enabled = mode != Player::Relax;
    nextModeButton->enabled = mode != Player::Hardcore;
    BuildTable();
}

// Sorts a copy of the handles, so the order of gGame->players, which other code indexes, stays as
// it was.
void ScoresDialog::BuildTable()
{
    Array<Handle> ranked;
    for (const Handle& profile : gGame->players) {
        ranked.Add(profile);
    }
    if (ranked.Count() > 0) {
        // Must be set before the sort, since the comparison reads it. The count test above keeps
        // an empty list from passing -1 as the last index.
        sScoresSortMode = mode;
        SortHandles(ranked, 0, ranked.Count() - 1, &CompareScoresExperience);
    }
    float rowY = kScoresRowInset;
    for (int32_t row = 0; row < kRows; ++row) {
        Label& name = *nameLabels[row];
        Label& score = *scoreLabels[row];
        // With three profiles rows 0 to 2 are filled and 3 to 9 show a dash; profiles ranked after
        // the tenth are left out.
        const bool filled = row < ranked.Count();
        name.SetText(filled ? ObjectAs<Player>(ranked.At(row))->Name : WString(u"-"), -1);
        score.SetText(filled ? WString::FromInt(ScoresExperienceOf(ranked.At(row), mode))
                             : WString(u"-"),
                      -1);
        name.x = textField.x + kScoresRowInset;
        name.y = textField.y + rowY;
        // Right-aligned, so it uses the width after the new text is set: a score 40 wide starts at
        // 50 + 475 - 40 - 15 = 470 and ends at 510.
        score.x = textField.x + textField.width - score.w - kScoresRowInset;
        score.y = textField.y + rowY;
        // The taller label of the row sets the step, so the name and the score of the next row
        // start level.
        rowY += std::max(name.h, score.h);
    }
}

void ScoresDialog::OnPreviousMode(Handle button)
{
    if (IsEnabledButton(button)) {
        ShowMode(mode - 1);
    }
}

void ScoresDialog::OnNextMode(Handle button)
{
    if (IsEnabledButton(button)) {
        ShowMode(mode + 1);
    }
}

void ScoresDialog::OnOk(Handle button)
{
    HideWhenEnabled(*this, button);
}

void ScoresDialog::DrawBackground(Renderer* renderer)
{
    renderer->Flush();
    // textField is relative to the dialog, as the labels' positions are, but the frame is drawn
    // directly and needs the dialog's own position added: 229 + 50 = 279 and 141 + 135 = 276.
    const std::array<FramePiece, 9> frame =
        ControlFramePieces({x + textField.x, y + textField.y, textField.width, textField.height},
                           fieldCorner.Get(), fieldBorder.Get(), fieldBackground.Get());
    DrawFramePieces(renderer, frame.data(), static_cast<int32_t>(frame.size()), Color::White);
}

void ScoresDialog::OnKeyDown(int32_t key, int32_t)
{
    // The keys obey the ok button's enabled state, as a click does in OnOk.
    if ((key == kDialogEnterKey || key == kDialogEscapeKey) && okButton->enabled) {
        Hide();
    }
}

} // namespace Game
