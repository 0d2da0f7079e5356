/*
 * Shows an empty socket and, once a star has arrived, fades a star image in over it with a
 * particle burst. OnStarArrived sets filled, which both blocks later arrivals and gives Update the
 * direction of the fade.
 */
#include "hud/LevelCompletedStarSlot.h"

#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/render/Color.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr int32_t kStarBurstLayer = 999;
// The star fades in within a twentieth of a second.
constexpr float kStarFadeRate = 20.0f;

} // namespace

LevelCompletedStarSlot::LevelCompletedStarSlot()
{
    Init();
}

void LevelCompletedStarSlot::Init()
{
    image = NewAnimation("data\\images\\gui\\dialog_window\\star");
    slotImage = NewAnimation("data\\images\\gui\\dialog_window\\star_slot");
    particles = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\bigstar_end.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\LevelCompleted\\StarArrived")), true));
    particles->layer = kStarBurstLayer;
    starAlpha = 0.0f;
    filled = false;
    w = slotImage->GetWidth();
    h = slotImage->GetHeight();
}

void LevelCompletedStarSlot::OnStarArrived(Handle)
{
    if (filled) {
        return;
    }
    filled = true;
    // Stopped first so that the burst starts from its beginning.
    particles->Stop();
    particles->Start(0.0f);
}

void LevelCompletedStarSlot::Update(float dt)
{
    starAlpha = StepFade(starAlpha, filled, kStarFadeRate, dt);
    // Worked out anew in each update, so the burst stays on the socket's centre when the window
    // moves it: x = 100 and w = 60 give 130.
    particles->anchor = {x + w * 0.5f, y + h * 0.5f};
}

void LevelCompletedStarSlot::Draw(Renderer* renderer)
{
    slotImage->Draw(renderer, {x, y}, Color::White);
    if (starAlpha != 0.0f) {
        image->Draw(renderer, {x, y}, Color::White.WithAlpha(starAlpha));
    }
}

} // namespace Game
