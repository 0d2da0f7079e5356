/*
 * Offers candidate folders to a finder one by one until it accepts one. The localized folders are
 * derived from the added ones, so Add and Clear run Rebuild, and Find first checks whether a new
 * language calls for it too.
 */
#include "engine/files/cSearchPathList.h"

#include "engine/files/FileFinders.h"
#include "engine/files/FilePaths.h"
#include "engine/text/Localisation.h"

cSearchPathList::cSearchPathList()
{
    Rebuild();
    m_language = appGetLanguage();
}

bool cSearchPathList::Find(cBaseFinder& finder)
{
    CheckLanguage();
    for (const std::vector<std::string>* folders : {&m_localized, &m_added}) {
        for (const std::string& folder : *folders) {
            if (finder.TryFolder(folder)) {
                return true;
            }
        }
    }
    return finder.TryFolder(m_localizedWorkingData) || finder.TryFolder(m_working);
}

void cSearchPathList::Add(const std::string& folder)
{
    m_added.push_back(folder);
    Rebuild();
}

void cSearchPathList::Clear()
{
    m_added.clear();
    Rebuild();
}

void cSearchPathList::CheckLanguage()
{
    std::string language = appGetLanguage();
    if (!EqualsNoCase(language, m_language)) {
        m_language = language;
        Rebuild();
    }
}

void cSearchPathList::Rebuild()
{
    // Read again at each rebuild, so a changed working folder takes effect with the next Add,
    // Clear or noticed language switch.
    m_working = FileWorkingFolder();
    std::string language = appGetLanguage();
    m_localized.clear();
    for (const std::string& folder : m_added) {
        m_localized.push_back(MakeLocalizedPath(folder, language));
    }
    m_localizedWorkingData = MakeLocalizedPath(m_working, language);
}
