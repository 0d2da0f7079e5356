// The engine language and the lookups that the ini layer and the game use.
#include <string>

#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/text/Localisation.h"

namespace {

std::string g_engineLanguage;

} // namespace

void appSetLanguage(const char* code)
{
    g_engineLanguage = code ? code : "";
    // The global is set first because this call may reload the table, and Load asks appGetLanguage
    // when its own language is empty.
    cLocalisation::Instance()->SetLanguage(g_engineLanguage.c_str(), "");
}

std::string appGetLanguage()
{
    return g_engineLanguage.empty() ? appGetDefaultLanguage() : g_engineLanguage;
}

void appChooseLanguage()
{
    std::string preferred = appConfigGetString("main", "language", "");
    if (preferred.empty()) {
        preferred = appGetDefaultLanguage();
    }
    // The preferred code serves as the key: an entry "de-AT" with the value "de" turns "de-AT"
    // into "de", and a code without an entry becomes "en".
    std::string chosen = appConfigReadString("SupportedLanguages", preferred.c_str(), "en");
    chosen = appConfigReadString("main", "LanguageTest", chosen.c_str());
    appSetLanguage(chosen.c_str());
}

std::u16string TranslateKey(std::string_view key, std::u16string_view defaultText)
{
    std::string keyText(key);
    // The null default shows whether the table has the key, so the legacy file is asked only on a
    // miss. The key is copied first because a string_view need not end in a terminator.
    if (const char16_t* text = cLocalisation::Instance()->Translate(keyText.c_str(), nullptr)) {
        return text;
    }
    return TranslateLegacy(key, defaultText);
}

std::u16string TranslateLegacy(std::string_view key, std::u16string_view defaultText)
{
    std::u16string fallback(defaultText);
    if (!cLocalisation::Instance()->UsesLegacyTranslation()) {
        return fallback;
    }
    return IniGetWString("data/translation.ini", nullptr, std::string(key).c_str(),
                         fallback.c_str());
}
