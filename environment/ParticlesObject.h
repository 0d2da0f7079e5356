#pragma once

#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/media/ParticleEffect.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"

struct Transform2D;

namespace Game {

class MapObject;

// One run of an effect: its own effect instance, aged from its start and
// emitting until its emit-until time.
class ParticleItem : public __BaseClass__ {
public:
    ~ParticleItem() override = default;

    float time = 0.0f;
    float emitUntil = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    ResourceRef<ParticleEffect> effect;
};

// The holder of one ".pyro" effect. A restart begins a fresh run while the
// runs before it fly out and fade. Attached objects are updated, placed (by
// their anchor) and drawn by their owner; self-registering ones join the
// current screen on Start and leave it once stopped and empty.
class ParticlesObject : public GameObject {
public:
    ParticlesObject() = default;
    ParticlesObject(const String& effectPath, GameObjectEditor* descriptor, bool autoRegister,
                    const WString& label);
    ~ParticlesObject() override = default;

    void Init(const String& effectPath, GameObjectEditor* descriptor, bool autoRegister,
              const WString& label);
    // Appends a new run unless the object plays already.
    void Start(float delay);
    // Ends emission; the runs die out by themselves.
    void Stop();
    // Flames at the middle of the object's rectangle, playing while its fire
    // shows.
    void FollowFire(MapObject& burning);
    // Whether the kit reports live particles for any run.
    bool HasLiveParticles() const;
    void Update(float dt) override;
    // Only a self-registering object draws itself.
    void Draw(Renderer* renderer) override;
    // Every run, in the renderer's colour (times the descriptor's alpha).
    void DrawParticles(Renderer* renderer);

    GameObjectEditor ownDescriptor;
    // The shared particles kind's placement (hot spot, depth), copied:
    // owners write depth offsets into their effect's kind, which must not
    // move every other effect.
    ParticlesEditor ownKind;
    GameObjectEditor* sourceDescriptor = nullptr;
    WString name;
    Array<ParticleItem> items;
    // Where the owner attaches the effect; the descriptor's X, Y add to it.
    FloatPoint anchor;
    String path;
    float startDelay = 0.0f;
    bool playing = false;
    bool autoRegister = false;
    bool removeWhenDone = false;
    float refreshTimer = 0.0f;

    // Owners place the object by its anchor, never by x and y.
    void SetPosition(const FloatPoint&) = delete;

    // Half the 20-point square the object stands for.
    static constexpr float kHalfSize = 10.0f;

private:
    bool Refreshes() const;
    float InitialRefreshTimer() const;
    void JoinCurrentScreen();
    void UpdateItems(float dt, FloatPoint point);
    void Refresh(float dt);
    void LeaveScreenWhenDone();
    // False when the effect is drawn untransformed.
    bool BuildTransform(Transform2D& matrix) const;
    void DrawItem(Renderer* renderer, ParticleItem& item);
};

// Draws the particles with colour as the renderer's colour.
void DrawParticlesTinted(ParticlesObject& particles, Renderer* renderer, Color colour);

// A stopped effect with one reference.
Handle NewParticlesObject(const String& effectPath, GameObjectEditor* descriptor, bool autoRegister,
                          const WString& label = WString());

} // namespace Game
