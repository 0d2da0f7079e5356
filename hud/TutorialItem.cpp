// STAND-IN until the tutorial items are built.
#include "hud/TutorialItem.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "gamedata/TextInfo.h"
#include "gui/WidgetStyle.h"

#include <utility>

namespace Game {

namespace {

constexpr int32_t kTutorialItemLayer = 2;
constexpr int32_t kRaisedStepLayer = 515;
// The window's bottom this far above the target's top.
constexpr float kTipWindowRise = -60.0f;
constexpr float kTipWindowSettle = 0.001f;

} // namespace

TutorialItem::TutorialItem()
{
    Init();
}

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
    static_cast<MetadataNative::TutorialTipFields&>(tip) = record;
    text = gGame->stringsInfo.GetString(tip.Text);
}

void TutorialItem::InitHudStep(const MetadataNative::TutorialTipFields& record, Handle hudTarget)
{
    target = std::move(hudTarget);
    InitRaisedStep(record);
}

void TutorialItem::InitRaisedStep(const MetadataNative::TutorialTipFields& record)
{
    SetTip(record);
    layer = kRaisedStepLayer;
}

bool TutorialItem::IsTargetReady()
{
    return true;
}

void TutorialItem::Close()
{
    if (!open) {
        return;
    }
    open = false;
    if (window) {
        window->open = false;
    }
    PlaySound(ResourceRef<SoundSample>(Resources::GetSound(String("dialogue_close"))));
}

void TutorialItem::BuildWindow()
{
    window->rows.Clear();
    window->rows.Add(Array<Handle>());
    window->rows.At(0).Add(New<TextInfo>(text, gGame->defaultFont, 0, 0, Color::Black));
}

void TutorialItem::PlaceWindow(float dt)
{
    if (target.IsNull()) {
        return;
    }
    if (dt == -1.0f) {
        window = New<PopUpWindow>(PopUpWindow::kForever, true);
        window->closeButton->onClick = Delegate(ownIndex, &TutorialItem::OnCloseClicked);
        GameScreen::Add(gGame->currentLevel, window);
        BuildWindow();
        window->open = true;
    }
    window->Layout(target, 0.0f, kTipWindowRise);
    if (dt < 0.0f) {
        for (Tween* tween : {&window->xTween, &window->yTween, &window->wTween, &window->hTween}) {
            tween->t = 1.0f;
        }
        window->Update(kTipWindowSettle);
    }
    PopUpWindow::CenterVisibleItems(window, window->rows.At(0));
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

} // namespace Game
