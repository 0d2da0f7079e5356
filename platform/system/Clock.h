#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
// Tests switch to a manual clock so that time only moves when they say so.
uint32_t TickCount();

void UseManualClock(uint32_t startMs);
void AdvanceManualClock(uint32_t deltaMs);
void UseSystemClock();
bool IsManualClock();

// Sleeps the calling thread; with the manual clock the time advances instead.
void SleepMs(uint32_t ms);

} // namespace platform
