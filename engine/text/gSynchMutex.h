#pragma once

#include <cstdint>
#include <string>

#include "platform/system/RecursiveMutex.h"

// A named synchronisation object; the name is kept for diagnostics only.
class gSynchObject {
public:
    explicit gSynchObject(const char* name);
    virtual ~gSynchObject() = default;
    // Waits at most timeoutMs milliseconds (-1: without limit); returns the
    // wait result (0 acquired, 0x102 timed out).
    virtual uint32_t Lock(int timeoutMs) = 0;

    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

// The engine's lock. The owning thread may lock it again and must then unlock
// it as often.
class gSynchMutex : public gSynchObject {
public:
    explicit gSynchMutex(const char* name = nullptr);
    uint32_t Lock(int timeoutMs) override;
    // False when the calling thread does not own the mutex.
    bool Unlock();

private:
    platform::RecursiveMutex m_mutex;
};
