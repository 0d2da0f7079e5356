#pragma once

#include <deque>
#include <string>
#include <unordered_map>

// The records of one kind of resource description, reachable by path and by
// name. Records keep their addresses.
template <class T> class ResourceDescriptionTable {
public:
    // A known path keeps its first record (the name then points at it); an
    // empty path files the record by name only, the first of a name winning.
    void Add(const T& record, const std::string& path, const std::string& name)
    {
        if (path.empty()) {
            if (m_byName.try_emplace(name, m_records.size()).second) {
                m_records.push_back(record);
            }
            return;
        }
        auto [known, added] = m_byPath.try_emplace(path, m_records.size());
        if (added) {
            m_records.push_back(record);
        }
        if (!name.empty()) {
            m_byName[name] = known->second;
        }
    }

    const T* Find(const char* key) const
    {
        if (!key) {
            return nullptr;
        }
        for (const auto* map : {&m_byPath, &m_byName}) {
            auto found = map->find(key);
            if (found != map->end()) {
                return &m_records[found->second];
            }
        }
        return nullptr;
    }

private:
    std::unordered_map<std::string, size_t> m_byPath;
    std::unordered_map<std::string, size_t> m_byName;
    std::deque<T> m_records;
};
