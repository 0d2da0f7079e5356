/*
 * Declares the localisation singleton's implementation, which holds the chosen language, the table
 * loaded for it and the buffers lent to callers.
 */
#pragma once

#include <array>
#include <string>

#include "engine/text/Localisation.h"
#include "engine/text/LocalisationTable.h"

class cLocalisationImpl : public cLocalisation {
public:
    cLocalisationImpl();

    void Load() override;
    void EnsureLoaded() override;
    void SetLanguage(const char* language, const char* variant) override;
    void Reload() override;
    const char16_t* Translate(const char* key, const char16_t* defaultText) override;
    const char* TranslateCopy(const char* key, const char* defaultText) override;
    bool UsesLegacyTranslation() const override { return m_legacyTranslation; }

private:
    // content.xml of the spreadsheet, or empty when it cannot be had.
    std::string ReadContent() const;

    // Empty until SetLanguage gives one or Load takes over the engine language.
    std::string m_language;
    std::string m_fileName = "data/localization.ods";
    std::string m_variant;
    LocalisationTable m_table;
    // True once Load has been tried, even if it found no texts.
    bool m_loaded = false;
    bool m_legacyTranslation;
    std::array<std::string, 4> m_copies;
    size_t m_nextCopy = 0;
};
