/*
 * Prepares a crash report's path and header while the program is healthy, then writes the report
 * when a fatal signal arrives. appInstallCrashHandler fills the two global strings and registers
 * WriteCrashReport, which sends text to the file through plain write calls. The strings must stay
 * in place for as long as the handler is installed.
 */
#include "engine/config/CrashHandler.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "platform/system/CrashSignals.h"
#include "platform/system/Folders.h"

namespace {

// Prepared at installation: the signal handler may not allocate.
std::string g_dumpPath;
std::string g_reportHeader;

constexpr int kDumpNameAttempts = 10;

// 0 (the default) asks for data segments, 2 for the full memory, anything
// else for a normal report.
int DumpKind(int crashSetting)
{
    // The report prints this result, not the setting: setting 0 shows as kind 1, and setting 1 as
    // kind 0.
    return crashSetting == 0 ? 1 : crashSetting == 2 ? 2 : 0;
}

void WriteText(int fd, const char* text)
{
    size_t length = std::strlen(text);
    while (length > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped and
        // gives up on an error.
        ssize_t written = write(fd, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void WriteNumber(int fd, int value)
{
    // The longest int needs a minus sign, ten digits and the terminator: 12 bytes, filled from the
    // end backwards.
    char digits[12];
    char* end = digits + sizeof digits;
    char* start = end;
    *--start = '\0';
    // Negated as unsigned because the lowest int has no positive counterpart.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : value;
    do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        *--start = '-';
    }
    WriteText(fd, start);
}

// A new file: the name as prepared, then with its last digit before ".dmp"
// counting up while the name is taken.
int CreateDumpFile()
{
    // ".dmp" takes four characters, so the digit is fifth from the end. It is changed in place,
    // which needs no allocation.
    char& digit = g_dumpPath[g_dumpPath.size() - 5];
    for (int attempt = 0; attempt < kDumpNameAttempts; ++attempt) {
        if (attempt > 0) {
            digit = static_cast<char>('0' + attempt);
        }
        // O_EXCL makes a taken name fail with EEXIST instead of overwriting an earlier report. Any
        // other error ends the search.
        int fd = open(g_dumpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

void WriteCrashReport(int signal)
{
    int fd = CreateDumpFile();
    if (fd < 0) {
        return;
    }
    WriteText(fd, g_reportHeader.c_str());
    WriteText(fd, "Signal: ");
    WriteNumber(fd, signal);
    WriteText(fd, " (");
    WriteText(fd, platform::CrashSignalName(signal));
    WriteText(fd, ")\nBacktrace:\n");
    platform::WriteBacktrace(fd);
    close(fd);
}

} // namespace

bool appInstallCrashHandler(const char* libraryFolder, const char* dumpFolder,
                            const char* versionText)
{
    std::string library = appJoinPath(appGetCurrentFolder(), libraryFolder ? libraryFolder : "");
    if (!platform::IsFolder(library)) {
        return false;
    }
    std::string folder = dumpFolder ? dumpFolder : "";
    std::string version = versionText ? versionText : "";
    int kind = DumpKind(IniGetInt("game.ini", "main", "crash", 0));
    // Folder "logs" and version "1.2" give "logs/dump1.2.0.dmp" before NativePath.
    g_dumpPath =
        platform::NativePath((folder.empty() ? "" : folder + "/") + "dump" + version + ".0.dmp");
    g_reportHeader = "Crash report\nVersion: " + version + "\nKind: " + std::to_string(kind) + "\n";
    // Registered last, since a signal may arrive at once and the handler reads both strings.
    return platform::InstallCrashSignalHandler(WriteCrashReport);
}
