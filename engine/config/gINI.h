#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/config/IniNames.h"
#include "engine/config/gIniSection.h"

// One ini file, parsed whole: sections found without regard to case and kept
// in the order they were created, which is also the order of saving.
class gINI {
public:
    explicit gINI(std::string fileName);

    const std::string& GetFileName() const { return m_fileName; }

    // Reads the file: UTF-16 or UTF-8 after a signature, else UTF-8 when the
    // bytes are valid UTF-8, else code page 1251. A missing file leaves the
    // object empty.
    void Load();
    // Writes UTF-8 with a signature when modified or forced; true when written.
    bool Save(bool force);

    void ParseTavoBuffer(std::string_view text);
    void ParseTavoBuffer(std::u16string_view text);

    // A null or empty section name means the default section.
    const gIniSection* FindSection(const char* name) const;
    const gIniKey* FindKey(const char* section, const char* key) const;
    gIniSection& GetOrCreateSection(const char* name);
    std::vector<std::string> GetSectionNames() const;

    void SetModified() { m_modified = true; }
    bool IsModified() const { return m_modified; }

private:
    template <class Ch> void Parse(std::basic_string_view<Ch> text);
    template <class Ch> bool ParseLine(std::basic_string_view<Ch> line, gIniSection*& current);
    void ReportInvalidSection(const std::string& line) const;

    std::string m_fileName;
    std::vector<std::unique_ptr<gIniSection>> m_sections;
    std::unordered_map<std::string, gIniSection*, IniNameHasher, IniNameEqual> m_byName;
    bool m_modified = false;
};
