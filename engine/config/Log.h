#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>

#define ENGINE_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// --- Log file: gerr.log in the engine's temporary folder, written only while
// logging is on ([main] log of game.ini).

void LogSetEnabled(bool enabled);
bool LogIsEnabled();
// For a message that sends the player to the log: " The log, <its path>,
// tells why." while logging is on; empty while it is off (there is none).
std::string LogTellsWhy();

// One entry: time stamp, " -> ", the message, CR LF; flushed at once.
void LogPrintf(const char* format, ...) ENGINE_PRINTF(1, 2);

// While set, each LogPrintf message also goes to the listener, whether
// logging is on or not (the data tool shows the readers' warnings this way).
// Returns the listener replaced.
using LogListener = std::function<void(const std::string& message)>;
LogListener LogSetListener(LogListener listener);

// An entry of the run's record, which says what happened rather than what
// went wrong: written as LogPrintf writes, but kept from the listener.
void LogRecord(const char* format, ...) ENGINE_PRINTF(1, 2);

// Opens the log (created anew, with the session header) when logging is on
// and it is not open yet; a failed open is tried again by the next entry.
void LogOpen();
// Closes the log; the next entry starts a new file and session.
void LogClose();

// Local date and time as "dd-mm-yyyy hh:mm:ss".
std::string LogTimeStamp();
std::string LogFormatTimeStamp(const std::tm& time);

// --- Console print: standard output, filtered by the verbosity of
// TavoEngine.ini. Returns the number of characters printed, or the verbosity
// when the level was above it (0 while a print is already running).
int EngineLog(int level, const char* format, ...) ENGINE_PRINTF(2, 3);

constexpr int kVerbosityUnread = -12345;
void EngineSetVerbosity(int verbosity);
int EngineGetVerbosity();

// --- Debugger print: standard error, CR LF appended. Safe from any thread.
void DebugPrint(const char* format, ...) ENGINE_PRINTF(1, 2);

// --- The engine's heap for buffers handed between engine and callers.
void* EngineMalloc(size_t size);
void EngineFree(void* block);
