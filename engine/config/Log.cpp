/*
 * Formats printf-style messages and sends them to the log file, a listener, standard output or
 * standard error. LogPrintf and LogRecord meet in Log, which formats only when someone will
 * receive the text and opens the file on demand. The log's switch, file and listener are globals
 * without a lock, as is the verbosity that filters EngineLog.
 */
#include "engine/config/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/config/Config.h"
#include "platform/system/Folders.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool g_logEnabled = false;
std::unique_ptr<std::FILE, FileCloser> g_logFile;
int g_verbosity = kVerbosityUnread;
bool g_printing = false;
LogListener g_listener;

// Formats in two passes: the first only measures, on a copy, because vsnprintf uses up the va_list
// it is given. An empty result and a format error both give an empty string.
std::string FormatV(const char* format, va_list args)
{
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

// Needs g_logFile to be open; callers check that first.
void WriteEntry(const std::string& message)
{
    std::string entry = LogTimeStamp() + " -> " + message + "\r\n";
    std::fwrite(entry.data(), 1, entry.size(), g_logFile.get());
    std::fflush(g_logFile.get());
}

std::string LogFilePath()
{
    return platform::NativePath(appJoinPath(appGetTempFolder(), "gerr.log"));
}

} // namespace

void LogSetEnabled(bool enabled)
{
    // Switching off does not close the file, so switching on again goes on in the same session.
    g_logEnabled = enabled;
}

bool LogIsEnabled()
{
    return g_logEnabled;
}

std::string LogTellsWhy()
{
    return g_logEnabled ? " The log, " + LogFilePath() + ", tells why." : std::string();
}

void LogOpen()
{
    if (!g_logEnabled || g_logFile) {
        return;
    }
    // "wb" empties an existing file, so opening again after LogClose discards the earlier
    // session's entries.
    g_logFile.reset(std::fopen(LogFilePath().c_str(), "wb"));
    if (!g_logFile) {
        return;
    }
    WriteEntry("------------------- Session started -------------------\n");
    WriteEntry("------------------- Compilation date: " __DATE__ " time: " __TIME__
               " -------------------\n");
}

void LogClose()
{
    g_logFile.reset();
}

LogListener LogSetListener(LogListener listener)
{
    return std::exchange(g_listener, std::move(listener));
}

namespace {

void Log(bool heard, const char* format, va_list args)
{
    heard = heard && g_listener;
    if (!g_logEnabled && !heard) {
        return;
    }
    // Formatted once for both receivers; the listener gets the bare message, without time stamp or
    // line end.
    const std::string message = FormatV(format, args);
    if (heard) {
        g_listener(message);
    }
    if (!g_logEnabled) {
        return;
    }
    // Returns at once when the file is open, and otherwise gives a failed open another try.
    LogOpen();
    if (g_logFile) {
        WriteEntry(message);
    }
}

} // namespace

void LogPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Log(true, format, args);
    va_end(args);
}

void LogRecord(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Log(false, format, args);
    va_end(args);
}

std::string LogFormatTimeStamp(const std::tm& time)
{
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900, so 0 prints as 01 and 100 as 2000.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", time.tm_mday, time.tm_mon + 1,
                  time.tm_year + 1900, time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}

std::string LogTimeStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LogFormatTimeStamp(local);
}

int EngineLog(int level, const char* format, ...)
{
    if (g_printing) {
        return 0;
    }
    // Until EngineSetVerbosity is called the limit is -12345, so a level of 0 prints nothing and
    // returns -12345.
    if (level > g_verbosity) {
        return g_verbosity;
    }
    g_printing = true;
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    std::fwrite(text.data(), 1, text.size(), stdout);
    g_printing = false;
    return static_cast<int>(text.size());
}

void EngineSetVerbosity(int verbosity)
{
    g_verbosity = verbosity;
}

int EngineGetVerbosity()
{
    return g_verbosity;
}

void DebugPrint(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args) + "\r\n";
    va_end(args);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void* EngineMalloc(size_t size)
{
    // malloc(0) may return null; asking for one byte makes null mean failure alone.
    return std::malloc(size == 0 ? 1 : size);
}

void EngineFree(void* block)
{
    std::free(block);
}
