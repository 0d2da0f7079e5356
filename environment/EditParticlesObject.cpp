/*
 * Builds the path of a particle effect from the kind's image path, sets up the base particle
 * object with it and decides whether the effect starts right away.
 */
#include "environment/EditParticlesObject.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "framework/core/New.h"

namespace Game {

EditParticlesObject::EditParticlesObject(ObjectEditor* type, GameObjectEditor* instance)
{
    Init(type, instance);
}

void EditParticlesObject::Init(ObjectEditor* type, GameObjectEditor* instance)
{
    // An image path of "smoke" gives "Data\particles\smoke.pyro"; a null type leaves the name part
    // empty.
    const String effect = String("Data\\particles\\") +
                          (type != nullptr ? type->ImagePath : String()) + String(".pyro");
    ParticlesObject::Init(effect, instance, false, WString());
    instanceDescriptor = instance;
    typeDescriptor = type;
    if (instance != nullptr) {
        instance->TypeDescriptor = type;
        ownDescriptor = *instance;
    }
    // A zero or negative refresh time counts as none.
    if (instance == nullptr || instance->RefreshTime <= 0.0f) {
        Start(0.0f);
    }
}

void EditParticlesObject::Draw(Renderer* renderer)
{
    DrawParticles(renderer);
}

Handle NewEditParticlesObject(ObjectEditor* type, GameObjectEditor* instance)
{
    return New<EditParticlesObject>(type, instance);
}

} // namespace Game
