/*
 * Plays a comics clip in a modal dialog and holds the level while it runs. Construction loads the
 * clip and adds the buttons, Show pauses the level and its sounds, and Update moves time on until
 * the clip's end or a skip calls Hide. Hide reports to the character and to onClosed, then resumes
 * the level. After that, finished and fade together decide when the dialog is flagged for removal.
 * The button handlers only change skipRequested, playTrack and time, and Update acts on them.
 */
#include "npcs/NPCDialogDunmeli.h"

#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Renderer.h"
#include "gui/Button.h"
#include "gui/GUI.h"
#include "gui/WidgetStyle.h"
#include "npcs/NPC.h"
#include "screens/PauseMenu.h"

#include <algorithm>

namespace Game {

namespace {

constexpr FloatPoint kComicsCentre{512.0f, 384.0f};
// Shares its centre with the clip: -171 + 1366 / 2 = 512 across and 768 / 2 = 384 down.
constexpr FloatRect kDialogDimmedArea{-171.0f, 0.0f, 1366.0f, 768.0f};
constexpr float kDialogFadeRate = 3.0f;

AmbientSoundManager* DialogSoundScene()
{
    return ObjectAs<AmbientSoundManager>(gGame->ambientSound);
}

bool PauseMenuShown()
{
    const Level* level = Level::Current();
    const auto* gui = level != nullptr ? ObjectAs<GUI>(level->hud) : nullptr;
    return gui != nullptr && gui->pauseMenu && gui->pauseMenu->shown;
}

void PlayDialogSound(const char* name)
{
    const EngineRef<SoundSample> sound = Resources::GetSound(String(name));
    if (sound) {
        sound->Play(false);
    }
}

uint8_t AlphaByte(float factor)
{
    return static_cast<uint8_t>(std::clamp(factor, 0.0f, 1.0f) * 255.0f);
}

} // namespace

NPCDialogDunmeli::NPCDialogDunmeli()
{
    modal = true;
}

NPCDialogDunmeli::NPCDialogDunmeli(Handle npc)
{
    modal = true;
    InitForNPC(npc);
}

NPCDialogDunmeli::NPCDialogDunmeli(const String& name)
{
    modal = true;
    InitForName(name);
}

NPCDialogDunmeli::~NPCDialogDunmeli()
{
    comicsName = String();
    character.Release();
    comics = EngineRef<KeyframeAnimation>();
}

void NPCDialogDunmeli::InitForName(const String& name)
{
    LoadComics(name);
    finished = false;
    skipRequested = false;
    AddStandardButtons();
    modal = true;
}

void NPCDialogDunmeli::AddStandardButtons()
{
    AddDialogButton(kSkipButtonAt, "skip", Delegate(ownIndex, &NPCDialogDunmeli::OnSkip));
    AddDialogButton(kNextButtonAt, "next_animation",
                    Delegate(ownIndex, &NPCDialogDunmeli::OnNextAnimation));
}

void NPCDialogDunmeli::LoadComics(const String& name)
{
    comicsName = name;
    comics = Resources::GetKeyframeAnimation(ClipPath(name));
    time = 0.0f;
    playTrack = 0;
    // A clip that fails to load has length 0, so the first Update already meets the end test and
    // hides the dialog.
    length = comics ? comics->duration : 0.0f;
}

String NPCDialogDunmeli::ClipPath(const String& name)
{
    return String("data\\comics\\") + name;
}

HandleOf<Button> NPCDialogDunmeli::AddDialogButton(const FloatPoint& at, const char* caption,
                                                   Delegate click)
{
    HandleOf<Button> button = Button::CreateDialogButton();
    button->x = at.x;
    button->y = at.y;
    button->caption = LocalText(caption);
    button->onClick = click;
    children.Add(button);
    return button;
}

void NPCDialogDunmeli::InitForNPC(Handle npc)
{
    character = npc;
    // Needs a handle to a living NPC with at least one clip. Neither is checked here;
    // NPC::OpenDialog tests the list beforehand.
    const NPC& talker = *ObjectAs<NPC>(npc);
    InitForName(WStringToString(talker.speechClips.At(0)));
}

void NPCDialogDunmeli::Show()
{
    Dialog::Show();
    AmbientSoundManager* sound = DialogSoundScene();
    if (sound != nullptr) {
        sound->conversationOpen = true;
    }
    if (Level* level = Level::Current(); level != nullptr && !level->paused) {
        level->paused = true;
        if (sound != nullptr) {
            sound->SetPaused(true);
        }
    }
    PlayDialogSound("dialogue_open");
    if (sound != nullptr) {
        sound->PauseObjectSounds(true);
    }
}

void NPCDialogDunmeli::Hide()
{
    Dialog::Hide();
    AmbientSoundManager* sound = DialogSoundScene();
    if (sound != nullptr) {
        sound->conversationOpen = false;
    }
    // FinishTalk and onClosed run before the level resumes, and Level::Current is read after them,
    // so the resume applies to whichever level is current by then.
    if (auto* npc = ObjectAs<NPC>(character)) {
        npc->FinishTalk();
    }
    if (!onClosed.IsEmpty()) {
        onClosed.Invoke(Handle(ownIndex));
    }
    Level* level = Level::Current();
    // Behind an open pause menu the level stays paused after the dialog has gone.
    if (!PauseMenuShown() && level != nullptr && level->paused) {
        level->paused = false;
        if (sound != nullptr) {
            sound->SetPaused(false);
        }
    }
    PlayDialogSound("dialogue_close");
    if (sound != nullptr) {
        sound->ResumeObjectSounds();
    }
}

void NPCDialogDunmeli::Update(float dt)
{
    AdvanceTime(dt);
    if (!finished && (time >= length || skipRequested)) {
        Hide();
        // From here on the end test is skipped, so Update does not call Hide again while the
        // dialog fades.
        finished = true;
    }
    FinishFrame(dt);
}

void NPCDialogDunmeli::AdvanceTime(float dt)
{
    if (comics) {
        time = comics->SelectPlayTrack(time, playTrack);
    }
    if (!PauseMenuShown()) {
        time += dt;
    }
}

void NPCDialogDunmeli::FinishFrame(float dt)
{
    // Tests the fade left by the previous update: with steps of 0.1 seconds it goes 1, 0.7, 0.4,
    // 0.1, 0, and the flag follows one update later.
    if (finished && fade == 0.0f) {
        flaggedForRemoval = true;
    }
    Control::Update(dt);
    fade = std::clamp(fade + (shown ? kDialogFadeRate : -kDialogFadeRate) * dt, 0.0f, 1.0f);
}

void NPCDialogDunmeli::Draw(Renderer* renderer)
{
    if (fade == 0.0f) {
        return;
    }
    Color dim = Color::Black;
    dim.a = AlphaByte(fade * 0.5f);
    renderer->DrawImageAt(ResourceRef<Image>(), kDialogDimmedArea, dim);
    // The tint carries the fade to the buttons and is put back at the end, or whatever is drawn
    // later would be faded too.
    const Color savedTint = renderer->tint;
    renderer->tint = Color::White;
    renderer->tint.a = AlphaByte(fade);
    if (comics) {
        time = comics->Draw(*renderer, time, kComicsCentre, playTrack);
    }
    Control::Draw(renderer);
    renderer->tint = savedTint;
}

void NPCDialogDunmeli::Unlink()
{
    character.Release();
    Dialog::Unlink();
}

void NPCDialogDunmeli::OnSkip(Handle)
{
    skipRequested = true;
}

void NPCDialogDunmeli::OnNextAnimation(Handle)
{
    if (comics) {
        const auto& tracks = comics->root->playTracks;
        for (size_t i = 0; i < tracks.size(); ++i) {
            // Takes the first track in list order that starts after the current time: with starts
            // 0, 4 and 9 and time at 5, that is index 2.
            if (tracks[i]->start > time) {
                playTrack = static_cast<int32_t>(i);
                return;
            }
        }
    }
    playTrack = -1;
    // With no later track, time jumps to length, the value that Update's end test compares it
    // with.
    time = length;
}

Handle NewNPCDialogDunmeli(const String& name)
{
    return New<NPCDialogDunmeli>(name);
}

} // namespace Game
