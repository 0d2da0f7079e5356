/*
 * Calls a stored method on an owner known by its table index. The serial taken at binding must
 * still match, so an object that later reuses the slot is not called.
 */
#include "gui/KeyDelegate.h"

namespace Game {

uint32_t KeyDelegate::SerialOf(int32_t owner)
{
    return owner > 0 ? ObjectTable::Instance->entries[owner].serial : 0;
}

void KeyDelegate::Invoke(int32_t key, int32_t flags) const
{
    if (owner <= 0) {
        return;
    }
    const ObjectTableEntry& entry = ObjectTable::Instance->entries[owner];
    if (entry.block == nullptr || entry.serial != m_serial) {
        return;
    }
    m_call(static_cast<__BaseClass__*>(entry.block), m_method, key, flags);
}

} // namespace Game
