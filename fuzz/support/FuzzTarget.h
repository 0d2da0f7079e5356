#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Renderer;

// One fuzz target: KELVORS_FUZZ_TARGET(name) { ...data, size... }. In the fuzz
// build each target is its own libFuzzer program; in the test build every
// target registers under its name, so the regression inputs replay through
// the very same code.
namespace fuzz {

using TargetFunction = void (*)(const uint8_t* data, size_t size);

struct Target {
    std::string name;
    TargetFunction run;
};

bool Register(const char* name, TargetFunction run);
const std::vector<Target>& Targets();

// The process's working folder for the readers: made and entered on the first
// call, with the user and cache folders beside it, the engine's paths set up,
// the log off and message boxes answered at once.
void EnterWorkspace();
// Copies a file of the built game folder into the working folder, as the
// relative name `as` (the same name when empty); false when there is none.
bool CopyGameFile(const std::string& name, const std::string& as = "");
// Writes the bytes as a file of the working folder (folders made as needed).
void WriteFile(const std::string& name, std::string_view bytes);
void RemoveFile(const std::string& name);
// The graphics device on a hidden offscreen window, started once and let go
// at exit.
void StartGraphics();
void StopGraphics();
// One frame through the game's renderer: a 1024 x 768 virtual screen on a small
// back buffer, since what is drawn is never looked at.
void DrawFrame(const std::function<void(Renderer&)>& draw);

// An input cut at every "@@FUZZ-PART@@" into at most `most` parts (the last
// keeps the rest); inputs of several files use it.
std::vector<std::string_view> Parts(const uint8_t* data, size_t size, size_t most);

} // namespace fuzz

#ifdef KELVORS_FUZZ_MAIN
#define KELVORS_FUZZ_TARGET(name)                                                                  \
    static void FuzzOne(const uint8_t* data, size_t size);                                         \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                        \
    {                                                                                              \
        FuzzOne(data, size);                                                                       \
        return 0;                                                                                  \
    }                                                                                              \
    static void FuzzOne(const uint8_t* data, size_t size)
#else
#define KELVORS_FUZZ_TARGET(name)                                                                  \
    static void FuzzOne_##name(const uint8_t* data, size_t size);                                  \
    [[maybe_unused]] static const bool kRegistered_##name =                                        \
        fuzz::Register(#name, &FuzzOne_##name);                                                    \
    static void FuzzOne_##name(const uint8_t* data, size_t size)
#endif
