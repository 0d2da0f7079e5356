#include "engine/app/App.h"

#include "engine/graphics/Graphics.h"
#include "platform/system/Clock.h"

#include <atomic>

namespace {

// Read by the sound thread too.
std::atomic<uint32_t> g_start{0};

} // namespace

void appTimerInit()
{
    g_start.store(platform::TickCount());
}

// The system timer already counts in milliseconds: nothing to restore.
void appTimerDone() {}

float appGetTime()
{
    // Unsigned difference: right across the tick count's wrap.
    return static_cast<float>(platform::TickCount() - g_start.load());
}

void appGetDesktopSize(int& width, int& height)
{
    grGetAdapterMode(width, height);
}
