#include "engine/files/DecodedFiles.h"

#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <string>

#include "engine/files/DiskPath.h"
#include "engine/files/cFileManager.h"

namespace decodedfiles {

namespace {

std::atomic<bool> g_keep{false};

// Whether a change at `changed` lies far enough in the past that a later
// change cannot share its time stamp: the file system takes its times from a
// clock that moves in ticks of a few milliseconds.
bool Settled(const timespec& changed)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t age = (int64_t{now.tv_sec} - changed.tv_sec) * 1000000000 +
                        (int64_t{now.tv_nsec} - changed.tv_nsec);
    return age > 50000000;
}

} // namespace

void Keep(bool on)
{
    g_keep = on;
}

bool Kept()
{
    return g_keep;
}

std::optional<FileKey> KeyOf(std::string_view enginePath)
{
    if (!g_keep) {
        return std::nullopt;
    }
    const std::string found = FileFindPath(std::string(enginePath).c_str());
    struct stat status {};
    if (found.empty() || ::stat(DiskResolve(found, false).c_str(), &status) != 0 ||
        !S_ISREG(status.st_mode) || !Settled(status.st_mtim)) {
        return std::nullopt;
    }
    return FileKey{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                   status.st_mtim.tv_nsec};
}

} // namespace decodedfiles
