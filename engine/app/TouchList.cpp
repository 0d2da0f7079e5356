/*
 * Holds the simulated touches in a vector searched by source key. Ids keep growing as touches come
 * and go, and only Clear restarts them at 1.
 */
#include "engine/app/TouchList.h"

#include <algorithm>

TouchList::Touch* TouchList::Find(uint32_t key)
{
    auto it = std::find_if(m_touches.begin(), m_touches.end(),
                           [key](const Touch& t) { return t.key == key; });
    return it != m_touches.end() ? &*it : nullptr;
}

TouchList::Touch& TouchList::FindOrAdd(uint32_t key)
{
    if (Touch* touch = Find(key)) {
        return *touch;
    }
    Touch touch;
    touch.key = key;
    touch.id = ++m_lastId;
    touch.primary = m_touches.empty();
    // Growth may move the elements, so pointers and references handed out earlier must not be
    // kept.
    return m_touches.emplace_back(touch);
}

void TouchList::Remove(uint32_t key)
{
    std::erase_if(m_touches, [key](const Touch& t) { return t.key == key; });
}

void TouchList::Clear()
{
    m_touches.clear();
    m_lastId = 0;
}
