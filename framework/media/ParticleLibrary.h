#pragma once

#include "framework/core/Map.h"
#include "framework/core/String.h"

#include <cstdint>

namespace PyroParticles {
class ILibrary;
class IEffectFile;
} // namespace PyroParticles

// The particle effect files in use, each loaded once per name and counted by
// the effects that use it. Files nothing uses stay loaded until the next
// collection (screen and video-mode changes, shut-down).
class ParticleLibrary {
public:
    // kit may be null (no particle kit): every file is then null.
    explicit ParticleLibrary(PyroParticles::ILibrary* kit);
    ~ParticleLibrary();
    ParticleLibrary(const ParticleLibrary&) = delete;
    ParticleLibrary& operator=(const ParticleLibrary&) = delete;

    // The file of that name with one more use; null when the kit cannot load
    // it. Names differing in case or in '\' against '/' are one file.
    PyroParticles::IEffectFile* GetEffectFile(const String& name);
    void ReleaseEffectFile(const String& name);
    // Unloads and deletes the files whose use count is below 1.
    void CollectUnused();

    // Use count of a loaded name, -1 when it is not loaded.
    int32_t UseCount(const String& name) const;

    // The game's one library; null without one.
    static ParticleLibrary* Instance;

private:
    struct Entry {
        PyroParticles::IEffectFile* file = nullptr;
        int32_t count = 0;
    };

    static String Key(const String& name);

    PyroParticles::ILibrary* kit_;
    Map<String, Entry> files_;
};
