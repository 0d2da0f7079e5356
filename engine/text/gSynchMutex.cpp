/*
 * Gives the platform's recursive mutex a name and passes locking and unlocking straight to it.
 */
#include "engine/text/gSynchMutex.h"

gSynchObject::gSynchObject(const char* name) : m_name(name ? name : "") {}

gSynchMutex::gSynchMutex(const char* name) : gSynchObject(name) {}

uint32_t gSynchMutex::Lock(int timeoutMs)
{
    return m_mutex.Lock(timeoutMs);
}

bool gSynchMutex::Unlock()
{
    return m_mutex.Unlock();
}
