// STAND-IN until the environment's effects are built.
#include "environment/EditParticlesObject.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "framework/core/New.h"

namespace Game {

namespace {

String PlacedEffectPath(const ObjectEditor* type)
{
    return String("Data\\particles\\") + (type != nullptr ? type->ImagePath : String()) +
           String(".pyro");
}

} // namespace

EditParticlesObject::EditParticlesObject(ObjectEditor* type, GameObjectEditor* instance)
    : ParticlesObject(PlacedEffectPath(type), type, false)
{
    instanceDescriptor = instance;
    w = 20.0f;
    h = 20.0f;
    if (instance == nullptr || instance->RefreshTime <= 0.0f) {
        Start(0.0f);
    }
}

void EditParticlesObject::Update(float dt)
{
    if (instanceDescriptor != nullptr) {
        x = static_cast<float>(instanceDescriptor->X);
        y = static_cast<float>(instanceDescriptor->Y);
        const float period = instanceDescriptor->RefreshTime;
        m_refreshTimer = period > 0.0f ? m_refreshTimer + dt : 0.0f;
        if (period > 0.0f && m_refreshTimer >= period) {
            Stop();
            Start(0.0f);
            m_refreshTimer = 0.0f;
        }
    }
    ParticlesObject::Update(dt);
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
