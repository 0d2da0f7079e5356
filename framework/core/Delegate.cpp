/*
 * Ties a callback to its owner by table index and serial, checking both before calling.
 */
#include "framework/core/Delegate.h"

uint32_t Delegate::SerialOf(int32_t owner)
{
    return owner > 0 ? ObjectTable::Instance->entries[owner].serial : 0;
}

int32_t Delegate::Invoke(const Handle& argument) const
{
    if (owner <= 0) {
        return 0;
    }
    const ObjectTableEntry& entry = ObjectTable::Instance->entries[owner];
    // The index alone is not enough, since entries are reused.
    if (entry.block == nullptr || entry.serial != m_ownerSerial) {
        return 0;
    }
    return m_call(static_cast<__BaseClass__*>(entry.block), m_method, argument);
}
