#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/config/IniNames.h"
#include "engine/config/gIniKey.h"

// A named section of keys. Keys are found without regard to case and saved in
// the order they were first added.
class gIniSection {
public:
    explicit gIniSection(std::string name);

    const std::string& GetName() const { return m_name; }
    const gIniKey* FindKey(const std::string& name) const;

    // Adds the key, or replaces the name and value of the existing one.
    template <class Value> void SetKey(const std::string& name, Value value);

    // Appends "[name]" and CR LF, then every key.
    void Write(std::string& out) const;

private:
    gIniKey* Find(const std::string& name) const;

    std::string m_name;
    std::vector<std::unique_ptr<gIniKey>> m_keys;
    std::unordered_map<std::string, gIniKey*, IniNameHasher, IniNameEqual> m_byName;
};

template <class Value> void gIniSection::SetKey(const std::string& name, Value value)
{
    if (gIniKey* key = Find(name)) {
        key->Set(name, std::move(value));
        return;
    }
    m_keys.push_back(std::make_unique<gIniKey>(name, std::move(value)));
    m_byName[name] = m_keys.back().get();
}
