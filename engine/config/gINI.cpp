/*
 * Loads an ini file into sections, looks them up and saves them back. Load picks the decoding from
 * the leading bytes and hands the text to ParseTavoBuffer, which adds to whatever sections are
 * already there. m_sections owns the sections and sets the saving order, while m_byName points at
 * the same objects for lookup by name. Saving writes UTF-8 whatever encoding was read.
 */
#include "engine/config/gINI.h"

#include <utility>

#include "engine/config/IniFileAccess.h"
#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "engine/text/TextConvert.h"
#include "platform/system/Folders.h"

namespace {

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Signature = "\xFF\xFE";
// The console verbosity from which a missing settings file is told.
constexpr int kMissingFileLevel = 2;

std::u16string DecodeUtf16Le(std::string_view bytes)
{
    // Halving the size drops an odd last byte. Bytes 0x1F 0x04 give 0x041F, whatever the machine's
    // own byte order.
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        auto low = static_cast<unsigned char>(bytes[2 * i]);
        auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = static_cast<char16_t>(low | (high << 8));
    }
    return text;
}

} // namespace

gINI::gINI(std::string fileName) : m_fileName(std::move(fileName)) {}

void gINI::Load()
{
    std::string bytes;
    if (!IniReadFile(m_fileName, bytes) || bytes.empty()) {
        // A settings file not written yet is the usual first start: information
        // only; an empty or unreadable one is worth a word.
        const int level = FileExists(m_fileName.c_str()) ? 0 : kMissingFileLevel;
        EngineLog(level, "Cannot load ini from file (%s)\n",
                  platform::NativePath(m_fileName).c_str());
        return;
    }
    std::string_view content = bytes;
    if (content.starts_with(kUtf16Signature)) {
        ParseTavoBuffer(std::u16string_view(DecodeUtf16Le(content.substr(2))));
    } else if (content.starts_with(kUtf8Signature)) {
        ParseTavoBuffer(content.substr(3));
    } else {
        EngineLog(1, "Performance warning: please use utf-8 or utf-16 files with signatures (%s)\n",
                  m_fileName.c_str());
        // Plain ASCII passes this test and needs no conversion. Code page 1251 letters such as
        // 0xCF 0xF0 fail it, as 0xF0 cannot continue a UTF-8 sequence, and are converted.
        if (IsValidUtf8(bytes.data(), bytes.size())) {
            ParseTavoBuffer(content);
        } else {
            ParseTavoBuffer(std::string_view(Cp1251ToUtf8(bytes.data(), bytes.size())));
        }
    }
    m_modified = false;
}

// False covers both a save that was not needed and a write that failed.
bool gINI::Save(bool force)
{
    if (!m_modified && !force) {
        return false;
    }
    std::string out(kUtf8Signature);
    for (const auto& section : m_sections) {
        section->Write(out);
    }
    if (!IniWriteFile(m_fileName, out)) {
        // The modified flag stays as it was, so pending changes are tried again by the next Save.
        return false;
    }
    m_modified = false;
    return true;
}

const gIniSection* gINI::FindSection(const char* name) const
{
    std::string key = (name && name[0]) ? name : kIniDefaultSection;
    auto found = m_byName.find(key);
    return found == m_byName.end() ? nullptr : found->second;
}

const gIniKey* gINI::FindKey(const char* section, const char* key) const
{
    const gIniSection* found = FindSection(section);
    return (found && key) ? found->FindKey(key) : nullptr;
}

gIniSection& gINI::GetOrCreateSection(const char* name)
{
    std::string key = (name && name[0]) ? name : kIniDefaultSection;
    auto found = m_byName.find(key);
    if (found != m_byName.end()) {
        return *found->second;
    }
    // The section lives on the heap, so the pointer in m_byName and references given out earlier
    // stay valid when the vector grows. The spelling used at creation is the one saved.
    m_sections.push_back(std::make_unique<gIniSection>(key));
    m_byName[key] = m_sections.back().get();
    return *m_sections.back();
}

std::vector<std::string> gINI::GetSectionNames() const
{
    std::vector<std::string> names;
    for (const auto& section : m_sections) {
        names.push_back(section->GetName());
    }
    return names;
}
