#pragma once

#include <string>
#include <string_view>

#include "engine/text/Singleton.h"

// The translated texts of the current language, read from the spreadsheet
// data/localization.ods, keyed by upper-cased key. The table is read on first
// use, and again when the language changes or a resource pack opens.
class cLocalisation : public cSingleton<cLocalisation> {
public:
    static cLocalisation* Instance();

    virtual void Load() = 0;
    virtual void EnsureLoaded() = 0;
    // Compared without regard to case; a change reloads a loaded table.
    virtual void SetLanguage(const char* language, const char* variant) = 0;
    virtual void Reload() = 0;
    // The key's text, valid until the next load, or the default.
    virtual const char16_t* Translate(const char* key, const char16_t* defaultText) = 0;
    // The same as UTF-8 in one of four rotating buffers, or the default.
    virtual const char* TranslateCopy(const char* key, const char* defaultText) = 0;
    // game.ini [engine] LegacyTranslation, read when the singleton is created.
    virtual bool UsesLegacyTranslation() const = 0;
};

// The engine language, and the localisation's language with no variant.
void appSetLanguage(const char* code);
// The engine language, or the system language while none is set.
std::string appGetLanguage();
// Start-up's choice: [main] language (or the system language) mapped through
// [SupportedLanguages] (default "en"), overridden by [main] LanguageTest.
void appChooseLanguage();

// Looks a translation key ("#" included) up in the spreadsheet table, then in
// the legacy file; the default when neither has it.
std::u16string TranslateKey(std::string_view key, std::u16string_view defaultText);
// The key in the default section of data/translation.ini, unless the legacy
// file is switched off; else the default.
std::u16string TranslateLegacy(std::string_view key, std::u16string_view defaultText);
