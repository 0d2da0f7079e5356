// STAND-IN until the environment's effects are built: a particle effect
// placed by a descriptor file, playing at its placement.
#pragma once

#include "environment/ParticlesObject.h"
#include "framework/core/Handle.h"

namespace Game {

class GameObjectEditor;
class ObjectEditor;

// The effect "Data\particles\" + the kind's image path + ".pyro", at the
// placement; it starts at once, or with a refresh time restarts every period.
class EditParticlesObject : public ParticlesObject {
public:
    EditParticlesObject(ObjectEditor* type, GameObjectEditor* instance);

    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

private:
    float m_refreshTimer = 0.0f;
};

Handle NewEditParticlesObject(ObjectEditor* type, GameObjectEditor* instance);

} // namespace Game
