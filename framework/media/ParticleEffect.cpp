/*
 * Drives one effect of the particle kit. The constructor takes a counted file from ParticleLibrary
 * and makes an instance from it, Update advances that instance in short steps, and the transform
 * methods pass it a matrix. The destructor gives the file's use back under the same name.
 */
#include "framework/media/ParticleEffect.h"

#include "framework/media/ParticleLibrary.h"
#include "framework/render/Transform2D.h"
#include "particlekit/include/PyroParticles.h"

namespace {

// Prepares the file before asking for its first emitter; null when there is no file or no such
// emitter.
PyroParticles::IEffectInstance* NewInstance(PyroParticles::IEffectFile* file)
{
    if (file == nullptr) {
        return nullptr;
    }
    file->Prepare();
    PyroParticles::IEmitter* emitter = file->GetEmitter(0);
    return emitter != nullptr ? file->CreateInstance(emitter->GetNumber()) : nullptr;
}

} // namespace

ParticleEffect::ParticleEffect(const String& effectName)
{
    if (ParticleLibrary::Instance != nullptr) {
        file = ParticleLibrary::Instance->GetEffectFile(effectName);
    }
    instance = NewInstance(file);
    name = effectName;
}

ParticleEffect::~ParticleEffect()
{
    // An effect that outlives the library cannot call its code any more; the
    // instance went with the library.
    if (ParticleLibrary::Instance == nullptr) {
        return;
    }
    delete instance;
    // Comes after the delete, because a file with no uses left may be unloaded by the next
    // CollectUnused.
    ParticleLibrary::Instance->ReleaseEffectFile(name);
}

// From time 1.0 to target 1.12 the steps are 0.05, 0.05 and 0.02. A target at or before time runs
// no step, yet time is still set to it.
void ParticleEffect::Update(float target, float emitUntil)
{
    for (float remaining = target - time; remaining > 0.0f;) {
        const float step = remaining < kMaxStep ? remaining : kMaxStep;
        if (instance != nullptr) {
            instance->Advance(time, step);
            instance->Emit(time, step, x, y, 0.0f, emitUntil >= time);
        }
        time += step;
        remaining -= step;
    }
    time = target;
}

void ParticleEffect::ResetTransform()
{
    static constexpr float kIdentity[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    if (!transformSet) {
        return;
    }
    if (instance != nullptr) {
        instance->SetTransform(kIdentity);
    }
    transformSet = false;
}

// The translation m[6], m[7] lands in kit[3] and kit[7], the ends of the first two rows.
void ParticleEffect::ApplyTransform(const Transform2D& matrix)
{
    const float* m = matrix.m;
    // The kit takes column vectors: its rows are the matrix's columns.
    const float kit[12] = {m[0], m[3], 0, m[6], m[1], m[4], 0, m[7], 0, 0, 1, 0};
    if (instance != nullptr) {
        instance->SetTransform(kit);
    }
    transformSet = true;
}
