#pragma once

// The particle kit: a shared library loaded at run time. The host finds the
// two entry points by name, creates the library object, gives it a drawing
// device and loads effect files (.pyro, see particlekit/FORMAT.md) through it.
//
// Ownership: effect files and instances are deleted by the host with delete;
// an instance must go before its effect file, effect files before the
// library's Shutdown, and the library object is destroyed only through
// DestroyParticleLibrary. Nothing is shared between library objects.

#include "PyroGraphics.h"

#if defined(__GNUC__)
#define PYRO_EXPORT __attribute__((visibility("default")))
#else
#define PYRO_EXPORT
#endif

namespace PyroParticles {

// The interface version a host must pass to CreateParticleLibrary.
inline constexpr int kInterfaceVersion = 65807;
inline constexpr char kLibraryFileName[] = "libpyro.so";
inline constexpr char kCreateLibraryEntry[] = "CreateParticleLibrary";
inline constexpr char kDestroyLibraryEntry[] = "DestroyParticleLibrary";

// One running copy of an effect: the particles of all its emitters.
class IEffectInstance {
public:
    virtual ~IEffectInstance() = default;

    // Ages and moves the live particles by step seconds; those that reach the
    // end of their life are gone.
    virtual void Advance(float time, float step) = 0;
    // Moves the effect to (x, y) over the step and, when emitting, adds the
    // particles born during it. Call after Advance for the same step. The
    // kit is flat: z is not used.
    virtual void Emit(float time, float step, float x, float y, float z, bool emitting) = 0;
    // A 3 × 4 matrix, row by row, applied when drawing:
    // x' = m[0]x + m[1]y + m[3], y' = m[4]x + m[5]y + m[7]. Identity at first.
    virtual void SetTransform(const float matrix[12]) = 0;
    // Colour multiplier of everything drawn, 0..1 each. White at first.
    virtual void SetColor(float red, float green, float blue, float alpha) = 0;
    virtual int GetParticleCount() const = 0;
    // Draws the live particles through the library's device.
    virtual void Render() = 0;
};

class IEmitter {
public:
    // The emitter's place in its file, counted from 0.
    virtual int GetNumber() const = 0;

protected:
    ~IEmitter() = default;
};

class IEffectFile {
public:
    virtual ~IEffectFile() = default;

    // Creates the textures of the effect through the device; again after
    // Unload. Does nothing for textures that exist.
    virtual void Prepare() = 0;
    // Emitter index of the file, or null.
    virtual IEmitter* GetEmitter(int index) = 0;
    // A new instance. Instances of one file differ from each other by the
    // number given and by how many the file has made before; the same
    // creations and time steps always give the same particles.
    virtual IEffectInstance* CreateInstance(int number) = 0;
    // Releases the textures (see Prepare).
    virtual void Unload() = 0;
};

class ILibrary {
public:
    // The device all drawing goes through; flags are reserved (0).
    virtual void SetDevice(PyroGraphics::IDevice* device, int flags) = 0;
    // Releases the library's device objects and forgets the device.
    virtual void Shutdown() = 0;
    // Reads an effect file ('/' separators). Null when it is missing or
    // damaged; GetLastErrorText then says why.
    virtual IEffectFile* LoadEffectFile(const char* path) = 0;
    virtual const char* GetLastErrorText() const = 0;

protected:
    ~ILibrary() = default;
};

using CreateLibraryFunction = ILibrary* (*)(int version, int options);
using DestroyLibraryFunction = void (*)(ILibrary* library);

} // namespace PyroParticles

extern "C" {
// A new library object, or null when version is not kInterfaceVersion.
// options are reserved; hosts pass 2.
PYRO_EXPORT PyroParticles::ILibrary* CreateParticleLibrary(int version, int options);
PYRO_EXPORT void DestroyParticleLibrary(PyroParticles::ILibrary* library);
}
