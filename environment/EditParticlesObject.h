// STAND-IN until the environment's effects are built: a particle effect
// placed by a descriptor, started at once, stepped and drawn as any object.
#pragma once

#include "environment/ParticlesObject.h"
#include "framework/core/Handle.h"

namespace Game {

class GameObjectEditor;
class ObjectEditor;

// The effect "Data\particles\" + the type's image path + ".pyro" at the
// instance's place.
class EditParticlesObject : public ParticlesObject {
public:
    EditParticlesObject(ObjectEditor* type, GameObjectEditor* instance);

    void Update(float dt) override;
    // Drawn by the screen whether or not it registers itself.
    void Draw(Renderer* renderer) override;
};

Handle NewEditParticlesObject(ObjectEditor* type, GameObjectEditor* instance);

} // namespace Game
