#include "platform/system/CrashSignals.h"

#include <csignal>
#include <execinfo.h>

namespace platform {
namespace {

struct FatalSignal {
    int number;
    const char* name;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},   {SIGABRT, "SIGABRT"},
};

constexpr int kMaxBacktraceFrames = 64;

volatile CrashCallback g_callback = nullptr;

// A stack overflow leaves no room on the faulting stack for the handler.
alignas(16) char g_alternateStack[64 * 1024];

void OnFatalSignal(int signal)
{
    if (CrashCallback callback = g_callback) {
        callback(signal);
    }
    // The handler was installed one-shot: the default action now applies and
    // takes effect once the handler returns.
    raise(signal);
}

} // namespace

bool InstallCrashSignalHandler(CrashCallback callback)
{
    // The first backtrace loads the unwinder; do that now, not in the handler.
    void* frames[1];
    backtrace(frames, 1);

    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    sigaltstack(&stack, nullptr);

    g_callback = callback;
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    bool installed = true;
    for (const FatalSignal& fatal : kFatalSignals) {
        installed = sigaction(fatal.number, &action, nullptr) == 0 && installed;
    }
    return installed;
}

const char* CrashSignalName(int signal)
{
    for (const FatalSignal& fatal : kFatalSignals) {
        if (fatal.number == signal) {
            return fatal.name;
        }
    }
    return "signal";
}

void WriteBacktrace(int fd)
{
    void* frames[kMaxBacktraceFrames];
    int count = backtrace(frames, kMaxBacktraceFrames);
    backtrace_symbols_fd(frames, count, fd);
}

} // namespace platform
