#pragma once

#include <string>

namespace PyroParticles {
class ILibrary;
}

// The particle kit, loaded at run time. Without it the game runs on without
// particles: the library object stays null.

// The kit's file from the program's folder, else the working folder; a
// warning when neither has it. Nothing when it is loaded.
void grLoadParticleLibrary();
// The kit from that file; false (without a warning) when it cannot be
// loaded.
bool grLoadParticleLibraryFile(const std::string& path);
void grFreeParticleLibrary();
// Null while the kit is not loaded or made no library object.
PyroParticles::ILibrary* grGetParticleLibrary();
