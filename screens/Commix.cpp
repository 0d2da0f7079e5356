/*
 * Plays a keyframe comic between two side bands and then asks for the next screen. The buttons
 * only change state, skipped for one and track or elapsed for the other; Update acts on it and
 * makes the request, so every way out passes through the same test.
 */
#include "screens/Commix.h"

#include "engine/config/Log.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"
#include "gui/Button.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr float kCommixButtonX = 860.0f;
constexpr float kCommixButtonY = 675.0f;
constexpr float kCommixButtonGap = 5.0f;
constexpr FloatPoint kCommixCentre{512.0f, 384.0f};
constexpr FloatRect kCommixLeftBand{-172.0f, 0.0f, 172.0f, 768.0f};
// Wider than the screen's margin: only its left part shows.
constexpr FloatRect kCommixRightBand{1024.0f, 0.0f, 1196.0f, 768.0f};

} // namespace

Commix::Commix(const String& file, int32_t next)
{
    Init(file, next);
}

void Commix::Init(const String& file, int32_t next)
{
    elapsed = 0.0f;
    track = -1;
    path = file;
    animation = Resources::GetKeyframeAnimation(file);
    nextCode = next;
    // The screen is still built: with a duration of 0 the first Update finds the comic over and
    // moves on.
    if (animation->duration <= 0.0f) {
        LogPrintf("Comic %s cannot be read (missing, empty or damaged); screen %d follows at once",
                  file.Chars(), next);
    }
    switched = false;
    skipped = false;
    const Handle nextButton =
        AddComicButton("next_animation", &Commix::OnNextAnimation, kCommixButtonY);
    // Stacked under the first button by its real height: one 40 high puts "skip" at 675 + 40 + 5 =
    // 720.
    AddComicButton("skip", &Commix::OnSkip,
                   kCommixButtonY + ObjectAs<Button>(nextButton)->h + kCommixButtonGap);
    frame = NewAnimation("data\\images\\gui\\npcdialog\\frame");
}

Handle Commix::AddComicButton(const char* caption, void (Commix::*handler)(Handle), float y)
{
    HandleOf<Button> button = Button::CreateDialogButton();
    button->caption = LocalText(caption);
    button->onClick = Delegate(ownIndex, handler);
    button->x = kCommixButtonX;
    button->y = y;
    AddObject(button);
    return button;
}

void Commix::OnSkip(Handle)
{
    skipped = true;
}

// Picks the first sequence that starts after the current time, which relies on the tracks being
// sorted by start. With starts 0, 4 and 9 and 5 elapsed, it picks index 2. Only the index is
// stored; the time changes when Update passes it to SelectPlayTrack.
void Commix::OnNextAnimation(Handle)
{
    const auto& tracks = animation->root->playTracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i]->start > elapsed) {
            track = static_cast<int32_t>(i);
            return;
        }
    }
    // After the last sequence "next" ends the comic.
    track = -1;
    // Update sees the end on its next call and requests the screen.
    elapsed = animation->duration;
}

void Commix::Update(float dt)
{
    elapsed = animation->SelectPlayTrack(elapsed, track) + dt;
    // The comic may go on updating after the request; switched keeps it from asking again.
    if ((elapsed >= animation->duration || skipped) && !switched) {
        gGame->RequestScreen(nextCode);
        switched = true;
    }
    GameScreen::Update(dt);
}

void Commix::Draw(Renderer* renderer)
{
    // Drawing also hands back the time, which the next Update continues from. The bands are
    // painted after the comic, to cover what reaches past the sides.
    elapsed = animation->Draw(*renderer, elapsed, kCommixCentre, track);
    for (const FloatRect& band : {kCommixLeftBand, kCommixRightBand}) {
        frame->DrawStretched(renderer, band, 0.0f, {0.0f, 0.0f}, Color::White);
    }
    GameScreen::Draw(renderer);
}

} // namespace Game
