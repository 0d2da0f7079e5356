/*
 * Gives typed access to ini values through a cache of loaded files. The getters open a file on
 * first use and fall back to the caller's default when the key is missing; the setters change the
 * cached object and save it only when asked. Later reads therefore see unsaved changes.
 */
#include "engine/config/Ini.h"

#include <charconv>
#include <memory>
#include <unordered_map>

#include "engine/config/IniNames.h"
#include "engine/config/gINI.h"
#include "engine/text/Localisation.h"
#include "engine/text/TextConvert.h"

namespace {

// Owns the file objects. Each is a separate allocation, so pointers from IniOpen survive a rehash
// of the map, but they dangle after IniCloseAll.
std::unordered_map<std::string, std::unique_ptr<gINI>, IniNameHasher, IniNameEqual> g_iniCache;

const gIniKey* FindKey(const char* file, const char* section, const char* key)
{
    gINI* ini = IniOpen(file);
    return ini ? ini->FindKey(section, key) : nullptr;
}

template <class Ch> std::basic_string<Ch> WithoutLeadingQuote(const std::basic_string<Ch>& value)
{
    // Drops just the one opening quote; a closing quote is left in the value.
    return (!value.empty() && value[0] == Ch('"')) ? value.substr(1) : value;
}

} // namespace

gINI* IniOpen(const char* file)
{
    if (!file) {
        return nullptr;
    }
    if (gINI* cached = IniFind(file)) {
        return cached;
    }
    auto ini = std::make_unique<gINI>(file);
    ini->Load();
    // Stored whatever Load found, so IniOpen does not load the same name again until IniCloseAll.
    return (g_iniCache[file] = std::move(ini)).get();
}

gINI* IniFind(const char* file)
{
    if (!file) {
        return nullptr;
    }
    auto found = g_iniCache.find(file);
    return found == g_iniCache.end() ? nullptr : found->second.get();
}

std::string IniGetString(const char* file, const char* section, const char* key,
                         const char* defaultValue)
{
    const gIniKey* found = FindKey(file, section, key);
    if (!found) {
        return defaultValue ? defaultValue : "";
    }
    return WithoutLeadingQuote(found->GetValue());
}

std::u16string IniGetWString(const char* file, const char* section, const char* key,
                             const char16_t* defaultValue)
{
    // A null or empty key goes straight to the default without opening the file.
    const gIniKey* found = (key && key[0]) ? FindKey(file, section, key) : nullptr;
    if (!found) {
        return defaultValue ? defaultValue : u"";
    }
    return WithoutLeadingQuote(found->GetValueW());
}

int IniGetInt(const char* file, const char* section, const char* key, int defaultValue)
{
    const gIniKey* found = FindKey(file, section, key);
    // The default covers only a missing key: one that holds "on" gives 0.
    return found ? AsciiToInt(found->GetValue().c_str()) : defaultValue;
}

float IniGetFloat(const char* file, const char* section, const char* key, float defaultValue)
{
    const gIniKey* found = FindKey(file, section, key);
    return found ? AsciiToFloat(found->GetValue().c_str()) : defaultValue;
}

std::u16string IniGetText(const char* file, const char* section, const char* key,
                          const char16_t* defaultValue)
{
    std::u16string fallback = defaultValue ? defaultValue : u"";
    // "#UNK" marks a missing key, so a missing key, an empty value and a literal "#UNK" all end in
    // the fallback.
    std::string value = IniGetString(file, section, key, "#UNK");
    if (value.empty() || value == "#UNK") {
        return fallback;
    }
    if (value[0] != '#') {
        return NarrowToWideN(value.data(), value.size());
    }
    // A value such as "#title" is a translation key and is passed on with its "#"; plain text was
    // converted above.
    return TranslateKey(value, fallback);
}

std::vector<std::string> IniGetSectionNames(const char* file)
{
    gINI* ini = IniOpen(file);
    return ini ? ini->GetSectionNames() : std::vector<std::string>();
}

void IniSetString(const char* file, const char* section, const char* key, const char* value,
                  bool saveNow)
{
    gINI* ini = IniOpen(file);
    if (!ini || !key) {
        return;
    }
    // A null value is stored as empty text; the key is not removed.
    ini->GetOrCreateSection(section).SetKey(key, std::string(value ? value : ""));
    ini->SetModified();
    if (saveNow) {
        ini->Save(false);
    }
}

void IniSetInt(const char* file, const char* section, const char* key, int value, bool saveNow)
{
    char digits[16] = {};
    // to_chars writes no terminator. The zeroed buffer and the byte held back supply it, and the
    // longest int takes 11 characters.
    std::to_chars(digits, digits + sizeof digits - 1, value);
    IniSetString(file, section, key, digits, saveNow);
}

void IniSave(const char* file)
{
    if (gINI* ini = IniOpen(file)) {
        ini->Save(true);
    }
}

void IniCloseAll()
{
    // Destroys every cached object; the next IniOpen loads its file afresh.
    g_iniCache.clear();
}
