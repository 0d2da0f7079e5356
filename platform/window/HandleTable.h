#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// Objects behind opaque handles. A handle is never reused, so a stale one
// (a window already destroyed) finds nothing instead of another object.
template <typename Handle, typename T> class HandleTable {
public:
    Handle Add(std::unique_ptr<T> object)
    {
        Handle handle = static_cast<Handle>(++m_lastId);
        m_objects.emplace(handle, std::move(object));
        return handle;
    }

    T* Find(Handle handle) const
    {
        auto it = m_objects.find(handle);
        return it == m_objects.end() ? nullptr : it->second.get();
    }

    std::unique_ptr<T> Remove(Handle handle)
    {
        auto it = m_objects.find(handle);
        if (it == m_objects.end()) {
            return nullptr;
        }
        std::unique_ptr<T> object = std::move(it->second);
        m_objects.erase(it);
        return object;
    }

    // Visits objects in creation order; stops when `visit` returns true.
    template <typename Visit> Handle FindIf(Visit visit) const
    {
        for (const auto& [handle, object] : m_objects) {
            if (visit(*object)) {
                return handle;
            }
        }
        return Handle{};
    }

    // A copy, so callers may add or remove objects while walking it.
    std::vector<Handle> Handles() const
    {
        std::vector<Handle> handles;
        for (const auto& entry : m_objects) {
            handles.push_back(entry.first);
        }
        return handles;
    }

private:
    std::map<Handle, std::unique_ptr<T>> m_objects;
    uint32_t m_lastId = 0;
};

} // namespace platform
