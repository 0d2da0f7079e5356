/*
 * Opens the built kit as a shared library and gives the tests their tools: TGA and effect texts, a
 * stepping clock and the fixture. The fixture's constructor makes a library and sets the recording
 * device; Load writes and loads an effect, and Start prepares it before making an instance. The
 * destructor shuts the library down, destroys it and then expects the device to be empty. If the
 * kit can't be opened, the library stays null, and the helpers check for that.
 */
#include "KitTest.h"

#include <algorithm>

#include <dlfcn.h>

namespace kittest {

const KitModule& KitModule::Get()
{
    // Being a static local, this runs once per process. A failed open is therefore reported only
    // by the first caller; later ones just get null entry points.
    static const KitModule module = [] {
        KitModule loaded;
        // The handle is never closed, so the two function pointers stay valid until the process
        // ends. RTLD_NOW makes an unresolved symbol fail here and not in the middle of a test.
        void* handle = dlopen(PYRO_TEST_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            ADD_FAILURE() << dlerror();
            return loaded;
        }
        loaded.create =
            reinterpret_cast<pp::CreateLibraryFunction>(dlsym(handle, pp::kCreateLibraryEntry));
        loaded.destroy =
            reinterpret_cast<pp::DestroyLibraryFunction>(dlsym(handle, pp::kDestroyLibraryEntry));
        return loaded;
    }();
    return module;
}

std::string TgaBytes(int width, int height, const std::vector<uint8_t>& rgba, bool fromTop)
{
    const int depth = fromTop ? 32 : 24;
    std::string bytes(18, '\0');
    bytes[2] = 2;
    // Sizes take two bytes, low byte first: 257 is stored as 1, 1.
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = static_cast<char>(depth);
    // 0x28 is the top-row-first bit (0x20) plus 8 bits of alpha; 0 means bottom row first and no
    // alpha.
    bytes[17] = static_cast<char>(fromTop ? 0x28 : 0x00);
    for (int row = 0; row < height; ++row) {
        // Stored from the bottom, a picture 2 rows high writes source row 1 first, then row 0.
        const int source = fromTop ? row : height - 1 - row;
        for (int column = 0; column < width; ++column) {
            const uint8_t* p = &rgba[static_cast<std::size_t>((source * width + column) * 4)];
            // TGA keeps pixels as blue, green, red.
            bytes += {static_cast<char>(p[2]), static_cast<char>(p[1]), static_cast<char>(p[0])};
            if (fromTop) {
                bytes += static_cast<char>(p[3]);
            }
        }
    }
    return bytes;
}

std::string Pyro(std::string_view emitters)
{
    return "<?xml version=\"1.0\"?>\n<pyro version=\"1\">\n" + std::string(emitters) +
           "\n</pyro>\n";
}

void Clock::RunTo(float target, float emitUntil)
{
    float remaining = target - time;
    while (remaining > 0) {
        // The last step is cut short to end on the target: from 0 to 0.12 the steps are 0.05, 0.05
        // and 0.02.
        const float step = std::min(remaining, 0.05f);
        m_instance.Advance(time, step);
        m_instance.Emit(time, step, x, y, 0, emitUntil >= time);
        time += step;
        remaining -= step;
    }
    // Drops the rounding error the summed steps gather. A target before the current time runs no
    // step and just sets the clock back.
    time = target;
}

// A constructor can't use the ASSERT macros, so failures are recorded and the library is left null
// for the tests to check.
KitTest::KitTest()
{
    const KitModule& kit = KitModule::Get();
    if (!kit.create || !kit.destroy) {
        ADD_FAILURE() << "the kit's entry points are missing";
        return;
    }
    library = kit.create(pp::kInterfaceVersion, 2);
    if (library) {
        library->SetDevice(&device, 0);
    }
}

// Files and instances are locals of the test body and already gone by now. The device is a member
// and outlives this body, so the kit can still release things to it during Shutdown.
KitTest::~KitTest()
{
    if (library) {
        library->Shutdown();
        KitModule::Get().destroy(library);
    }
    EXPECT_EQ(device.liveBuffers, 0);
    EXPECT_EQ(device.liveBitmaps, 0);
    EXPECT_TRUE(device.textures.empty());
}

FilePtr KitTest::Load(std::string_view pyro, std::string_view name)
{
    if (!library) {
        return nullptr;
    }
    temp.Write("dot.tga", TgaBytes(2, 2, std::vector<uint8_t>(16, 0xFF)));
    const std::string path = temp.Write(name, pyro).string();
    FilePtr file(library->LoadEffectFile(path.c_str()));
    // ASSERT needs a function returning void, so the failure is noted with the kit's reason and
    // null goes back to the caller.
    EXPECT_NE(file, nullptr) << library->GetLastErrorText();
    return file;
}

InstancePtr KitTest::Start(const FilePtr& file)
{
    if (!file) {
        return nullptr;
    }
    file->Prepare();
    return InstancePtr(file->CreateInstance(file->GetEmitter(0)->GetNumber()));
}

} // namespace kittest
