#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace platform {

// Wait results of RecursiveMutex::Lock, numbered as the engine expects them.
constexpr uint32_t kWaitObject0 = 0;
constexpr uint32_t kWaitTimeout = 0x102;

// A mutex that the owning thread may lock again (and must then unlock as
// often). Unlocking from a thread that does not own it fails instead of
// corrupting the state.
class RecursiveMutex {
public:
    // A negative time-out waits without limit.
    uint32_t Lock(int64_t timeoutMs);
    bool Unlock();

private:
    std::mutex m_guard;
    std::condition_variable m_released;
    std::thread::id m_owner;
    uint32_t m_depth = 0;
};

} // namespace platform
