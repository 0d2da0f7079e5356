/*
 * Reads translated texts from the content.xml inside a zipped spreadsheet and answers lookups from
 * the resulting table. The first Translate triggers Load; after that, SetLanguage and Reload read
 * the table anew, while before it they leave the reading to that first lookup. Each Load empties
 * the table, so text pointers handed out earlier no longer hold.
 */
#include "engine/text/LocalisationImpl.h"

#include <pugixml.hpp>

#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "engine/files/FilePaths.h"
#include "engine/files/ZipMemory.h"
#include "engine/files/cFileManager.h"
#include "engine/text/TextConvert.h"
#include "engine/text/XmlText.h"

cLocalisation* cLocalisation::Instance()
{
    return InstanceOf<cLocalisationImpl>();
}

cLocalisationImpl::cLocalisationImpl()
    : m_legacyTranslation(IniGetInt("game.ini", "engine", "LegacyTranslation", 1) != 0)
{
    if (!m_legacyTranslation) {
        DebugPrint("Legacy translation.ini disabled!");
    }
}

void cLocalisationImpl::Load()
{
    // Set before anything can fail, so a missing or broken spreadsheet is not read again on every
    // lookup. The table then stays empty and lookups give their defaults until Reload or a change
    // of language.
    m_loaded = true;
    m_table.clear();
    if (m_language.empty()) {
        m_language = appGetLanguage();
    }
    std::string content = ReadContent();
    pugi::xml_document document;
    if (content.empty() ||
        !ParseXmlText(document, content.data(), content.size(), m_fileName + ":content.xml")) {
        return;
    }
    ReadLocalisationTable(document, m_language, m_variant, m_table);
}

std::string cLocalisationImpl::ReadContent() const
{
    cFileManager* files = cFileManager::Instance();
    std::string path = files->FindFile(m_fileName);
    if (path.empty()) {
        return {};
    }
    // The loaded size, not the pack's size of the path: a spreadsheet on the
    // disk beside an open pack must still be read.
    void* data = nullptr;
    int size = files->LoadFile(path, &data);
    std::string content;
    if (unzFile zip = size > 0 ? ZipOpenFromMemory(data, static_cast<size_t>(size)) : nullptr) {
        if (!ZipReadEntry(zip, "content.xml", content)) {
            content.clear();
        }
        unzClose(zip);
    }
    // Freed only after unzClose, because the archive is read straight from this memory.
    EngineFree(data);
    return content;
}

void cLocalisationImpl::EnsureLoaded()
{
    if (!m_loaded) {
        Load();
    }
}

void cLocalisationImpl::SetLanguage(const char* language, const char* variant)
{
    std::string newLanguage = language ? language : "";
    std::string newVariant = variant ? variant : "";
    if (EqualsNoCase(newLanguage, m_language) && EqualsNoCase(newVariant, m_variant)) {
        return;
    }
    m_language = newLanguage;
    m_variant = newVariant;
    if (m_loaded) {
        Load();
    }
}

void cLocalisationImpl::Reload()
{
    if (m_loaded) {
        Load();
    }
}

const char16_t* cLocalisationImpl::Translate(const char* key, const char16_t* defaultText)
{
    EnsureLoaded();
    auto found = key ? m_table.find(LocalisationKey(key)) : m_table.end();
    return found == m_table.end() ? defaultText : found->second.c_str();
}

const char* cLocalisationImpl::TranslateCopy(const char* key, const char* defaultText)
{
    // A null default tells a missing key from a found one, and a miss uses up no buffer. The fifth
    // hit overwrites the text returned by the first.
    const char16_t* text = Translate(key, nullptr);
    if (!text) {
        return defaultText;
    }
    std::string& copy = m_copies[m_nextCopy];
    m_nextCopy = (m_nextCopy + 1) % m_copies.size();
    copy = WideToNarrow(text);
    return copy.c_str();
}
