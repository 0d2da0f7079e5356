#pragma once

#include "PyroParticles.h"
#include "RecordingDevice.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kittest {

namespace pp = PyroParticles;

// The built kit, opened once per process the way the engine opens it.
struct KitModule {
    static const KitModule& Get();

    pp::CreateLibraryFunction create = nullptr;
    pp::DestroyLibraryFunction destroy = nullptr;
};

using FilePtr = std::unique_ptr<pp::IEffectFile>;
using InstancePtr = std::unique_ptr<pp::IEffectInstance>;

// An uncompressed TGA of RGBA pixels given top row first: 32-bit stored from
// the top, or 24-bit stored from the bottom.
std::string TgaBytes(int width, int height, const std::vector<uint8_t>& rgba, bool fromTop = true);

// A document holding the given emitter elements.
std::string Pyro(std::string_view emitters);

// Advances an instance as the host does: steps of at most 0.05 s, each
// emitting while emitUntil is not before the step's start.
class Clock {
public:
    explicit Clock(pp::IEffectInstance& instance, float x = 0, float y = 0)
        : x(x), y(y), m_instance(instance)
    {
    }
    void RunTo(float target, float emitUntil);

    float time = 0;
    float x, y; // where the effect is
private:
    pp::IEffectInstance& m_instance;
};

// Each test gets a library object over a recording device and a folder for
// its files; the device must hold nothing of the kit's when the test ends.
class KitTest : public testsupport::TempDirTest {
protected:
    KitTest();
    ~KitTest() override;

    // Writes the effect (with a 2 × 2 white "dot.tga" beside it) and loads it.
    FilePtr Load(std::string_view pyro, std::string_view name = "effect.pyro");
    // Loads, prepares and makes instance number 0.
    InstancePtr Start(const FilePtr& file);

    RecordingDevice device;
    pp::ILibrary* library = nullptr;
};

} // namespace kittest
