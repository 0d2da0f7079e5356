/*
 * Gives the fuzz targets a private folder tree, one hidden graphics device and a list of
 * registered targets, held for the whole process in function-local statics. EnterWorkspace has to
 * run before the file helpers, which resolve names against the root it sets; DrawFrame reaches it
 * through StartGraphics. Both set-ups do their work once and queue their own clean-up with atexit.
 */
#include "fuzz/support/FuzzTarget.h"

#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "framework/render/Matrix4.h"
#include "framework/render/Renderer.h"
#include "platform/system/MessageBox.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace fuzz {

namespace {

std::filesystem::path& Root()
{
    static std::filesystem::path root;
    return root;
}

platform::WindowHandle& GraphicsWindow()
{
    static platform::WindowHandle window = platform::WindowHandle::None;
    return window;
}

std::unique_ptr<Renderer>& FrameRenderer()
{
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}

void RemoveWorkspace()
{
    std::error_code ignored;
    // Leaves the folder before deleting it. Root() is the work subfolder by now, so one parent up
    // is the tree to delete and two up is the temp folder.
    std::filesystem::current_path(Root().parent_path().parent_path(), ignored);
    std::filesystem::remove_all(Root().parent_path(), ignored);
}

} // namespace

void StopGraphics()
{
    // The renderer goes first, while the device is still up; the None check lets a repeated call
    // skip the rest.
    FrameRenderer().reset();
    if (GraphicsWindow() != platform::WindowHandle::None) {
        grDone(false);
        platform::DestroyWindow(GraphicsWindow());
        GraphicsWindow() = platform::WindowHandle::None;
    }
}

bool Register(const char* name, TargetFunction run)
{
    const_cast<std::vector<Target>&>(Targets()).push_back({name, run});
    return true;
}

const std::vector<Target>& Targets()
{
    // Built on first use, since in the test build Register runs from static initialisers of
    // several source files, whose order is not fixed.
    static std::vector<Target> targets;
    return targets;
}

void EnterWorkspace()
{
    if (!Root().empty()) {
        return;
    }
    Root() = std::filesystem::temp_directory_path() / ("kelvors-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(Root());
    std::filesystem::create_directories(Root() / "work");
    std::filesystem::create_directories(Root() / "user");
    std::filesystem::create_directories(Root() / "cache");
    setenv("XDG_DATA_HOME", (Root() / "user").c_str(), 1);
    setenv("XDG_CACHE_HOME", (Root() / "cache").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::current_path(Root() / "work");
    Root() = Root() / "work";
    std::atexit(RemoveWorkspace);
    platform::SetMessageBoxAnswer(platform::IDOK);
    platform::SetMessageBoxLogHook(nullptr);
    LogSetEnabled(false);
    IniCloseAll();
    appInitConfigPaths();
    appTavoEngineInit(TAVOENGINE_VERSION);
}

bool CopyGameFile(const std::string& name, const std::string& as)
{
    const std::filesystem::path from = std::filesystem::path(KELVORS_GAME_DIR) / name;
    const std::filesystem::path to = Root() / (as.empty() ? name : as);
    std::error_code failed;
    std::filesystem::create_directories(to.parent_path(), failed);
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing,
                                      failed);
}

void WriteFile(const std::string& name, std::string_view bytes)
{
    const std::filesystem::path file = Root() / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a reader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RemoveFile(const std::string& name)
{
    std::error_code ignored;
    std::filesystem::remove(Root() / name, ignored);
}

void StartGraphics()
{
    EnterWorkspace();
    if (GraphicsWindow() != platform::WindowHandle::None) {
        return;
    }
    GraphicsWindow() =
        platform::CreateWindow(u"Fuzz", u"fuzz", 0, 0, 0, 64, 64, &platform::DefWindowProc);
    if (grInit(256, 192, 32, false, -1, GraphicsWindow()) != 0) {
        std::abort();
    }
    FrameRenderer() = std::make_unique<Renderer>();
    // A first frame makes the engine's lazily built tables, so that they are
    // destroyed only after the device is let go at exit.
    DrawFrame([](Renderer&) {});
    // Exit handlers run in reverse order, so this one, queued after RemoveWorkspace, lets the
    // device go before the folder is deleted.
    std::atexit(StopGraphics);
}

void DrawFrame(const std::function<void(Renderer&)>& draw)
{
    // StartGraphics draws a frame itself; the window handle is set by then, so the nested call
    // returns early instead of recursing.
    StartGraphics();
    Renderer& renderer = *FrameRenderer();
    grRestoreDevice();
    renderer.BeginFrame();
    // Maps virtual pixels to the -1 to 1 range with y flipped: (0, 0) becomes (-1, 1), (512, 384)
    // becomes (0, 0) and (1024, 768) becomes (1, -1).
    Matrix4 screen = Matrix4::Scale(2.0f / 1024.0f, -2.0f / 768.0f, 1.0f);
    screen.m[12] = -1.0f;
    screen.m[13] = 1.0f;
    renderer.SetTransform(screen);
    draw(renderer);
    renderer.EndFrame(false);
    grPresent(nullptr, nullptr);
}

std::vector<std::string_view> Parts(const uint8_t* data, size_t size, size_t most)
{
    static constexpr std::string_view kMarker = "@@FUZZ-PART@@";
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    // Stops one short of the limit to leave room for the remainder: with a limit of 2, three
    // marked pieces give the first alone and the other two together, marker included. Even empty
    // input yields one part, so callers may use parts[0]. The parts are views into data, not
    // copies.
    while (parts.size() + 1 < most) {
        const size_t at = rest.find(kMarker);
        if (at == std::string_view::npos) {
            break;
        }
        parts.push_back(rest.substr(0, at));
        rest.remove_prefix(at + kMarker.size());
    }
    parts.push_back(rest);
    return parts;
}

} // namespace fuzz
