#pragma once

#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"

struct Transform2D;

namespace PyroParticles {
class IEffectFile;
class IEffectInstance;
} // namespace PyroParticles

// One running particle effect made from a named effect file of the particle
// library. Without the kit, or with a file the kit cannot load, it has no
// instance: it still keeps its time but shows nothing.
class ParticleEffect : public ResourceRecord {
public:
    explicit ParticleEffect(const String& name);
    ~ParticleEffect();

    // Runs the instance up to target seconds in sub-steps of at most
    // kMaxStep, emitting while emitUntil is not before the sub-step's start.
    void Update(float target, float emitUntil);
    // Back to the identity matrix when the game set one of its own.
    void ResetTransform();
    // Hands the matrix (row vectors, translation in its last row) to the kit.
    void ApplyTransform(const Transform2D& matrix);

    static constexpr float kMaxStep = 0.05f;

    PyroParticles::IEffectInstance* instance = nullptr;
    PyroParticles::IEffectFile* file = nullptr;
    float time = 0.0f;
    bool transformSet = false;
    String name;
    float x = 0.0f;
    float y = 0.0f;
};
