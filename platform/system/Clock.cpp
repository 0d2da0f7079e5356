/*
 * Gives a wrapping millisecond count from either the steady clock or a hand-driven counter; one
 * atomic flag chooses the source for reading and sleeping alike.
 */
#include "platform/system/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

std::atomic<bool> g_manual{false};
std::atomic<uint32_t> g_manualNow{0};

} // namespace

uint32_t TickCount()
{
    if (g_manual.load()) {
        return g_manualNow.load();
    }
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void UseManualClock(uint32_t startMs)
{
    // Stored before the flag is set, so a thread that sees manual mode switched on does not read
    // an older start.
    g_manualNow.store(startMs);
    g_manual.store(true);
}

void AdvanceManualClock(uint32_t deltaMs)
{
    g_manualNow.fetch_add(deltaMs);
}

void UseSystemClock()
{
    g_manual.store(false);
}

bool IsManualClock()
{
    return g_manual.load();
}

void SleepMs(uint32_t ms)
{
    if (g_manual.load()) {
        AdvanceManualClock(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace platform
