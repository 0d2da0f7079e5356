/*
 * Runs a particle effect as a list of overlapping runs, of which only the last can still emit.
 * Start appends a run and Stop ends emission; Update then places and ages the runs and drops those
 * that have burnt out. A descriptor with a refresh time makes the object restart itself. Drawing
 * applies the descriptor's flip, rotation, size and alpha to each run, and a self-registering
 * object also manages its own place on the current screen.
 */
#include "environment/ParticlesObject.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/media/ParticleEffect.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "framework/render/Transform2D.h"
#include "objects/MapObject.h"
#include "particlekit/include/PyroParticles.h"

#include <algorithm>

namespace Game {

namespace {

// An effect without an instance counts as dead, so its run can be removed like one whose particles
// are gone.
bool EmitterAlive(const ParticleEffect& effect)
{
    return effect.instance != nullptr && effect.instance->GetParticleCount() > 0;
}

} // namespace

ParticlesObject::ParticlesObject(const String& effectPath, GameObjectEditor* descriptor,
                                 bool autoRegister, const WString& label)
{
    Init(effectPath, descriptor, autoRegister, label);
}

// Sets the object up without starting it: there are no runs until Start. The descriptor is copied,
// and instanceDescriptor points at that copy, while sourceDescriptor keeps the caller's pointer.
void ParticlesObject::Init(const String& effectPath, GameObjectEditor* descriptor, bool registers,
                           const WString& label)
{
    const ParticlesEditor& shared = *ParticlesEditor::GetOrCreate(String("Objects\\Particles"));
    ownKind.HotSpotX = shared.HotSpotX;
    ownKind.HotSpotY = shared.HotSpotY;
    ownKind.Depth = shared.Depth;
    typeDescriptor = &ownKind;
    if (descriptor != nullptr) {
        sourceDescriptor = descriptor;
        instanceDescriptor = &ownDescriptor;
        ownDescriptor.TypeDescriptor = typeDescriptor;
        ownDescriptor = *descriptor;
    }
    w = 2.0f * kHalfSize;
    h = 2.0f * kHalfSize;
    playing = false;
    startDelay = 0.0f;
    path = effectPath;
    // Must come after instanceDescriptor is set, since the refresh times are read through it.
    refreshTimer = InitialRefreshTimer();
    autoRegister = registers;
    removeWhenDone = false;
    name = label;
}

bool ParticlesObject::Refreshes() const
{
    return instanceDescriptor != nullptr && instanceDescriptor->RefreshTime > 0.0f;
}

// Scatters the first refresh so that effects of the same kind don't restart together. With c the
// smaller of the two times, the result lies between -3.7c and 0.4c. For a RefreshTime of 10 and a
// DeltaRefreshTime of 2 that is -7.4 to 0.8, so the first refresh comes after 9.2 to 17.4 seconds.
// Start sets the timer to 0, so the scatter counts only for an object that has not been started
// before.
float ParticlesObject::InitialRefreshTimer() const
{
    if (!Refreshes()) {
        return 0.0f;
    }
    const float c = std::min(instanceDescriptor->RefreshTime, instanceDescriptor->DeltaRefreshTime);
    const float u1 = Random::Float(1.0f, 2.0f);
    const float u2 = Random::Float(1.0f, 2.0f);
    const float k = Random::Float(-0.2f, -0.1f);
    const float v = Random::Float(-c / 2.0f, c / 2.0f);
    const float spread = u1 * u2;
    return v + k * spread * spread * c;
}

bool ParticlesObject::HasLiveParticles() const
{
    for (int32_t i = 0; i < items.Count(); ++i) {
        if (EmitterAlive(*items.At(i).effect.Get())) {
            return true;
        }
    }
    return false;
}

void ParticlesObject::Start(float delay)
{
    if (playing) {
        return;
    }
    if (autoRegister) {
        JoinCurrentScreen();
        // Cancels a departure that an earlier Stop asked for, or a restarted object would leave
        // once its runs were gone.
        removeWhenDone = false;
    }
    ParticleItem item;
    item.effect = ResourceRef<ParticleEffect>(Resources::GetParticleEffect(path));
    items.Add(item);
    refreshTimer = 0.0f;
    playing = true;
    startDelay = delay;
}

// The search for its own handle keeps a restart from entering the object on the screen twice.
void ParticlesObject::JoinCurrentScreen()
{
    const Handle self(ownIndex, true);
    auto* screen = gGame != nullptr ? ObjectAs<GameScreen>(gGame->currentScreen) : nullptr;
    if (screen != nullptr && screen->objects.IndexOf(self) < 0) {
        GameScreen::Add(gGame->currentScreen, self);
    }
}

void ParticlesObject::Stop()
{
    if (!playing) {
        return;
    }
    playing = false;
    // The object can't leave yet: its runs still need updating and drawing until
    // LeaveScreenWhenDone finds the list empty.
    removeWhenDone = autoRegister;
}

// Can be called on every update, because Start and Stop return at once when the state already
// fits.
void ParticlesObject::FollowFire(MapObject& burning)
{
    anchor = {burning.x + burning.w / 2.0f, burning.y + burning.h / 2.0f};
    if (burning.GetFireIntensity() > 0.0f) {
        Start(0.0f);
    } else {
        Stop();
    }
}

void ParticlesObject::Update(float dt)
{
    // While the delay runs, no run is updated, not even an older one that is still fading. The
    // refresh timer and the screen check go on.
    if (startDelay > 0.0f) {
        startDelay -= dt;
    } else {
        FloatPoint point = anchor;
        if (instanceDescriptor != nullptr) {
            point.x += static_cast<float>(instanceDescriptor->X);
            point.y += static_cast<float>(instanceDescriptor->Y);
        }
        // x and y are the corner of the square; point is its middle.
        x = point.x - kHalfSize;
        y = point.y - kHalfSize;
        UpdateItems(dt, point);
    }
    Refresh(dt);
    LeaveScreenWhenDone();
}

void ParticlesObject::UpdateItems(float dt, FloatPoint point)
{
    // Index of the run that still emits. It is -1 when stopped, which matches no run, so all of
    // them fade out.
    int32_t newest = playing ? items.Count() - 1 : -1;
    for (int32_t i = 0; i < items.Count();) {
        ParticleItem& item = items.At(i);
        item.time += dt;
        item.x = point.x;
        item.y = point.y;
        item.effect->x = point.x;
        item.effect->y = point.y;
        if (i == newest) {
            // Moving the end of emission along with the run's age keeps it emitting. Once a run is
            // no longer the newest, or the object stops, the value stays put and emission ends
            // there.
            item.emitUntil = item.time;
        }
        item.effect->Update(item.time, item.emitUntil);
        // The newest run is kept even without particles, as it may not have emitted any yet.
        if (i != newest && !EmitterAlive(*item.effect.Get())) {
            items.RemoveAt(i);
            // Removal shifts the later runs down, so newest moves with them and i stays. With
            // three runs and newest at 2, removing run 0 leaves newest at 1.
            --newest;
        } else {
            ++i;
        }
    }
}

void ParticlesObject::Refresh(float dt)
{
    if (!Refreshes()) {
        refreshTimer = 0.0f;
        return;
    }
    refreshTimer += dt;
    if (refreshTimer >= instanceDescriptor->RefreshTime) {
        // Start does nothing while the object plays, so Stop has to come first. Start also sets
        // the timer back to 0. A stopped object is started again here too.
        Stop();
        Start(0.0f);
    }
}

void ParticlesObject::LeaveScreenWhenDone()
{
    if (autoRegister && removeWhenDone && items.Count() == 0 && gGame != nullptr &&
        gGame->currentScreen) {
        GameScreen::Remove(gGame->currentScreen, Handle(ownIndex, true));
    }
}

void ParticlesObject::Draw(Renderer* renderer)
{
    if (autoRegister) {
        DrawParticles(renderer);
    }
}

void ParticlesObject::DrawParticles(Renderer* renderer)
{
    for (int32_t i = 0; i < items.Count(); ++i) {
        DrawItem(renderer, items.At(i));
    }
}

bool ParticlesObject::BuildTransform(Transform2D& matrix) const
{
    const GameObjectEditor* d = instanceDescriptor;
    if (d == nullptr || (!d->Flip && d->Rotation == 0.0f && d->Size == 1.0f)) {
        return false;
    }
    if (d->Flip) {
        Transform2D mirror;
        mirror.m[0] = -1.0f;
        // The matrix entry is written directly, so the identity flag has to be cleared by hand.
        mirror.isIdentity = false;
        matrix.Multiply(mirror);
    }
    if (d->Rotation != 0.0f) {
        matrix.Multiply(Transform2D::Rotation(d->Rotation));
    }
    // A size of 0 counts as not set and leaves the scale alone.
    if (d->Size != 0.0f) {
        matrix.Multiply(Transform2D::Scale(d->Size));
    }
    return true;
}

void ParticlesObject::DrawItem(Renderer* renderer, ParticleItem& item)
{
    ParticleEffect& effect = *item.effect.Get();
    effect.x = item.x;
    effect.y = item.y;
    Transform2D matrix;
    if (BuildTransform(matrix)) {
        effect.ApplyTransform(Transform2D::AboutPivot(matrix, {item.x, item.y}));
    } else {
        // Clears a transform left from an earlier draw.
        effect.ResetTransform();
    }
    const Color saved = renderer->tint;
    if (instanceDescriptor != nullptr) {
        const auto alpha =
            static_cast<uint8_t>(static_cast<int32_t>(instanceDescriptor->Alpha * 255.0f));
        // Multiplies the two alphas: a descriptor alpha of 0.5 gives 127, and with a tint alpha of
        // 128 the result is 63.
        renderer->tint.a = static_cast<uint8_t>(alpha * saved.a / 255);
    }
    if (EmitterAlive(effect)) {
        // The kit renders by itself, so what the renderer has queued must go out first to stay
        // beneath the particles.
        renderer->Flush();
        constexpr float kChannel = 255.0f;
        const Color c = renderer->tint;
        effect.instance->SetColor(c.r / kChannel, c.g / kChannel, c.b / kChannel, c.a / kChannel);
        effect.instance->Render();
    }
    renderer->tint = saved;
}

// The colour replaces the renderer's tint, alpha included, rather than multiplying with it; the
// old tint is put back afterwards.
void DrawParticlesTinted(ParticlesObject& particles, Renderer* renderer, Color colour)
{
    const Color saved = renderer->tint;
    renderer->tint = colour;
    particles.DrawParticles(renderer);
    renderer->tint = saved;
}

Handle NewParticlesObject(const String& effectPath, GameObjectEditor* descriptor, bool autoRegister,
                          const WString& label)
{
    return New<ParticlesObject>(effectPath, descriptor, autoRegister, label);
}

} // namespace Game
