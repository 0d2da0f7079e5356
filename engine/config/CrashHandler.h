#pragma once

// Installs the crash handler when the library folder (relative to the working
// folder) exists. On a fatal signal it writes a text report with a backtrace
// to the dump folder (empty: the working folder) as "dump<version>.0.dmp",
// or the next free name up to "dump<version>.9.dmp", and lets the process end.
// The kind of report is [main] crash of game.ini. True when installed.
bool appInstallCrashHandler(const char* libraryFolder, const char* dumpFolder,
                            const char* versionText);
