#pragma once

namespace platform {

// Called on the crashing thread, inside the signal handler: only
// async-signal-safe work belongs here.
using CrashCallback = void (*)(int signal);

// Hooks the fatal signals (segmentation fault, bus error, floating-point
// error, illegal instruction, abort). After the callback the signal is raised
// again with its default action, so the process still ends as it would have.
bool InstallCrashSignalHandler(CrashCallback callback);

// Short name of a fatal signal ("SIGSEGV"), "signal" for any other.
const char* CrashSignalName(int signal);

// Writes the calling thread's backtrace, one frame a line, to the descriptor.
void WriteBacktrace(int fd);

} // namespace platform
