#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/ObjectTable.h"
#include "objects/GameObject.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Game {

// Where a list of objects holds those of class T, remembered for as long as
// the list holds the very same objects in the same order (an object's class
// never changes): a pass that every step looks for a class, which most
// levels lack, casts the objects again only once the list has changed.
template <class T> class ClassPlaces {
public:
    // The places of the list's objects of class T, in list order: none when
    // the list holds no T. A copy, which a later call leaves as it is.
    std::vector<int32_t> PlacesIn(const Array<Handle>& list)
    {
        if (m_known && Unchanged(list)) {
            return m_places;
        }
        m_places.clear();
        m_list.clear();
        for (int32_t at = 0; at < list.Count(); ++at) {
            const Handle& object = list.At(at);
            if (ObjectAs<T>(object) != nullptr) {
                m_places.push_back(at);
            }
            m_list.push_back(EntryOf(object));
        }
        m_known = true;
        return m_places;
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

    // A plain pass: it runs over the whole list in every step.
    bool Unchanged(const Array<Handle>& list) const
    {
        if (static_cast<size_t>(list.Count()) != m_list.size()) {
            return false;
        }
        const ObjectTableEntry* entries = ObjectTable::Instance->entries.get();
        const Entry* seen = m_list.data();
        for (const Handle& object : list) {
            const int32_t index = object.Index();
            if (index != seen->first || (index > 0 && entries[index].serial != seen->second)) {
                return false;
            }
            ++seen;
        }
        return true;
    }

    std::vector<Entry> m_list;
    std::vector<int32_t> m_places;
    bool m_known = false;
};

} // namespace Game
