/*
 * Looks up a section's keys by name and writes the section out as a header followed by its keys.
 */
#include "engine/config/gIniSection.h"

#include <utility>

gIniSection::gIniSection(std::string name) : m_name(std::move(name)) {}

gIniKey* gIniSection::Find(const std::string& name) const
{
    auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const gIniKey* gIniSection::FindKey(const std::string& name) const
{
    return Find(name);
}

void gIniSection::Write(std::string& out) const
{
    // The default section gets its header too, so a later load puts its keys back there.
    out += '[';
    out += m_name;
    out += "]\r\n";
    for (const auto& key : m_keys) {
        key->Write(out);
    }
}
