/*
 * Builds an owner-tracking lock from a plain mutex, a condition variable and a depth count; the
 * plain mutex guards only these fields and is not held while a caller owns the lock.
 */
#include "platform/system/RecursiveMutex.h"

#include <chrono>

namespace platform {

uint32_t RecursiveMutex::Lock(int64_t timeoutMs)
{
    std::unique_lock guard(m_guard);
    const std::thread::id self = std::this_thread::get_id();
    auto available = [&] { return m_depth == 0 || m_owner == self; };
    if (timeoutMs < 0) {
        m_released.wait(guard, available);
    } else if (!m_released.wait_for(guard, std::chrono::milliseconds(timeoutMs), available)) {
        return kWaitTimeout;
    }
    m_owner = self;
    ++m_depth;
    return kWaitObject0;
}

bool RecursiveMutex::Unlock()
{
    std::unique_lock guard(m_guard);
    if (m_depth == 0 || m_owner != std::this_thread::get_id()) {
        return false;
    }
    if (--m_depth == 0) {
        m_owner = {};
        // Released before the notify so that the woken thread does not run into a held guard.
        guard.unlock();
        m_released.notify_one();
    }
    return true;
}

} // namespace platform
