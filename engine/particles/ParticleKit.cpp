/*
 * Loads the particle kit's shared library, creates its library object and gives it the engine's
 * drawing device. All state is in gKit: a non-null module means the kit is loaded, even if no
 * library object could be made. Freeing undoes the steps in reverse, after which the kit can be
 * loaded again.
 */
#include "engine/particles/ParticleKit.h"

#include "engine/app/AppMessages.h"
#include "engine/particles/CPyroGraphics.h"
#include "particlekit/include/PyroParticles.h"
#include "platform/system/MessageBox.h"

#include <dlfcn.h>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The kit's parameters for the library object.
constexpr int kCreateOptions = 2;

struct ParticleKit {
    void* module = nullptr;
    PyroParticles::ILibrary* library = nullptr;
    std::unique_ptr<PyroParticles::CPyroGraphics> device;
} gKit;

template <class Function> Function Entry(const char* name)
{
    return reinterpret_cast<Function>(dlsym(gKit.module, name));
}

// Absolute paths only, so that the loader's own search never picks the kit.
std::string InFolder(const fs::path& folder)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(folder / PyroParticles::kLibraryFileName, error);
    return error ? std::string() : absolute.string();
}

fs::path ProgramFolder()
{
    std::error_code error;
    // If the link cannot be read the path is empty, and InFolder then resolves the file name
    // against the working folder.
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

void CreateLibraryObject()
{
    auto create = Entry<PyroParticles::CreateLibraryFunction>(PyroParticles::kCreateLibraryEntry);
    gKit.library =
        create != nullptr ? create(PyroParticles::kInterfaceVersion, kCreateOptions) : nullptr;
    if (gKit.library == nullptr) {
        return;
    }
    // The library is given a plain pointer, so gKit keeps the device alive for as long as the
    // library object exists.
    gKit.device = std::make_unique<PyroParticles::CPyroGraphics>();
    gKit.library->SetDevice(gKit.device.get(), 0);
}

} // namespace

bool grLoadParticleLibraryFile(const std::string& path)
{
    if (gKit.module != nullptr) {
        return true;
    }
    // RTLD_NOW makes an unresolved symbol fail here and not at a later call; RTLD_LOCAL keeps the
    // kit's symbols out of the lookup for other libraries.
    gKit.module = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (gKit.module == nullptr) {
        return false;
    }
    CreateLibraryObject();
    return true;
}

void grLoadParticleLibrary()
{
    if (gKit.module != nullptr || grLoadParticleLibraryFile(InFolder(ProgramFolder())) ||
        grLoadParticleLibraryFile(InFolder(fs::path()))) {
        return;
    }
    appWarning(PyroParticles::kLibraryFileName, "file not found", platform::MB_OKCANCEL);
}

void grFreeParticleLibrary()
{
    if (gKit.module == nullptr) {
        return;
    }
    // The library object goes first, while its device still exists and its code is still mapped.
    // The entry point is looked up before dlclose, which must come last.
    if (gKit.library != nullptr) {
        gKit.library->Shutdown();
        auto destroy =
            Entry<PyroParticles::DestroyLibraryFunction>(PyroParticles::kDestroyLibraryEntry);
        if (destroy != nullptr) {
            destroy(gKit.library);
        }
        gKit.library = nullptr;
    }
    gKit.device.reset();
    dlclose(gKit.module);
    gKit.module = nullptr;
}

PyroParticles::ILibrary* grGetParticleLibrary()
{
    return gKit.library;
}
