/*
 * Creates and destroys the library for a host, returning null when the interface version differs
 * or memory runs out.
 */
#include "Library.h"

#include <new>

extern "C" PyroParticles::ILibrary* CreateParticleLibrary(int version, int options)
{
    if (version != PyroParticles::kInterfaceVersion) {
        return nullptr;
    }
    return new (std::nothrow) PyroParticles::Library();
}

extern "C" void DestroyParticleLibrary(PyroParticles::ILibrary* library)
{
    delete static_cast<PyroParticles::Library*>(library);
}
