// The time bar's pop-up: the player's mode and the time left to each star.
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "gamedata/Player.h"
#include "gamedata/TextInfo.h"
#include "gui/PopUpWindow.h"
#include "gui/WidgetStyle.h"
#include "hud/TimePanel.h"

namespace Game {

namespace {

// The rows' items are laid out in a body this wide.
constexpr float kModeTipBody = 200.0f;
constexpr float kModeTipTitleMargin = 5.0f;
constexpr float kModeTipStarMargin = 2.0f;
constexpr Color kModeTipText{0x00, 0x00, 0x00, 0xFF};
constexpr Color kNormalModeColour{0x3D, 0x8D, 0x4A, 0xFF};
// Dark red: the mode's warning colour.
constexpr Color kHardcoreModeColour{0xBF, 0x00, 0x00, 0xFF};
constexpr const char* kModeTipStar = "data\\images\\gui\\menu_achieve\\star";

HandleOf<TextInfo> ModeTipText(const WString& text, Color colour)
{
    return New<TextInfo>(text, gGame->defaultFont, 0, 0, colour);
}

// The handle must refer to a live TextInfo, since the cast's result is used without a check.
TextInfo& ModeTipItem(const Handle& handle)
{
    return *ObjectAs<TextInfo>(handle);
}

float ModeTipItemWidth(const TextInfo& item)
{
    // An item without text is taken to hold a picture, and the margins on both sides count towards
    // the width.
    const auto* text = ObjectAs<FormattedText>(item.Text);
    const float inner = text != nullptr ? static_cast<float>(text->width)
                                        : ObjectAs<Animation>(item.Animation)->GetWidth();
    return inner + item.Margins.Left + item.Margins.Right;
}

// The running x of an item, at once or gliding from where it stands.
void MoveModeTipItem(TextInfo& item, float x, float dt)
{
    if (dt < 0.0f) {
        item.X.start = item.X.end = x;
        item.X.t = 1.0f;
    } else if (item.X.end != x) {
        // Starting from the present value lets a new target take over mid-glide without a jump; an
        // unchanged target does not restart the glide.
        item.X.start = item.X.GetValue();
        item.X.end = x;
        item.X.t = 0.0f;
    }
}

} // namespace

void TimePanel::FollowPointer(float dt)
{
    if (isHovered && !counting) {
        // The first hover passes -1, which makes the pop-up, so modeTip is set before the next
        // line uses it.
        UpdateModeTip(modeTip ? dt : -1.0f);
        modeTip->open = true;
    } else if (modeTip) {
        modeTip->open = false;
    }
    // The pop-up is kept until its fade is over, so a pointer that returns in the meantime reopens
    // the same one.
    if (modeTip && !modeTip->open && modeTip->fade <= 0.0f) {
        GameScreen::Remove(gGame->currentLevel, modeTip);
        modeTip.Release();
    }
}

void TimePanel::UpdateModeTip(float dt)
{
    if (dt < 0.0f) {
        modeTip = New<PopUpWindow>(PopUpWindow::kForever, false);
        GameScreen::Add(gGame->currentLevel, modeTip);
        ShowModeTip();
        modeTip->open = true;
    }
    PopUpWindow& tip = *modeTip;
    const Level* level = ObjectAs<Level>(gGame->currentLevel);
    const float clock = level != nullptr ? level->elapsed : 0.0f;
    // Which rows are visible has to be settled before PlaceRowItems lays them out below.
    RefreshTimeRow(1, starTime1 - clock);
    RefreshTimeRow(2, starTime2 - clock);
    const float titleHeight =
        static_cast<float>(ObjectAs<FormattedText>(ModeTipItem(tip.rows.At(0).At(0)).Text)->height);
    const float line = titleHeight + 1.0f;
    const float centre = Snap(titleHeight / 2.0f);
    PopUpWindow::PlaceRowItems(centre, dt, tip.rows.At(0));
    const int32_t firstShown = PopUpWindow::PlaceRowItems(1.5f * line + centre, dt, tip.rows.At(1));
    // When the first star row reports 0, the second moves up into its line. With a title height of
    // 19, line is 20, and the second row's centre lies 50 points below the title's, or 30 after
    // moving up.
    PopUpWindow::PlaceRowItems((firstShown != 0 ? 2.5f : 1.5f) * line + centre, dt, tip.rows.At(2));
    for (int32_t row = 1; row <= 2; ++row) {
        // The time is the last item of its row and is set flush right: when 60 wide, it starts at
        // 140 in the body of 200.
        TextInfo& time = ModeTipItem(tip.rows.At(row).At(tip.rows.At(row).Count() - 1));
        MoveModeTipItem(time, kModeTipBody - ModeTipItemWidth(time), dt);
    }
    tip.Layout(Handle(ownIndex), 0.0f, 0.0f);
    if (dt < 0.0f) {
        // A new pop-up takes its final place and size at once instead of gliding there.
        for (Tween* tween : {&tip.xTween, &tip.yTween, &tip.wTween, &tip.hTween}) {
            tween->start = tween->end;
            tween->t = 1.0f;
        }
        tip.Update(0.001f);
    }
}

void TimePanel::RefreshTimeRow(int32_t row, float remaining)
{
    Array<Handle>& items = modeTip->rows.At(row);
    for (const Handle& item : items) {
        ModeTipItem(item).Visible = remaining > 0.0f;
    }
    // Only the last item gets new text, so the time must stay the last one added to its row.
    if (remaining > 0.0f) {
        ModeTipItem(items.At(items.Count() - 1)).Text =
            NewFormattedText(FormatTime(remaining), gGame->defaultFont, -1, false);
    }
}

void TimePanel::ShowModeTip()
{
    PopUpWindow& tip = *modeTip;
    tip.rows.Clear();
    for (int32_t i = 0; i < 3; ++i) {
        tip.rows.Add(Array<Handle>());
    }
    const StringsInfo& strings = gGame->stringsInfo;
    HandleOf<TextInfo> title =
        ModeTipText(strings.GetString(String("time bar mode tip")), kModeTipText);
    title->Margins.Right = kModeTipTitleMargin;
    tip.rows.At(0).Add(title);
    const bool hardcore = Level::SelectedMode() == Player::Hardcore;
    const WString mode = strings.GetString(String(hardcore ? "mode hardcore" : "mode normal"));
    HandleOf<TextInfo> modeName =
        ModeTipText(WString(u" ") + mode, hardcore ? kHardcoreModeColour : kNormalModeColour);
    tip.rows.At(0).Add(modeName);
    // Measured after the title's right margin is set and before the centring margins are: widths
    // of 85 and 65 leave 50, so 25 go on each side of the row.
    const float margin =
        Snap((kModeTipBody - ModeTipItemWidth(*title) - ModeTipItemWidth(*modeName)) / 2.0f);
    title->Margins.Left = margin;
    modeName->Margins.Right = margin;
    const Level* level = ObjectAs<Level>(gGame->currentLevel);
    const float clock = level != nullptr ? level->elapsed : 0.0f;
    // A star time already passed gives a negative value here; UpdateModeTip hides such a row
    // through RefreshTimeRow right after this method returns.
    const float times[] = {starTime1 - clock, starTime2 - clock};
    for (int32_t row = 1; row <= 2; ++row) {
        // Three icons go in the first row and two in the second, the stars still earned within
        // that time.
        for (int32_t star = 0; star < 4 - row; ++star) {
            HandleOf<TextInfo> icon = New<TextInfo>(String(kModeTipStar), 0, 0);
            icon->Margins.Left = kModeTipStarMargin;
            tip.rows.At(row).Add(icon);
        }
        tip.rows.At(row).Add(ModeTipText(FormatTime(times[row - 1]), kModeTipText));
    }
}

} // namespace Game
