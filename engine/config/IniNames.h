#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Names of ini files, sections and keys compare without regard to ASCII case;
// bytes from 128 up are compared as they are.

constexpr char IniFoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// 32-bit FNV-1a over the lower-cased bytes.
constexpr uint32_t IniNameHash(std::string_view name)
{
    uint32_t hash = 0x811C9DC5u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(IniFoldCase(c));
        hash *= 16777619u;
    }
    return hash;
}

constexpr bool IniNamesEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (IniFoldCase(a[i]) != IniFoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

struct IniNameHasher {
    size_t operator()(const std::string& name) const { return IniNameHash(name); }
};

struct IniNameEqual {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return IniNamesEqual(a, b);
    }
};

// Keys before any section header, and lookups without a section, use this.
inline constexpr const char* kIniDefaultSection = "tavoengine_default_section";
