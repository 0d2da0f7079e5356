/*
 * Drives a bonus that is unavailable, available or active, and shows its state on a load button.
 * SetAvailable turns the offer on or off, a click on the button leads to Start, and Update counts
 * elapsed up to duration and calls Stop. Setup has to run first, because it makes the button that
 * the other methods dereference. Changes of state also start and stop particle effects, and
 * hovering over the button brings up an info window that Update opens, closes and removes.
 */
#include "hud/Bonus.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"
#include "gamedata/TextInfo.h"
#include "gui/GUI.h"
#include "gui/WidgetStyle.h"
#include "hud/BonusBar.h"

namespace Game {

namespace {

constexpr int32_t kBonusLayer = 104;
constexpr int32_t kBonusEffectLayer = 105;
constexpr int32_t kBonusInfoLayer = 517;
constexpr uint8_t kAvailableGlowAlpha = 127;

HandleOf<ParticlesObject> NewBonusEffect(const char* file, bool registers)
{
    HandleOf<ParticlesObject> effect(NewParticlesObject(String(file), nullptr, registers));
    if (registers) {
        effect->layer = kBonusEffectLayer;
    }
    return effect;
}

// Stops the effect if it plays and starts it again at the object's centre.
void RestartAt(ParticlesObject& effect, const GameObject& at)
{
    effect.anchor = {at.x + at.w * 0.5f, at.y + at.h * 0.5f};
    effect.Stop();
    effect.Start(0.0f);
}

bool LevelCompleted()
{
    const Level* level = Level::Current();
    return level != nullptr && level->completed;
}

bool LevelTimersHeld()
{
    const Level* level = Level::Current();
    return level != nullptr && level->clockStopped;
}

} // namespace

MetadataNative::BonusesSettings& GlobalBonusSettings()
{
    return MetadataNative::Metadata::Instance()->Objects.BonusesSettings;
}

Bonus::Bonus()
{
    Init();
}

void Bonus::Init()
{
    readyEffect = NewBonusEffect("data\\particles\\bonus_ready.pyro", true);
    availableEffect = NewBonusEffect("data\\particles\\bonus_available.pyro", false);
    startEffect = NewBonusEffect("data\\particles\\bonus_start.pyro", true);
    endEffect = NewBonusEffect("data\\particles\\bonus_end.pyro", true);
    fade = 0.0f;
    infoKey = String();
}

void Bonus::Setup(const String& name)
{
    Init();
    value = settings->record->Value;
    cooldown = settings->record->Cooldown;
    duration = settings->record->Duration;
    elapsed = 0.0f;
    button = New<LoadButton>(String("data\\images\\gui\\load_button"), name, duration, cooldown);
    button->onClick = Delegate(ownIndex, &Bonus::OnButtonClicked);
    button->onReady = Delegate(ownIndex, &Bonus::OnButtonLoaded);
    button->onHoverEnter = Delegate(ownIndex, &Bonus::OnButtonHoverEnter);
    button->onHoverLeave = Delegate(ownIndex, &Bonus::OnButtonHoverLeave);
    button->layer = kBonusLayer;
    layer = kBonusLayer;
    button->enabled = false;
    active = available = false;
    acceptsTouch = hoverHighlight = true;
    isHovered = false;
    UpdateBounds();
}

void Bonus::SetUpKind(MetadataNative::BonusSettings& record, const char* name, const char* info)
{
    // The order matters: Setup reads its times through settings, and its call to Init empties
    // infoKey, so settings come before it and the key after.
    settings = New<Metadata::BonusSettings>(&record);
    Setup(String(name));
    infoKey = String(info);
}

void Bonus::PlayUnlessCompleted(const char* sound)
{
    if (!LevelCompleted()) {
        PlaySound(ResourceRef<SoundSample>(Resources::GetSound(String(sound))));
    }
}

void Bonus::SetAvailable(bool isAvailable)
{
    // While active the offer cannot change, and a repeated value does not restart the effects or
    // the sound.
    if (active || isAvailable == available) {
        return;
    }
    elapsed = 0.0f;
    button->enabled = isAvailable;
    if (isAvailable) {
        button->progress = 1.0f;
        PlayEffectsAt(button);
        PlayUnlessCompleted("bonus_bar_active");
    } else {
        button->progress = 0.0f;
        startEffect->Stop();
        availableEffect->Stop();
    }
    available = isAvailable;
}

void Bonus::PlayEffectsAt(Handle at)
{
    const GameObject& object = *ObjectOf(at);
    RestartAt(*readyEffect, object);
    RestartAt(*availableEffect, object);
}

void Bonus::Start(Handle at)
{
    active = true;
    // Cleared directly, since SetAvailable would return early now that active is set; the button's
    // progress is left as it is.
    available = false;
    button->enabled = false;
    button->draining = true;
    elapsed = 0.0f;
    RestartAt(*startEffect, *ObjectOf(at));
    availableEffect->Stop();
    // Invoked last, so the listener finds the bonus already running.
    if (!onStart.IsEmpty()) {
        onStart.Invoke(Handle(ownIndex));
    }
}

void Bonus::Stop()
{
    ResetAfterStop();
    PlayUnlessCompleted("bonus_stop");
}

// Hover and press state of the button drop to 0 at once instead of fading. available needs no
// reset, since Start has already cleared it.
void Bonus::ResetAfterStop()
{
    active = false;
    LoadButton& face = *button;
    face.enabled = false;
    face.draining = false;
    face.isHovered = false;
    face.pressed = 0;
    face.hoverFade = 0.0f;
    face.pressFade = 0.0f;
    face.progress = 0.0f;
    face.target = -1.0f;
    face.rate = 0.0f;
    elapsed = 0.0f;
    availableEffect->Stop();
    endEffect->anchor = {face.x + face.w * 0.5f, face.y + face.h * 0.5f};
    endEffect->Start(0.0f);
}

void Bonus::Update(float dt)
{
    fade = StepFade(fade, active, 1.0f, dt);
    // A stopped level clock holds only this count: with duration 10 and elapsed 4, there are still
    // 6 seconds to run when it goes on.
    if (active && !LevelTimersHeld()) {
        elapsed += dt;
        if (duration <= elapsed) {
            Stop();
        }
    }
    if (isHovered && infoPopup.IsNull()) {
        ShowInfo();
    }
    // The window follows the pointer: hovering again before it has faded out reopens the same one.
    if (infoPopup) {
        infoPopup->open = isHovered;
    }
    // A completed level withdraws an unused bonus and empties the bar. LevelCompleted is true only
    // with a current level, so Level::Current() can be dereferenced below.
    if (LevelCompleted() && available) {
        SetAvailable(false);
        const auto* hud = ObjectAs<GUI>(Level::Current()->hud);
        if (auto* bar = hud != nullptr ? ObjectAs<BonusBar>(hud->bonusBar) : nullptr) {
            bar->value = 0.0f;
        }
    }
    // Waits for the fade to end, so the window is not cut off while closing.
    if (infoPopup && !infoPopup->open && infoPopup->fade <= 0.0f) {
        HideInfo();
    }
}

void Bonus::ShowInfo()
{
    infoPopup = New<PopUpWindow>(PopUpWindow::kForever, false);
    infoPopup->layer = kBonusInfoLayer;
    infoPopup->rows.Add(Array<Handle>());
    infoPopup->rows.At(0).Add(New<TextInfo>(gGame->stringsInfo.GetString(infoKey),
                                            gGame->defaultFont, 0, 0, Color{0, 0, 0, 255}));
    infoPopup->Layout(button, 0.0f, 0.0f);
    GameScreen::Add(gGame->currentLevel, infoPopup);
}

void Bonus::HideInfo()
{
    GameScreen::Remove(gGame->currentLevel, infoPopup);
    // Has to follow Remove, which still needs the handle; once it is empty, Update can build a new
    // window on the next hover.
    infoPopup.Release();
}

// Takes a copy, so it has to run again whenever the button has moved.
void Bonus::UpdateBounds()
{
    x = button->x;
    y = button->y;
    w = button->w;
    h = button->h;
}

void Bonus::OnAdd(Handle screen)
{
    for (const Handle& child : {Handle(button), Handle(availableEffect), Handle(startEffect)}) {
        GameScreen::Add(screen, child);
    }
}

// Has to list the same objects as OnAdd, or one of them would be left on the screen.
void Bonus::OnRemove(Handle screen)
{
    for (const Handle& child : {Handle(button), Handle(availableEffect), Handle(startEffect)}) {
        GameScreen::Remove(screen, child);
    }
}

void Bonus::Draw(Renderer* renderer)
{
    if (renderer->GetBlendState() != nullptr) {
        return;
    }
    startEffect->DrawParticles(renderer);
    // While fade is above 0 the same particles are drawn twice, at alpha 127 and then on top with
    // the alpha from fade, which strengthens the glow.
    DrawParticlesTinted(*availableEffect, renderer, Color{255, 255, 255, kAvailableGlowAlpha});
    if (fade != 0.0f) {
        DrawParticlesTinted(*availableEffect, renderer, WhiteAlpha(fade));
    }
}

void Bonus::OnButtonClicked(Handle clicked)
{
    Start(clicked);
}

void Bonus::OnButtonLoaded(Handle loaded)
{
    // Plays the effects only; available and the button's enabled flag are left to SetAvailable.
    PlayEffectsAt(loaded);
}

void Bonus::OnButtonHoverEnter(Handle)
{
    // Only notes the hover; the next Update builds or reopens the window.
    isHovered = true;
}

void Bonus::OnButtonHoverLeave(Handle)
{
    isHovered = false;
}

} // namespace Game
