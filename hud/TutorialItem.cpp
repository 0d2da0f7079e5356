/*
 * Runs one tutorial step from fade-in to its final report. The fade drives the order of events:
 * past a quarter the opening sound plays, at full fade the common update makes the tip window, and
 * after Close the fade runs back to zero and the owner is told through onDone. The window is a
 * separate object on the level screen, laid out against the target on each update and taken off
 * once it has faded. BuildWindow and PlaceWindow are virtual, so a step can change the window's
 * contents or place while sharing the rest.
 */
#include "hud/TutorialItem.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"
#include "gamedata/TextInfo.h"
#include "gui/CheckBox.h"
#include "gui/WidgetStyle.h"
#include "hud/TutorialManager.h"

#include <cmath>
#include <utility>

namespace Game {

namespace {

constexpr int32_t kTutorialItemLayer = 2;
constexpr int32_t kHudStepLayer = 515;
constexpr int32_t kRaisedWindowLayer = 517;
// The window's bottom this far above the target's top.
constexpr float kTipWindowRise = -60.0f;
constexpr float kTipWindowSettle = 0.001f;
constexpr float kTipFadeRate = 3.0f;
constexpr float kTipSoundFade = 0.25f;
// WrapWidth takes a height measured at this wrap and has the same 200 in its formula, so the two
// must change together.
constexpr int32_t kMeasureWrap = 200;
constexpr float kBobRate = 3.0f;
// The widest virtual screen, all of which the dimming covers.
constexpr float kDimLeft = -171.0f;
constexpr float kDimRight = 1195.0f;
constexpr float kDimBottom = 768.0f;

Player* CurrentPlayer()
{
    return ObjectAs<Player>(gGame->currentPlayer);
}

ResourceRef<SoundSample> DialogueSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

} // namespace

TutorialItem::TutorialItem()
{
    Init();
}

// Clears onDone, so an owner has to set it after this call. The target, tip, text and window keep
// their values.
void TutorialItem::Init()
{
    open = true;
    soundPlayed = false;
    fade = 0.0f;
    elapsed = 0.0f;
    onDone = Delegate();
    layer = kTutorialItemLayer;
}

void TutorialItem::SetTip(const MetadataNative::TutorialTipFields& record)
{
    // Assigns just the fields part of the tip; whatever TutorialTip adds to it stays as it was.
    static_cast<MetadataNative::TutorialTipFields&>(tip) = record;
    text = gGame->stringsInfo.GetString(tip.Text);
}

void TutorialItem::InitHudStep(const MetadataNative::TutorialTipFields& record, Handle hudTarget)
{
    target = std::move(hudTarget);
    SetTip(record);
    layer = kHudStepLayer;
}

bool TutorialItem::IsTargetReady()
{
    return true;
}

bool TutorialItem::TargetHovered() const
{
    const auto* screen = ObjectAs<GameScreen>(gGame->currentScreen);
    // The null test matters when nothing is hovered: an empty target could otherwise match an
    // empty hovered handle.
    return screen != nullptr && !target.IsNull() && screen->hovered == target;
}

void TutorialItem::OnTouchDown(const FloatPoint& point, int32_t id)
{
    if (TargetHovered()) {
        ObjectOf(target)->OnTouchDown(point, id);
        Close();
    }
}

void TutorialItem::OnTouchUp(const FloatPoint& point, int32_t id)
{
    if (TargetHovered()) {
        // Reached even after the press has closed the tip, so the target can get both halves of a
        // click. The second Close then changes nothing.
        ObjectOf(target)->OnTouchUp(point, id);
        Close();
    }
}

void TutorialItem::OnDoubleTap(const FloatPoint& point)
{
    if (TargetHovered()) {
        ObjectOf(target)->OnDoubleTap(point);
        Close();
    }
}

void TutorialItem::Close()
{
    // A repeated call stops here, so the sound plays once and closedWindow keeps the first
    // rectangle.
    if (!open) {
        return;
    }
    open = false;
    if (window) {
        window->open = false;
        // Kept because TutorialManager::IsClosingOver tests this area while the step fades out,
        // when the window itself may already be gone.
        closedWindow = {window->x, window->y, window->w, window->h};
    }
    PlaySound(DialogueSound("dialogue_close"));
}

int32_t TutorialItem::WrapWidth(int32_t height)
{
    const float h = static_cast<float>(height);
    // Solves width x height = 200h + 20000 for a width of 1.5 x height. With h = 100 the area is
    // 40000, the height about 163.3 and the width 244. A height of 0 still gives 173.
    return static_cast<int32_t>(1.5f * std::sqrt((200.0f * h + 20000.0f) / 1.5f));
}

void TutorialItem::BuildWindow()
{
    window->rows.Clear();
    window->rows.Add(Array<Handle>());
    const HandleOf<TextInfo> item =
        New<TextInfo>(WString(), gGame->defaultFont, 0, 0, Color::Black);
    window->rows.At(0).Add(item);
    // The text is laid out twice: first at the fixed wrap to learn its height, then at the width
    // worked out from that height.
    const Handle measured = NewFormattedText(text, gGame->defaultFont, kMeasureWrap, true);
    const int32_t height = ObjectAs<FormattedText>(measured)->height;
    item->Text = NewFormattedText(text, gGame->defaultFont, WrapWidth(height), true);
    // An important tip shown while tips are off gets no box.
    if (const Player* player = CurrentPlayer(); player != nullptr && player->ShowTips) {
        const HandleOf<CheckBox> box = New<CheckBox>(String("data\\images\\gui\\checkbox\\small"));
        box->SetText(LocalText("disable tips"));
        box->onToggled = Delegate(ownIndex, &TutorialItem::OnDisableTipsToggled);
        window->controls.Add(box);
    }
    if (tip.Type == MetadataNative::TutorialTipType::Info) {
        HandleOf<Button> skip = Button::CreateDialogButton();
        skip->onClick = Delegate(ownIndex, &TutorialItem::OnCloseClicked);
        skip->caption = LocalText("tutor skip");
        window->controls.Add(skip);
    }
}

void TutorialItem::BuildRaisedWindow()
{
    // The qualified call runs the base version. A virtual call would re-enter the override that
    // called this and never return.
    TutorialItem::BuildWindow();
    window->layer = kRaisedWindowLayer;
}

void TutorialItem::MakeWindow()
{
    window = New<PopUpWindow>(PopUpWindow::kForever, true);
    window->closeButton->onClick = Delegate(ownIndex, &TutorialItem::OnCloseClicked);
    GameScreen::Add(gGame->currentLevel, window);
    // BuildWindow fills the window through the member, so the member must be set by now.
    BuildWindow();
    window->open = true;
}

void TutorialItem::SettleWindow()
{
    for (Tween* tween : {&window->xTween, &window->yTween, &window->wTween, &window->hTween}) {
        tween->t = 1.0f;
    }
    window->Update(kTipWindowSettle);
}

void TutorialItem::PlaceWindowAt(Handle anchor, float rise, float dt)
{
    // Pass -1 only while no window is held, since it replaces the handle without taking an old
    // window off the screen. Other negative values settle an existing window without making one.
    if (dt == -1.0f) {
        MakeWindow();
    }
    window->Layout(std::move(anchor), 0.0f, rise);
    if (dt < 0.0f) {
        SettleWindow();
    }
    PopUpWindow::CenterVisibleItems(window, window->rows.At(0));
}

void TutorialItem::PlaceWindowOnLayer(Handle anchor, int32_t windowLayer, float dt)
{
    const bool making = dt == -1.0f;
    PlaceWindowAt(std::move(anchor), kTipWindowRise, dt);
    if (making) {
        window->layer = windowLayer;
    }
}

void TutorialItem::PlaceWindow(float dt)
{
    if (!target.IsNull()) {
        PlaceWindowAt(target, kTipWindowRise, dt);
    }
}

void TutorialItem::RemoveWindow()
{
    GameScreen::Remove(gGame->currentLevel, window);
    window = HandleOf<PopUpWindow>();
}

void TutorialItem::OnCloseClicked(Handle)
{
    Close();
}

void TutorialItem::OnDisableTipsToggled(Handle box)
{
    Player* player = CurrentPlayer();
    const auto* checkBox = ObjectAs<CheckBox>(box);
    if (player == nullptr || checkBox == nullptr) {
        return;
    }
    // A ticked box means tips off, hence the negation. The tip on screen stays open.
    player->ShowTips = !checkBox->isChecked;
    gGame->SavePlayers();
}

bool TutorialItem::TipPassesOver() const
{
    const Player* player = CurrentPlayer();
    // Without a current player tips count as switched on.
    return player != nullptr && !player->ShowTips && !tip.IsImportant;
}

void TutorialItem::SkipTip()
{
    if (TutorialManager* manager = TutorialManager::OfCurrentLevel()) {
        manager->advance = true;
    }
}

bool TutorialItem::IsOver() const
{
    // With tips off, an unimportant step is over while its fade is still 0, before it appears.
    // Once visible it has to be closed and fade out, so ticking the box does not cut it short.
    return fade == 0.0f && (!open || TipPassesOver());
}

void TutorialItem::ReportDone()
{
    open = false;
    // Once only: the manager may still update a finished step this frame.
    const Delegate done = onDone;
    // Emptied before the call, so a handler that leads back here finds no delegate to call again.
    onDone = Delegate();
    done.Invoke(Handle(ownIndex));
}

void TutorialItem::FinishNow()
{
    if (window) {
        window->open = false;
        RemoveWindow();
    }
    ReportDone();
}

void TutorialItem::PlayOpenSoundAt(float atX, float atY)
{
    // Set even when the sound is missing, so it is not looked up again on each update.
    soundPlayed = true;
    if (const ResourceRef<SoundSample> sound = DialogueSound("dialogue_open")) {
        sound->PlayAt({atX, atY}, false);
    }
}

void TutorialItem::FollowWithWindow(float dt)
{
    if (window) {
        PlaceWindow(dt);
        window->open = open;
    } else if (fade == 1.0f) {
        // PlaceWindow may make nothing, as the base does without a target, so the window is tested
        // again afterwards.
        PlaceWindow(-1.0f);
        if (window) {
            window->open = true;
        }
    }
}

void TutorialItem::DropFadedWindow()
{
    if (window && !window->open && window->fade == 0.0f) {
        RemoveWindow();
    }
}

void TutorialItem::UpdateCommon(float dt)
{
    // Tested before the fade moves. A new step also has a fade of 0 and is kept alive by its open
    // flag; ReportDone clears that flag, so UpdateShown cannot fade a finished step in.
    if (IsOver()) {
        ReportDone();
    }
    UpdateShown(dt);
}

void TutorialItem::UpdateShown(float dt)
{
    const GameObject* pointed = ObjectOf(target);
    if (OpeningDue() && pointed != nullptr) {
        PlayOpenSoundAt(pointed->x, pointed->y);
    }
    fade = StepFade(fade, open, kTipFadeRate, dt);
    FollowWithWindow(dt);
    elapsed += dt;
    DropFadedWindow();
}

bool TutorialItem::OpeningDue() const
{
    return fade > kTipSoundFade && !soundPlayed;
}

void TutorialItem::UpdateWithEarlyWindow(float dt, bool visible, bool windowShown)
{
    fade = StepFade(fade, visible, kTipFadeRate, dt);
    // The window is made on the first call whatever the fade is, and laid out with the real dt
    // from then on.
    PlaceWindow(window ? dt : -1.0f);
    if (window) {
        window->open = windowShown;
    }
    elapsed += dt;
    // An open step keeps its window while it waits to show it.
    if (!open) {
        DropFadedWindow();
    }
}

float TutorialItem::Bob() const
{
    return Math::Sin(kBobRate * elapsed);
}

void TutorialItem::DrawDimming(Renderer* renderer, const FloatRect& hole) const
{
    const Color dim = Color::Black.WithAlpha(fade * 0.5f);
    const ResourceRef<Image> plain;
    const float across = kDimRight - kDimLeft;
    const float below = hole.y + hole.height;
    // The upper and lower bars span the full width and the side bars only the hole's height, so no
    // spot is darkened twice. For a hole at (100, 700) sized 60 x 50 the bars are 700 and 18 high,
    // then 271 and 1035 wide.
    renderer->DrawImageAt(plain, {kDimLeft, 0.0f, across, hole.y}, dim);
    renderer->DrawImageAt(plain, {kDimLeft, below, across, kDimBottom - below}, dim);
    renderer->DrawImageAt(plain, {kDimLeft, hole.y, hole.x - kDimLeft, hole.height}, dim);
    renderer->DrawImageAt(
        plain, {hole.x + hole.width, hole.y, kDimRight - (hole.x + hole.width), hole.height}, dim);
}

void TutorialItem::DrawPicture(Renderer* renderer, Animation& picture, const FloatPoint& at,
                               float opacity)
{
    if (picture.sprite) {
        picture.Draw(renderer, at, WhiteAlpha(opacity));
    }
}

} // namespace Game
