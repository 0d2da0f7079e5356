#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/ObjectTable.h"
#include "objects/GameObject.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Game {

// Whether a list of objects holds none of class T, remembered for as long as
// the list holds the very same objects in the same order (an object's class
// never changes): a pass that every step looks for a class the level lacks
// casts the objects again only once the list has changed.
template <class T> class ClassAbsence {
public:
    bool NoneIn(const Array<Handle>& list)
    {
        if (m_absent && Unchanged(list)) {
            return true;
        }
        m_absent = std::none_of(list.begin(), list.end(), [](const Handle& object) {
            return ObjectAs<T>(object) != nullptr;
        });
        m_list.clear();
        for (const Handle& object : list) {
            m_list.push_back(EntryOf(object));
        }
        return m_absent;
    }

private:
    // An object by its table entry and the entry's serial: a later object in
    // the same entry is another one.
    using Entry = std::pair<int32_t, uint32_t>;

    static Entry EntryOf(const Handle& object)
    {
        const int32_t index = object.Index();
        return {index, index > 0 ? ObjectTable::Instance->entries[index].serial : 0};
    }

    bool Unchanged(const Array<Handle>& list) const
    {
        return std::equal(
            list.begin(), list.end(), m_list.begin(), m_list.end(),
            [](const Handle& object, const Entry& seen) { return EntryOf(object) == seen; });
    }

    std::vector<Entry> m_list;
    bool m_absent = false;
};

} // namespace Game
