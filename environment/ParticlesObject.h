// STAND-IN until the environment's effects are built: a placed effect that
// units start, stop, move and draw, and whether a started one has died out.
#pragma once

#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/render/Color.h"
#include "objects/GameObject.h"

class ParticleEffect;

namespace Game {

class ObjectEditor;

// A particle effect file played at the object's position.
class ParticlesObject : public GameObject {
public:
    ParticlesObject(const String& effectPath, ObjectEditor* descriptor, bool registers);
    ~ParticlesObject() override;

    // (Re)starts the effect unless it plays; a self-registering object then
    // joins the current screen.
    void Start(float startTime);
    // Stops emitting; the live particles play out.
    void Stop();
    // A started effect that has died out: no emitter or particle is left (an
    // effect the kit cannot load has nothing from the start).
    bool Finished() const;
    void Unlink() override;
    void Update(float dt) override;
    // Self-registering objects draw themselves; the others are drawn by
    // their owner through DrawParticles.
    void Draw(Renderer* renderer) override;
    void DrawParticles(Renderer* renderer);
    // Tinted by the colour, white again afterwards.
    void DrawParticles(Renderer* renderer, Color colour);

    String path;
    String displayName;
    bool playing = false;
    bool registers = false;

private:
    // A self-registering effect leaves its screen once nothing is left of it.
    void LeaveWhenDone();

    // Not counted: the screen holds the effect, and its going unlinks it.
    int32_t m_screenIndex = 0;
    EngineRef<ParticleEffect> m_effect;
    float m_time = 0.0f;
    float m_emitUntil = 0.0f;
    bool m_hadParticles = false;
};

// A stopped effect bound to the descriptor, with one reference.
Handle NewParticlesObject(const String& effectPath, ObjectEditor* descriptor, bool registers);

} // namespace Game
