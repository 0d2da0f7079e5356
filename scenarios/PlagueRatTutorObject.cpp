/*
 * Shows a rat that stays at its placed position until it is clicked. It shares the running rat's
 * trail, burst, fade curve and reward, but has no walk, reserves no house and leaves the count of
 * running rats alone. A click clears visible, after which Update fades the rat out and removes it
 * from the screen.
 */
#include "scenarios/PlagueRatTutorObject.h"

#include "descriptors/GameObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "gui/FloatText.h"
#include "objects/Animation.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/PlagueRat.h"
#include "units/tasks/GlobalTaskManager.h"

#include <algorithm>

namespace Game {

PlagueRatTutorObject::PlagueRatTutorObject()
{
    Init();
}

PlagueRatTutorObject::~PlagueRatTutorObject()
{
    burst.Release();
    trail.Release();
    image.Release();
}

void PlagueRatTutorObject::Init()
{
    selectable = true;
    acceptsTouch = true;
    image = NewAnimation("Data\\Images\\plague_rat\\idle");
    image->frameTime = kFrameTime;
    GameObjectEditor* particles =
        GameObjectEditor::GetOrCreate(String("Objects\\Plague_rats\\Particles"));
    trail = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\plague_rats.pyro"), particles, false, WString(u"Rat Plague")));
    burst = HandleOf<ParticlesObject>(
        NewParticlesObject(String("data\\particles\\plague_rats_collected.pyro"), particles, true));
    trail->Start(0.0f);
    // Starting at 0 while visible makes the rat fade in over its first updates.
    fade = 0.0f;
    visible = true;
}

void PlagueRatTutorObject::OnAdd(Handle screen)
{
    MapObject::OnAdd(screen);
    GameScreen::Add(gGame->currentScreen, trail);
}

void PlagueRatTutorObject::OnRemove(Handle screen)
{
    MapObject::OnRemove(screen);
    GameScreen::Remove(gGame->currentScreen, trail);
}

void PlagueRatTutorObject::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    x = at.x;
    y = at.y;
    // The size is fixed and does not follow the current frame, so the touch area stays steady
    // while the picture animates.
    w = h = kSize;
}

void PlagueRatTutorObject::OnTouchDown(const FloatPoint&, int32_t)
{
    if (!visible) {
        return;
    }
    // All three are cleared before the reward, so another click can't earn it again.
    visible = selectable = acceptsTouch = false;
    const FloatPoint hotSpot = GetHotSpot();
    RewardCaughtRat({x + hotSpot.x, y + hotSpot.y});
    if (burst->playing) {
        burst->Stop();
    }
    burst->anchor = {x, y};
    burst->SyncAttachedDepth(Handle(ownIndex), 1.0f);
    burst->Start(0.0f);
}

void PlagueRatTutorObject::Update(float dt)
{
    // The rat is selectable, yet it should show no ring, so the ring is suppressed on each update.
    if (selectionRing) {
        selectionRing->suppressed = true;
    }
    fade = std::clamp(fade + (visible ? kFadeRate : -kFadeRate) * dt, 0.0f, 1.0f);
    trail->anchor = {x + w / 2.0f, y + h / 2.0f};
    // The animation is advanced by hand here. The old frame has to be saved before UpdateFrame can
    // change it.
    image->previousFrame = image->frame;
    image->elapsed += dt;
    image->UpdateFrame();
    // Needs both tests, since a rat that is just appearing also starts from a fade of 0.
    if (!visible && fade == 0.0f) {
        GameScreen::Remove(gGame->currentScreen, Handle(ownIndex));
    }
}

void PlagueRatTutorObject::Draw(Renderer* renderer)
{
    const float shown = RatFadeShown(fade);
    const Color saved = renderer->tint;
    renderer->tint = saved.WithAlpha(shown);
    // The picture's own colour is plain white, so the fade reaches both it and the trail through
    // the renderer's tint.
    image->Draw(renderer, PlacedPosition(), Color::White);
    trail->DrawParticles(renderer);
    renderer->tint = saved;
}

} // namespace Game
