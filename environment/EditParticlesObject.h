#pragma once

#include "environment/ParticlesObject.h"
#include "framework/core/Handle.h"

namespace Game {

class GameObjectEditor;
class ObjectEditor;

// An effect placed in a level: "Data\particles\" + the kind's image path +
// ".pyro" at the placement. Without a refresh time it plays for the whole
// level; with one it plays a run every refresh time.
class EditParticlesObject : public ParticlesObject {
public:
    EditParticlesObject(ObjectEditor* type, GameObjectEditor* instance);

    void Init(ObjectEditor* type, GameObjectEditor* instance);
    // Drawn whatever the auto-register flag says.
    void Draw(Renderer* renderer) override;
};

Handle NewEditParticlesObject(ObjectEditor* type, GameObjectEditor* instance);

} // namespace Game
